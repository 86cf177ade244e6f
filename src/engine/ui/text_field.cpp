/*
 * Edits a string of code points and shows it through an inner Text. Touches, entered text and keys
 * change text_ and caret_, and refresh() rebuilds the look from them, with the unfinished
 * composition put in at the caret. caret_ must lie between 0 and the length of text_ whenever
 * refresh() runs, because inserting beyond the end throws.
 */
#include "engine/ui/text_field.h"

#include "engine/scene/stage.h"
#include "engine/text/characters.h"

namespace tess {
namespace {

constexpr char32_t kMask = U'•';
constexpr int kPlaceholderOpacity = 120;
constexpr double kCaretWidth = 3, kBlinkSeconds = 1;

}  // namespace

TextField::TextField() {
    setTouchEnabled(true);
    setClips(true);
    // With this anchor the position of shown_ is the corner that its character rectangles count
    // from, so caretRect() can add the two.
    shown_.setAnchor({0, 0});
}

std::string TextField::text() const {
    return fromCodePoints(text_);
}

std::string TextField::shownText() const {
    // shown_ holds the placeholder while nothing is typed, which must not pass for text. A masked
    // field answers with its dots.
    return text_.empty() ? std::string() : shown_.text();
}

void TextField::setText(std::string_view text) {
    text_ = toCodePoints(text);
    if (maxLength_ > 0) text_ = text_.substr(0, maxLength_);
    caret_ = text_.size();
    refresh();
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    refresh();
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    refresh();
}

void TextField::setAlign(HAlign across) {
    align_ = across;
    refresh();
}

void TextField::setWraps(bool wraps) {
    wraps_ = wraps;
    refresh();
}

void TextField::setMasked(bool masked) {
    masked_ = masked;
    refresh();
}

void TextField::resized() {
    Widget::resized();
    refresh();
}

// --- Typing ---

void TextField::focus() {
    stage().setKeyboardFocus(*this, *this);
}

bool TextField::focused() const {
    return Stage::exists() && stage().focusedNode() == this;
}

Claim TextField::touchBegan(const Touch& touch) {
    const Claim claim = Widget::touchBegan(touch);
    // A touch that this field does not take ends its typing.
    if (claim == Claim::None && focused()) stage().clearKeyboardFocus();
    return claim;
}

void TextField::touched(TouchPhase phase, const Touch& touch) {
    if (phase != TouchPhase::Ended) return;
    // The tap that starts the typing puts the caret at the end; later taps move it. This has to be
    // asked before focus() changes the answer.
    caret_ = focused() ? caretNearest(touch.position) : text_.size();
    focus();
    refresh();
}

void TextField::textEntered(std::string_view utf8) {
    const size_t before = text_.size();
    for (const char32_t code : toCodePoints(utf8)) {
        const bool full = maxLength_ > 0 && std::ssize(text_) >= maxLength_;
        // Control characters, line breaks among them, are dropped. With a limit of 5, entering
        // "xyz" after "abcd" adds only the x.
        if (code >= U' ' && !full) text_.insert(caret_++, 1, code);
    }
    // The entered text replaces the composition, which would otherwise still be shown beside it.
    textComposed({});
    if (text_.size() != before) edited();
}

void TextField::textComposed(std::string_view utf8) {
    composition_ = toCodePoints(utf8);
    refresh();
}

void TextField::keyPressed(Key key) {
    if (!composition_.empty()) return;  // the keys are the input method's
    // A handler may let go of the field, and refresh() below still needs it.
    const Ref<TextField> pinned = pin(this);
    switch (key) {
        case Key::Backspace:
            // The caret steps back first, because erase() refreshes: in "abc" with the caret at 3,
            // index 2 goes and the caret is already at 2, the new end.
            if (caret_ > 0) erase(--caret_);
            break;
        case Key::Delete: erase(caret_); break;
        case Key::Left: caret_ -= caret_ > 0; break;
        case Key::Right: caret_ += caret_ < text_.size(); break;
        case Key::Home: caret_ = 0; break;
        case Key::End: caret_ = text_.size(); break;
        case Key::Enter: submitHandler_ ? submitHandler_() : stage().clearKeyboardFocus(); break;
        case Key::Escape: stage().clearKeyboardFocus(); break;
    }
    refresh();
}

void TextField::erase(size_t index) {
    if (index >= text_.size()) return;
    text_.erase(index, 1);
    edited();
}

void TextField::edited() {
    const Ref<TextField> pinned = pin(this);
    // Comes before the handler, so that the handler finds the field up to date.
    refresh();
    changeHandler_(text());
}

// --- Look ---

void TextField::refresh() {
    std::u32string typed = text_;
    typed.insert(caret_, composition_);
    if (masked_) std::ranges::fill(typed, kMask);
    shown_.setStyle(style_);
    shown_.setText(typed.empty() ? placeholder_ : fromCodePoints(typed));
    shown_.setOpacity(typed.empty() ? kPlaceholderOpacity : 255);
    // Wrapped lines leave room for the caret at their end. A single line has no width to wrap at
    // and slides instead.
    shown_.setBox(wraps_ ? Size{width() - kCaretWidth, 0} : Size{0, height()});
    // Only a placeholder on one line shrinks to the width; typed text keeps its size.
    shown_.setMaxWidth(typed.empty() && !wraps_ ? width() : 0);
    shown_.setAlign(align_, wraps_ ? VAlign::Top : VAlign::Centre);
    slideToCaret();
}

void TextField::slideToCaret() {
    const double spare = std::max(0.0, width() - kCaretWidth - shown_.width());
    shown_.setPosition(spare * static_cast<int>(align_) / 2, height() - shown_.height());
    const Rect caret = caretRect();
    // In a field 100 wide, a caret from 150 to 153 moves the text left by 53. Wrapped text moves
    // up when the caret is below the bottom edge.
    shown_.setPosition(shown_.position() +
                       Vec2{std::min(0.0, width() - caret.right()), wraps_ ? std::max(0.0, -caret.y) : 0});
}

Rect TextField::caretRect() const {
    const Rect next = shown_.characterRect(static_cast<int>(caret_ + composition_.size()));
    return {shown_.x() + next.x, shown_.y() + next.y, kCaretWidth, next.height};
}

size_t TextField::caretNearest(Vec2 world) const {
    const Vec2 point = toLocal(world) - shown_.position();
    const auto distance = [&](size_t index) {
        const Rect room = shown_.characterRect(static_cast<int>(index));
        // Pairs compare their first part first, so the nearest line wins before the nearest
        // character edge in it.
        return std::pair(std::abs(room.centre().y - point.y), std::abs(room.x - point.x));
    };
    size_t nearest = 0;
    // Includes the length itself, the place after the last character.
    for (size_t index = 1; index <= text_.size(); ++index) {
        if (distance(index) < distance(nearest)) nearest = index;
    }
    return nearest;
}

void TextField::draw(DrawList& list, const Paint& paint) {
    shown_.drawTree(list, paint);
    if (focused() && std::fmod(stage().seconds(), kBlinkSeconds) < kBlinkSeconds * 0.6)
        list.fill(caretRect(), {paint.transform, paint.colour * style_.colour});
}

}  // namespace tess
