#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, when any is missing.
# With --web, also what the browser build and its tests need: Debian's Emscripten and
# Chromium, the site's tools (fontTools, brotli, LAME, rsvg-convert), simdjson's source
# from Debian's source package, and puppeteer-core from npm
# (it drives the system's Chromium and downloads no browser of its own).
set -euo pipefail
cd "$(dirname "$0")/.."
web=false
[ "${1:-}" = "--web" ] && web=true

packages=(
  cmake ninja-build g++ pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsimdjson-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  xvfb
)
if $web; then
  # The site's build: fontTools and brotli cut and pack the font, LAME encodes and checks
  # the sounds, rsvg-convert draws the home-screen icons.
  packages+=(emscripten node-acorn chromium dpkg-dev python3-fonttools python3-brotli lame librsvg2-bin)
  # Node may come from elsewhere with its own npm; Debian's npm is wanted only without one.
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
$web || exit 0

# simdjson's library is one source file that Debian ships only in its source package.
# apt fetches it through a source list of its own, checked against Debian's signed
# index, and the system's package sources are left as they are.
simdjson_dir=build/deps/simdjson
if [ ! -f "$simdjson_dir/simdjson.cpp" ]; then
  echo "Fetching simdjson's source from Debian"
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  version="$(dpkg-query -W -f='${source:Version}' libsimdjson-dev)"
  mkdir -p "$work/lists/partial"
  grep -h '^URIs:' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1 | awk '{print $2}' > "$work/mirror"
  mirror="$(cat "$work/mirror")"
  echo "deb-src ${mirror:-http://deb.debian.org/debian} $(. /etc/os-release && echo "$VERSION_CODENAME") main" > "$work/sources.list"
  apt_opts=(-o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
            -o "Dir::State::Lists=$work/lists" -o APT::Sandbox::User=root)
  apt-get -qq "${apt_opts[@]}" update
  (cd "$work" && apt-get -qq "${apt_opts[@]}" source --download-only "simdjson=$version" >/dev/null)
  # apt has checked every file against the signed index; the maintainer's own signature
  # would need a keyring that is not installed.
  (cd "$work" && dpkg-source --no-check -x ./*.dsc src >/dev/null)
  mkdir -p "$simdjson_dir"
  cp "$work/src/singleheader/simdjson.cpp" "$work/src/singleheader/simdjson.h" "$simdjson_dir/"
fi

# The browser tests' one npm package, at the version package-lock.json names.
if [ ! -d tests/web/node_modules/puppeteer-core ]; then
  echo "Installing puppeteer-core for the browser tests"
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
