/*
 * Frames a story with two bars of Panel_System and fits plot layers into the room between them. A
 * start puts the bars at rest and slides them in, and an end puts them back at once. Heights are
 * read from the bar nodes on each call, so nothing is stored here.
 */
#include "widgets/letterbox.h"

#include "core/run_state.h"
#include "core/view_base.h"
#include "data/constants/screen.h"
#include "engine/layout/layout.h"
#include "widgets/guides.h"

namespace tess {
namespace {

constexpr auto kTopBar = "Panel_MaskTop", kBottomBar = "Panel_MaskBottom";
constexpr double kSlideSeconds = 1;

// At rest the bars, anchored at their bottom left, lie just beyond the screen's edges.
void putBarsAway() {
    Node &top = Panel_System->at(kTopBar), &bottom = Panel_System->at(kBottomBar);
    top.stopAllActions();
    bottom.stopAllActions();
    top.setY(Panel_System->height());
    bottom.setY(-bottom.height());
}

// Counts as 0 without Panel_System, so a plot layer then takes the whole visible height.
double barHeight(std::string_view bar) {
    return Panel_System ? Panel_System->at(bar).height() : 0;
}

}  // namespace

void PanelSystemShowStoryStart() {
    if (!Panel_System) return;
    // The slides below are relative, so they must begin from rest; begun during an earlier slide,
    // they would carry the bars too far.
    putBarsAway();
    Panel_System->at(kTopBar).run(act::moveBy(kSlideSeconds, {0, -barHeight(kTopBar)}));
    Panel_System->at(kBottomBar).run(act::moveBy(kSlideSeconds, {0, barHeight(kBottomBar)}));
}

void PanelSystemShowStoryEnd() {
    if (!Panel_System) return;
    Panel_System->at("Panel_Story").removeAllChildren();
    putBarsAway();
    if (guideIsDue(0) && NowRunScene) NowRunScene->showTouchMask();
}

Node* CreateLayerInPlot(Node& parent, std::string_view layout, std::string_view name) {
    const Ref<Node> layer = tryLoadLayout(layout);
    if (!layer) return nullptr;
    if (!name.empty()) layer->setName(std::string(name));
    // With a screen 1000 high and bars of 100, the layer is 800 high and raised by 100.
    layer->setSize({VisibleSize.width, VisibleSize.height - barHeight(kTopBar) - barHeight(kBottomBar)});
    layer->setY(layer->y() + barHeight(kBottomBar));
    return &parent.addChild(layer);
}

}  // namespace tess
