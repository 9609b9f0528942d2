/*
 * Folds bytes into a running 64-bit value, one byte at a time, so the result depends on both the
 * content and the order of the add calls.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace frontend {

/// A 64-bit FNV-1a digest of bytes, to tell one frame's picture from another's cheaply.
class Digest {
public:
    void add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= kPrime;
        }
    }
    template <typename T>
    void add(const T& value) {
        // The object's raw bytes are hashed, padding included, so equal values give equal digests
        // only if their padding matches too.
        static_assert(std::is_trivially_copyable_v<T>);
        add(&value, sizeof value);
    }
    template <typename T>
    void add(std::span<const T> values) {
        static_assert(std::is_trivially_copyable_v<T>);
        add(values.data(), values.size_bytes());
    }
    std::uint64_t value() const { return value_; }

private:
    static constexpr std::uint64_t kOffset = 14695981039346656037ull;
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t value_ = kOffset;
};

} // namespace frontend
