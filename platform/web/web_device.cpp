/*
 * Answers the game's device questions through small JavaScript calls into the page's Module.page
 * object. The asset list and the language are read once, in the constructor, while the screen size
 * is asked of the page at each call.
 */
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

}  // namespace

WebDevice::WebDevice(const std::string& assetIndex, const std::string& dataFolder) : dataFolder_(dataFolder) {
  FileRead index = ReadRegularFile(assetIndex, 1 << 20);
  std::istringstream lines(index.bytes);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) files_.insert(line);
  char language[64] = {};
  // The buffer's size goes along because stringToUTF8 cuts a longer tag to fit, terminating zero
  // included.
  js_language(language, sizeof language);
  language_ = LanguageCode(language);
  // With an error_code a failure does not throw, so the constructor still finishes when the folder
  // cannot be made.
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

}  // namespace escape::web
