/*
 * Brings the device's content up to the server's version. autoUpdate() fetches the version, a
 * question to the player leads on to the list of files, and after a second question the missing
 * ones are fetched and installed one at a time until complete() records the new version. The steps
 * are chained through download handlers and the player's answers, so downloadlist, total and
 * state_ carry the progress between them. `callback` receives the share of files done, and nothing
 * once the content is up to date.
 */
#include "net/updater.h"

#include <charconv>

#include "base/url.h"
#include "core/run_state.h"
#include "core/view_base.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/io/platform.h"
#include "widgets/confirm_box.h"
#include "widgets/dialogs.h"

namespace tess {
namespace {

constexpr std::string_view kVersionMark = "clientVer = ";
// markState() picks a name by the number of the state, so the order here has to be that of State.
constexpr const char* kStateNames[] = {"nostart", "latest", "ready", "progress", "completed"};

}  // namespace

_updater::_updater(Progress progress, StatusLine status) : callback(std::move(progress)), setInfo(std::move(status)) {
    reset();
}

void _updater::reset() {
    ClientVer = installedVersion();
    serverVer = 1;
    state_ = State::nostart;
    downloadlist.clear();
    total = 0;
    setInfo(L("txt_downloader_ok"));
}

void _updater::autoUpdate() {
    if (state_ != State::nostart) return;
    reset();
    downloadFile("ver.lua", &_updater::onVerFileDownloadCompleted, "txt_ver");
}

void _updater::markState(State state) {
    state_ = state;
    setInfo(L("txt_downloader_state") + kStateNames[static_cast<int>(state)]);
}

void _updater::downloadFile(const std::string& path, Arrival arrival, std::string_view label) {
    setInfo(L("txt_downloading") + L(label));
    platform().http->send({.url = UpdateServerUrl + urlEncodePath(path)},
                          guard([=, this](const HttpResponse& response) { (this->*arrival)(path, response); }));
}

void _updater::ask(ConfirmQuestion question) {
    if (NowRunScene) askToConfirm(NowRunScene->root(), std::move(question));
}

void _updater::onVerFileDownloadCompleted(const std::string& path, const HttpResponse& response) {
    const std::string& text = response.body;
    const size_t mark = text.find(kVersionMark);
    if (!response.succeeded() || mark == text.npos) return setInfo(L("Connection Failed"));
    setInfo(path + L("txt_download_ok"));
    // from_chars leaves its target alone when no number follows the mark, so with this default
    // such a file counts as no newer version.
    serverVer = ClientVer;
    std::from_chars(text.data() + mark + kVersionMark.size(), text.data() + text.size(), serverVer);

    // An equal version leads to an update while a repair is pending, because
    // discardInstalledTables() does not lower a version such as 3000. Going from 2990 to 3001 is
    // major, from 3001 to 3005 is not.
    if (ClientVer < serverVer || (ClientVer == serverVer && repairPending()))
        return showUpdateMessPanel(majorOf(ClientVer) < majorOf(serverVer));
    markState(State::latest);
    callback(std::nullopt);
}

void _updater::showUpdateMessPanel(bool major) {
    const auto goOn = [this, major] {
        if (!major) {
            markState(State::ready);
            downloadFile("updatelist.txt", &_updater::onMD5FileDownloadCompleted, "txt_upfile_list");
        } else if (!device().openAddress(GameWeb)) {
            setInfo(L("Txt_NoWebsite"));
        }
    };
    ask({.content = L(major ? "Txt_bigVer_update" : "Txt_smallVer_update"),
         .onSure = guard([this, goOn] { checkNetType(goOn); }),
         .rememberKey = "version_update"});
}

void _updater::checkNetType(std::function<void()> goOn) {
    if (device().getNetType() != 0) return goOn();
    ask({.content = L("Txt_net_check"), .onSure = guard(std::move(goOn)), .rememberKey = "net_check"});
}

void _updater::onMD5FileDownloadCompleted(const std::string& path, const HttpResponse& response) {
    if (!response.succeeded()) return setInfo(L("Txt_downloaded_lua_file_wrong"));
    for (const ManifestEntry& entry : missingOf(parseManifest(response.body))) {
        setInfo(fmt::format("{}{} {}", L("txt_ready_to_down"), entry.path, entry.size));
        downloadlist[entry.path] = {entry};
        total += entry.size;
    }
    setInfo(path + L("txt_download_ok"));
    // With nothing to fetch, the new version still has to be recorded.
    if (downloadlist.empty()) return complete();
    // The size is given in units of 1000 bytes, so 2500 reads 2.5. Cancelling leaves the state at
    // ready.
    ShowDailog(NowRunScene ? &NowRunScene->root() : nullptr,
               {.message = L("Txt_down_file_kb", Round2(static_cast<double>(total) / 1000)),
                .onOk = guard([this] { startDownloads(); }),
                .onCancel = [] {}});
}

void _updater::startDownloads() {
    // install() creates no folders, so they are made before the first file arrives.
    for (const auto& [path, download] : downloadlist) makeFoldersFor(path);
    markState(State::progress);
    fetchNextFile();
}

// Gives false once the whole list is done. Showing the fatal box counts as true, so an update with
// a path that cannot be installed is not completed.
bool _updater::fetchNextFile() {
    for (const auto& [path, download] : downloadlist) {
        if (download.done) continue;
        // Fetching again cannot make a path right.
        if (isInstallable(path))
            downloadFile(path, &_updater::onNormalFileDownloadCompleted);
        else
            showFatalBox();
        return true;
    }
    return false;
}

void _updater::onNormalFileDownloadCompleted(const std::string& path, const HttpResponse& response) {
    const auto listed = downloadlist.find(path);
    if (listed == downloadlist.end()) return;
    if (!response.succeeded() || !install(listed->second, response.body)) return onFileFailed(path);
    NetRetryTimes = 0;
    setInfo(path + L("txt_download_ok"));
    listed->second.done = true;

    const bool more = fetchNextFile();
    const auto isDone = [](const auto& entry) { return entry.second.done; };
    // One file done out of four reports 0.25. complete() clears the list, so the share is worked
    // out before it runs.
    callback(static_cast<double>(std::count_if(downloadlist.begin(), downloadlist.end(), isDone)) /
             downloadlist.size());
    if (!more) complete();
}

void _updater::onFileFailed(const std::string& path) {
    // A retry starts at once, without a delay. The count is the one that requests use as well, and
    // a file that installs clears it.
    if (NetRetryTimes > NetConnectMaxNum) return showFatalBox();
    downloadFile(path, &_updater::onNormalFileDownloadCompleted);
    ++NetRetryTimes;
}

void _updater::showFatalBox() {
    ask({.content = L("Txt_downloaded_lua_file_wrong"),
         .onSure = [] { device().quit(); },
         .rememberKey = "downloaded_lua_file_wrong",
         .hideCancel = true});
}

void _updater::complete() {
    markState(State::completed);
    // Reached after the last file, so an interrupted update leaves the old version on record and
    // the next one fetches just what is still missing.
    recordInstalledVersion(serverVer);
    downloadlist.clear();
    callback(std::nullopt);
}

}  // namespace tess
