#pragma once
// Saved progress: integers by string key, in a JSON file.
//
// Saving writes a temporary file beside the real one, flushes it to disk and renames it
// over the old file, so a crash at any moment leaves either the old or the new state. A
// file that cannot be read is moved aside (its name gains ".broken-<time>"), reported on
// standard error, and play starts with no progress; it is never overwritten.

#include <map>
#include <string>

namespace escape {

class PreferenceStore {
 public:
  // An empty path keeps everything in memory (tests that need no file).
  explicit PreferenceStore(std::string path = "");

  int GetInt(const std::string& key) const;  // 0 when missing
  void SetInt(const std::string& key, int value);
  bool HasKey(const std::string& key) const;
  // Deletes every key, and writes the empty state at once so a reset survives a crash.
  void DeleteAll();
  // Writes the file; false (with a message on standard error) when it could not be
  // written. The values in memory are kept either way.
  bool Save();

  const std::map<std::string, int>& values() const { return values_; }
  const std::string& path() const { return path_; }
  // Where an unreadable file was moved to at start-up, if it was.
  const std::string& setAsidePath() const { return setAside_; }

 private:
  void Load();
  std::string path_;
  std::string setAside_;
  std::map<std::string, int> values_;
};

}  // namespace escape
