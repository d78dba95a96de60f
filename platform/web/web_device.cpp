#include "platform/web/web_device.h"

#include <emscripten.h>

#include <filesystem>
#include <sstream>

#include "platform/files.h"

namespace escape::web {

namespace {

EM_JS(int, js_width, (), { return Module.page.width(); });
EM_JS(int, js_height, (), { return Module.page.height(); });
EM_JS(void, js_language, (char* out, int size), { stringToUTF8(navigator.language || "en", out, size); });
EM_JS(int, js_open_url, (const char* url), { return Module.page.openUrl(UTF8ToString(url)) ? 1 : 0; });
EM_JS(void, js_quit, (), { Module.page.quit(); });

// Local storage may be switched off or full; the game then keeps progress for the visit.
EM_JS(void, js_restore_saved, (const char* folder), {
  const dir = UTF8ToString(folder);
  try {
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (!key.startsWith("escape:")) continue;
      const name = key.slice(7);
      if (name.includes("/") || name === "." || name === "..") continue;
      FS.writeFile(dir + name, localStorage.getItem(key));
    }
  } catch (e) {
    console.warn("escape: saved progress cannot be read from this browser's storage:", e.message);
  }
});

EM_JS(void, js_store_saved, (const char* folder), {
  const dir = UTF8ToString(folder);
  try {
    const names = FS.readdir(dir).filter(n => n !== "." && n !== ".." && FS.isFile(FS.stat(dir + n).mode));
    for (const name of names) localStorage.setItem("escape:" + name, FS.readFile(dir + name, {encoding: "utf8"}));
    const gone = [];
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (key.startsWith("escape:") && !names.includes(key.slice(7))) gone.push(key);
    }
    for (const key of gone) localStorage.removeItem(key);
  } catch (e) {
    console.warn("escape: progress could not be kept in this browser's storage:", e.message);
  }
});

}  // namespace

WebDevice::WebDevice(const std::string& assetIndex, const std::string& dataFolder) : dataFolder_(dataFolder) {
  FileRead index = ReadRegularFile(assetIndex, 1 << 20);
  std::istringstream lines(index.bytes);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) files_.insert(line);
  char language[64] = {};
  js_language(language, sizeof language);
  language_ = LanguageCode(language);
  std::error_code ec;
  std::filesystem::create_directories(dataFolder_, ec);
}

int WebDevice::ScreenWidth() const { return js_width(); }
int WebDevice::ScreenHeight() const { return js_height(); }

bool WebDevice::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  return js_open_url(url.c_str()) != 0;
}

bool WebDevice::OpenPage(const std::string&, const std::string& page) {
  if (!IsShippedPage(page)) return false;
  return js_open_url(("assets/" + page).c_str()) != 0;
}

void WebDevice::Quit() { js_quit(); }

void WebDevice::RestoreSaved() const { js_restore_saved(dataFolder_.c_str()); }
void WebDevice::StoreSaved() const { js_store_saved(dataFolder_.c_str()); }

}  // namespace escape::web
