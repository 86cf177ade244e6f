#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tess {

class Node;
struct TownMessage;

// The notice board's reports, newest first, under three tabs: the player's own, the guild's and the world's.
class MessageLog {
public:
    // The panel must not outlive it.
    explicit MessageLog(Node& panel);

private:
    void showEventMessViewByType(int c_type);

    Node& panel_;
    std::optional<int> shownType_;
};

// A stretch of a report's text with its placeholder words filled in. What is put in is never read again.
std::string fillPlaceholders(std::string_view text, const TownMessage& message);

}  // namespace tess
