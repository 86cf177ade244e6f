#pragma once

#include <optional>
#include <string>

namespace tess {

// A loading tip, drawn at random.
std::string GetHelpTxt();
// What is said of a reward on the map; n is held within 1 to RewardInfoTxtNum.
std::string GetRewardInfoTxt(int n);
// A word to put before the name of a monster that has won, drawn at random.
std::string GetStrongMonsterTitle();
// A line of the SayWords table in the game's language; nothing when there is no such row.
std::optional<std::string> GetSayWords(int id);

}  // namespace tess
