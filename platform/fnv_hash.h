#pragma once
// FNV-1a, 64 bits: a quick hash of bytes for telling states apart (frames, scenes), not
// for security.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace escape {

class Fnv1a {
 public:
  void Mix(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      hash_ ^= bytes[i];
      hash_ *= 1099511628211ull;  // FNV-1a's prime
    }
  }
  template <class T>
  void Mix(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Mix(&value, sizeof value);
  }
  // With its length, so that two texts cannot run into each other.
  void Mix(std::string_view s) {
    Mix(s.size());
    Mix(s.data(), s.size());
  }
  void Mix(const std::string& s) { Mix(std::string_view(s)); }

  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a's offset basis
};

}  // namespace escape
