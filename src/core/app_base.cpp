/*
 * Finds scene classes by name and enters them. Source files register a factory under "root.name"
 * during static initialisation; createView tries the configured roots in order, and enterScene
 * shows what it made. The application holds the view only weakly, so it does not keep a scene
 * alive.
 */
#include "core/app_base.h"

#include <map>
#include <stdexcept>

#include "base/log.h"

namespace tess {
namespace {

std::map<std::string, ViewFactory>& views() {
    // Created on first use, so that registrations from other source files work in whatever order
    // their statics are initialised.
    static std::map<std::string, ViewFactory> byKey;
    return byKey;
}

std::string viewKey(std::string_view root, std::string_view name) {
    return fmt::format("{}.{}", root, name);
}

}  // namespace

bool registerView(std::string_view root, std::string_view name, ViewFactory factory) {
    // A second registration under the same key replaces the first.
    views()[viewKey(root, name)] = factory;
    return true;
}

AppBase::AppBase(AppConfigs configs) : configs_(std::move(configs)) {
    if (DEBUG > 1)
        logInfo("AppBase configs: defaultSceneName = {}, viewsRoot = {}", configs_.defaultSceneName,
                fmt::to_string(fmt::join(configs_.viewsRoot, ",")));
}

void AppBase::run(std::string_view name) {
    enterScene(name.empty() ? configs_.defaultSceneName : name);
}

ViewBase& AppBase::enterScene(std::string_view name) {
    // This Ref keeps the new view alive until showWithScene has returned. If createView throws,
    // view_ still points to the previous view.
    const Ref<ViewBase> view = createView(name);
    view_ = view;
    return view->showWithScene();
}

Ref<ViewBase> AppBase::createView(std::string_view name) {
    // The first root that has the name wins: LoginScene under "app.views" is looked up as
    // "app.views.LoginScene".
    for (const std::string& root : configs_.viewsRoot)
        if (const auto view = views().find(viewKey(root, name)); view != views().end())
            return view->second(*this, std::string(name));
    throw std::runtime_error(fmt::format(R"(AppBase:createView() - not found view "{}" in search paths "{}")", name,
                                         fmt::join(configs_.viewsRoot, ",")));
}

}  // namespace tess
