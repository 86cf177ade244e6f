/*
 * Sets runs of styled text into a frame and draws them. Setting a text measures it into cells,
 * breaks those into lines and places each line, again and again at smaller sizes while it does not
 * fit and may shrink. Cells, measures and line ranges share one index, which is also the one a
 * dresser gets. The first draw that is not clipped away turns cells into stamps, sorted by layer;
 * later draws reuse them until the text is set again. Coordinates have y upwards, from the lower
 * left corner of the box.
 */
#include "engine/text/text_block.h"

namespace tess {
namespace {

// In shares of the font size.
constexpr double kLineHeight = 1.2, kBaselineBelowMiddle = 0.34, kBoldAdvance = 0.035, kShadowDrop = 0.07;
constexpr double kGlowSpread = 0.05, kGlowBlur = 0.2;
constexpr double kItalicSlant = 0.22;
constexpr double kLeastShrinkage = 0.5, kShrinkStep = 0.025;
constexpr double kLargestSize = 400;
// Measures that are equal but for rounding count as fitting.
constexpr double kSlack = 0.01;

bool isPicture(const TextRun& run) {
    return run.cell.width > 0;
}

// Whole pixels from 1 to 400: size 28 at a shrinkage of 0.975 is 27.3 and gives 27.
int pixelSize(const TextStyle& style, double shrinkage) {
    const double size = style.size * shrinkage;
    return size > 1 ? static_cast<int>(std::lround(std::min(size, kLargestSize))) : 1;
}

// The share of the spare room that lies before the text.
template <class Align>
double leadingShare(Align align) {
    // Relies on the order of both enums: 0, 0.5 and 1 for start, centre and end.
    return static_cast<int>(align) / 2.0;
}

// A limit of 0 is no limit.
bool within(double length, double limit) {
    return limit <= 0 || length <= limit + kSlack;
}

}  // namespace

void TextBlock::set(std::vector<TextRun> runs, const TextFrame& frame) {
    runs_ = std::move(runs);
    stamps_.clear();
    stamped_ = false;
    const bool shrinks = frame.shrinks || frame.maxWidth > 0;
    // Tries 1, 0.975 and so on down to 0.5. The slack in the loop keeps rounding from adding a
    // step below that. If nothing fits, the smallest layout stays.
    fits_ = layOut(frame, 1);
    while (!fits_ && shrinks && shrinkage_ > kLeastShrinkage + kSlack) fits_ = layOut(frame, shrinkage_ - kShrinkStep);
}

bool TextBlock::layOut(const TextFrame& frame, double shrinkage) {
    shrinkage_ = shrinkage;
    const std::vector<Measured> measured = measure();
    const std::vector<TextLine> lines = breakLines(measured, frame.box.width);

    // Lines hang down from y = 0 until the height of the whole is known.
    lineCount_ = static_cast<int>(lines.size());
    lineHeight_ = 0;
    textSize_ = {};
    for (const TextLine& line : lines) textSize_.width = std::max(textSize_.width, line.width);
    // Needed before any line is placed, since alignment measures the spare room from it.
    size_.width = frame.box.width > 0 ? frame.box.width : textSize_.width;
    for (const TextLine& line : lines) textSize_.height += placeLine(line, frame, -textSize_.height);
    // An empty text still gets a line height and a place for its first character.
    if (lines.empty()) placeLine({}, frame, 0);

    size_.height = frame.box.height > 0 ? frame.box.height : textSize_.height;
    const double hanging = lines.empty() ? end_.height : textSize_.height;
    const double top = size_.height - (size_.height - hanging) * leadingShare(frame.down);
    for (Cell& cell : cells_) {
        cell.room.y += top;
        cell.baseline += top;
    }
    end_.y += top;

    // The air above and below the letters may stick out of the box.
    const double air = lineHeight_ * (1 - 1 / kLineHeight);
    // A line of size 28 is 33.6 high, of which 5.6 is air, so it fits a box of 28. A split word
    // counts as not fitting, so text that may shrink does so before it settles for the cut.
    return within(textSize_.width, frame.box.width) && within(textSize_.width, frame.maxWidth) &&
           within(textSize_.height - air, frame.box.height) && std::ranges::none_of(lines, &TextLine::splitsWord);
}

std::vector<Measured> TextBlock::measure() {
    cells_.clear();
    for (size_t index = 0; index < runs_.size(); ++index) {
        const TextRun& run = runs_[index];
        if (isPicture(run)) {
            const Size room = run.cell * shrinkage_;
            cells_.push_back(
                {run.text.empty() ? Measured::kPicture : run.text[0], index, {0, 0, room.width, room.height}});
            continue;
        }
        Font& font = Font::named(run.style.font);
        const int size = pixelSize(run.style, shrinkage_);
        for (const char32_t code : run.text) {
            const double advance = font.advance(code);
            // Only characters that move the pen get the extra for bold, so a line feed stays at 0.
            const double width = (advance + (run.style.bold && advance > 0 ? kBoldAdvance : 0)) * size;
            cells_.push_back({code, index, {0, 0, width, size * kLineHeight}});
        }
    }
    std::vector<Measured> measured;
    measured.reserve(cells_.size());
    for (const Cell& cell : cells_) measured.push_back({cell.code, cell.room.width});
    return measured;
}

double TextBlock::placeLine(const TextLine& line, const TextFrame& frame, double top) {
    const auto cells = std::span(cells_).subspan(line.begin, line.end - line.begin);
    // A line without characters, such as the one after a final line feed, takes its height from
    // the last run.
    int largestSize = cells.empty() && !runs_.empty() ? pixelSize(runs_.back().style, shrinkage_) : 0;
    double height = largestSize * kLineHeight;
    for (const Cell& cell : cells) {
        height = std::max(height, cell.room.height);
        const TextRun& run = runs_[cell.run];
        if (!isPicture(run)) largestSize = std::max(largestSize, pixelSize(run.style, shrinkage_));
    }
    if (frame.lineHeight > 0) height = frame.lineHeight * shrinkage_;

    const double middle = top - height / 2;
    // The line's width leaves out blanks at a wrap, so they do not push the ink off centre. A line
    // of 120 in a box of 200 starts at 0, 40 or 80.
    double pen = (size_.width - line.width) * leadingShare(frame.across);
    for (Cell& cell : cells) {
        const bool picture = isPicture(runs_[cell.run]);
        // Letters of all sizes share the baseline of the largest, while a picture is centred on
        // the line. This must come before the room is overwritten, as it needs the picture's own
        // height.
        cell.baseline = middle - (picture ? cell.room.height / 2 : largestSize * kBaselineBelowMiddle);
        cell.room = {pen, top - height, cell.room.width, height};
        pen += cell.room.width;
    }
    // Each line overwrites this, so it ends up behind the last one.
    end_ = {pen, top - height, 0, height};
    lineHeight_ = std::max(lineHeight_, height);
    return height;
}

void TextBlock::stamp(size_t index) {
    const Cell& cell = cells_[index];
    const TextRun& run = runs_[cell.run];
    const auto add = [&](Stamp::Layer layer, Glyph glyph, Colour colour, Vec2 offset = {}) {
        glyph.place.x += cell.room.x + offset.x;
        glyph.place.y += cell.baseline + offset.y;
        // Blanks have no picture and leave no stamp.
        if (glyph.picture) stamps_.push_back({layer, index, std::move(glyph), colour});
    };
    if (isPicture(run)) {
        // The picture's place shrinks along with its cell.
        const Rect place = Transform{shrinkage_, 0, 0, shrinkage_}.bounds(run.place);
        return add(Stamp::Ink, {run.picture, place}, run.style.colour);
    }

    const TextStyle& style = run.style;
    const int size = pixelSize(style, shrinkage_);
    const double outline = std::max(style.outline, 0.0);
    const auto inked = [&, &font = Font::named(style.font)](double spread, double blur = 0) {
        return font.glyph(cell.code, {size, spread, static_cast<int>(blur), style.bold});
    };
    // At size 28 the shadow lies 0.98 to the right and 1.96 down. It has the shape of the outlined
    // letter.
    if (style.shadow) add(Stamp::Shadow, inked(outline), *style.shadow, Vec2{0.5, -1} * (size * kShadowDrop));
    // At size 28 the glow reaches 1.4 beyond the outline, and its blur of 5.6 is cut to 5.
    if (style.glow) add(Stamp::Glow, inked(outline + size * kGlowSpread, size * kGlowBlur), *style.glow);
    if (outline > 0) add(Stamp::Outline, inked(outline), style.outlineColour);
    add(Stamp::Ink, inked(0), style.colour);
}

void TextBlock::draw(DrawList& list, const Paint& paint, const Dresser& dresser) {
    // Outlines, glows and moved letters reach a little beyond the lines.
    const double spill =
        2 * lineHeight_ + std::max({0.0, textSize_.width - size_.width, textSize_.height - size_.height});
    const Rect reach{-spill, -spill, size_.width + 2 * spill, size_.height + 2 * spill};
    // A dresser may move characters into view, so with one nothing is skipped.
    if (!dresser && !paint.transform.bounds(reach).overlaps(list.clip())) return;

    if (!std::exchange(stamped_, true)) {
        for (size_t i = 0; i < cells_.size(); ++i) stamp(i);
        // All shadows come before all glows and so on, so no shadow covers a neighbour's ink.
        // Being stable, the sort keeps text order within a layer.
        std::ranges::stable_sort(stamps_, {}, &Stamp::layer);
    }
    for (const Stamp& stamp : stamps_) {
        const Cell& cell = cells_[stamp.cell];
        Dress dress{paint, stamp.colour};
        // Called once for each stamp, so a letter with a shadow asks twice; differing answers
        // would pull its layers apart.
        if (dresser) dresser(stamp.cell, dress);
        dress.paint.colour = dress.paint.colour * (stamp.layer == Stamp::Ink ? dress.ink : stamp.colour);
        if (dress.paint.colour.a == 0) continue;
        // Slants about the baseline: a point 10 above it moves 2.2 to the right, one on it stays.
        // It applies before the paint's own transform.
        if (runs_[cell.run].style.italic)
            dress.paint.transform =
                dress.paint.transform * Transform{1, 0, kItalicSlant, 1, -kItalicSlant * cell.baseline};
        list.region(*stamp.glyph.picture.texture, stamp.glyph.picture.area, stamp.glyph.place, dress.paint);
    }
}

}  // namespace tess
