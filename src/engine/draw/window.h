#pragma once

#include <memory>
#include <string>

#include "engine/draw/texture.h"

namespace tess {

class Stage;

// A window that shows a stage and feeds it mouse, finger and keyboard. With the "offscreen" video driver
// it needs no display. Opening one throws, with a line fit for the player, when that cannot be done.
class Window {
public:
    Window(Stage& stage, const std::string& title, int width, int height);
    ~Window();
    // The open window, or null when the game runs without one.
    static Window* current();

    // Ticks the stage 60 times a second and draws as often as it can, until the window is closed.
    void run();
    void close();

    // In the desktop's units. The visible width follows the window's ratio.
    Size frameSize() const;
    void setFrameSize(Size size);

    // Draws the stage as it is now and gives the picture.
    Bitmap capture();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// A picture of the stage: from the open window or else, at its visible size times `scale`, from an unseen one.
Bitmap screenshot(Stage& stage, double scale = 1);

}  // namespace tess
