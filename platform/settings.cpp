/*
 * Reads a flat JSON object of text values into a map and hands them out as text or as numbers.
 * Load checks the shape of the whole file up front, but a number is parsed only when Number is
 * called for it, so a malformed one surfaces at that call and not while loading.
 */
#include "platform/settings.h"

#include <cctype>
#include <cstdlib>

#include <charconv>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files.h"

namespace escape {

Settings Settings::Load(const std::string& path) {
  FileRead file = ReadRegularFile(path, kMaxFileBytes);
  if (!file.ok()) throw std::runtime_error(path + ": " + file.problem);
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(file.bytes);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(path + ": not valid JSON: " + e.what());
  }
  if (!j.is_object()) throw std::runtime_error(path + ": must hold a JSON object");
  Settings s;
  for (auto& [key, value] : j.items()) {
    // One value that is not text rejects the whole file: "24" passes, a bare 24 throws.
    if (!value.is_string()) throw std::runtime_error(path + ": setting '" + key + "' must be text");
    s.values_[key] = value.get<std::string>();
  }
  return s;
}

std::string Settings::Get(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  return it == values_.end() ? fallback : it->second;
}

double Settings::Number(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  // Only a missing key gives the fallback; a key present with empty text throws below.
  if (it == values_.end()) return fallback;
  const std::string& text = it->second;
  // strtod, not from_chars: the browser build's library has no from_chars for doubles.
  // What from_chars refuses (a sign or spaces in front, hex) is refused here as well.
  char* end = nullptr;
  double value = text.empty() ? 0 : std::strtod(text.c_str(), &end);
  bool plain = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.') &&
               text.find_first_of("xX") == std::string::npos;
  // The end check refuses trailing characters, as in "24px". isfinite refuses overflow such as
  // "1e999", and also "-inf", which the first-character test lets through.
  if (!plain || end != text.c_str() + text.size() || !std::isfinite(value))
    throw std::runtime_error("setting '" + key + "' must be a number, not '" + text + "'");
  return value;
}

}  // namespace escape
