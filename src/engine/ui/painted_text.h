#pragma once

#include "engine/ui/text_widget.h"

namespace tess {

class BitmapFont;

// Text whose characters are pictures.
class PaintedText : public TextWidget {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    std::string shownText() const override { return text_; }

protected:
    virtual TextRun runFor(char32_t code) const = 0;
    void refresh();

private:
    std::string text_;
};

// Text in a bitmap font (".fnt").
class BitmapText : public PaintedText {
public:
    BitmapText() = default;
    BitmapText(std::string_view fontFile, std::string_view text);
    void setFont(std::string_view file);

protected:
    TextRun runFor(char32_t code) const override;
    Ref<Node> cloneSelf() const override { return make<BitmapText>(*this); }

private:
    Ref<const BitmapFont> font_;
};

// A number drawn from a strip of equally wide cells. Characters that the strip lacks are left out.
class DigitText : public PaintedText {
public:
    // `characters` are those of the cells, from left to right.
    void setAtlas(std::string_view picture, std::string characters = "0123456789");

protected:
    TextRun runFor(char32_t code) const override;
    Ref<Node> cloneSelf() const override { return make<DigitText>(*this); }

private:
    Picture strip_;
    std::string characters_;
};

}  // namespace tess
