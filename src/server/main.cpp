/*
 * Binds each command-line option to a field of the settings or limits, so an option left out keeps
 * the default set before parsing. It then builds the server, puts a listener in front of it and
 * serves on the main thread until stopped. An exception on the way is logged and gives exit code
 * 1.
 */
#include <CLI/CLI.hpp>

#include "base/log.h"
#include "server/listener.h"
#include "server/server.h"

int main(int argc, char** argv) {
    using namespace tess;
    std::string where = "127.0.0.1:7430";
    server::Settings settings{.dataFolder = userDataFolder() / "server"};
    server::ConnectionLimits limits;

    CLI::App options("Tessaril's server: accounts, the game, content updates and chat on one port.");
    // Options copy these defaults when they are added, so this must come before them.
    options.option_defaults()->always_capture_default();
    options.add_option("--listen", where, "Where to listen; 0.0.0.0 lets other machines in")->type_name("ADDR:PORT");
    options.add_option("--data", settings.dataFolder, "The folder of the world and of its key")->type_name("DIR");
    options.add_option("--updates", settings.updateFolder, "The baked content to publish")->type_name("DIR");
    options.add_option("--connections", limits.inAll, "How many connections to keep open at most, chat included");
    options.add_option("--connections-per-address", limits.fromOneAddress,
                       "How many of them may come from one address");
    options.add_option("--newcomers-per-address", settings.newcomersPerAddress,
                       "How many accounts, and how many roles, one address may make at once, and again each hour");
    // Returns from main on a bad argument or on --help, before any server exists.
    CLI11_PARSE(options, argc, argv);

    try {
        server::Server server(settings);
        // Declared after the server it refers to, so it is destroyed first.
        server::Listener listener(server, where, limits);
        listener.stopOnSignals();
        logInfo("Listening on {}. Players need the key in {}.", listener.address(),
                (settings.dataFolder / "app.key").string());
        listener.run();
    } catch (const std::exception& error) {
        logFault("The server cannot run: {}", error.what());
        return 1;
    }
}
