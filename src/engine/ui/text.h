#pragma once

#include "engine/ui/text_widget.h"

namespace tess {

// TrueType text in one style: `add<Text>("Hello", TextStyle{.size = 34, .outline = 2})`.
// Setting what it already has costs nothing.
class Text : public TextWidget {
public:
    explicit Text(std::string text = {}, TextStyle style = {});
    Text(std::string text, double fontSize) : Text(std::move(text), TextStyle{.size = fontSize}) {}

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    double fontSize() const { return style_.size; }
    void setFont(std::string path);
    // The colour of the letters; Node::setColour tints letters and outline alike.
    Colour textColour() const { return style_.colour; }
    void setTextColour(Colour colour);
    // A width of 0 is none.
    void setOutline(Colour colour, double width);

    std::string shownText() const override { return text_; }

protected:
    Ref<Node> cloneSelf() const override { return make<Text>(*this); }

private:
    template <class T>
    void restyle(T TextStyle::*field, T value);
    void refresh();

    std::string text_;
    TextStyle style_;
};

}  // namespace tess
