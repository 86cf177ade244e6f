#pragma once

#include <string>
#include <string_view>

// The world names its own people and guilds by keys of the Text table, "Name_Marigold", so that every player reads
// them in their own language. Players choose plain names, never such a key.
namespace tess {

bool isWorldName(std::string_view name);

// Whether a name is one that the world's own people and guilds show in either language, whatever the case of its
// ASCII letters and the white space at its ends: "lady larkspur", "飞燕草夫人".
bool isShownWorldName(std::string_view name);

// A name as a player reads it: a world name in the game's language, with any number after it ("Name_Owls 2") kept;
// any other name as it is.
std::string shownName(std::string_view name);

}  // namespace tess
