#pragma once

#include <span>
#include <vector>

namespace tess {

// One character, or one inline picture, as wrapping sees it.
struct Measured {
    // Stands for a picture in a run of text.
    static constexpr char32_t kPicture = 0xFFFC;

    char32_t code = 0;
    double advance = 0;
};

// The characters [begin, end) of a text. The width leaves out the blanks at which the line was wrapped.
struct TextLine {
    size_t begin = 0, end = 0;
    double width = 0;
    // The line ends inside a word that no line could hold.
    bool splitsWord = false;
};

// Breaks at "\n" and, with a width above 0, wherever a line would grow wider: between Latin words or between
// Chinese characters, never before closing punctuation. A word wider than a whole line is cut where it reaches the
// edge, on the line where it begins. Every character belongs to exactly one line.
std::vector<TextLine> breakLines(std::span<const Measured> text, double width);

}  // namespace tess
