#pragma once

#include <string>
#include <string_view>

namespace tess {

// The skeleton animation for one of the CharacterActionName_* actions; any other name stands for itself. With
// variants, one is drawn: "ATTACK_2".
std::string GetSpineAnimationName(std::string_view action, int variants = 0);
// The same for heroes with a rig of their own, whose victory is "WIN".
std::string GetNoAvatarHeroAnimationName(std::string_view action, int variants = 0);

}  // namespace tess
