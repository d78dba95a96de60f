/*
 * Reduces a locale to a two-letter language code and checks the form of URLs and page paths, by
 * their text alone.
 */
#include "platform/services.h"

#include <cctype>

namespace escape {

std::string LanguageCode(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "pt_BR" stops at the underscore and gives "pt"; "C" is too short and gives "en".
  if (code.size() < 2) return "en";
  return code.substr(0, 2);
}

bool IsOpenableUrl(const std::string& url) {
  std::string rest;
  if (url.rfind("https://", 0) == 0)
    rest = url.substr(8);
  else if (url.rfind("http://", 0) == 0)
    rest = url.substr(7);
  else
    return false;
  if (rest.empty() || rest[0] == '/') return false;  // no host
  // Unsigned, so that the bytes of UTF-8 letters, above 0x7f, do not count as below 0x20.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\\' || c == '`') return false;
  return true;
}

bool IsShippedPage(const std::string& page) {
  const std::string folder = "pages/", ending = ".html";
  // The name in between must have at least one character: "pages/.html" is refused.
  if (page.rfind(folder, 0) != 0 || page.size() <= folder.size() + ending.size()) return false;
  if (page.compare(page.size() - ending.size(), ending.size(), ending) != 0) return false;
  if (page.find("..") != std::string::npos || page.find("//") != std::string::npos) return false;
  for (unsigned char c : page)
    if (!std::isalnum(c) && c != '-' && c != '_' && c != '/' && c != '.') return false;
  return true;
}

}  // namespace escape
