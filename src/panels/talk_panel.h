#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tess {

class _character;

// A button of the talk panel. Without an action it is hidden.
struct TalkChoice {
    std::optional<std::string> caption;
    std::function<void()> action;
    // The first two then take no taps; the third only looks so, and leaves it to its action to say why not.
    bool enabled = true;
};

// Opens the panel over the head of a figure that stands on a layer, `x` to the side, until its unShowTalk. Without
// words the figure makes small talk.
void showTalk(_character& figure, double x, const std::array<TalkChoice, 3>& choices,
              const std::optional<std::string>& word = {});

}  // namespace tess
