#pragma once

#include <functional>
#include <string>

#include "base/owner.h"

namespace tess {

class Node;

struct ConfirmQuestion {
    // Without one the layout's own shows.
    std::string title = {};
    std::string content;
    std::function<void()> onSure = {}, onCancel = {};
    // Offers "do not ask again", which holds under this key for the rest of the run.
    std::string rememberKey = {};
    bool hideCancel = false;
};

// The modal box, for the caller to attach. A question that is not to be asked again gives null, after calling onSure.
[[nodiscard]] Ref<Node> createInformationLayer(ConfirmQuestion question);
// The same, attached.
void askToConfirm(Node& parent, ConfirmQuestion question);

}  // namespace tess
