#pragma once

#include <array>

#include "bake/sounds/score.h"

namespace tess::bake {

// A score as it sounds, in stereo.
struct Recording {
    std::array<Samples, 2> channels;

    size_t length() const { return channels[0].size(); }
    // With the tag that lets a player loop it without a gap.
    std::string mp3(int kilobitsPerSecond) const;
};

// Plays a score in a small hall, at the loudness that all effects, or all music, share. What rings on beyond
// the end of a piece of music is heard at its start, so that it loops without a seam.
Recording record(const Score& score);

}  // namespace tess::bake
