#pragma once

#include <optional>
#include <string_view>

namespace tess {

class Node;
class _user;

// Draws a hero's pieces in the slot holder's `Image_Location_0` to `_5`, and those that nobody carries in the list
// holder's `ScrollView_Equipments`, where a tap posts EVENT_HEROHOUSE_SELECT_EQUIPMENT. The sort keys are "lv" and
// "quality". With a job type only pieces that suit it are listed.
void showUserEquipments(const _user& user, Node& listHolder, Node& slotHolder, int playerHeroId,
                        std::string_view sortKey = {}, std::optional<int> jobType = {});

}  // namespace tess
