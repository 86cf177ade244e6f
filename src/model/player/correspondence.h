#pragma once

#include "rules/records/mail_records.h"

// The player's chat and mail, which outlive `User` and are theirs alone.
namespace tess {

// The mails that the mailbox last listed; nothing until it has been opened.
inline std::optional<std::vector<MailRecord>> MailsRecodesData;

// For entering the world: forgets what was meant for another account, and connects the chat.
void openCorrespondence();

// Unless the chat is switched off, closes its client and puts a new one in ChatWebSocketCoon.
void connectChat();

}  // namespace tess
