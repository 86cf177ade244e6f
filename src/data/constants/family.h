#pragma once

// How the game's constants are declared, so that one list gives both the C++ names and the look-up by name that table
// literals and story cells use (data/constants/by_name.h). Values are plain numbers, texts or {x, y}.
//     TESS_FAMILY(Facing, _FACETO_LEFT = 1, _FACETO_RIGHT)   an enum; a member without a value is one above the last
//     TESS_CONSTANTS(int, WAIT_CD = 10, AI_WAIT_CD = 200)    constants of one type
#define TESS_FAMILY(Name, ...)       \
    enum Name : int { __VA_ARGS__ }; \
    TESS_PUBLISH_FAMILY(#Name, #__VA_ARGS__)
#define TESS_CONSTANTS(Type, ...)      \
    inline constexpr Type __VA_ARGS__; \
    TESS_PUBLISH_CONSTANTS(#__VA_ARGS__)

// Only the file that holds the look-up gives these a meaning.
#ifndef TESS_PUBLISH_FAMILY
#define TESS_PUBLISH_FAMILY(name, members) static_assert(true)
#define TESS_PUBLISH_CONSTANTS(members) static_assert(true)
#endif

namespace tess {

using FixedText = const char*;

}  // namespace tess
