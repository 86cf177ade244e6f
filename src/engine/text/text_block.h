#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/line_breaks.h"
#include "engine/text/text_style.h"

namespace tess {

// Characters in one style or, when `cell` has a width, one picture that stands in the line like a character
// (like the one in `text`, if there is any).
struct TextRun {
    std::u32string text = {};
    TextStyle style = {};
    Picture picture = {};
    Size cell = {};   // the room that the picture takes
    Rect place = {};  // where it lies in that room
};

// The room that text is set in.
struct TextFrame {
    Size box;  // a side of 0 follows the text; with a width, lines wrap
    HAlign across = HAlign::Left;
    VAlign down = VAlign::Top;
    double lineHeight = 0;  // 0: by the tallest thing in each line
    bool shrinks = false;   // smaller letters rather than text beyond the box
    double maxWidth = 0;    // for text without a box: smaller letters rather than a wider line

    friend bool operator==(const TextFrame&, const TextFrame&) = default;
};

// Runs of text broken into lines and placed, ready to draw. Glyphs are made when it is first drawn.
class TextBlock {
public:
    // What the owner may change about one character as it is drawn.
    struct Dress {
        Paint paint;
        Colour ink;
    };
    using Dresser = std::function<void(size_t index, Dress& dress)>;

    void set(std::vector<TextRun> runs, const TextFrame& frame);
    const std::vector<TextRun>& runs() const { return runs_; }

    // The box, with open sides closed around the text.
    Size size() const { return size_; }
    Size textSize() const { return textSize_; }
    int lineCount() const { return lineCount_; }
    // Of the tallest line.
    double lineHeight() const { return lineHeight_; }
    bool fits() const { return fits_; }

    size_t length() const { return cells_.size(); }
    // The room of one character; for length(), the place where the next one would begin.
    Rect cell(size_t index) const { return index < cells_.size() ? cells_[index].room : end_; }
    Colour inkOf(size_t index) const { return runs_[cells_[index].run].style.colour; }

    void draw(DrawList& list, const Paint& paint, const Dresser& dresser = {});

private:
    struct Cell {
        char32_t code;
        size_t run;
        Rect room;
        double baseline = 0;
    };
    // One quad; those of a lower layer are drawn first.
    struct Stamp {
        enum Layer { Shadow, Glow, Outline, Ink } layer;
        size_t cell;
        Glyph glyph;
        Colour colour;
    };

    // False when the text does not fit the frame at this shrinkage.
    bool layOut(const TextFrame& frame, double shrinkage);
    // Makes the cells, each with its size but no place yet.
    std::vector<Measured> measure();
    // Gives the line's height.
    double placeLine(const TextLine& line, const TextFrame& frame, double top);
    void stamp(size_t index);

    std::vector<TextRun> runs_;
    std::vector<Cell> cells_;
    std::vector<Stamp> stamps_;
    bool stamped_ = false, fits_ = true;
    Size size_, textSize_;
    Rect end_;
    int lineCount_ = 0;
    double lineHeight_ = 0, shrinkage_ = 1;
};

}  // namespace tess
