#pragma once

#include "engine/ui/text.h"

namespace tess {

// A picture with a title. Without a picture for being pressed or dimmed, it darkens instead.
// Node::setShader changes its pictures and leaves the title alone.
class Button : public Widget {
public:
    explicit Button(std::string_view normal = {}, std::string_view pressed = {}, std::string_view dimmed = {});

    void setPicture(std::string_view name);
    // Also shown while it is selected.
    void setPressedPicture(std::string_view name) { pressed_ = pictures().get(name); }
    void setDimmedPicture(std::string_view name) { dimmed_ = pictures().get(name); }
    const Picture& picture() const { return normal_; }

    // The title is centred and shrinks to fit.
    const std::string& title() const { return title_.text(); }
    void setTitle(std::string_view title);
    // For its style and measures; it is no child of the button.
    Text& titleText() { return title_; }
    // The width that the title has when nothing squeezes it.
    double naturalTitleWidth() const { return Text(title_.text(), title_.style()).width(); }
    // From the button's centre.
    void setTitleOffset(Vec2 offset);

    std::string shownText() const override { return title(); }

protected:
    Colour stateTint() const override;
    void draw(DrawList& list, const Paint& paint) override;
    void resized() override;
    Ref<Node> cloneSelf() const override { return make<Button>(*this); }

private:
    void placeTitle();

    Picture normal_, pressed_, dimmed_;
    Text title_;
    Vec2 titleOffset_;
};

}  // namespace tess
