#pragma once

#include "engine/scene/scheduler.h"
#include "screens/story/story_stage.h"

namespace tess {

class Widget;

// The stage of stories that bring scenery of their own. It lies over the town, and is hidden between stories.
class StoryLayer : public StoryStageLayer, public CharacterHostLayer {
public:
    explicit StoryLayer(Widget& panel);

    // Builds the story's scenery and starts it.
    void show(Ref<_story> shown);
    // Takes it all down again, and gives back the story, if there was one.
    Ref<_story> unShow();
    void exit();

    CharacterHostLayer& host() override { return *this; }
    double dt() const override { return dt_; }
    Node& root() override;
    // The ground moves that far to the left, at twice the speed a second; a speed of 0 jumps.
    void moveBgImgs(double distance, std::optional<double> speed) override;
    Ref<_character> getNpc(TeamType teamType, int teamIndex) const override;
    void initNpc(const Ref<_character>& figure, const Entrance& entrance) override;
    void unShowOthersSay() override;

    LayerName layerName() const override { return LayerName::StoryLayer; }
    Node* getCharacterLayer() override;
    bool isActive() const override;
    void unSelectCharacter() override;

private:
    bool isInArea(const _character& figure) const override;
    bool skipsUnreadyLines() const override { return true; }
    void addLayers();
    void showScenes(const std::vector<Value>& entries);
    void tick(double seconds);

    Widget& root_;
    Figures npcs_;
    double dt_ = 0;
    // Frames in which it was shown.
    int ms_ = 0;
    TimerId timer_{};
};

}  // namespace tess
