#include "platform/web/saved_storage.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/files.h"
#include "platform/prefs.h"

namespace escape::web {

namespace {

// Each call is one step, so that a refusal is known for the item it hit; `why` gets the
// browser's own words.
EM_JS(char*, js_saved_names, (char* why, int size), {
  try {
    const names = [];
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      if (key !== null && key.startsWith("escape:")) names.push(key.slice(7));
    }
    const json = JSON.stringify(names);
    const bytes = lengthBytesUTF8(json) + 1;
    const at = _malloc(bytes);
    stringToUTF8(json, at, bytes);
    return at;
  } catch (e) {
    stringToUTF8(e.name + ": " + e.message, why, size);
    return 0;
  }
});

// 1 with the item's first `limit` characters in *text (malloc'd, *length bytes), 0 when
// there is none, -1 when storage refused.
EM_JS(int, js_saved_get, (const char* name, int limit, char** text, int* length, char* why, int size), {
  try {
    let value = localStorage.getItem("escape:" + UTF8ToString(name));
    if (value === null) return 0;
    if (value.length > limit) value = value.slice(0, limit);
    const bytes = lengthBytesUTF8(value);
    const at = _malloc(bytes + 1);
    stringToUTF8(value, at, bytes + 1);
    HEAPU32[text >> 2] = at;
    HEAP32[length >> 2] = bytes;
    return 1;
  } catch (e) {
    stringToUTF8(e.name + ": " + e.message, why, size);
    return -1;
  }
});

// 0 when stored, 1 when storage is full, -1 when it refused for another reason.
EM_JS(int, js_saved_set, (const char* name, const char* text, int length, char* why, int size), {
  try {
    localStorage.setItem("escape:" + UTF8ToString(name), UTF8ToString(text, length));
    return 0;
  } catch (e) {
    stringToUTF8(e.name + ": " + e.message, why, size);
    return e.name === "QuotaExceededError" || e.code === 22 ? 1 : -1;
  }
});

EM_JS(int, js_saved_remove, (const char* name, char* why, int size), {
  try {
    localStorage.removeItem("escape:" + UTF8ToString(name));
    return 1;
  } catch (e) {
    stringToUTF8(e.name + ": " + e.message, why, size);
    return 0;
  }
});

constexpr int kTries = 3;
// What the folder may hold: the store's own files, and restored items cut to just past
// what the store reads, in UTF-8.
constexpr size_t kLargestFile = 4 * (PreferenceStore::kMaxFileBytes + 1);

struct Why {
  char text[256] = {};
};

bool Storable(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool SetAside(const std::string& name) { return name.find(".broken-") != std::string::npos; }

// At most `bytes` of `text`, cut between two characters.
std::string Head(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
  return text.substr(0, bytes);
}

}  // namespace

void SavedStorage::Restore() {
  Why why;
  char* listing = nullptr;
  for (int i = 0; i < kTries && !listing; ++i) listing = js_saved_names(why.text, sizeof why.text);
  if (!listing) {
    std::cerr << "escape: the progress stored in this browser cannot be read (" << why.text
              << "); it is left as it is, and this visit saves none\n";
    return;
  }
  listed_ = true;
  nlohmann::json names = nlohmann::json::parse(listing, nullptr, false);
  std::free(listing);
  if (!names.is_array()) names = nlohmann::json::array();
  for (const auto& entry : names) {
    if (!entry.is_string() || !Storable(entry.get<std::string>())) continue;
    const std::string name = entry.get<std::string>();
    int got = -1;
    char* text = nullptr;
    int length = 0;
    for (int i = 0; i < kTries && got < 0; ++i)
      got = js_saved_get(name.c_str(), PreferenceStore::kMaxFileBytes + 1, &text, &length, why.text, sizeof why.text);
    if (got < 0) {
      unread_.insert(name);
      std::cerr << "escape: " << name << " stored in this browser cannot be read (" << why.text
                << "); it is left as it is, and nothing is written over it this visit\n";
      continue;
    }
    if (got == 0) continue;  // removed meanwhile, by another tab
    std::string value(text, length);
    std::free(text);
    std::string problem = WriteFileWhole(folder_ + name, value, false);
    if (!problem.empty()) {
      unread_.insert(name);
      std::cerr << "escape: " << name << " stored in this browser cannot be used: " << problem << "\n";
      continue;
    }
    stored_[name] = std::move(value);
  }
}

std::string SavedStorage::Store(const std::string& first) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  std::stable_partition(names.begin(), names.end(), [&](const std::string& n) { return n == first; });

  // Items whose files the game removed or moved: they go last, once what replaces them
  // is stored, unless storage is full and they must make room.
  std::vector<std::string> gone;
  for (const auto& [name, text] : stored_)
    if (std::find(names.begin(), names.end(), name) == names.end()) gone.push_back(name);
  auto removeGone = [&] {
    Why why;
    std::erase_if(gone, [&](const std::string& name) {
      if (!js_saved_remove(name.c_str(), why.text, sizeof why.text)) {
        std::cerr << "escape: " << name << " could not be removed from this browser's storage (" << why.text << ")\n";
        return false;
      }
      stored_.erase(name);
      return true;
    });
  };

  std::string firstProblem;
  for (const std::string& name : names) {
    std::string problem;
    if (Unread(name)) {
      problem = "what this browser holds for it could not be read, and it is left as it is";
    } else if (FileRead file = ReadRegularFile(folder_ + name, kLargestFile); !file.ok()) {
      problem = "it " + file.problem;
    } else {
      auto known = stored_.find(name);
      if (known != stored_.end() && known->second == file.bytes) continue;
      // Only a copy set aside now is cut: one stored before is left as it was.
      const std::string text = SetAside(name) ? Head(file.bytes, kSetAsideBytes) : file.bytes;
      Why why;
      int result = js_saved_set(name.c_str(), text.data(), static_cast<int>(text.size()), why.text, sizeof why.text);
      if (result == 1 && !gone.empty()) {
        removeGone();
        result = js_saved_set(name.c_str(), text.data(), static_cast<int>(text.size()), why.text, sizeof why.text);
      }
      if (result == 0) {
        if (text.size() < file.bytes.size())
          std::cerr << "escape: " << name << " is kept in this browser's storage as its first " << SizeText(text.size())
                    << " of " << file.bytes.size() << " bytes\n";
        stored_[name] = std::move(file.bytes);
        continue;
      }
      problem = result == 1 ? "this browser's storage is full" : std::string("this browser's storage refused it (") + why.text + ")";
    }
    if (name == first)
      firstProblem = problem;
    else
      std::cerr << "escape: " << name << " could not be kept in this browser's storage: " << problem << "\n";
  }
  removeGone();
  return firstProblem;
}

}  // namespace escape::web
