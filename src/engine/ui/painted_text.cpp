/*
 * Turns text into one run per code point through runFor, and builds all runs again when the text,
 * font or strip changes.
 */
#include "engine/ui/painted_text.h"

#include "engine/text/bitmap_font.h"
#include "engine/text/characters.h"

namespace tess {

void PaintedText::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    refresh();
}

void PaintedText::refresh() {
    std::vector<TextRun> runs;
    for (const char32_t code : toCodePoints(text_)) runs.push_back(runFor(code));
    setRuns(std::move(runs));
}

BitmapText::BitmapText(std::string_view fontFile, std::string_view text) {
    setFont(fontFile);
    setText(text);
}

void BitmapText::setFont(std::string_view file) {
    font_ = BitmapFont::load(file);
    refresh();
}

TextRun BitmapText::runFor(char32_t code) const {
    // Without a font each character becomes an empty run.
    return font_ ? font_->run(code) : TextRun{};
}

void DigitText::setAtlas(std::string_view picture, std::string characters) {
    strip_ = pictures().get(picture);
    characters_ = std::move(characters);
    refresh();
}

TextRun DigitText::runFor(char32_t code) const {
    // The strip's characters are searched as single bytes, so a code above ASCII must not be
    // narrowed to one.
    const size_t index = code < 0x80 ? characters_.find(static_cast<char>(code)) : std::string::npos;
    if (!strip_ || index == std::string::npos) return {};
    // An empty character set has already returned, so this never divides by zero. In a strip 200
    // wide with ten cells, index 3 starts 60 in.
    const Size cell{strip_.area.width / characters_.size(), strip_.area.height};
    const Rect area{strip_.area.x + index * cell.width, strip_.area.y, cell.width, cell.height};
    return {
        .text = {code}, .picture = {strip_.texture, area, {}}, .cell = cell, .place = {0, 0, cell.width, cell.height}};
}

}  // namespace tess
