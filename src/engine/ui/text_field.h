#pragma once

#include "engine/ui/text.h"

namespace tess {

// Text that the player types, after a tap on it. It has no ground of its own, and clips what does not fit.
class TextField : public Widget, public KeyboardFocus {
public:
    TextField();

    std::string text() const;
    // Does not call the handlers.
    void setText(std::string_view text);
    // Shown, paler, while it is empty.
    void setPlaceholder(std::string placeholder);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setAlign(HAlign across);
    // Several lines from the top, instead of one that slides.
    void setWraps(bool wraps);
    // Shows a dot for each character.
    void setMasked(bool masked);
    // In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }

    // The player has typed or deleted something.
    void onChange(std::function<void(const std::string& text)> handler) { changeHandler_ = std::move(handler); }
    // The player has pressed Enter. Without a handler, that ends the typing.
    void onSubmit(std::function<void()> handler) { submitHandler_ = std::move(handler); }

    void focus();
    bool focused() const;

    void textEntered(std::string_view utf8) override;
    void textComposed(std::string_view utf8) override;
    void keyPressed(Key key) override;
    void focusLost() override { textComposed({}); }
    std::string shownText() const override;

protected:
    Claim touchBegan(const Touch& touch) override;
    void touched(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const Paint& paint) override;
    void resized() override;
    Ref<Node> cloneSelf() const override { return make<TextField>(*this); }

private:
    void erase(size_t index);
    void edited();
    void refresh();
    void slideToCaret();
    Rect caretRect() const;
    size_t caretNearest(Vec2 world) const;

    std::u32string text_, composition_;
    std::string placeholder_;
    TextStyle style_{.colour = kBlack};
    Text shown_;
    Handler<const std::string&> changeHandler_;
    Handler<> submitHandler_;
    size_t caret_ = 0;
    int maxLength_ = 0;
    HAlign align_ = HAlign::Left;
    bool wraps_ = false, masked_ = false;
};

}  // namespace tess
