#pragma once

#include "rules/records/chat_records.h"

// Writing and showing what players say. An emoticon travels as a mark, "|【001】|" to "|【112】|".
namespace tess {

class Node;
class TextField;
class Widget;

constexpr int kEmoticonCount = 112;

struct TalkPiece {
    // For an emoticon, its picture.
    std::string text;
    bool isEmoticon = false;

    friend bool operator==(const TalkPiece&, const TalkPiece&) = default;
};
// All but the marks is literal.
std::vector<TalkPiece> readTalk(std::string_view text);

// Writes at the top left of a row's content panel, and gives the height that the panel lacks for it.
double showTalk(Node& content, const ChatMessage& message, std::string_view text);
// The same for markup, which keeps only its colours.
void showColouredWords(Node& content, std::string_view markup);
// Fills a square panel with the sender's picture.
void showSenderHead(Node& panel, const ChatMessage& message);

// Whether a text is short and polite enough to go out; if not, the player is told why.
bool checkOutgoingText(std::string_view text);

// The opener shows a window's Panel_eps, whose emoticons add their marks to the input.
void wireEmoticons(Node& window, Widget& opener, TextField& input, bool clicks);

}  // namespace tess
