/*
 * Builds a screen-sized view around a replaceable layout node and puts it on the stage in a scene
 * of its own. The constructor starts with an empty node, so the layout root is there even when no
 * file is named. The loading overlay and touch mask are added on request as children of that root.
 */
#include "core/view_base.h"

#include <stdexcept>

#include "base/log.h"
#include "core/app_base.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/text.h"
#include "rules/flavour_texts.h"

namespace tess {
namespace {

Node& addHiddenOverlay(Node& root, std::string_view layout, int zOrder) {
    Node& overlay = root.addChild(GetNodeTree(layout), zOrder);
    overlay.setVisible(false);
    return overlay;
}

}  // namespace

ViewBase::ViewBase(const ViewSetup& setup) : app_(setup.app), resourceNode_(make<Node>()) {
    logInfo("ViewBase:ctor {}", setup.name);
    App = &app_;
    setName(setup.name);
    fillScreen();
    addChild(resourceNode_).fillScreen();
    if (!setup.layout.empty()) createResourceNode(setup.layout);
}

void ViewBase::createResourceNode(std::string_view file) {
    // Loaded before the old layout is touched, so a failure throws with the previous one still in
    // place.
    const Ref<Node> layout = tryLoadLayout(file);
    if (!layout)
        throw std::runtime_error(
            fmt::format(R"(ViewBase:createResourceNode() - load resouce node from file "{}" failed)", file));
    resourceNode_->removeFromParent();
    resourceNode_ = layout;
    addChild(layout);
}

ViewBase& ViewBase::showWithScene() {
    setVisible(true);
    const auto scene = make<Node>();
    scene->setName(name());
    scene->addChild(pin(this));
    stage().replaceScene(scene);
    return *this;
}

void ViewBase::createLoading() {
    // Both overlays hang on the current root, so they leave the view if createResourceNode
    // replaces it later; call this after the final layout is set.
    waitingLayer_ = &addHiddenOverlay(root(), "System/WaitingLayer.csb", LoadingPanelTagIndex);
    touchMaskLayer_ = &addHiddenOverlay(root(), "System/TouchMaskLayer.csb", MaskPanelTagIndex);
}

void ViewBase::showLoading(std::string_view text) {
    logInfo("showLoading--  ");
    if (!waitingLayer_) return;
    waitingLayer_->setVisible(true);
    waitingLayer_->at<Text>("Text_info").setText(text.empty() ? GetHelpTxt() : text);
    Node& spinner = waitingLayer_->at("Image_Loading");
    // Repeated calls while the overlay is up only change the text; without this check each would
    // add another endless rotation.
    if (!spinner.hasActions()) spinner.run(act::forever(act::rotateBy(1, 360)));
}

void ViewBase::hideLoading() {
    logInfo("hideLoading--  ");
    if (!waitingLayer_) return;
    // Ends the endless rotation, which also lets the next showLoading start a fresh one.
    waitingLayer_->at("Image_Loading").stopAllActions();
    waitingLayer_->setVisible(false);
}

void ViewBase::showTouchMask() {
    logInfo("showTouchMask--  ");
    if (touchMaskLayer_) touchMaskLayer_->setVisible(true);
}

void ViewBase::hideTouchMask() {
    logInfo("hideTouchMask--  ");
    if (touchMaskLayer_) touchMaskLayer_->setVisible(false);
}

}  // namespace tess
