#pragma once

#include <functional>
#include <optional>
#include <string>

// Dialogs cover the screen and remove themselves after their callback. Without a parent nothing is shown. A callback
// that captures anything but the parent or its ancestors should be guarded.
namespace tess {

class Node;

struct MessageDialog {
    // Without one there is no title bar.
    std::string title = {};
    std::string message;
    std::function<void()> onOk = {};
    // Without this there is no cancel button.
    std::function<void()> onCancel = {};
    std::string okCaption = {}, cancelCaption = {};
    // Makes it a narrator's box, which has no buttons and closes on a tap or by itself.
    std::function<void()> onClose = {};
    // The letters appear one by one over half of these seconds, and a narrator's box stays for all of them.
    std::optional<double> revealTime = {};
    // A narrator's box then waits for a tap.
    bool keepOpen = false;
};

// ShowDailog(Panel_System.get(), {.message = L("Txt_CastOut", name), .onOk = dismiss, .onCancel = [] {}});
Node* ShowDailog(Node* parent, MessageDialog dialog);

// A question with both buttons, whose captions are "Txt_Sure" and "Txt_Cancel" unless given.
struct OptionDialog {
    Node* parentLayer = nullptr;
    std::string content = {};
    std::string subtitle = {};
    std::string okStr = {}, cancelStr = {};
    std::function<void()> okFunc = {}, cancelFunc = {};
};

Node* ShowDialog(OptionDialog dialog);

// The tag of a story's narrator box on Panel_System, and the words that it shows, if it is open.
constexpr int kAsideTag = 1000;
std::optional<std::string> GetShowingAsideWord();

}  // namespace tess
