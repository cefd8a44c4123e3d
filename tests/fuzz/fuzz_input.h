// The choices of one fuzz case, drawn from the fuzzer's bytes. Past the last
// byte every draw is 0, so any input, even an empty one, is a whole case.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzInput {
  public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    // A whole number below n (n > 0).
    std::size_t below(std::size_t n)
    {
        std::size_t value = 0;
        for (std::size_t range = 1; range < n && range != 0; range <<= 8) {
            value = (value << 8) | byte();
        }
        return value % n;
    }
    bool oneIn(std::size_t n) { return below(n) == 0; }

    template <typename T, std::size_t N> const T& pick(const T (&table)[N])
    {
        return table[below(N)];
    }

    // Any double, infinities, NaNs and subnormals included.
    double anyDouble()
    {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = (bits << 8) | byte();
        }
        return std::bit_cast<double>(bits);
    }

    bool exhausted() const { return next_ >= size_; }

  private:
    std::uint8_t byte() { return next_ < size_ ? data_[next_++] : 0; }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

// A text a user could type or paste into a box: pieces of numbers, blanks,
// letters and odd bytes, or one of the given whole texts.
std::string TypedText(FuzzInput& in, const std::string_view* wholeTexts = nullptr,
                      std::size_t wholeTextCount = 0);

} // namespace fuzz
