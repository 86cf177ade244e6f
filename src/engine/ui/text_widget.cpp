/*
 * Lays out runs of text in a frame and gives the widget the size that results. Changes to the
 * frame pass through reframe() and new text through setRuns(), while a size given from outside
 * becomes the box. The nodes from letters() belong to one layout: draw() reads their looks, and
 * the next setRuns() removes them.
 */
#include "engine/ui/text_widget.h"

namespace tess {
namespace {

constexpr std::string_view kLetterName = "(letter)";

}  // namespace

void TextWidget::reframe(const TextFrame& frame) {
    // frame_ has to be new before setRuns() reads it. The runs are passed as a copy, so the block
    // is not set from its own storage.
    if (std::exchange(frame_, frame) != frame) setRuns(runs());
}

template <class T>
void TextWidget::reframe(T TextFrame::*field, T value) {
    TextFrame frame = frame_;
    frame.*field = value;
    reframe(frame);
}

void TextWidget::setBox(Size box) {
    reframe(&TextFrame::box, box);
}

void TextWidget::setAlign(HAlign across, VAlign down) {
    TextFrame frame = frame_;
    frame.across = across;
    frame.down = down;
    reframe(frame);
}

void TextWidget::setLineHeight(double height) {
    reframe(&TextFrame::lineHeight, height);
}

void TextWidget::setShrinksToFit(bool shrinks) {
    reframe(&TextFrame::shrinks, shrinks);
}

void TextWidget::setMaxWidth(double width) {
    reframe(&TextFrame::maxWidth, width);
}

void TextWidget::sizeGiven() {
    // A side that was left as it is stays open if it was open.
    const Size before = block_.size();
    // Text that measures 120 by 30 without a box and is given 200 by 30 gets a box of 200 by 0: it
    // wraps at 200 and its height still follows the text.
    setBox({width() == before.width ? frame_.box.width : width(),
            height() == before.height ? frame_.box.height : height()});
}

void TextWidget::setRuns(std::vector<TextRun> runs) {
    dropLetters();
    block_.set(std::move(runs), frame_);
    // Not setSize(), which would count as a size from outside and come back through sizeGiven().
    takeSize(block_.size());
}

std::vector<Ref<Node>> TextWidget::letters() {
    std::vector<Ref<Node>> nodes;
    letters_.resize(block_.length());
    for (size_t i = 0; i < letters_.size(); ++i) {
        // Letters still in place are handed out again with their changes; those that were removed
        // are made anew.
        if (!letters_[i] || letters_[i]->parent() != this) {
            Node& letter = add();
            letter.setName(std::string(kLetterName));
            letter.setAnchor({0.5, 0.5});
            letter.setSize(block_.cell(i).size());
            letter.setPosition(block_.cell(i).centre());
            letter.setColour(block_.inkOf(i));
            letters_[i] = &letter;
        }
        nodes.push_back(letters_[i].lock());
    }
    return nodes;
}

void TextWidget::dropLetters() {
    // letters_ is emptied before the first node goes, so nothing can alter the list during the
    // loop.
    for (const auto& letter : std::exchange(letters_, {})) {
        if (letter) letter->removeFromParent();
    }
}

void TextWidget::cloned() {
    Widget::cloned();
    // The copied references lead to the other widget's letters, and the copied children have no
    // references, so both go.
    letters_.clear();
    while (Node* copied = child(kLetterName)) copied->removeFromParent();
}

void TextWidget::draw(DrawList& list, const Paint& paint) {
    if (letters_.empty()) return block_.draw(list, paint);
    block_.draw(list, paint, [this](size_t index, TextBlock::Dress& dress) {
        const Node* letter = letters_[index].get();
        if (!letter || letter->parent() != this) return;
        dress.ink = letter->colour();
        dress.paint.colour = dress.paint.colour * kWhite.withAlpha(letter->visible() ? letter->opacity() : 0);
        // Takes the character back to its cell's origin, then applies the node's transform. For a
        // letter that was not moved, the two cancel out.
        dress.paint.transform =
            dress.paint.transform * letter->transform() * Transform::translation(-block_.cell(index).origin());
    });
}

}  // namespace tess
