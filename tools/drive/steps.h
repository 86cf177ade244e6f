#pragma once

#include <istream>
#include <string>
#include <vector>

#include "drive/playthrough.h"

namespace tess::drive {

// The words of a script's line after the step's name.
struct Words {
    std::vector<std::string> words;

    size_t size() const { return words.size(); }
    bool isNumber(size_t index) const;
    // These fail when the word is missing or no number.
    const std::string& text(size_t index) const;
    double number(size_t index) const;
    int integer(size_t index) const { return static_cast<int>(number(index)); }
    double numberOr(size_t index, double otherwise) const { return index < size() ? number(index) : otherwise; }
    // Two words; each is design units, or a share of the screen such as "50%".
    Vec2 point(size_t index) const;
    // All from that word on, joined by blanks.
    std::string rest(size_t index) const;
};

struct Step {
    std::string name;
    // For --help: "NODE TEXT: what it does".
    std::string usage;
    std::function<void(Playthrough&, const Words&)> run;
};

// A topic adds steps by one of these in a file of its own; see steps/.
struct Steps {
    explicit Steps(std::initializer_list<Step> steps);
};
std::string stepsHelp();

// Runs a script, one step a line. A Failure names the script and the line.
void runScript(Playthrough& play, std::istream& script, const std::filesystem::path& name);
// Runs steps given as text, for tests and benchmarks.
void runSteps(Playthrough& play, const std::string& lines);
// Blanks part words, except between double quotes or braces.
std::vector<std::string> splitWords(std::string_view line);

// How long a step waits for what it needs, unless it is told otherwise.
constexpr double kPatience = 10;
// The first showing node that a selector names, once there is one.
Node& await(Playthrough& play, const std::string& selector, double seconds = kPatience);
void tapNode(Playthrough& play, const std::string& selector, double holdSeconds = 0.05);

}  // namespace tess::drive
