#pragma once

#include "screens/story/story_stage.h"

namespace tess {

class BattleLayer;

// A battle as a stage, for up to three stories: one before the fight, one during it and one after a win.
class BattleStories : public StoryStageLayer {
public:
    explicit BattleStories(BattleLayer& battle) : battle_(battle) {}

    // Picks those of the stage's stories that the player is still to see.
    void choose();
    bool hasStartStory() const { return startStory_ != nullptr; }
    bool hasWinStory() const { return winStory_ != nullptr; }
    bool isScreenDarkPlaying() const { return story && story->isScreenDarkPlaying(); }

    // Every tick: starts or steps the story of the battle's present phase. One whose phase has passed is dropped.
    void tick();
    // Ends the phase's story and lets the battle go on. Gives its id, or 0 when there was none.
    int storyOver();
    // As the battle closes: the player's heroes get their names back, and those whom a story sent off go home.
    void exit();

    CharacterHostLayer& host() override;
    double dt() const override;
    Node& root() override;
    Node* getEffectLayer() override;
    void setSceneMoveFlag(bool scrolls) override;
    // The field jumps to that offset.
    void moveBgImgs(double x, std::optional<double>) override;
    Ref<_character> getNpc(TeamType teamType, int teamIndex) const override;
    // Only one of the party; any other hero is played by a double, and stays as and where it is.
    Ref<_character> findOwnHero(int heroId) const override;
    void initNpc(const Ref<_character>& figure, const Entrance& entrance) override;
    bool removeNpc(TeamType teamType, int teamIndex) override;

private:
    bool isInArea(const _character& figure) const override;
    Ref<_story> storyOfPhase() const;
    Figures& listOf(TeamType teamType) const;
    void begin();
    void cutOff();
    void clearExtras(const _story& opening);
    void dismissHiddenFoes();
    void resumeFight();

    BattleLayer& battle_;
    Ref<_story> startStory_, midStory_, winStory_;
    // Who set out, under which name.
    std::vector<std::pair<Ref<_character>, std::string>> party_;
    Figures sentOff_;
};

}  // namespace tess
