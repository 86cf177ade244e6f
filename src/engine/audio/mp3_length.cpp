/*
 * Adds up how long an MP3 plays without decoding it. The scan starts behind a leading ID3 tag and
 * goes from frame to frame, as each header yields both the frame's seconds and the distance to the
 * next, so a varying bitrate is counted too.
 */
#include <cstdint>

#include "engine/audio/audio.h"

namespace tess {
namespace {

constexpr size_t kFrameHeaderBytes = 4;

struct Frame {
    size_t bytes;
    double seconds;
};

unsigned byteAt(std::string_view bytes, size_t index) {
    return static_cast<uint8_t>(bytes[index]);
}

// An ID3 tag gives its size in four bytes of seven bits each.
size_t tagBytes(std::string_view bytes) {
    constexpr size_t kTagHeaderBytes = 10;
    if (bytes.size() < kTagHeaderBytes || !bytes.starts_with("ID3")) return 0;
    size_t size = 0;
    // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257.
    for (size_t i = 6; i < kTagHeaderBytes; ++i) size = size << 7 | (byteAt(bytes, i) & 0x7f);
    return kTagHeaderBytes + size;
}

// Reads three bytes, which the loop in mp3Length guarantees. A zero from either table refuses the
// header.
std::optional<Frame> frameAtStart(std::string_view bytes) {
    constexpr unsigned kMpeg1 = 3, kLayer3 = 1;
    constexpr unsigned kKilobits[2][16] = {{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                           {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}};
    constexpr unsigned kSampleRates[4][4] = {{11025, 12000, 8000}, {}, {22050, 24000, 16000}, {44100, 48000, 32000}};

    const unsigned format = byteAt(bytes, 1), rates = byteAt(bytes, 2);
    if (byteAt(bytes, 0) != 0xff || format >> 5 != 7 || (format >> 1 & 3) != kLayer3) return {};
    const unsigned version = format >> 3 & 3;
    const unsigned kilobits = kKilobits[version == kMpeg1][rates >> 4];
    const unsigned sampleRate = kSampleRates[version][rates >> 2 & 3];
    if (kilobits == 0 || sampleRate == 0) return {};

    const unsigned samples = version == kMpeg1 ? 1152 : 576, padding = rates >> 1 & 1;
    // At 128 kilobits and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes, or 418 with padding.
    const size_t size = samples / 8 * kilobits * 1000 / sampleRate + padding;
    if (size > bytes.size()) return {};
    return Frame{size, static_cast<double>(samples) / sampleRate};
}

}  // namespace

std::optional<double> mp3Length(std::string_view bytes) {
    std::optional<double> seconds;
    for (size_t at = tagBytes(bytes); at + kFrameHeaderBytes <= bytes.size();) {
        const auto frame = frameAtStart(bytes.substr(at));
        if (frame) seconds = seconds.value_or(0) + frame->seconds;
        // Where no frame starts, the search goes on one byte later. Without a single frame the
        // result stays empty, not zero.
        at += frame ? frame->bytes : 1;
    }
    return seconds;
}

}  // namespace tess
