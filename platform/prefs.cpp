#include "platform/prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace escape {
namespace fs = std::filesystem;

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) Load();
}

namespace {

// Reads the whole file; an error text when it is not a JSON object of integers.
std::string Parse(const std::string& text, std::map<std::string, int>& out) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return std::string("not valid JSON (") + e.what() + ")";
  }
  if (!j.is_object()) return "not a JSON object";
  for (auto& [key, value] : j.items()) {
    if (!value.is_number_integer()) return "the value of '" + key + "' is not an integer";
    out[key] = value.get<int>();
  }
  return {};
}

std::string TimeStamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

bool WriteAll(int fd, const std::string& data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

void PreferenceStore::Load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::string problem;
  std::map<std::string, int> read;
  if (!in) {
    problem = "cannot be opened";
  } else {
    std::stringstream ss;
    ss << in.rdbuf();
    problem = Parse(ss.str(), read);
  }
  if (problem.empty()) {
    values_ = std::move(read);
    return;
  }
  in.close();
  std::string aside = path_ + ".broken-" + TimeStamp();
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path_ + ".broken-" + TimeStamp() + "-" + std::to_string(n);
  fs::rename(path_, aside, ec);
  if (ec) {
    std::cerr << "escape: saved progress in " << path_ << " " << problem
              << "; it could not be moved aside (" << ec.message()
              << "), so it is left as it is and this run starts with no progress\n";
    // Keep the bad file safe from our own saves: write nowhere this run.
    path_.clear();
    return;
  }
  setAside_ = aside;
  std::cerr << "escape: saved progress in " << path_ << " " << problem << "; it was moved to "
            << aside << " and this run starts with no progress\n";
}

int PreferenceStore::GetInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) { values_[key] = value; }

bool PreferenceStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }

void PreferenceStore::DeleteAll() {
  values_.clear();
  Save();
}

bool PreferenceStore::Save() {
  if (path_.empty()) return true;
  nlohmann::json j = nlohmann::json::object();
  for (auto& [k, v] : values_) j[k] = v;
  std::string data = j.dump(2) + "\n";

  auto fail = [&](const std::string& what) {
    std::cerr << "escape: progress could not be saved to " << path_ << ": " << what << " ("
              << std::strerror(errno) << "); the game goes on and keeps it in memory\n";
    return false;
  };
  std::error_code ec;
  fs::path target(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string tmp = path_ + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("the temporary file cannot be created");
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    int saved = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("writing failed");
  }
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return fail("writing failed");
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("the new file cannot replace the old one");
  }
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace escape
