/*
 * Plays a script of steps against the game without a window and turns the outcome into an exit
 * code. The command line is parsed once to learn which script is meant, then again together with
 * the options on that script's first line. The result sets up a Playthrough, which lives until the
 * steps have run or one has failed. Unless the run is verbose, log lines are held back meanwhile
 * and the last few printed only on failure. A logged fault fails the run even if the steps passed.
 */
#include <CLI/CLI.hpp>
#include <deque>
#include <fstream>
#include <iostream>

#include "app/frame_size.h"
#include "base/log.h"
#include "drive/steps.h"
#include "engine/draw/window.h"

namespace {

using namespace tess;
using namespace tess::drive;

constexpr size_t kLogLinesKept = 12;

struct Command {
    Options options;
    std::string script, size = "1920x1080", failureShot;
    bool verbose = false;
};

void describe(CLI::App& app, Command& command) {
    Options& options = command.options;
    // Has to precede the add_option calls, which take over these defaults. The script and the
    // command line may both give an option, and the last one then counts.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--data", options.data, "Keep the client's store and the server's world here")->type_name("DIR");
    app.add_option("--seed", options.seed, "For all chance");
    app.add_option("--lang", options.language)->check(CLI::IsMember({"en", "cn"}));
    app.add_option("--size", command.size, "Of the imagined window, and so of screenshots")->type_name("WxH");
    app.add_option("--save", options.save, "Start in the town as this prepared player of tests/saves/")
        ->type_name("NAME");
    app.add_option("--server", options.server, "Play in real time against this server")->type_name("URL");
    app.add_option("--app-key", options.appKey, "That server's application key")->envname("TESSARIL_APP_KEY");
    app.add_option("--guest", options.guest, "Start in the town as this guest of the server")->type_name("UUID");
    app.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
    app.add_flag("--bare", options.bare, "Start with an empty scene, for the step \"layout\"");
    app.add_option("--shots", options.shots, "Where screenshots go")->type_name("DIR");
    app.add_option("--failure-shot", command.failureShot, "A screenshot to take if a step fails")->type_name("FILE");
    app.add_flag("--verbose", command.verbose, "Show the game's whole log");
    app.add_option("SCRIPT", command.script, "\"-\" reads standard input. A first line \"#! OPTION...\" gives options")
        ->required();
    app.footer(
        "NODE is the tail of a path of names, Panel_Buttons/Button_Map, which may leave names out. \"*\" stands for\n"
        "anything, Name{text} must show that text, {text} is the text itself, and Name[2] is the second match.\n"
        "Texts are written in English; in another language each is read through the game's own texts, so name whole\n"
        "texts (\"Rowan has 100 energy\", not \"has 100\"). Numbers and players' names stand as they are.\n"
        "X and Y are design units from the bottom left, or shares of the screen such as 50%.\n\nSteps:\n" +
        stepsHelp());
}

// The script's own options, then the command line's, in the reversed order that the parser takes.
std::vector<std::string> withScriptOptions(const std::string& script, int argc, char** argv) {
    std::string firstLine;
    std::ifstream file(script);
    std::getline(file, firstLine);
    auto arguments = firstLine.starts_with("#!") ? splitWords(firstLine.substr(2)) : std::vector<std::string>{};
    // The command line goes last and so wins: with "#! --lang cn" in the script, --lang en on the
    // command line plays in English.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    std::ranges::reverse(arguments);
    return arguments;
}

void play(Command& command) {
    command.options.frame = parseFrameSize(command.size);
    std::ifstream file(command.script);
    if (command.script != "-" && !file) throw Failure("cannot read " + command.script);
    Playthrough playthrough(command.options);
    try {
        runScript(playthrough, command.script == "-" ? std::cin : file, command.script);
    } catch (const Failure&) {
        // The playthrough is declared outside the try, so it is still alive for the screenshot.
        // The scale turns stage units into pixels of the frame: 1080 over a stage 720 high gives
        // 1.5.
        const double scale = command.options.frame.height / stage().visibleSize().height;
        if (!command.failureShot.empty()) screenshot(stage(), scale).savePng(command.failureShot);
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Command command;
    CLI::App app("Plays Tessaril from a script, one step a line, without a window.");
    describe(app, command);
    try {
        app.parse(argc, argv);
        app.parse(withScriptOptions(command.script, argc, argv));
    } catch (const CLI::ParseError& error) {
        // A call for help arrives as a ParseError too, and exit prints it and gives code 0.
        return app.exit(error);
    }

    // Static, so that the sink needs no capture and the lines do not end with main's own variables
    // while the sink is still set.
    static std::deque<std::string> lastLines;
    if (!command.verbose) {
        setLogSink([](std::string_view line, bool fault) {
            lastLines.push_back((fault ? "FAULT: " : "") + std::string(line.substr(0, 300)));
            if (lastLines.size() > kLogLinesKept) lastLines.pop_front();
        });
    }
    try {
        play(command);
        // Asked only after play has returned and its Playthrough is destroyed, so faults logged
        // while the game shuts down count too. The first one found ends the loop.
        for (const std::string& fault : takeFaults()) throw Failure("a fault was logged as the game ended: " + fault);
    } catch (const std::exception& error) {
        for (const std::string& line : lastLines) std::cerr << "  | " << line << '\n';
        std::cerr << error.what() << '\n';
        return 1;
    }
}
