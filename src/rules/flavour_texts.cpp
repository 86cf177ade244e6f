/*
 * Builds numbered text keys, some from a random draw, and resolves them with L, while GetSayWords
 * reads the table column named by the current language.
 */
#include "rules/flavour_texts.h"

#include "base/random.h"
#include "data/constants/game.h"
#include "data/tables.h"
#include "data/texts.h"

namespace tess {

std::string GetHelpTxt() {
    return L(fmt::format("tips{}", dice().between(1, HelpTxtNum)));
}

std::string GetRewardInfoTxt(int n) {
    // The 1 is added after clamping, so the keys begin at rewardInfo2, which n = 0 and n = 1 both
    // give.
    return L(fmt::format("rewardInfo{}", std::clamp(n, 1, RewardInfoTxtNum) + 1));
}

std::string GetStrongMonsterTitle() {
    constexpr int kTitles = 4;
    return L(fmt::format("Txt_StrongMonsterTitle{}", dice().between(1, kTitles)));
}

std::optional<std::string> GetSayWords(int id) {
    return GetAllDB("SayWords")[id][GameLanguageSet()].optionalText();
}

}  // namespace tess
