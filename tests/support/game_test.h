#pragma once

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/locations.h"
#include "core/clock.h"
#include "core/entry.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/draw/window.h"
#include "engine/io/platform.h"
#include "engine/scene/stage.h"
#include "tests/support/faults.h"
#include "tests/support/tables.h"

namespace tess {

// A fresh run of the game without a window, in English, on a virtual clock: the shipped content, a store in memory,
// silent audio, and a running scene that has the waiting overlay and Panel_System but is otherwise empty.
class GameTest : public testing::Test {
protected:
    static constexpr int64_t kStartSeconds = 1'800'000'000;

    GameTest() {
        resetRunState();
        platform() = {};
        platform().wallClock = [] {
            return kStartSeconds * 1000 + (Stage::exists() ? std::llround(stage().seconds() * 1000) : 0);
        };
        files().setWritableFolder(writableFolder_.path());
        setGameLanguage("en");
        startCoreServices();
        SysTime = GetTime();
        enterEmptyScene();
    }
    ~GameTest() override {
        stage_->replaceScene(make<Node>());
        stage_->tick();
        resetRunState();
        stage_.reset();
        platform() = {};
        files() = shippedFiles_;
        setErrorHandler({});
        loadScreenConstants({DesignWidth, DesignHeight});
    }

    // The root of the running scene's layout, the place for what a test wants on stage.
    static Node& root() { return NowRunScene->root(); }
    // Lets time pass, sampling the clock every tick as the world map does.
    static void run(double seconds) {
        for (long tick = std::lround(seconds * Stage::kTicksPerSecond); tick > 0; --tick) {
            SysTime = GetTime();
            stage().tick();
        }
    }

    // Anywhere in the running scene, by the tail of its path: "Image_Bg/Button_Ok".
    template <class T = Node>
    static T& node(std::string_view path) {
        return stage().scene()->at<T>(path);
    }
    static bool showing(std::string_view path) {
        const Node* found = stage().scene()->find(path);
        return found && found->showing();
    }
    // The texts that a player can read at present, back to front.
    static std::vector<std::string> shownTexts(const Node& below = *stage().scene()) {
        std::vector<std::string> texts;
        if (!below.visible()) return texts;
        if (!below.shownText().empty()) texts.push_back(below.shownText());
        for (const auto& child : below.children())
            for (auto& text : shownTexts(*child)) texts.push_back(std::move(text));
        return texts;
    }

    // Through the real touch dispatch, so what is hidden or covered does not answer. No time passes.
    static void tap(Vec2 point) {
        stage().touches().begin(point);
        stage().touches().end(point);
    }
    static void tap(const Node& target) { tap(target.worldBounds().centre()); }
    static void tap(std::string_view path) { tap(node(path)); }

    // The files being played, oldest first: "sound/button.mp3".
    static std::vector<std::string> playing() {
        std::vector<std::string> names;
        for (const auto& voice : audio().voices()) names.push_back(voice.file);
        return names;
    }

    // With TESSARIL_SHOTS naming a folder, saves a picture of the screen there as <name>.png.
    static void shot(std::string_view name) {
        const char* folder = std::getenv("TESSARIL_SHOTS");
        if (!folder) return;
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(screenshot(stage(), 0.5).savePng(fmt::format("{}/{}.png", folder, name)));
    }

    // tables.put("Skills", "{id=1}") replaces a shipped table for this test.
    TestTables tables;

private:
    void enterEmptyScene() {
        ViewBase& scene = make<ViewBase>(ViewSetup{app_, "EmptyScene", ""})->showWithScene();
        scene.createLoading();
        NowRunScene = &scene;
        Panel_System = &scene.root().addChild(GetNodeTree(RES.SysLayer), PanelSystemTagIndex);
        stage().tick();
    }

    Files shippedFiles_ = files();
    TemporaryFolder writableFolder_;
    std::unique_ptr<Stage> stage_ = std::make_unique<Stage>();
    AppBase app_;
};

}  // namespace tess
