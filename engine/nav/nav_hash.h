#pragma once
// A 64-bit content hash: the navigation cache key and the cache file's checksum. Not for security: it only
// has to tell apart the inputs of different meshes and catch damaged files. It takes eight bytes a step,
// as the inputs (terrain heights) and the files (tile data) run to megabytes and are hashed at every load.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace pe::nav {

class ContentHash {
  public:
    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            uint64_t word;
            std::memcpy(&word, p + i, 8);
            Mix(word);
        }
        uint64_t tail = 0;
        std::memcpy(&tail, p + i, size - i);
        Mix(tail ^ (static_cast<uint64_t>(size - i) << 56));
    }
    // Plain values only (no padding), so equal values hash alike.
    template <typename T>
    requires std::is_arithmetic_v<T>
    void Add(T value) { AddBytes(&value, sizeof value); }
    template <typename T>
    requires std::is_arithmetic_v<T>
    void Add(std::span<const T> values) {
        Add(static_cast<uint64_t>(values.size()));
        AddBytes(values.data(), values.size_bytes());
    }
    uint64_t value() const { return Finish(hash_); }

  private:
    // The finaliser of a well-known 64-bit mixer: every input bit reaches every output bit.
    static uint64_t Finish(uint64_t x) {
        x ^= x >> 33;
        x *= 0xff51afd7ed558ccdull;
        x ^= x >> 33;
        x *= 0xc4ceb9fe1a85ec53ull;
        x ^= x >> 33;
        return x;
    }
    void Mix(uint64_t word) {
        hash_ ^= Finish(word + 0x9e3779b97f4a7c15ull);
        hash_ = (hash_ << 27 | hash_ >> 37) * 0x100000001b3ull;
    }

    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace pe::nav
