/*
 * Keeps one string and one style, and hands them to TextWidget as a single run. The setters
 * compare before they refresh, because setRuns() lays the text out again and removes the nodes
 * that letters() gave.
 */
#include "engine/ui/text.h"

#include "engine/text/characters.h"

namespace tess {

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    refresh();
}

void Text::refresh() {
    setRuns({{.text = toCodePoints(text_), .style = style_}});
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    refresh();
}

void Text::setStyle(TextStyle style) {
    if (style == style_) return;
    style_ = std::move(style);
    refresh();
}

template <class T>
void Text::restyle(T TextStyle::*field, T value) {
    // std::exchange stores the new value and returns the old one, so refresh() already reads the
    // new style.
    if (std::exchange(style_.*field, value) != value) refresh();
}

void Text::setFont(std::string path) {
    restyle(&TextStyle::font, std::move(path));
}

void Text::setTextColour(Colour colour) {
    restyle(&TextStyle::colour, colour);
}

void Text::setOutline(Colour colour, double width) {
    restyle(&TextStyle::outlineColour, colour);
    restyle(&TextStyle::outline, width);
}

}  // namespace tess
