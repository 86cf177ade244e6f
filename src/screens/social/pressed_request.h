#pragma once

#include "engine/ui/widget.h"
#include "net/request.h"

namespace tess {

// Sends the request of a button, which is dimmed and takes no touches until the reply has come.
inline void sendFrom(Widget& button, Request request, ReplyCallback callback, std::optional<Blocking> blocking = {}) {
    button.setAvailable(false);
    const auto onReply = [button = weak(&button), callback = std::move(callback)](const Reply& reply) {
        if (button) button->setAvailable(true);
        callback(reply);
    };
    SendServerMsg(std::move(request), onReply, std::move(blocking));
}

}  // namespace tess
