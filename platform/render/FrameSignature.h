#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace tf::platform {

// A 64-bit fingerprint of everything a frame sends to the GPU (instance data, vertices,
// textures, uniforms). Two frames with the same fingerprint draw the same picture, so the
// window can skip drawing a frame in which nothing on screen changed. Fast enough for the
// megabyte of UI vertices a busy frame holds (a multiply and a shift per 8 bytes).
class FrameSignature {
  public:
    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, p + i, 8);
            Mix(word);
        }
        std::uint64_t tail = size;
        for (; i < size; ++i) {
            tail = (tail << 8) | p[i];
        }
        Mix(tail);
    }
    template <class T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(&value, sizeof value);
    }
    template <class T>
    void AddSpan(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        AddBytes(values.data(), values.size_bytes());
    }
    std::uint64_t value() const { return state_; }

  private:
    void Mix(std::uint64_t word) {
        state_ ^= word + 0x9E3779B97F4A7C15ull + (state_ << 6) + (state_ >> 2);
        state_ *= 0xBF58476D1CE4E5B9ull;
        state_ ^= state_ >> 31;
    }
    std::uint64_t state_ = 0xCBF29CE484222325ull;
};

}  // namespace tf::platform
