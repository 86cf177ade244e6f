#pragma once

#include "engine/scene/node.h"
#include "model/figure/host_layer.h"
#include "rules/rows/town_rows.h"

namespace tess {

// The meadow and the drill ground, where heroes spend their time at play or in training. It hosts the heroes of both
// activities and shows one at a time, with the ways of turning that time into experience.
class HangupLayer : public Owner, public CharacterHostLayer {
public:
    HangupLayer(Node& node, std::function<void()> onClose);

    // _HERO_TASK_PLAYING or _HERO_TASK_TRAINING. A change forgets the option that was chosen.
    void setHangupType(HeroTaskState type);
    void show();
    void unShow();

    // --- Heroes ---

    // Takes in those who were already playing or training at login.
    void gatherHeroes();
    // One who has just begun walks in from the left.
    void addHeroToLayer(_character& hero);
    // Once a frame, also while it is hidden.
    void stepHeroes(int tick);
    // Fits the number of pages to that of the heroes.
    void refreshBg(bool force = false);

    // --- What figures ask of it ---

    LayerName layerName() const override { return LayerName::HangupLayer; }
    Node* getCharacterLayer() override;
    bool isActive() const override { return root_.visible(); }
    bool isVisible() const override { return root_.visible(); }
    std::optional<Vec2> getRandomNearCanRunPosition(_character&) override;

private:
    void showHost();
    void listOptions();
    void righViewLayout(const std::optional<OnHookRow>& option);
    void showEssence();
    void openExperiencePopup();

    Figures heroesHere();
    void scatter(_character& hero);
    int getSceneNum() const;
    void turnPage(int step);
    void restOnPage();

    Node &root_, &scene_;
    HeroTaskState hangupType_ = _HERO_TASK_NONE;
    // Pages count from 1.
    int sceneNum_ = 0, curSceneIndex_ = 1;
    std::optional<OnHookRow> showData_;
    int addExp_ = 0;
};

}  // namespace tess
