/*
 * Keeps rasterised pictures as files made of a header and tightly packed pixel rows, and reads
 * them back on request. Open, on the caller's thread, checks the header and file size and returns
 * a Kept that owns the open descriptor; the pixels are read only by ReadInto. Save queues a shared
 * raster and starts the thread if there is none; Run then takes one picture at a time through
 * Write and KeepToBudget. mutex_ guards queue_, queuedBytes_ and writing_, while folder_ and
 * budget_ stay as constructed and are read without it.
 */
#include "platform/sdl/picture_store.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "platform/files.h"
#include "platform/sdl/backend.h"

namespace escape::sdl {

namespace fs = std::filesystem;

namespace {

// Raised whenever what Rasterise makes of the same bytes changes.
constexpr std::uint32_t kFormatVersion = 2;
constexpr char kMagic[4] = {'L', 'W', 'P', 'X'};

// Written and read as it lies in memory, so a change of field or order changes the file format and
// needs a new kFormatVersion.
struct Header {
  char magic[4];
  std::uint32_t version;
  std::int32_t width;
  std::int32_t height;
  std::uint32_t opaque;
  std::int32_t seams;  // SeamRows, each run's first row and the row past it
  std::int32_t seamRows[2 * SeamRows::kMost];
  std::uint32_t rasteriser;  // SDL_image's version, as SDL_VERSIONNUM gives it
};

// Six fields of 4 bytes, 32 bytes of seam rows and 4 for the rasteriser make 60, with no padding.
static_assert(sizeof(Header) == PictureStore::kHeaderBytes);

// Asks the library loaded at run time, not the headers built against, so an updated SDL_image
// changes the file names without a rebuild.
std::uint32_t RasteriserVersion() {
  const SDL_version* v = IMG_Linked_Version();
  return SDL_VERSIONNUM(v->major, v->minor, v->patch);
}

// `h` is the hash so far, which lets FileFor chain the SVG's bytes and the tag into one value.
std::uint64_t Fnv1a(std::uint64_t h, const void* data, size_t size) {
  auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

// read may return less than asked for, so it loops; the file ending early counts as failure. The
// descriptor's position moves on, so the next call continues where this one stopped.
bool ReadAll(int fd, void* into, size_t size) {
  auto* p = static_cast<char*>(into);
  while (size > 0) {
    ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

// Relative paths are passed over. With neither variable usable the result is empty, which turns
// the store off.
std::string DefaultPictureStoreFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/latchwork/pictures";
  if (const char* home = std::getenv("HOME"); home && *home == '/') return std::string(home) + "/.cache/latchwork/pictures";
  return {};
}

PictureStore::PictureStore(std::string folder, std::uintmax_t budgetBytes)
    : folder_(std::move(folder)), budget_(budgetBytes) {}

PictureStore::~PictureStore() {
  if (thread_.joinable()) {
    thread_.request_stop();
    wake_.notify_all();
    thread_.join();
  }
}

// The size here is the box asked for, not the picture that came out: a 300 x 200 box gives a name
// ending in "-300x200.px" even if the drawing is narrower.
std::string PictureStore::FileFor(const std::vector<char>& svg, int width, int height) const {
  std::uint64_t h = Fnv1a(0xcbf29ce484222325ull, svg.data(), svg.size());
  std::uint32_t tag[4] = {kFormatVersion, RasteriserVersion(), static_cast<std::uint32_t>(width),
                          static_cast<std::uint32_t>(height)};
  h = Fnv1a(h, tag, sizeof tag);
  char name[64];
  std::snprintf(name, sizeof name, "/%016llx-%dx%d.px", static_cast<unsigned long long>(h), width, height);
  return folder_ + name;
}

std::optional<PictureStore::Kept> PictureStore::Open(const std::vector<char>& svg, int width, int height) const {
  if (folder_.empty()) return std::nullopt;
  std::string file = FileFor(svg, width, height);
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return std::nullopt;
  Header h{};
  struct stat st {};
  // The order matters: the header's fields are looked at only once it has been read whole, and the
  // sides are known to be positive before they are multiplied. A 1280 x 720 picture must be
  // exactly 60 + 3686400 bytes long.
  bool sound = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ReadAll(fd, &h, sizeof h) &&
               std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.version == kFormatVersion &&
               h.rasteriser == RasteriserVersion() && h.width > 0 && h.height > 0 &&
               // No larger than the box it was drawn for, but for rounding: a file cannot
               // make the game hold more than the picture would.
               h.width <= width + kRoundingSlack && h.height <= height + kRoundingSlack &&
               st.st_size == static_cast<off_t>(sizeof h + static_cast<size_t>(h.width) * h.height * 4);
  if (!sound) {
    ::close(fd);
    ::unlink(file.c_str());
    return std::nullopt;
  }
  SeamRows seams;
  // Bad seam rows cost only the seams, not the picture. Runs 100-101 and 100-102 overlap, so the
  // count falls to 0.
  if (h.seams > 0 && h.seams <= SeamRows::kMost && !h.opaque) {
    seams.count = h.seams;
    for (int i = 0; i < h.seams; ++i) {
      seams.runs[i] = {h.seamRows[2 * i], h.seamRows[2 * i + 1]};
      // Rows in order, within the picture: anything else is no file this game wrote.
      if (seams.runs[i].from < (i ? seams.runs[i - 1].to : 0) || seams.runs[i].to <= seams.runs[i].from ||
          seams.runs[i].to > h.height)
        seams.count = 0;
    }
  }
  return Kept(fd, std::move(file), h.width, h.height, h.opaque != 0, seams);
}

PictureStore::Kept::Kept(int fd, std::string file, int width, int height, bool opaque, SeamRows seams)
    : fd_(fd), file_(std::move(file)), width_(width), height_(height), opaque_(opaque), seams_(seams) {}

// The source is left with -1, so its destructor does not close the descriptor that now belongs
// here.
PictureStore::Kept::Kept(Kept&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      file_(std::move(other.file_)),
      width_(other.width_),
      height_(other.height_),
      opaque_(other.opaque_),
      seams_(other.seams_) {}

PictureStore::Kept::~Kept() {
  if (fd_ >= 0) ::close(fd_);
}

// Works once for each Kept: Open left the descriptor just past the header, and reading moves it to
// the end. After a false return `pixels` may be partly filled.
bool PictureStore::Kept::ReadInto(void* pixels, int pitch) {
  size_t row = static_cast<size_t>(width_) * 4;
  bool whole = pitch >= 0 && static_cast<size_t>(pitch) >= row;
  // Rows without padding go in one read; at width 300 that is a pitch of 1200. With a pitch of
  // 1280 each row is read by itself and the padding left untouched.
  if (whole && static_cast<size_t>(pitch) == row) {
    whole = ReadAll(fd_, pixels, row * height_);
  } else {
    for (int y = 0; whole && y < height_; ++y)
      whole = ReadAll(fd_, static_cast<char*>(pixels) + static_cast<size_t>(y) * pitch, row);
  }
  if (whole)
    ::futimens(fd_, nullptr);  // used now: among the last to go when the budget is kept
  else
    ::unlink(file_.c_str());
  return whole;
}

void PictureStore::Save(const std::vector<char>& svg, int width, int height, std::shared_ptr<const Raster> raster) {
  if (folder_.empty() || !raster || !*raster) return;
  size_t bytes = static_cast<size_t>(raster->width) * raster->height * 4;
  {
    std::lock_guard lock(mutex_);
    // A picture larger than the limit is still taken when the queue is empty. At 1280 x 720 two
    // make 7372800 bytes and fit under 8388608; a third is dropped if one is still queued.
    if (queuedBytes_ + bytes > kMostQueuedBytes && !queue_.empty()) return;
    if (!thread_.joinable()) {
      try {
        thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
      } catch (const std::system_error&) {
        return;  // no thread to write with: the picture is drawn again next time
      }
    }
    queuedBytes_ += bytes;
    // The name is worked out now, so `svg` need not outlive the call.
    queue_.push_back(Pending{FileFor(svg, width, height), std::move(raster)});
  }
  wake_.notify_one();
}

void PictureStore::Flush() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the last picture may have been taken off it and still be on its
  // way to disk.
  idle_.wait(lock, [&] { return queue_.empty() && !writing_; });
}

void PictureStore::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Asked to stop, it still writes what was queued: the game may be quitting right
    // after its first frame, and the next start should find the pictures.
    wake_.wait(lock, stop, [&] { return !queue_.empty(); });
    // The wait ends with an empty queue only when a stop was requested, so nothing is left
    // unwritten here.
    if (queue_.empty()) break;
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    // Set before the lock is let go, or Flush could return in between. Writing without the lock
    // keeps Save from waiting for the disk.
    writing_ = true;
    lock.unlock();
    Write(p);
    lock.lock();
    // Counted off only after the write, since the raster's memory is held until then.
    queuedBytes_ -= static_cast<size_t>(p.raster->width) * p.raster->height * 4;
    writing_ = false;
    idle_.notify_all();
  }
  SDL_TLSCleanup();
}

void PictureStore::Write(const Pending& p) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const Raster& r = *p.raster;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.version = kFormatVersion;
  h.width = r.width;
  h.height = r.height;
  h.opaque = r.opaque ? 1 : 0;
  h.seams = r.seams.count;
  for (int i = 0; i < r.seams.count; ++i) {
    h.seamRows[2 * i] = r.seams.runs[i].from;
    h.seamRows[2 * i + 1] = r.seams.runs[i].to;
  }
  h.rasteriser = RasteriserVersion();
  size_t row = static_cast<size_t>(r.width) * 4;
  // The raster's pitch is dropped and rows are packed, giving the exact length Open checks for.
  std::string bytes(sizeof h + row * r.height, '\0');
  std::memcpy(bytes.data(), &h, sizeof h);
  for (int y = 0; y < r.height; ++y)
    std::memcpy(bytes.data() + sizeof h + row * y, static_cast<const char*>(r.pixels) + static_cast<size_t>(y) * r.pitch,
                row);
  // A picture that cannot be kept is drawn again next time; nothing is lost.
  if (WriteFileWhole(p.file, bytes, /*durable=*/false).empty()) KeepToBudget();
}

void PictureStore::KeepToBudget() {
  std::vector<std::tuple<fs::file_time_type, std::uintmax_t, fs::path>> files;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder_, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    // An error of its own, so a file that cannot be examined is skipped without ending the scan.
    std::error_code e;
    if (!it->is_regular_file(e)) continue;
    std::uintmax_t size = it->file_size(e);
    if (e) continue;
    files.emplace_back(it->last_write_time(e), size, it->path());
    total += size;
  }
  // Oldest write time first, which ReadInto renews on each use. With a budget of 64 MiB and files
  // of 30, 20 and 20, only the first goes, leaving 40.
  std::sort(files.begin(), files.end());
  for (auto& [when, size, path] : files) {
    if (total <= budget_) break;
    if (fs::remove(path, ec)) total -= size;
  }
}

}  // namespace escape::sdl
