// Draws baked skeletons with the game's own engine: a contact sheet for whoever makes rigs.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/log.h"
#include "engine/draw/sprite.h"
#include "engine/draw/window.h"
#include "engine/scene/stage.h"
#include "engine/skeleton/skeleton.h"

namespace {

using namespace tess;
using CLI::detail::split;

// Lays out a grid with one cell for each pairing of rig and moment and saves it as a PNG. main
// fills Options from the command line; drawSheet then loads, poses and places a fresh skeleton per
// cell, and ticks the stage once before the screenshot. A rig that does not load, a reported fault
// or an exception gives exit code 1.
constexpr Colour kGround = Colour::hex(0xa9c795);
constexpr double kFeetHeight = 0.12;

struct Options {
    std::string picture;
    std::vector<std::string> rigs, moments{"IDLE"};
    size_t columns = 8;
    double cell = 240, zoom = 1;
};

// "PATH" or "PATH,SLOT=ATTACHMENT,..."
Ref<Skeleton> dressed(const std::string& rig) {
    const auto words = split(rig, ',');
    const auto skeleton = Skeleton::load(words[0] + ".json", words[0] + ".atlas");
    for (size_t i = 1; skeleton && i < words.size(); ++i) {
        const size_t equals = words[i].find('=');
        skeleton->setAttachment(words[i].substr(0, equals), words[i].substr(equals + 1));
    }
    return skeleton;
}

// "ANIMATION" or "ANIMATION@SECONDS"
void freezeAt(Skeleton& skeleton, const std::string& moment) {
    const auto words = split(moment, '@');
    skeleton.setAnimation(words[0], false);
    if (words.size() > 1) skeleton.advance(std::stod(words[1]));
    skeleton.setPaused(true);
}

bool drawSheet(const Options& options) {
    // Rounds up: 3 rigs at 3 moments in 8 columns give (9 + 7) / 8 = 2 rows.
    const size_t rows = (options.rigs.size() * options.moments.size() + options.columns - 1) / options.columns;
    const double cell = options.cell * options.zoom;
    Stage stage({options.columns * cell, rows * cell});
    const auto scene = make<ColourLayer>(kGround, stage.visibleSize());
    size_t place = 0;
    for (const std::string& rig : options.rigs)
        for (const std::string& moment : options.moments) {
            const auto skeleton = dressed(rig);
            if (!skeleton) return false;
            freezeAt(*skeleton, moment);
            skeleton->setScale(options.zoom);
            // Rows count from the bottom, so the first figures go on top: of 2 rows, place 0 gets
            // row 1 and place 8 gets row 0. The increment comes last, after row has used place.
            const size_t row = rows - 1 - place / options.columns, column = place++ % options.columns;
            skeleton->setPosition((column + 0.5) * cell, (row + kFeetHeight) * cell);
            scene->addChild(skeleton);
        }
    stage.replaceScene(scene);
    stage.tick();
    // The picture is written first, so it can be looked at even when faults fail the run.
    return screenshot(stage).savePng(options.picture) && takeFaults().empty();
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws every rig at every moment on one sheet.");
    app.add_option("picture", options.picture, "The PNG to write")->required();
    app.add_option("rigs", options.rigs, "armatures/soldiers/20/20, maybe followed by ,SLOT=ATTACHMENT")->required();
    app.add_option("--at", options.moments, "Moments such as IDLE,ATTACK@0.3")->delimiter(',');
    app.add_option("--columns", options.columns)->check(CLI::PositiveNumber);
    app.add_option("--cell", options.cell, "Room for one figure, in its own units")->check(CLI::PositiveNumber);
    app.add_option("--zoom", options.zoom)->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    return drawSheet(options) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
