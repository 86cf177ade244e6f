#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace tess {

class AppBase;

struct ViewSetup {
    AppBase& app;
    std::string name;
    std::string_view layout;
};

// A scene of the game, the size of the screen, with its layout loaded before its own members are made:
//     class LoginScene : public ViewBase {
//     public:
//         static constexpr auto RESOURCE_FILENAME = "LoginScene.csb";
//         using ViewBase::ViewBase;
//     protected:
//         void onEnter() override;
//     };
class ViewBase : public Node {
public:
    // A scene with a layout names it.
    static constexpr auto RESOURCE_FILENAME = "";

    explicit ViewBase(const ViewSetup& setup);

    AppBase& getApp() const { return app_; }
    // The root of its layout; an empty node if it has none.
    Node& getResourceNode() const { return *resourceNode_; }
    Node& root() const { return *resourceNode_; }
    // Replaces the layout; throws when the file does not load.
    void createResourceNode(std::string_view file);
    // Replaces the running scene with one that holds this view.
    ViewBase& showWithScene();

    // Makes the waiting overlay and the touch mask, both hidden. Without them the four below do nothing.
    void createLoading();
    // Without a text it shows a loading tip.
    void showLoading(std::string_view text = {});
    void hideLoading();
    // Swallows every touch while shown.
    void showTouchMask();
    void hideTouchMask();

private:
    AppBase& app_;
    Ref<Node> resourceNode_;
    Weak<Node> waitingLayer_, touchMaskLayer_;
};

}  // namespace tess
