#include "data/constants/minds.h"

#include "data/constants/by_name.h"

namespace tess {

std::string_view MINDSNAME(int command) {
    // No command has this value, but its place in the list has a name.
    constexpr int kUnused = 29;
    if (command > _MIND_SCREEN_WHITE) return {};
    return memberName("MindType", command == kUnused ? _MIND_CREATE_ANIMATION : command);
}

}  // namespace tess
