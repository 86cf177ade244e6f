#pragma once

#include "engine/draw/sprite.h"

namespace tess {

class Text;

// The bubble over a figure's head, for speech or for thought.
class SpeechBubble : public Sprite {
public:
    // It rests at `base` above the figure's feet.
    SpeechBubble(bool think, double base);

    const std::string& text() const;
    // Stops all that it was doing and shows this, sized to fit.
    void setText(const std::string& text);
    // Pales the letters and darkens them one by one. False, with no call back, when there are none.
    bool type(std::function<void()> onTyped);
    void finishTyping();
    // At once.
    void putAway(double base);

private:
    void fit(size_t bytes);

    Ref<Text> saylabel_;
    Ref<Sprite> sayframe_corner_;  // the tail; a thought has none
    std::vector<Ref<Node>> letters_;
};

}  // namespace tess
