/*
 * Updates the installed content, reloads what depends on it and hands over to StartScene. The
 * updater reports through onUpdateProgress, and its final report starts reloadContent, which in
 * turn starts a chain of short timed steps. The bar is used twice, first for the update and then
 * for the preloading. A tap on the repair button discards the installed tables and starts the
 * whole run again.
 */
#include "screens/startup/update_scene.h"

#include <utility>

#include "core/app_base.h"
#include "core/memory.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/draw/texture.h"
#include "engine/io/platform.h"
#include "engine/layout/layout.h"
#include "engine/ui/loading_bar.h"
#include "engine/ui/text.h"
#include "net/saved_accounts.h"
#include "net/updater.h"
#include "screens/startup/title_backdrop.h"

namespace tess {
namespace {

constexpr double kPauseAfterUpdate = 0.5, kStepSeconds = 0.01;
// Preloading is spread over steps numbered 0 to 100, which double as the percentage shown. Even
// steps up to 12 load one sheet each, so step 0 loads images0 and step 12 loads images6; step 79
// loads the map.
constexpr int kLastSheetStep = 12, kMapStep = 79, kLastStep = 100;
constexpr const char* kPreloadedMusic[] = {"battle", "bgm", "bgm_map", "bgm2"};

constexpr const char* kPreloadedTables[] = {
    "Resourcetype",       "Shop",     "OnHook",    "HeroSays",       "Text",
    "DifficultyLevel",    "SkillUp",  "Equiptype", "Explore",        "Pickitems",
    "Hero_upstar",        "Freegift", "HeroActs",  "Levelup_config", "Skill_effect_area_types",
    "SystemPar",          "Heros",    "Avatar",    "AvatarWeapon",   "AvatarHair",
    "Monster_attributes", "Notebook"};

const bool registered = registerScene<UpdateScene>("UpdateScene");

void preloadMapImages() {
    for (const char piece : std::string_view("abcdef"))
        if (const std::string file = fmt::format("images/map_{}.png", piece); pictures().exists(file))
            pictures().texture(file);
}

}  // namespace

void UpdateScene::onEnter() {
    loadRuntimeSettings();
    for (const char* music : kPreloadedMusic) preloadMusic(music);
    PlayMusic("bgm");

    stretchBackdrop(root());
    NowRunScene = this;
    showVersion();
    root().at<Widget>("Button_repair").onTap([this] { repair(); });
    // Reading the request also resets it to 0, so one request causes one repair and not another on
    // the next entry.
    if (std::exchange(FixClientConfig, 0) > 0)
        repair();
    else
        startUpdate();
}

void UpdateScene::startUpdate() {
    stopAllActions();
    // preloadStep raises this before using it, so -1 makes the first step 0.
    percent = -1;
    showPercent(0);
    updater_ = createUpdate([this](std::optional<double> fraction) { onUpdateProgress(fraction); },
                            [this](const std::string& line) { root().at<Text>("Text_InfoLoading").setText(line); });
    updater_->autoUpdate();
}

void UpdateScene::repair() {
    PlayEffect("button");
    discardInstalledTables();
    startUpdate();
}

void UpdateScene::onUpdateProgress(std::optional<double> fraction) {
    // An empty fraction marks the end of the update; a fraction such as 0.4 is progress and shows
    // as 40 percent.
    if (!fraction) return after(kPauseAfterUpdate, [this] { reloadContent(); });
    filesChanged_ = true;
    showPercent(*fraction * 100);
}

void UpdateScene::reloadContent() {
    // Without a progress report the cached pictures and layouts are still valid and are kept. The
    // flag is not reset by a restart, so files changed in an abandoned run still count.
    if (filesChanged_) {
        pictures().clear();
        clearLayoutCache();
    }
    dropTableFile("Text");
    dropTableFile("SystemPar");
    emptyALLDB();
    for (const char* table : kPreloadedTables) GetAllDB(table);
    // Shown again because both the Text table and the installed version may have changed since
    // onEnter.
    showVersion();
    preloadStep();
}

void UpdateScene::preloadStep() {
    showPercent(++percent);
    if (percent == kLastStep) return leave();
    if (percent <= kLastSheetStep && percent % 2 == 0)
        pictures().loadSheet(fmt::format("images/images{}.plist", percent / 2));
    if (percent == kMapStep) preloadMapImages();
    after(kStepSeconds, [this] { preloadStep(); });
}

void UpdateScene::leave() {
    garbageClear();
    UserInfo.loadAccounts();
    stopAllActions();
    getApp().enterScene("StartScene");
}

void UpdateScene::showVersion() {
    root()
        .at<Text>("Text_Version")
        .setText(fmt::format("{}{}-{}", L("Version"), device().getVersion(), installedVersion()));
}

void UpdateScene::showPercent(double shown) {
    root().at<LoadingBar>("Panel_Loading/LoadingBar").setPercent(shown);
}

}  // namespace tess
