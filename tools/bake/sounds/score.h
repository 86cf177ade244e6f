#pragma once

#include <memory>

#include "bake/content.h"
#include "bake/sounds/tone.h"

namespace tess::bake {

// The tones that sound together for each note.
using Instrument = std::vector<Tone>;

struct PlayedNote {
    std::shared_ptr<const Instrument> instrument;
    int key = 69;  // in semitones; 69 is the A at 440 Hz
    double start = 0, seconds = 0;
    double level = 1, pan = 0;
};

// One effect or one piece of music.
struct Score {
    std::vector<std::string> names;
    int line = 0;
    bool music = false;
    // Of the loop, or to which an effect is padded or cut; 0 for an effect that ends when it has died away.
    double seconds = 0;
    double reverb = 0.08;
    double gain = 0;  // decibels above or below the common loudness
    std::vector<PlayedNote> notes;
};

// Reads the scores of a file, which may use the instruments of another. Throws a BakeError on a bad line.
std::vector<Score> readScores(const Source& source, const Source* instruments);

}  // namespace tess::bake
