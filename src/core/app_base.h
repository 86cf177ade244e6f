#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/view_base.h"

namespace tess {

// Above 1, the application logs its configuration.
constexpr int DEBUG = 2;
constexpr auto kViewsRoot = "app.views";

struct AppConfigs {
    std::string defaultSceneName = "UpdateScene";
    std::vector<std::string> viewsRoot = {kViewsRoot};
};

// The application: it enters scenes by name.
class AppBase : public Owner {
public:
    explicit AppBase(AppConfigs configs = {});

    // Enters the default scene when given no name.
    void run(std::string_view name = {});
    // The new view is made at once and takes the stage at the start of the next tick. A name that no root holds, or a
    // layout that does not load, throws, and the running scene stays.
    ViewBase& enterScene(std::string_view name);
    Ref<ViewBase> createView(std::string_view name);

    // The view last entered.
    ViewBase* view() const { return view_.get(); }

private:
    AppConfigs configs_;
    Weak<ViewBase> view_;
};

using ViewFactory = Ref<ViewBase> (*)(AppBase& app, std::string name);
bool registerView(std::string_view root, std::string_view name, ViewFactory factory);

// Makes a scene class known by name; in its source file:
//     const bool registered = registerScene<LoginScene>("LoginScene");
template <class Scene>
bool registerScene(std::string_view name, std::string_view root = kViewsRoot) {
    return registerView(root, name, [](AppBase& app, std::string sceneName) -> Ref<ViewBase> {
        return make<Scene>(ViewSetup{app, std::move(sceneName), Scene::RESOURCE_FILENAME});
    });
}

}  // namespace tess
