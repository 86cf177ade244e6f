#pragma once

#include <string>
#include <vector>

#include "base/random.h"

namespace tess::bake {

constexpr int kSampleRate = 44100;
using Samples = std::vector<float>;

constexpr size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

// Frequencies passed through one after another, evenly in time and in pitch. Empty is none.
struct Sweep {
    std::vector<double> stops;

    double at(double share) const;
    explicit operator bool() const { return !stops.empty(); }
};

// Something that swings: so many times a second, by so much.
struct Wobble {
    double rate = 0, depth = 0;
};

// One oscillator with its filters and envelope; docs/content/sounds.md explains each field. Times are seconds.
struct Tone {
    enum class Wave { Sine, Triangle, Saw, Square, Pluck, Noise };

    Wave wave = Wave::Sine;
    Sweep hz, low, high, band;
    std::string vowels;
    double ratio = 1, q = 0.8, sweep = 0, drive = 0;
    Wobble vibrato, tremolo, fm;
    double level = 1, at = 0, attack = 0.003, hold = 0, decay = 0, release = 0.08, ring = 0;
    double times = 1, every = 0.1, climb = 0, fade = 1, scatter = 0;
};

// A tone with all its repeats, played as a note of this pitch and length unless it has its own. Whatever its wave
// and filters, its loudest moment has a strength of its `level`.
Samples synthesise(const Tone& tone, double noteHz, double noteSeconds, Random& random);

// Adds one run of samples to another, which grows as needed.
void mixInto(Samples& sum, const Samples& part, size_t start, double gain);
// The root mean square of the loudest stretch of this length.
double loudest(const Samples& samples, double seconds);

// A resonant two-pole filter that may be retuned as it runs.
class Filter {
public:
    struct Bands {
        float low, band, high;
    };
    void tune(double hz, double q);
    Bands operator()(float input);

private:
    float g_ = 0, damping_ = 1, scale_ = 1, first_ = 0, second_ = 0;
};

}  // namespace tess::bake
