#pragma once

#include <functional>
#include <optional>

#include "base/owner.h"
#include "net/installed_content.h"

namespace tess {

struct ConfirmQuestion;
struct HttpResponse;

// One run of the content update: it asks the server's version and, with the player's consent, fetches the files that
// changed, one at a time. Its boxes go on the running scene. Destroying it abandons the run; the next one resumes.
class _updater : public Owner {
public:
    enum class State { nostart, latest, ready, progress, completed };
    // Given the share of the files that is stored, after each; and nothing, once, when the content is up to date.
    using Progress = std::function<void(std::optional<double> fraction)>;
    using StatusLine = std::function<void(const std::string& line)>;

    _updater(Progress progress, StatusLine status);

    void reset();
    // Starts the run, unless it has got beyond the version check.
    void autoUpdate();
    State state() const { return state_; }

private:
    struct Download : ManifestEntry {
        bool done = false;
    };
    using Arrival = void (_updater::*)(const std::string& path, const HttpResponse& response);

    void markState(State state);
    void downloadFile(const std::string& path, Arrival arrival, std::string_view label = "txt_file");
    void ask(ConfirmQuestion question);

    void onVerFileDownloadCompleted(const std::string& path, const HttpResponse& response);
    void showUpdateMessPanel(bool major);
    void checkNetType(std::function<void()> goOn);
    void onMD5FileDownloadCompleted(const std::string& path, const HttpResponse& response);
    void startDownloads();
    // False when none is left.
    bool fetchNextFile();
    void onNormalFileDownloadCompleted(const std::string& path, const HttpResponse& response);
    void onFileFailed(const std::string& path);
    void showFatalBox();
    void complete();

    Progress callback;
    StatusLine setInfo;
    State state_ = State::nostart;
    int serverVer = 1;
    std::map<std::string, Download> downloadlist;
    // In bytes.
    int64_t total = 0;
};

inline Ref<_updater> createUpdate(_updater::Progress progress, _updater::StatusLine status) {
    return make<_updater>(std::move(progress), std::move(status));
}

}  // namespace tess
