#pragma once

#include "engine/draw/sprite.h"

namespace tess {

class Text;

// The bubble over a figure's head, for speech or for thought. Wherever any of it would reach onto the screen, the
// whole bubble keeps on the screen and turns its tail toward the speaker; it is never cut at a side.
class SpeechBubble : public Sprite {
public:
    // It rests at `base` above the feet of `speaker`, whose origin they are.
    SpeechBubble(bool think, double base, const Node& speaker);

    const std::string& text() const;
    // Stops all that it was doing and shows this, sized to fit.
    void setText(const std::string& text);
    // Pales the letters and darkens them one by one. False, with no call back, when there are none.
    bool type(std::function<void()> onTyped);
    void finishTyping();
    // At once.
    void putAway(double base);

protected:
    void animate(double seconds) override;

private:
    void fit(size_t bytes);
    void keepOnScreen();
    void pointTailAt(double speakerX);

    Weak<const Node> speaker_;

    Ref<Text> saylabel_;
    Ref<Sprite> sayframe_corner_;  // the tail; a thought has none
    std::vector<Ref<Node>> letters_;
};

}  // namespace tess
