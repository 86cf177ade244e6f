#pragma once

#include <string>
#include <string_view>
#include <vector>

// Notes and chords as scores write them. What cannot be read is thrown as std::invalid_argument.
namespace tess::bake {

// "Am", "F#", "G7", "Dsus": a root, in semitones above C, and its notes in semitones above that.
struct Chord {
    int root = 0;
    std::vector<int> intervals;

    static Chord named(std::string_view name);
    // Its notes counted upward from 1, the root, which lies near the C of the octave.
    int key(int degree, int octave) const;
};
// The chords of each bar, which share it evenly.
using Harmony = std::vector<std::vector<Chord>>;

// Times are in bars.
struct WrittenNote {
    int key;
    double start, length, stress;
};

// A line of bars, parted by "|", whose steps share their bar evenly.
struct Phrase {
    std::string_view text;
    int firstBar = 0;
    int barCount = 0;  // the line is repeated to fill these; 0 plays it once
    int octave = 4;    // for chord degrees
    int shift = 0;     // semitones

    std::vector<WrittenNote> notes(const Harmony& harmony) const;
};

std::vector<std::string> wordsOf(std::string_view text);

}  // namespace tess::bake
