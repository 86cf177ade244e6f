#pragma once

#include <functional>

namespace tess {

class Node;
class _event;

// One entry of the world map's column of notices.
constexpr auto kEventNoticeLayout = "Event/EventNode.csb";

// Fills such an entry. Its button is tagged with the event's id, and calls `onTap` with it.
void setNoticeUI(const _event& event, Node& notice, std::function<void(int playerEventId)> onTap);

}  // namespace tess
