#pragma once
// Saved progress in the browser: the desktop's files, same names, same JSON, kept in a
// folder of the in-memory file system and mirrored into the page's local storage, one
// item per file ("escape:<file name>"), so the store's own rules hold unchanged.
//
// Local storage is no disk: it may refuse a read now and then (some privacy settings), be
// switched off, or be full, and its quota is shared by every file. So:
// - a read that fails is tried again; an item that still cannot be read is never written
//   over nor removed, and neither is anything when the items cannot even be listed;
// - the file just saved is stored first, and an item that fails never stops the others;
// - an item goes only when the game removed or moved its file, and it was read or stored
//   this visit;
// - a set-aside copy of an unreadable state keeps at most its first kSetAsideBytes, and
//   when even that does not fit, the state it copies is removed first to make room, or
//   the copy is given up, with a word on the console: the stored progress never stays
//   blocked behind it.

#include <map>
#include <set>
#include <string>

namespace escape::web {

class SavedStorage {
 public:
  // `folder` ends in a separator.
  explicit SavedStorage(std::string folder) : folder_(std::move(folder)) {}

  // The stored items into the folder, before the store reads them.
  void Restore();
  // Whether the file may be stored but could not be read: nothing is written over it.
  bool Unread(const std::string& name) const { return !listed_ || unread_.count(name) > 0; }
  // The folder's files into storage, `first` first; why `first` could not be stored
  // (empty when it was, or is not there).
  std::string Store(const std::string& first);

  static constexpr size_t kSetAsideBytes = 64 << 10;

 private:
  std::string folder_;
  bool listed_ = false;
  std::set<std::string> unread_;
  // Each file as it was last read from storage or mirrored into it this visit (a copy set
  // aside may be stored cut short).
  std::map<std::string, std::string> stored_;
};

}  // namespace escape::web
