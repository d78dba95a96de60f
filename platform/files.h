#pragma once
// Whole files in and out, by one rule wherever the game reads or writes one.
//
// Reading takes only a regular file, and only up to a size the caller names for the job:
// a folder, a device (/dev/zero), a FIFO or a file far larger than the job could need is
// refused with a message before anything is read, so no input can hang the game or fill
// its memory.
//
// Writing goes to a temporary file of its own beside the target, named after this process
// and a random part so that no other writer shares it, is synced, and is renamed over the
// target. A reader, a crash or a second copy of the game writing the same file meanwhile
// sees the old file or the new one, each whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace escape {

struct FileRead {
  enum class Status { Read, Missing, Refused };
  Status status = Status::Missing;
  std::string bytes;
  // For the user, said after the file's name: "is a folder, not a file".
  std::string problem;
  bool ok() const { return status == Status::Read; }
};

FileRead ReadRegularFile(const std::string& path, size_t maxBytes);

// Empty when the file now holds exactly `bytes`; else why not, for the user ("it could
// not be written whole (No space left on device)"). The old file is then as it was.
// `durable` syncs the file and its folder before and after the rename, so that a crash or a
// power cut cannot lose it: what saved progress needs, and a screenshot does not (it is
// still written whole or not at all).
std::string WriteFileWhole(const std::string& path, std::string_view bytes, bool durable = true);

// Deletes temporary files that writers of `path` left when they died mid-write (their
// process is gone); those of live writers stay.
void RemoveDeadWritersTemporaries(const std::string& path);

// Moves a file that cannot be used out of the way, kept for a look: to
// `<path>.broken-<local time>` (with "-2", "-3" ... after a name already taken). Empty when
// it moved, with the new name in `movedTo`; else why not ("Permission denied").
std::string MoveAside(const std::string& path, std::string& movedTo);

// "1 MiB", "64 KiB": a size limit as messages give it.
std::string SizeText(size_t bytes);

}  // namespace escape
