#pragma once
// Saved progress: integers by string key, in a JSON file.
//
// Saving writes a temporary file of its own beside the real one, flushes it to disk and
// renames it over the old file, so a crash at any moment leaves either the old or the new
// state, and two copies of the game saving to one file leave the last one's whole state.
// A file whose content cannot be read (not JSON, a value that is not a 32-bit integer,
// larger than kMaxFileBytes) is moved aside (its name gains ".broken-<time>"), reported
// on standard error, and play starts with no progress; it is never overwritten. A folder
// or a device in the file's place is neither moved nor read, and a read-only file is
// left as it is; either way the run saves nothing and says so. What the player must hear
// of all this (set aside, not saved) waits in news() for a scene to say it on screen.

#include <cstddef>
#include <algorithm>
#include <functional>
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

  // Why `path` cannot hold saved progress, for the user after the option's name ("names
  // a folder, not a file"); empty when it can. A missing file is fine, a missing folder
  // is not: it is never made.
  static std::string Unusable(const std::string& path);
  // The game's own file holds a few dozen keys; anything near this is no file it wrote.
  static constexpr size_t kMaxFileBytes = 1 << 20;

  // Called after each save that reached the file: a back end that keeps the file
  // somewhere else as well (the browser's storage) copies it then, and answers why it
  // could not (empty when it could). A copy that failed fails the save.
  std::function<std::string()> saved;

  // For a back end that finds progress stored where it keeps it but could not read it:
  // this run writes nothing over it, and the player is told.
  void SaveNone(const std::string& why);

  // What the player is to be told on screen and has not been yet: the saved state could
  // not be read and was set aside at start, or progress cannot be saved. The graver wins
  // while both wait. It waits until a scene has told it for its whole time, so a scene
  // left meanwhile hands it to the next.
  enum class News { None, SetAside, NotSaved };
  News news() const { return news_; }
  void Told(News news) {
    if (news_ == news) news_ = News::None;
  }
  // Called before each save, `reset` for the one DeleteAll makes: what must never fall
  // behind saved progress (the record of a room in progress) is written first, or ended.
  std::function<void(bool reset)> saving;

  const std::map<std::string, int>& values() const { return values_; }
  const std::string& path() const { return path_; }
  // Where an unreadable file was moved to at start-up, if it was.
  const std::string& setAsidePath() const { return setAside_; }

 private:
  void Load();
  bool Write(bool reset);
  std::string path_;
  std::string setAside_;
  std::string unsaveable_;  // why every save of this run fails, when one must
  News news_ = News::None;
  void Tell(News news) { news_ = std::max(news_, news); }
  std::map<std::string, int> values_;
};

}  // namespace escape
