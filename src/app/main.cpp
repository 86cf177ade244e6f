/*
 * Reads the command line and environment into one struct, picks the servers to talk to, then sets
 * up what the game runs on and hands the thread to the window loop. The set-up leans on its order:
 * the folder is locked before a local server starts inside it, and the platform's services are in
 * place before the game begins. Whatever standard exception set-up or play throws ends in main,
 * which logs it and returns 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>

#include "app/ending.h"
#include "app/frame_size.h"
#include "base/files.h"
#include "base/folder_lock.h"
#include "base/log.h"
#include "core/entry.h"
#include "core/run_state.h"
#include "data/texts.h"
#include "engine/draw/window.h"
#include "engine/io/platform.h"
#include "engine/scene/stage.h"
#include "net/endpoints.h"
#include "server/server_thread.h"

namespace {

using namespace tess;

// An empty text or path means "not given", which is what connect and givenAppKey test for.
struct Options {
    std::string language = "cn", size = "1280x720", scene;
    std::filesystem::path data = userDataFolder();
    std::string server, loginUrl, updateUrl, chatUrl, website, appKey;
    std::filesystem::path appKeyFile;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("--lang", options.language, "The language")->check(CLI::IsMember({"en", "cn"}));
    app.add_option("--size", options.size, "The window's first size")->type_name("WxH")->capture_default_str();
    app.add_option("--data", options.data, "Where saves live")
        ->type_name("DIR")
        ->envname("TESSARIL_DATA")
        ->capture_default_str();
    app.add_option("--scene", options.scene, "Start in this scene, such as TestScene")->type_name("NAME");

    // Takes the target as auto& because one of them is a path and the others are strings. CLI11
    // writes into these references while parsing, so the options must outlive that. A variable
    // counts only when its option is absent from the command line.
    const auto endpoint = [&](const char* name, auto& value, const char* variable, const char* kind, const char* help) {
        app.add_option(name, value, help)
            ->envname(variable)
            ->type_name(kind)
            ->group("Servers (without any, a local one runs)");
    };
    endpoint("--server", options.server, "TESSARIL_SERVER", "HOST:PORT",
             "A tessaril-server, for all three of the below");
    endpoint("--login-url", options.loginUrl, "TESSARIL_LOGIN_URL", "URL", "The login endpoint");
    endpoint("--update-url", options.updateUrl, "TESSARIL_UPDATE_URL", "URL", "The folder of content updates");
    endpoint("--chat-url", options.chatUrl, "TESSARIL_CHAT_URL", "URL", "The chat server, ws://");
    endpoint("--website", options.website, "TESSARIL_WEBSITE", "URL", "Where players are sent for a new version");
    endpoint("--app-key", options.appKey, "TESSARIL_APP_KEY", "KEY", "The application key of that server");
    endpoint("--app-key-file", options.appKeyFile, "TESSARIL_APP_KEY_FILE", "FILE",
             "The same, from a copy of its app.key");
}

// A key given directly wins over the file; a file that cannot be read counts as an empty key.
std::string givenAppKey(const Options& options) {
    std::string key = options.appKey.empty() ? readFile(options.appKeyFile).value_or("") : options.appKey;
    // For a key of blanks only the search gives npos, and npos + 1 is 0, so everything is erased
    // and the check below refuses it.
    key.erase(key.find_last_not_of(" \r\n") + 1);
    if (key.empty())
        throw std::runtime_error("a server of your choice needs its key: give --app-key-file or --app-key");
    return key;
}

// Points the game at the servers of the options, or at one of its own, which it gives back.
std::unique_ptr<server::ServerThread> connect(const Options& options) {
    std::unique_ptr<server::ServerThread> local;
    // Only --server or --login-url keeps the local server away. With --update-url alone it still
    // runs, and just the updates come from elsewhere.
    if (options.server.empty() && options.loginUrl.empty()) {
        local = std::make_unique<server::ServerThread>(server::Settings{.dataFolder = options.data / "server"});
    }
    if (local || !options.server.empty()) useServerAt(local ? local->address() : options.server);
    app_key = local ? local->appKey() : givenAppKey(options);
    // Single addresses come after useServerAt, so that they override what it set.
    if (!options.loginUrl.empty()) LoginServerUrl = GameServerUrl = options.loginUrl;
    if (!options.updateUrl.empty()) UpdateServerUrl = options.updateUrl;
    if (!options.chatUrl.empty()) ChatServerUrl = options.chatUrl;
    if (!options.website.empty()) GameWeb = options.website;
    return local;
}

void play(const Options& options) {
    const Size frame = parseFrameSize(options.size);
    // Locals go in reverse order, so the lock outlives the local server that works in this folder.
    const FolderLock lock(options.data);
    const auto localServer = connect(options);

    Stage stage;
    Window window(stage, "Tessaril", static_cast<int>(frame.width), static_cast<int>(frame.height));
    setGameLanguage(options.language);
    files().setWritableFolder(options.data);
    platform().store = std::make_shared<KeyValueStore>(options.data / "store.db");
    platform().device = std::make_shared<DesktopDevice>();
    platform().audio = openSoundCard();

    const auto app = startGame({}, options.scene);
    if (!app->view()) throw std::runtime_error("its first scene could not be made");
    stage.steadyScheduler().every(*app, 0, [&](double) {
        if (device().quitting()) window.close();
    });
    window.run();
    endGame();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Tessaril: a town of hired heroes, a fogged world and its battles.");
    describe(app, options);
    // The macro returns from main by itself on bad arguments and on --help.
    CLI11_PARSE(app, argc, argv);
    // Writing to a connection that the other end has closed would otherwise kill the process;
    // ignored, the write fails with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        play(options);
    } catch (const std::exception& error) {
        logInfo("Tessaril cannot run: {}", error.what());
        return 1;
    }
}
