#pragma once

#include "screens/battle/battle_outcome.h"

namespace tess {

// Victory with the experience that it brought, or defeat with some advice. Its buttons are the battle's to wire.
class ResultPanel {
public:
    // Builds itself, hidden, in the HUD's Panel_Result.
    explicit ResultPanel(Node& panel);

    // With its banner and its sound, unless it shows that verdict already.
    void announce(bool won);
    void showGains(const BattleOutcome& outcome, const std::string& playerTitle);
    // Shows the battle's log, and empties it.
    void showLog();
    void hide();

private:
    void showHero(Node& row, const Ref<_character>& hero, const ExpGain& gain, double exp);
    void showPlayer(const ExpGain& gain, double exp, const std::string& title);

    Node& panel_;
    std::optional<bool> announced_;
};

}  // namespace tess
