#pragma once
// Game settings from assets/settings.json: plain strings by key (the ad unit identifier,
// link addresses, font choices). Nothing in code carries these values.

#include <cstddef>
#include <map>
#include <string>

namespace escape {

class Settings {
 public:
  Settings() = default;
  // Reads a JSON object of strings; throws std::runtime_error naming the file on bad input.
  static Settings Load(const std::string& path);
  // A few names and addresses; a settings file past this is no settings file.
  static constexpr size_t kMaxFileBytes = 64 << 10;
  std::string Get(const std::string& key, const std::string& fallback = "") const;
  // A setting that holds a number ("24"); throws std::runtime_error naming the key when it
  // holds anything else.
  double Number(const std::string& key, double fallback) const;
  void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace escape
