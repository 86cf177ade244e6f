#pragma once

#include <optional>

#include "core/view_base.h"

namespace tess {

class _updater;

// The first scene: it brings the content up to date, then loads what every later scene needs behind a progress bar.
class UpdateScene : public ViewBase {
public:
    static constexpr auto RESOURCE_FILENAME = "UpdateScene.csb";
    using ViewBase::ViewBase;

protected:
    void onEnter() override;

private:
    // Abandons the run or the preloading that is under way.
    void startUpdate();
    void repair();
    void onUpdateProgress(std::optional<double> fraction);
    void reloadContent();
    void preloadStep();
    void leave();
    void showVersion();
    void showPercent(double shown);

    Ref<_updater> updater_;
    bool filesChanged_ = false;
    int percent = -1;
};

}  // namespace tess
