#pragma once

namespace tess {

class UnionHall;

// Lays the guild's information over its hall. From there a member leaves, answers requests to join and changes the
// declaration, and the leader hands the guild over.
void showUnionInfo(UnionHall& hall);

}  // namespace tess
