/*
 * Turns a score into stereo samples and those into MP3. record() has the notes performed and adds
 * the hall, then music is folded to its loop length and levelled, while an effect is levelled and
 * cut. Levelling comes after folding because the folded tail adds to the peaks, and before cutting
 * because silence is judged against a fixed level. Both channels keep the same length throughout,
 * which mp3() relies on.
 */
#include "bake/sounds/recording.h"

#include <lame/lame.h>

#include <mutex>

#include "base/geometry.h"

namespace tess::bake {
namespace {

// In decibels below full scale: an effect's loudest moment, a piece's loudest passage, and any one sample.
constexpr double kEffectLoudness = -18, kMusicLoudness = -21.5, kCeiling = -2;
constexpr double kMomentSeconds = 0.15, kPassageSeconds = 4;
// The ear makes little of what lies below this.
constexpr double kRumbleHz = 110;
constexpr double kSilence = -62, kFadeSeconds = 0.03;
constexpr double kHallSeconds = 2.5;

double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

Recording perform(const Score& score) {
    Recording recording;
    Random random;
    std::map<std::tuple<const Instrument*, int, size_t>, Samples> played;
    for (const PlayedNote& note : score.notes) {
        // Notes of equal instrument, key and length in samples are synthesised once and share the
        // result. The pointers stay valid as keys because the score outlives this call.
        const auto [entry, fresh] = played.try_emplace({note.instrument.get(), note.key, samplesIn(note.seconds)});
        if (fresh) {
            const double hz = 440 * std::exp2((note.key - 69) / 12.0);
            for (const Tone& tone : *note.instrument)
                mixInto(entry->second, synthesise(tone, hz, note.seconds, random), 0, 1);
        }
        // Players are not machines: no two notes are quite as loud, or quite on the beat.
        const double level = note.level * (score.music ? 0.9 + 0.2 * random.fraction() : 1);
        const size_t start = samplesIn(note.start + (score.music ? 0.008 * random.fraction() : 0));
        // From pan -1 to 1 the angle runs from 0 to a quarter turn. In the middle both sides get
        // 0.71, and as the squares add up to 1, a note keeps its power wherever it stands.
        const double angle = (note.pan + 1) * kPi / 4;
        mixInto(recording.channels[0], entry->second, start, level * std::cos(angle));
        mixInto(recording.channels[1], entry->second, start, level * std::sin(angle));
    }
    return recording;
}

// Parallel echoes that dull as they die, smeared by all-pass filters. `spread` makes the two ears differ.
Samples hallOf(const Samples& dry, size_t spread) {
    constexpr float kFeedback = 0.83f, kDulling = 0.35f, kFloor = 1e-12f;
    constexpr size_t kEchoes[] = {1187, 1307, 1433, 1559, 1667, 1789}, kSmears[] = {557, 347, 211};
    // As long as the dry sound, so the caller has to append the silence in which the echoes die
    // away.
    Samples wet(dry.size());
    for (const size_t delay : kEchoes) {
        Samples loop(delay + spread);
        float dulled = 0;
        for (size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 < loop.size() ? at + 1 : 0) {
            // The loop still holds what was written one delay ago, so it must be read before this
            // round overwrites it.
            wet[i] += loop[at] / std::size(kEchoes);
            dulled = loop[at] + (dulled - loop[at]) * kDulling;
            loop[at] = dry[i] + dulled * kFeedback + kFloor;  // the floor keeps off slow, denormal numbers
        }
    }
    for (const size_t delay : kSmears) {
        Samples loop(delay + spread);
        for (size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 < loop.size() ? at + 1 : 0) {
            const float delayed = loop[at];
            // A lone 1 comes out as -0.5 at once, 0.75 one delay later and 0.375 after another.
            loop[at] = wet[i] + delayed / 2;
            wet[i] = delayed - loop[at] / 2;
        }
    }
    return wet;
}

Samples withoutRumble(Samples samples, double hz) {
    Filter filter;
    filter.tune(hz, 0.7);
    for (float& sample : samples) sample = filter(sample + 1e-12f).high;
    return samples;
}

Samples middleOf(const Recording& recording) {
    Samples middle;
    for (const Samples& channel : recording.channels) mixInto(middle, channel, 0, 0.5);
    return middle;
}

void addHall(Recording& recording, double amount) {
    constexpr double kLowestEchoHz = 220;
    Samples dry = middleOf(recording);
    dry.resize(dry.size() + samplesIn(kHallSeconds));
    dry = withoutRumble(std::move(dry), kLowestEchoHz);
    mixInto(recording.channels[0], hallOf(dry, 0), 0, amount);
    mixInto(recording.channels[1], hallOf(dry, 29), 0, amount);
}

// With a length of 100, sample 230 is added to sample 30. The length must not be 0; a shorter
// channel is filled up with silence.
void foldIntoLoop(Recording& recording, size_t length) {
    for (Samples& channel : recording.channels) {
        for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
        channel.resize(length);
    }
}

void level(Recording& recording, double decibels, double windowSeconds) {
    // Loudness is judged without the rumble, but the gain below applies to the whole sound.
    const double heard = loudest(withoutRumble(middleOf(recording), kRumbleHz), windowSeconds);
    float peak = 0;
    for (const Samples& channel : recording.channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    if (heard == 0) return;
    // The smaller gain wins. A loudest window of 0.05 and a target of 0.126 ask for 2.5, but a
    // peak of 0.5 under the ceiling of 0.794 allows only 1.59.
    const float gain = std::min(fromDecibels(decibels) / heard, fromDecibels(kCeiling) / peak);
    for (Samples& channel : recording.channels) {
        for (float& sample : channel) sample *= gain;
    }
}

size_t audibleLength(const Recording& recording) {
    const Samples middle = middleOf(recording);
    const float silence = fromDecibels(kSilence);
    size_t length = middle.size();
    while (length > 0 && std::abs(middle[length - 1]) < silence) --length;
    // The fade is added beyond the last audible sample, so that it does not eat into the sound.
    return length + samplesIn(kFadeSeconds);
}

void endAt(Recording& recording, size_t length) {
    // A fade longer than the recording would make the index below wrap round. The last sample ends
    // at exactly 0.
    const size_t fade = std::min(length, samplesIn(kFadeSeconds));
    for (Samples& channel : recording.channels) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

}  // namespace

Recording record(const Score& score) {
    Recording recording = perform(score);
    addHall(recording, score.reverb);
    if (score.music) {
        foldIntoLoop(recording, samplesIn(score.seconds));
        level(recording, kMusicLoudness + score.gain, kPassageSeconds);
    } else {
        level(recording, kEffectLoudness + score.gain, kMomentSeconds);
        endAt(recording, score.seconds > 0 ? samplesIn(score.seconds) : audibleLength(recording));
    }
    return recording;
}

std::string Recording::mp3(int kilobitsPerSecond) const {
    constexpr int kQuickQuality = 7;
    constexpr size_t kEncoderSlack = 16384;
    // LAME fills tables that all encoders share whenever one is set up.
    static std::mutex settingUp;
    std::unique_lock lock(settingUp);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_out_samplerate(lame.get(), kSampleRate);
    lame_set_brate(lame.get(), kilobitsPerSecond);
    lame_set_quality(lame.get(), kQuickQuality);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("LAME cannot be set up");
    // From here the encoder works on its own data, so recordings can be encoded side by side.
    lock.unlock();

    // Room for 1.25 bytes a sample, LAME's worst case, with slack that also serves the flush.
    std::vector<unsigned char> bytes(length() * 5 / 4 + kEncoderSlack);
    const int room = static_cast<int>(bytes.size());
    const int body = lame_encode_buffer_ieee_float(lame.get(), channels[0].data(), channels[1].data(),
                                                   static_cast<int>(length()), bytes.data(), room);
    // A negative body is an error code, not an offset into the buffer.
    const int tail = body < 0 ? -1 : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
    if (tail < 0) throw std::runtime_error("LAME cannot encode it");
    // LAME keeps its first frame free for this tag, which can be filled in only after the flush,
    // when the length is known. It overwrites the front of the bytes, so the size stays body +
    // tail.
    lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace tess::bake
