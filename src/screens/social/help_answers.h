#pragma once

#include "rules/records/chat_records.h"

namespace tess {

class Node;

// Answers another player's call: fills the order, heats the furnace, or opens the chooser of a hero to lend on the
// window. The caller is told over the chat once the game server has accepted the help.
void answerCall(const ChatMessage& call, Node& window);

}  // namespace tess
