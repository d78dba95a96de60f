#include "platform/prefs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/files.h"

namespace escape {
namespace fs = std::filesystem;

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) Load();
}

namespace {

// An error text when the file is not a JSON object of 32-bit integers, said after
// "cannot be used because".
std::string Parse(const std::string& text, std::map<std::string, int>& out) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return std::string("it is not valid JSON (") + e.what() + ")";
  }
  if (!j.is_object()) return "it is not a JSON object";
  for (auto& [key, value] : j.items()) {
    const std::string name = "the value of \"" + key + "\"";
    if (!value.is_number_integer()) return name + " is not an integer";
    // Read as an int as it stands, 4294967297 would wrap to 1 and clear a room.
    bool fits = value.is_number_unsigned()
                    ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                    : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                          value.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) return name + ", " + value.dump() + ", does not fit in a 32-bit integer";
    out[key] = value.get<int>();
  }
  return {};
}

// Why a file that exists may not be replaced: the player made it read-only, or it is
// someone else's.
bool ReadOnly(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The mode bits first: for root, access() grants writing to any file.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace

std::string PreferenceStore::Unusable(const std::string& path) {
  if (path.empty()) return "is empty, so progress would be saved nowhere";
  fs::path target(path);
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  std::error_code ec;
  if (fs::is_directory(target, ec)) return "names a folder, not a file";
  if (fs::exists(target, ec) && !fs::is_regular_file(target, ec))
    return "names something that is not a regular file (a device, a pipe or a socket)";
  if (!fs::exists(folder, ec)) return "names a file in " + folder.string() + ", a folder that does not exist";
  if (!fs::is_directory(folder, ec)) return "names a file under " + folder.string() + ", which is not a folder";
  return {};
}

void PreferenceStore::Load() {
  RemoveDeadWritersTemporaries(path_);
  FileRead file = ReadRegularFile(path_, kMaxFileBytes);
  if (file.status == FileRead::Status::Missing) return;
  std::string problem;
  std::map<std::string, int> read;
  if (file.ok()) {
    problem = Parse(file.bytes, read);
    if (problem.empty()) {
      values_ = std::move(read);
      return;
    }
  } else {
    std::error_code ec;
    if (!fs::is_regular_file(path_, ec)) {
      // A folder or a device is nothing the game made: it is neither moved nor written.
      std::cerr << "escape: saved progress cannot be kept in " << path_ << ": it " << file.problem
                << ". It is left as it is, and progress is not saved this run.\n";
      SaveNone("it " + file.problem);
      return;
    }
    problem = "it " + file.problem;
  }
  std::string aside;
  if (std::string why = MoveAside(path_, aside); !why.empty()) {
    std::cerr << "escape: the saved progress in " << path_ << " cannot be used because " << problem
              << ". It could not be moved aside (" << why
              << "), so it is left as it is, and this run starts with no progress and saves none.\n";
    // Keep the bad file safe from our own saves: write nowhere this run.
    SaveNone("the file there cannot be used and is kept as it is");
    return;
  }
  setAside_ = aside;
  Tell(News::SetAside);
  std::cerr << "escape: the saved progress in " << path_ << " cannot be used because " << problem
            << ". It was moved to " << aside << ", and this run starts with no progress.\n";
}

int PreferenceStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) { values_[key] = value; }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PreferenceStore::SaveNone(const std::string& why) {
  unsaveable_ = why;
  Tell(News::NotSaved);
}

void PreferenceStore::DeleteAll() {
  values_.clear();
  Write(true);
}

bool PreferenceStore::Save() { return Write(false); }

bool PreferenceStore::Write(bool reset) {
  if (saving) saving(reset);
  if (path_.empty()) return true;
  auto fail = [&](const std::string& why) {
    std::cerr << "escape: progress could not be saved to " << path_ << ": " << why
              << "; the game goes on and keeps it in memory\n";
    Tell(News::NotSaved);
    return false;
  };
  if (!unsaveable_.empty()) return fail(unsaveable_);
  if (ReadOnly(path_)) return fail("the file is read-only, and it is left as it is");
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  // Two copies of the game saving to one file: the last save wins, whole. Each writes its
  // own temporary file and renames it into place, so the file is always one copy's whole
  // state. A lock was weighed and not taken: the second window would have to play
  // without saving (or wait on the first), losing all it earns, where last-writer-wins
  // loses only what the other window earned and this one never saw; it needs no lock that
  // a network or removable folder may not honour; and it is what the browser's storage does between
  // two tabs, so both back ends behave alike.
  std::string why = WriteFileWhole(path_, j.dump(2) + "\n");
  if (!why.empty()) return fail(why);
  if (saved) why = saved();
  if (!why.empty()) return fail(why);
  return true;
}

}  // namespace escape
