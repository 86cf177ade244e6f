/*
 * Accepts a chat line's opening, messages and closing, and does nothing.
 */
#include "server/chat_room.h"

namespace tess::server {

void ChatRoom::opened(ChatLine&, const std::string&) {}
void ChatRoom::received(ChatLine&, const std::string&) {}
void ChatRoom::closed(ChatLine&) {}

}  // namespace tess::server
