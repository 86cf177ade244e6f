/*
 * Plays the narrated intro over a turning, slowly zooming picture and then moves on to the login
 * scene. Three things run side by side: the ring and pan actions, the chain of spoken lines, and a
 * frame timer that watches for the end of that chain. A tap, the end of the pan and the timer all
 * leave through unShowStory, which refuses while the first-run request is unanswered.
 */
#include "screens/startup/start_scene.h"

#include "core/entry.h"
#include "core/sound.h"
#include "core/timers.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "model/figure/skeleton_cache.h"
#include "net/request.h"
#include "screens/startup/intro_shows.h"
#include "screens/startup/story_lists.h"

namespace tess {
namespace {

constexpr int kLines = 15;
constexpr auto kInitFlagKey = "initFlag";
// Of the mosaic's eight rings, clockwise.
constexpr double kDegreesPerSecond[] = {1.125, 0.375, -0.685, -1.5, -1.125, -1.5, -1.6875, -1.5};

const bool registered = registerScene<StartScene>("StartScene");

Action glide(double seconds, Vec2 offset, double scale) {
    return act::parallel({act::moveBy(seconds, offset), act::scaleTo(seconds, scale)});
}

}  // namespace

void StartScene::onEnter() {
    // The flag is stored only after a successful reply, so a failed request is sent again the next
    // time this scene is entered.
    if (store().getInt(kInitFlagKey) == 0) init();
    root().at<LoadingBar>("Panel_Loading/LoadingBar").setPercent(0);
    root().at<Widget>("Panel_Story").onTap([this] { unShowStory(); });
    shows_ = make<IntroShows>(getCharacterLayer());
    turnMosaic();
    startPan();
    startNextLine();
    g_Armature.clear();
    // The timer keeps trying on later frames, so a narration that ends while the request is still
    // out leaves as soon as the reply has come.
    const auto leaveWhenFinished = [this] {
        if (storyFinished) unShowStory();
    };
    STARTTIMER(playing_, leaveWhenFinished, 0);
}

void StartScene::onExit() {
    StopEffect(storySound);
}

void StartScene::init() {
    if (isSendingServer) return;
    isSendingServer = true;
    SendServerMsg({"Account", "init"}, handler(this, &StartScene::initDone));
}

void StartScene::initDone(const Reply& reply) {
    isSendingServer = false;
    if (!reply.succeeded()) return;
    store().setInt(kInitFlagKey, 1);
    store().flush();
}

void StartScene::turnMosaic() {
    const int rings = std::size(kDegreesPerSecond);
    for (int number = 1; number <= rings; ++number) {
        Node& ring = root().at(fmt::format("Panel_Story/Image_{}", number));
        ring.setOpacity(0);
        // The rings appear from the highest number down: ring 8 starts at once, ring 7 after 0.1
        // seconds and ring 1 after 0.7.
        ring.run({act::delay(0.1 * (rings - number)), act::fadeIn(1)});
        ring.run(act::forever(act::rotateBy(1, kDegreesPerSecond[number - 1])));
    }
}

void StartScene::startPan() {
    root()
        .at("Panel_Story")
        .run({act::delay(8), glide(32, {-300, -70}, 1.3), glide(28, {-350, 200}, 1.6),
              act::parallel({act::scaleTo(63, 1.8), act::moveBy(60, {150, 350})}), act::delay(1),
              glide(5, {-300, 350}, 2.5), glide(0.3, {-1100, 1050}, 5), act::call([this] { unShowStory(); })});
}

void StartScene::startNextLine() {
    if (storyIndex == kLines) return sayClosingLines();
    const std::string line = std::to_string(++storyIndex);
    crashLogPrint("ok-playStartStory:" + line);
    narration().setOpacity(0);
    narration().run(act::fadeIn(0.5));
    shows_->startFor(storyIndex);
    narrate("Txt_Start_Story" + line, "nare/nare_" + line, [this] {
        narration().run({act::fadeOut(1), act::call([this] { startNextLine(); })});
    });
}

void StartScene::sayClosingLines() {
    // The fade after the last numbered line left the text at opacity 0.
    narration().setOpacity(255);
    narrate("Txt_Start_Story_closing1", "nare/start_story_closing1", [this] {
        narrate("Txt_Start_Story_closing2", "nare/start_story_closing2", [this] {
            storyFinished = true;
            narration().setVisible(false);
        });
    });
}

void StartScene::narrate(const std::string& key, const std::string& sound, std::function<void()> onSoundEnded) {
    narration().setText(L(key));
    storySound = PlayEffect(sound, playing_.guard(std::move(onSoundEnded)));
}

Text& StartScene::narration() const {
    return root().at<Text>("Text_Info");
}

// The actions, the sound and the guarded callbacks are all stopped before the scene changes, so
// none of them can start another line. The story tables are loaded here, ahead of the login scene.
void StartScene::unShowStory() {
    if (isSendingServer) return;
    auto& story = root().at<Widget>("Panel_Story");
    story.stopAllActions();
    story.setTouchEnabled(false);
    narration().stopAllActions();
    StopEffect(storySound);
    playing_.end();
    loadStory();
    getApp().enterScene("LoginScene");
}

}  // namespace tess
