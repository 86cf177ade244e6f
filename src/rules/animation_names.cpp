/*
 * Maps action names to skeleton animation names and, where there are variants, appends a random
 * number.
 */
#include "rules/animation_names.h"

#include <fmt/format.h>

#include "base/random.h"
#include "data/constants/figures.h"

namespace tess {
namespace {

std::string_view animationOf(std::string_view action) {
    if (action == CharacterActionName_IDLE) return "IDLE";
    if (action == CharacterActionName_MOVE) return "RUN";
    if (action == CharacterActionName_ATTACK) return "ATTACK";
    if (action == CharacterActionName_DEAD) return "DEAD";
    if (action == CharacterActionName_HURT) return "DAMAGE";
    return action;
}

}  // namespace

std::string GetSpineAnimationName(std::string_view action, int variants) {
    const std::string name(animationOf(action));
    // A single variant still gets its number, as in ATTACK_1; only 0 or less leaves the bare name.
    return variants > 0 ? fmt::format("{}_{}", name, dice().between(1, variants)) : name;
}

std::string GetNoAvatarHeroAnimationName(std::string_view action, int variants) {
    // Victory is not among animationOf's cases and would otherwise keep the action's own name.
    return GetSpineAnimationName(action == CharacterActionName_VICTORY ? "WIN" : action, variants);
}

}  // namespace tess
