/*
 * Opens the settings panel and, from it, a menu of screen sizes. The volume sliders start from the
 * present volumes and pass their changes straight to the setters. Choosing a size resizes the
 * window and the stage, closes the settings and the player's page beside them, and sends the event
 * for the login scene.
 */
#include "screens/profile/settings.h"

#include "core/events.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/texts.h"
#include "engine/draw/window.h"
#include "engine/io/platform.h"
#include "engine/scene/stage.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "widgets/buttons.h"
#include "widgets/notices.h"

namespace tess {
namespace {

struct Resolution {
    const char* device;
    int shortSide, longSide;

    // The table gives the short side first, while the game lies on its long side: 720 and 1280
    // become a frame 1280 wide and 720 high.
    Size frame() const { return {static_cast<double>(longSide), static_cast<double>(shortSide)}; }
};

constexpr Resolution kResolutions[] = {
    {"iPhone 3Gs", 320, 480},     {"iPhone 4", 640, 960},  {"iPhone 5", 640, 1136},     {"iPhone 6", 750, 1334},
    {"iPhone 6Plus", 1242, 2208}, {"iPad", 768, 1024},     {"iPad Retina", 1536, 2048}, {"Android", 480, 800},
    {"Android", 480, 854},        {"Android", 540, 960},   {"Android", 600, 1024},      {"Android", 720, 1280},
    {"Android", 800, 1280},       {"Android", 1080, 1920}, {"Android", 1080, 2500}};

// The rows of the menu, counted down from the top of the screen. The outline keeps them legible over the panel.
constexpr double kMenuStep = 40, kMenuFont = 24, kMenuOutline = 2;
constexpr Colour kPresentResolution{255, 161, 84};

void wireVolume(Node& panel, const std::string& kind, int volume, void (*setVolume)(double percent)) {
    auto& slider = panel.at<Slider>("Slider_" + kind);
    slider.setPercent(volume);
    slider.onChange(setVolume);
    // Moves the slider and calls the setter itself, so that the two agree.
    onClick(panel, "Button_" + kind, [&slider, setVolume] {
        slider.setPercent(0);
        setVolume(0);
    });
}

// The screen's bounds follow the stage's size by themselves.
void switchTo(const Resolution& resolution, Node& panel) {
    if (Window* window = Window::current()) window->setFrameSize(resolution.frame());
    // The height stays at DesignHeight and the width follows the shape of the screen: 720 by 1280
    // gives about 1.78 times DesignHeight.
    stage().setVisibleSize({resolution.longSide * DesignHeight / resolution.shortSide, DesignHeight});
    // Needs the panel's parent, so it comes before the panel itself is removed. The page is found
    // by the name that showInfo gives it.
    panel.parent()->removeChild("infoLayer");
    panel.removeFromParent();
    SendEventDispatcher(EVENT_ENTER_LOGINSCENE);
}

void showResolutions(Node& panel) {
    Node& menu = panel.addChild(GetNodeTree("Player/ResolutionMenu.csb"));
    onClickClose(menu, "Panel_Shade");
    // Without a window the game is drawn unseen, at its visible size.
    const Window* window = Window::current();
    const Size frame = window ? window->frameSize() : VisibleSize;
    double y = VisibleSize.height;
    for (const Resolution& resolution : kResolutions) {
        const bool present = frame == resolution.frame();
        auto& entry =
            menu.add<Text>(fmt::format("{} ({}x{})", resolution.device, resolution.shortSide, resolution.longSide),
                           TextStyle{.size = kMenuFont,
                                     .colour = present ? kPresentResolution : LabelDefaultColor,
                                     .outline = kMenuOutline,
                                     .font = LABEL_TTFCONFIG_CHAT.file});
        entry.setPosition(VisibleSize.width / 2, y -= kMenuStep);
        // Stretches the touch area to a full step: a label 28 high gets 6 above and 6 below, 40 in
        // all, so neighbours meet without overlapping.
        entry.setTouchMargin((kMenuStep - entry.height()) / 2);
        // kResolutions lasts for the whole run, so the handler can keep a reference to its
        // element.
        entry.onTap([&resolution, &panel] { switchTo(resolution, panel); });
    }
}

}  // namespace

void showSetting(Node& parent) {
    Node& panel = parent.addChild(GetNodeTree(RES.SystemSettingLayer));
    wireVolume(panel, "Music", MusicPoint, setMusicVolume);
    wireVolume(panel, "Effect", EffectPoint, setEffectVolume);
    onClickClose(panel, "Button_Close");
    onClick(panel, "Button_Contect", [] {
        if (!device().openAddress(GameWeb)) ShowSystemInfo(L("Txt_NoWebsite"));
    });
    onClick(panel, "Button_Quit", [] { device().quit(); });
    onClick(panel, "Button_Resolution", [&panel] { showResolutions(panel); });
}

}  // namespace tess
