#pragma once

#include "core/view_base.h"
#include "engine/audio/audio.h"

namespace tess {

class IntroShows;
class Reply;
class Text;

// The narrated intro, which a tap skips. The game also comes back here when it has lost its server.
class StartScene : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "StartScene.csb";
    using ViewBase::ViewBase;

    Node& getCharacterLayer() const { return root().at("Panel_Screen"); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Tells the server of the program's first run.
    void init();
    void initDone(const Reply& reply);

    void turnMosaic();
    void startPan();
    void startNextLine();
    void sayClosingLines();
    void narrate(const std::string& key, const std::string& sound, std::function<void()> onSoundEnded);
    Text& narration() const;

    // Leaves for the login scene, unless the first-run request is out.
    void unShowStory();

    Ref<IntroShows> shows_;
    // Holds the frame timer and the narration's callbacks.
    Span playing_;
    AudioId storySound;
    int storyIndex = 0;
    bool storyFinished = false, isSendingServer = false;
};

}  // namespace tess
