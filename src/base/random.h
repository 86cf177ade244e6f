#pragma once

#include <cstdint>
#include <iterator>

namespace tess {

// Dice that roll the same on every machine for the same seed. Not for secrets.
class Random {
public:
    explicit Random(uint64_t seed = 1) : state_(seed) {}
    void seed(uint64_t seed) { state_ = seed; }

    // From 0 up to but not including 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    // A whole number from low to high, both included; low when the range is empty.
    int between(int low, int high) {
        if (high <= low) return low;
        return static_cast<int>(low + static_cast<int64_t>(next() % (static_cast<int64_t>(high) - low + 1)));
    }
    // One of the entries, of which there must be at least one.
    template <class Range>
    auto& pick(Range& entries) {
        return *std::next(std::begin(entries), between(0, static_cast<int>(std::size(entries)) - 1));
    }

private:
    uint64_t next() {
        uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    uint64_t state_;
};

// This thread's dice: the client's on the main thread. The server brings its own.
inline Random& dice() {
    thread_local Random random;
    return random;
}

}  // namespace tess
