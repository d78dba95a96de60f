#!/usr/bin/env python3
"""Serves the browser build's site the way a real host should, on this machine only.

    python3 tools/web_server.py [--port PORT] [--quiet] SITE_FOLDER

- Each file goes out as its brotli copy (`name.br`) when the browser accepts `br`, else
  its gzip copy (`name.gz`) when it accepts `gzip`, else as it is; with `Content-Encoding`
  saying which, and `Vary: Accept-Encoding`.
- `Content-Type` from the name: WebAssembly must be `application/wasm` to compile as it
  streams in, and the font, sounds and manifest have types of their own.
- Files named by their content (`name.<12 hex>.ext`) may be kept for a year and never
  asked for again (`immutable`); the page, manifest, icons and offline worker are asked
  for again each time (`no-cache`), answered with 304 when unchanged.

With --port 0 it picks a free port. Either way its first line on standard output is
"serving http://127.0.0.1:PORT/".
"""
import argparse
import email.utils
import http.server
import os
import re
import sys
import urllib.parse

# A name of this shape is a content-addressed file: the same name never means new bytes.
# tools/web_site.py names the files so.
VERSIONED = re.compile(r"\.[0-9a-f]{12}\.[A-Za-z0-9]+$")

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm", ".data": "application/octet-stream",
    ".json": "application/json", ".webmanifest": "application/manifest+json",
    ".svg": "image/svg+xml", ".png": "image/png", ".woff2": "font/woff2", ".mp3": "audio/mpeg",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header: str) -> set:
    """The codings an Accept-Encoding header allows (q=0 refuses one)."""
    out = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q=") and float(q[2:] or 0) == 0:
            continue
        if name:
            out.add(name.strip().lower())
    return out


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    quiet = False
    protocol_version = "HTTP/1.1"

    def log_message(self, fmt, *args):
        if not self.quiet:
            super().log_message(fmt, *args)

    def do_HEAD(self):
        self.serve(body=False)

    def do_GET(self):
        self.serve(body=True)

    def fail(self, code):
        self.send_response(code)
        self.send_header("Content-Length", "0")
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()

    def serve(self, body):
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if path.endswith("/"):
            path += "index.html"
        root = os.path.realpath(self.root)
        file = os.path.realpath(os.path.join(root, path.lstrip("/")))
        if not file.startswith(root + os.sep) or not os.path.isfile(file):
            return self.fail(404)
        ext = os.path.splitext(file)[1]
        sent, coding = file, None
        allowed = accepted(self.headers.get("Accept-Encoding", ""))
        for name, suffix in ENCODINGS:
            if name in allowed and os.path.isfile(file + suffix):
                sent, coding = file + suffix, name
                break
        stat = os.stat(sent)
        etag = '"%x-%x%s"' % (int(stat.st_mtime * 1000), stat.st_size, "-" + coding if coding else "")
        fixed = VERSIONED.search(os.path.basename(file)) is not None
        headers = {
            "Content-Type": TYPES.get(ext, "application/octet-stream"),
            "Cache-Control": "public, max-age=31536000, immutable" if fixed else "no-cache",
            "ETag": etag,
            "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
            "Vary": "Accept-Encoding",
            "X-Content-Type-Options": "nosniff",
        }
        if coding:
            headers["Content-Encoding"] = coding
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            for k in ("Cache-Control", "ETag", "Vary"):
                self.send_header(k, headers[k])
            self.end_headers()
            return
        self.send_response(200)
        for k, v in headers.items():
            self.send_header(k, v)
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if body:
            with open(sent, "rb") as f:
                try:
                    while chunk := f.read(65536):
                        self.wfile.write(chunk)
                except (BrokenPipeError, ConnectionResetError):
                    pass  # the browser went away; nothing is lost


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that hangs up mid-answer is no fault of the site.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    ap = argparse.ArgumentParser(description="Serve the browser build on 127.0.0.1.")
    ap.add_argument("site")
    ap.add_argument("--port", type=int, default=8000)
    ap.add_argument("--quiet", action="store_true", help="no line per request")
    args = ap.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit("web_server.py: %s has no index.html; build it with cmake --build --preset web" % args.site)
    Handler.root, Handler.quiet = args.site, args.quiet
    server = Server(("127.0.0.1", args.port), Handler)
    print("serving http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
