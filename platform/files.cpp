/*
 * Reads a whole file under a size cap, replaces one through a temporary file, and clears up what
 * unfinished writes left behind. Failed reads and writes come back as text for the user. Each
 * descriptor opened here sits in a Descriptor, so an early return closes it. The writer and the
 * clean-up agree on one name pattern: target, ".tmp-", process id, dash, random part; change both
 * together.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <utility>

namespace escape {
namespace fs = std::filesystem;

namespace {

std::string TemporaryPrefix(const std::string& path) { return path + ".tmp-"; }

std::string Errno(const std::string& what) { return what + " (" + std::strerror(errno) + ")"; }

// write may take only part of the data, so the loop drops what was taken and offers the rest; a
// call interrupted by a signal (EINTR) is repeated.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// Sole owner of a descriptor: two copies would close the same number twice, the second time
// perhaps hitting a file opened since. A negative value, from a failed open or after Close, is
// left alone.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // close() can report a write that failed late (on some network file systems).
  bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

 private:
  int fd_;
};

std::string TimeStamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

std::string MoveAside(const std::string& path, std::string& movedTo) {
  std::error_code ec;
  const std::string stamp = TimeStamp();
  std::string aside = path + ".broken-" + stamp;
  // rename would silently replace a file set aside earlier in the same second, so a free name is
  // looked for first.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".broken-" + stamp + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) return ec.message();
  movedTo = aside;
  return {};
}

// Uses a unit only when it divides evenly, so the text is exact: 65536 gives "64 KiB", 1572864
// gives "1536 KiB" and 1500 stays "1500 bytes".
std::string SizeText(size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

FileRead ReadRegularFile(const std::string& path, size_t maxBytes) {
  FileRead r;
  // Stands for every early return below, except that ENOENT turns it into Missing; a complete read
  // sets Read.
  r.status = FileRead::Status::Refused;
  if (path.empty()) {
    r.problem = "is an empty file name";
    return r;
  }
  // Without O_NONBLOCK, opening a FIFO waits for a writer, perhaps for ever; a regular
  // file reads the same either way.
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) r.status = FileRead::Status::Missing;
    r.problem = errno == ENOENT ? "does not exist" : Errno("cannot be opened");
    return r;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) {
    r.problem = Errno("cannot be examined");
    return r;
  }
  if (S_ISDIR(st.st_mode)) {
    r.problem = "is a folder, not a file";
    return r;
  }
  if (!S_ISREG(st.st_mode)) {
    r.problem = "is not a regular file (it is a device, a pipe or a socket)";
    return r;
  }
  const std::string tooLarge = "is larger than " + SizeText(maxBytes) + ", the most such a file may be";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    r.problem = tooLarge;
    return r;
  }
  // One byte more than allowed is asked for, to notice a file that grew since fstat.
  r.bytes.resize(static_cast<size_t>(st.st_size) + 1);
  size_t have = 0;
  for (;;) {
    // With maxBytes 16 and 10 bytes at fstat, the buffer starts at 11. If it fills, it grows to
    // min(17, 22) = 17; if that fills too, the file is over the limit. An unchanged file never
    // fills it and ends when read returns 0.
    if (have == r.bytes.size()) {
      if (r.bytes.size() > maxBytes) {
        r.bytes.clear();
        r.problem = tooLarge;
        return r;
      }
      r.bytes.resize(std::min(maxBytes + 1, r.bytes.size() * 2));
    }
    ssize_t n = ::read(fd.get(), r.bytes.data() + have, r.bytes.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      r.bytes.clear();
      r.problem = Errno("cannot be read");
      return r;
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  r.bytes.resize(have);
  r.status = FileRead::Status::Read;
  return r;
}

std::string WriteFileWhole(const std::string& path, std::string_view bytes, bool durable) {
  std::string tmp = TemporaryPrefix(path) + std::to_string(::getpid()) + "-XXXXXX";
  // mkostemp writes the random part over the X's in tmp, so tmp names the real file from here on.
  Descriptor fd(::mkostemp(tmp.data(), O_CLOEXEC));
  if (fd.get() < 0) return Errno("the temporary file beside it cannot be created");
  // The message is built before this runs, because unlink could overwrite errno.
  auto failed = [&](const std::string& why) {
    ::unlink(tmp.c_str());
    return why;
  };
  // mkostemp makes the file private; a replaced file keeps its permissions, a new one
  // gets those a file made the ordinary way would have.
  struct stat old {};
  mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (::fchmod(fd.get(), mode) != 0) return failed(Errno("the temporary file's permissions cannot be set"));
  if (!WriteAll(fd.get(), bytes) || (durable && ::fsync(fd.get()) != 0) || !fd.Close())
    return failed(Errno("it could not be written whole"));
  if (::rename(tmp.c_str(), path.c_str()) != 0) return failed(Errno("the new file cannot replace the old one"));
  if (!durable) return {};
  // The rename itself is made durable with the folder that holds it.
  fs::path parent = fs::path(path).parent_path();
  Descriptor dir(::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());
  return {};
}

void RemoveDeadWritersTemporaries(const std::string& path) {
  fs::path target(path);
  fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
  const std::string prefix = target.filename().string() + ".tmp-";
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    // For "save.tmp-4242-Ab12Cd" the digits are "4242". Names without a number and a second dash
    // do not fit the writer's pattern and stay. At most nine digits keep stol from throwing and
    // the value within a 32-bit pid_t.
    size_t dash = name.find('-', prefix.size());
    if (dash == std::string::npos || dash == prefix.size()) continue;
    std::string digits = name.substr(prefix.size(), dash - prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    pid_t pid = static_cast<pid_t>(std::stol(digits));
    // EPERM means a live process of someone else: its file stays like any other.
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) {
      std::error_code ignored;
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace escape
