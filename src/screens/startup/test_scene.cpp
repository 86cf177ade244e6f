/*
 * Runs a small loop for trying out a figure's arrival and death. Each tap either kills the newest
 * monster or, if it is already dead, adds another at a random place, while a one-second timer
 * shows the taps and seconds so far.
 */
#include "base/random.h"
#include "core/app_base.h"
#include "core/timers.h"
#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"

namespace tess {
namespace {

// For developers, who open it with --scene TestScene: one tap kills a monster, and the next brings another.
class TestScene : public ViewBase, public CharacterHostLayer {
public:
    static constexpr auto RESOURCE_FILENAME = "StartScene.csb";
    using ViewBase::ViewBase;

    Node* getCharacterLayer() override { return &root().at("Panel_Screen"); }

protected:
    void onEnter() override {
        addMonster({DesignWidth / 2, DesignHeight / 2});
        root().at<Widget>("Panel_Story").onTap([this] { tapped(); });
        STARTTIMER(
            shown_, [this] { root().at<Text>("Text_Info").setText(fmt::format("{} {}", taps_, ++seconds_)); }, 1);
    }
    void onExit() override { shown_.end(); }

private:
    static constexpr int kSoldierId = 29;

    void tapped() {
        ++taps_;
        // Only the newest monster is looked at, and onEnter has added one before taps are wired,
        // so back() has an element.
        if (monsters_.back()->isAlive()) return monsters_.back()->showDeath();
        // Gives 0.0001 to 0.9 of the design size; a roll of 4500 gives 0.45.
        const auto share = [] { return dice().between(1, 9000) / 10000.0; };
        addMonster({DesignWidth * share(), DesignHeight * share()});
    }

    void addMonster(Vec2 place) {
        monsters_.push_back(
            createPlayerCharacter({.playerHeroId = 1, .teamType = _TEAM_RIGHT, .soldierId = kSoldierId}));
        monsters_.back()->putInLayer(*this, place);
    }

    Figures monsters_;
    Span shown_;
    int taps_ = 0, seconds_ = 0;
};

const bool registered = registerScene<TestScene>("TestScene");

}  // namespace
}  // namespace tess
