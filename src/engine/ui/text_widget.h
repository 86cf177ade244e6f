#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/widget.h"

namespace tess {

// What all widgets that show text share. Without a box one is as large as its text, whose lines end only at "\n".
class TextWidget : public Widget {
public:
    // --- Room ---

    // Lines wrap at the width. A side of 0 follows the text. Giving the widget a size sets the box too.
    void setBox(Size box);
    Size box() const { return frame_.box; }
    void setWrapWidth(double width) { setBox({width, 0}); }
    void fixSize(Size size) override { setBox(size); }
    void setAlign(HAlign across, VAlign down = VAlign::Centre);
    // 0 is natural.
    void setLineHeight(double height);
    // Smaller letters, down to half, rather than text beyond the box or a word cut in two.
    void setShrinksToFit(bool shrinks);
    // Without a box: smaller letters rather than a line wider than this. 0 is no limit.
    void setMaxWidth(double width);

    // --- Measures, true as soon as anything is set ---

    Size textSize() const { return block_.textSize(); }
    int lineCount() const { return block_.lineCount(); }
    double lineHeight() const { return block_.lineHeight(); }
    // In characters, not bytes.
    int length() const { return static_cast<int>(block_.length()); }
    // The room of a character in this widget's coordinates; for length(), where the next would begin.
    Rect characterRect(int index) const { return block_.cell(index); }
    // Whether the text reaches beyond its box, or has a word cut in two.
    bool overflows() const { return !block_.fits(); }

    // One child for each character, in reading order, to hide, fade, colour or move it. They start in the text's
    // colour, and are removed when the text is laid out anew.
    std::vector<Ref<Node>> letters();

protected:
    const std::vector<TextRun>& runs() const { return block_.runs(); }
    void setRuns(std::vector<TextRun> runs);

    void draw(DrawList& list, const Paint& paint) override;
    void sizeGiven() override;
    void cloned() override;

private:
    void reframe(const TextFrame& frame);
    template <class T>
    void reframe(T TextFrame::*field, T value);
    void dropLetters();

    TextBlock block_;
    TextFrame frame_;
    std::vector<Weak<Node>> letters_;
};

}  // namespace tess
