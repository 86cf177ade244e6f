/*
 * Computes the samples of a tone. For each repeat synthesise renders a Voice, measures its loudest
 * stretch and mixes it in at the wanted level. A Voice works in blocks: retune sets pitch and
 * filters, then each sample goes from the oscillator through drive, vowels and filters to the
 * envelope. The repeats share one Random, so adding or moving a draw changes the sounds that come
 * after it.
 */
#include "bake/sounds/tone.h"

#include <complex>

#include "base/geometry.h"

namespace tess::bake {
namespace {

// Pitch, filters and envelope are worked out once for this many samples.
constexpr size_t kBlock = 32;
// A ringing or decaying tone has fallen by 50 dB at the end of its time.
constexpr double kFall = 5.75;
// The last fade brings a voice down to zero, since a tone that has fallen by 50 dB would still end
// in a small jump.
constexpr double kLastFadeSeconds = 0.01, kVibratoOnsetSeconds = 0.25, kLevelWindowSeconds = 0.03;

// 12 gives 2, an octave up, and -12 gives 0.5.
double semitones(double count) {
    return std::exp2(count / 12);
}

// Level at both ends, so that a gain starts and stops without a corner. Clamping lets callers pass
// times before the start or after the end.
double smoothRise(double share) {
    share = std::clamp(share, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

float sineOf(double turns) {
    return std::sin(static_cast<float>(2 * kPi * turns));
}

// A saw whose jump is rounded off over one sample each side, which keeps it from aliasing.
double softSaw(double phase, double step) {
    const double saw = 2 * phase - 1;
    // Just after the jump -1 is lifted to 0, and just before it 1 is lowered to 0, so the two
    // sides meet. The step must stay below 0.5 to keep the two zones apart; retune caps it at
    // 0.45.
    if (phase < step) return saw + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return saw - std::pow(1 + (phase - 1) / step, 2);
    return saw;
}

// The harmonics of a string plucked near its end; the higher ones die first.
class String {
public:
    explicit String(double hz) {
        constexpr int kHarmonics = 12;
        constexpr double kPluckedAt = 0.17, kHighestHz = 9000;
        // At 880 Hz ten harmonics fit, as the eleventh would lie at 9680 Hz.
        for (int n = 1; n <= kHarmonics && n * hz < kHighestHz; ++n) {
            // The first harmonic has no loss here; the envelope alone makes it die.
            const double loss = (n - 1) * (1.2 + hz / 260) / kSampleRate;
            harmonics_.push_back({std::sin(n * kPi * kPluckedAt) / std::pow(n, 1.6),
                                  std::polar(std::exp(-loss), 2 * kPi * n * hz / kSampleRate)});
        }
    }
    double next() {
        double sum = 0;
        // One complex product both turns and shrinks a harmonic, which saves a sine per sample.
        // The turn is fixed at construction, so a pluck follows neither vibrato nor a pitch sweep.
        for (auto& [value, turn] : harmonics_) sum += (value *= turn).imag();
        return sum;
    }

private:
    std::vector<std::pair<std::complex<double>, std::complex<double>>> harmonics_;
};

// The three resonances that make a buzz sound like a vowel.
class Mouth {
public:
    explicit Mouth(std::string_view vowels) {
        constexpr std::string_view kVowels = "aeiou";
        constexpr double kResonances[][3] = {
            {780, 1200, 2600}, {520, 1850, 2550}, {310, 2250, 2950}, {480, 850, 2500}, {340, 760, 2350}};
        for (const char vowel : vowels) {
            // Each vowel adds a stop to all three sweeps: "ao" takes the first resonance from 780
            // to 480 Hz.
            for (size_t i = 0; i < sweeps_.size(); ++i) sweeps_[i].stops.push_back(kResonances[kVowels.find(vowel)][i]);
        }
    }
    void shape(double share) {
        // Needs at least one vowel, as Sweep::at cannot work on an empty sweep; retune checks
        // that.
        for (size_t i = 0; i < sweeps_.size(); ++i) filters_[i].tune(sweeps_[i].at(share), 6 + 2 * i);
    }
    float operator()(float input) {
        return filters_[0](input).band + 0.5f * filters_[1](input).band + 0.2f * filters_[2](input).band;
    }

private:
    std::array<Sweep, 3> sweeps_;
    std::array<Filter, 3> filters_;
};

// One sounding of a tone.
class Voice {
public:
    // A ringing tone ignores the note's length. Otherwise a note of 0.1 seconds with a release of
    // 0.08 lasts 0.18.
    Voice(const Tone& tone, double noteHz, double noteSeconds, double transposition, Random& random)
        : tone_(tone),
          noteHz_(noteHz),
          transposition_(tone.ratio * transposition),
          held_(tone.hold > 0 ? tone.hold : noteSeconds),
          seconds_(tone.ring > 0 ? tone.attack + tone.ring : held_ + tone.release),
          random_(random),
          string_(pitchAt(0)),
          mouth_(tone.vowels) {}

    Samples render() {
        // Rounded up to whole blocks: 0.18 seconds are 7938 samples, which become 249 blocks or
        // 7968 samples. The envelope is zero past the end, so the surplus is silent.
        Samples samples((samplesIn(seconds_) / kBlock + 1) * kBlock);
        for (size_t start = 0; start < samples.size(); start += kBlock) {
            const double now = static_cast<double>(start) / kSampleRate;
            const double from = envelopeAt(now), to = envelopeAt(now + static_cast<double>(kBlock) / kSampleRate);
            retune(now);
            for (size_t i = 0; i < kBlock; ++i)
                samples[start + i] = filtered(oscillate()) * (from + (to - from) * i / kBlock);
        }
        return samples;
    }

private:
    // Passes 1 once a `sweep` shorter than the tone is over; Sweep::at then stays on the last
    // stop.
    double shareAt(double now) const { return now / (tone_.sweep > 0 ? tone_.sweep : seconds_); }

    double pitchAt(double now) const {
        const double swing = tone_.vibrato.depth * smoothRise(now / kVibratoOnsetSeconds);
        // The tone's own `hz` replaces the pitch of the note, but is transposed all the same.
        return (tone_.hz ? tone_.hz.at(shareAt(now)) : noteHz_) * transposition_ *
               semitones(swing * sineOf(tone_.vibrato.rate * now));
    }

    double envelopeAt(double now) const {
        double gain = smoothRise(now / tone_.attack) * smoothRise((seconds_ - now) / kLastFadeSeconds);
        const double fallTime = tone_.ring > 0 ? tone_.ring : tone_.decay;
        if (fallTime > 0) gain *= std::exp(-kFall * std::max(0.0, now - tone_.attack) / fallTime);
        if (tone_.ring == 0) gain *= smoothRise((seconds_ - now) / tone_.release);
        // A tremolo depth of 0.5 swings the gain between 1 and 0.5.
        return gain * (1 - tone_.tremolo.depth * (0.5 + 0.5 * sineOf(tone_.tremolo.rate * now)));
    }

    void retune(double now) {
        const double share = shareAt(now);
        step_ = std::min(pitchAt(now) / kSampleRate, 0.45);
        // The clang of frequency modulation dies before the tone does, as in struck metal.
        modulation_ = tone_.fm.depth * std::exp(-3 * share) / (2 * kPi);
        if (tone_.low) low_.tune(tone_.low.at(share), tone_.q);
        if (tone_.high) high_.tune(tone_.high.at(share), 0.7);
        if (tone_.band) band_.tune(tone_.band.at(share), tone_.q);
        if (!tone_.vowels.empty()) mouth_.shape(share);
    }

    double oscillate() {
        phase_ += step_;
        // One subtraction is enough, because a step is at most 0.45.
        phase_ -= phase_ >= 1;
        switch (tone_.wave) {
            case Tone::Wave::Sine:
                if (modulation_ == 0) return sineOf(phase_);
                modulator_ += step_ * tone_.fm.rate;
                // The modulator may advance by more than a turn per sample, so it is wrapped with
                // floor.
                return sineOf(phase_ + modulation_ * sineOf(modulator_ -= std::floor(modulator_)));
            case Tone::Wave::Triangle: return 4 * std::abs(phase_ - 0.5) - 1;
            case Tone::Wave::Saw: return softSaw(phase_, step_);
            // Two saws half a turn apart: at phase 0.25 this is -0.5 - 0.5 = -1.
            case Tone::Wave::Square: return softSaw(phase_, step_) - softSaw(std::fmod(phase_ + 0.5, 1), step_);
            case Tone::Wave::Pluck: return string_.next();
            case Tone::Wave::Noise: break;
        }
        return 2 * random_.fraction() - 1;
    }

    float filtered(float sample) {
        // Drive comes first so that the filters also shape the overtones it adds.
        if (tone_.drive > 0) sample = std::tanh(sample * tone_.drive);
        if (!tone_.vowels.empty()) sample = mouth_(sample);
        if (tone_.band) sample = band_(sample).band;
        if (tone_.low) sample = low_(sample).low;
        if (tone_.high) sample = high_(sample).high;
        return sample;
    }

    const Tone& tone_;
    // string_ is built from pitchAt(0), which reads these fields, so they must stay declared
    // before it.
    const double noteHz_, transposition_, held_, seconds_;
    Random& random_;
    String string_;
    Mouth mouth_;
    Filter low_, high_, band_;
    double phase_ = 0, step_ = 0, modulator_ = 0, modulation_ = 0;
};

}  // namespace

double Sweep::at(double share) const {
    const double place = std::clamp(share, 0.0, 1.0) * (stops.size() - 1);
    const size_t index = static_cast<size_t>(place);
    // Equal steps in time are equal ratios: halfway from 200 to 800 is 400.
    return index + 1 < stops.size() ? stops[index] * std::pow(stops[index + 1] / stops[index], place - index)
                                    : stops.back();
}

void Filter::tune(double hz, double q) {
    // The tangent shoots up towards half the sample rate, so the frequency is capped below that.
    // The two stored values are left alone, which allows retuning in the middle of a sound.
    g_ = std::tan(kPi * std::min(hz / kSampleRate, 0.45));
    damping_ = 1 / q;
    scale_ = 1 / (1 + g_ * (g_ + damping_));
}

Filter::Bands Filter::operator()(float input) {
    const float high = (input - (damping_ + g_) * first_ - second_) * scale_;
    const float band = g_ * high + first_, low = g_ * band + second_;
    first_ = band + g_ * high;
    second_ = low + g_ * band;
    return {low, band, high};
}

void mixInto(Samples& sum, const Samples& part, size_t start, double gain) {
    if (sum.size() < start + part.size()) sum.resize(start + part.size());
    for (size_t i = 0; i < part.size(); ++i) sum[start + i] += part[i] * static_cast<float>(gain);
}

double loudest(const Samples& samples, double seconds) {
    const size_t window = samplesIn(seconds);
    double energy = 0, most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Keeps a running sum of squares by adding the new sample and dropping the one that leaves
        // the window. A sound shorter than the window is still divided by the full window, and so
        // counts as quieter.
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
    }
    return std::sqrt(most / window);
}

Samples synthesise(const Tone& tone, double noteHz, double noteSeconds, Random& random) {
    Samples sum;
    // A fraction counts as one more repeat: 2.5 gives three.
    for (int i = 0; i < tone.times; ++i) {
        const double transposition = semitones(i * tone.climb + tone.scatter * (2 * random.fraction() - 1));
        // The delay is at most 0.8 of a gap, so a repeat cannot start after the next one's regular
        // place.
        const double late = tone.scatter > 0 && i > 0 ? random.fraction() * 0.8 : 0;
        const Samples once = Voice(tone, noteHz, noteSeconds, transposition, random).render();
        // A silent voice is left out, as its strength would be a divisor of zero.
        if (const double strength = loudest(once, kLevelWindowSeconds); strength > 0)
            mixInto(sum, once, samplesIn(tone.at + (i + late) * tone.every),
                    tone.level * std::pow(tone.fade, i) / strength);
    }
    return sum;
}

}  // namespace tess::bake
