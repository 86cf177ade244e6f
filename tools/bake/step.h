#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/content.h"

namespace tess::bake {

// One line that a job leaves for the gathering and checking that follow all jobs. It is not shipped.
struct Note {
    std::string topic, text;
};

// What a job makes.
struct Outputs {
    std::map<std::string, std::string> files;
    std::vector<Note> notes;

    // The path starts with "res/" or "src/". Throws when it does not, or when it was written before.
    void write(std::string path, std::string bytes);
    void note(std::string topic, std::string text) { notes.push_back({std::move(topic), std::move(text)}); }
};

// A piece of work that is done again only when one of its inputs, or its step's code, has changed.
// Jobs run side by side on several threads. They report a bad source by throwing, best with Source::fail.
struct Job {
    Sources inputs;  // every source that `run` reads; the first one is blamed for errors that name none
    std::function<void(Outputs&)> run;
    std::string variant;  // tells apart jobs of one step that have the same inputs
};

// Everything that the jobs of all steps have made, in this run or an earlier one.
class Baked {
public:
    struct File {
        std::string digest;
        size_t size = 0;
    };

    std::filesystem::path folder;
    std::map<std::string, File, std::less<>> files;  // by path: "res/ui/kit.png"
    std::vector<Note> notes;

    bool has(std::string_view path) const { return files.contains(path); }
    std::optional<std::string> read(std::string_view path) const;
    std::vector<std::string> notesOn(std::string_view topic) const;
};

// What a check of the whole content has found. Any problem fails the bake.
using Problems = std::vector<BakeError>;

// One kind of content. Any of the three functions may be left out.
struct Step {
    std::string name;
    // The code that decides what the step makes, as beginnings of paths in the repository: {"tools/bake/sounds"}.
    // Its digest is the step's version, so nobody has to remember to raise a number.
    std::vector<std::string> code;
    // Runs on every bake, so it only lists the work. The content outlives the jobs.
    std::function<std::vector<Job>(const Content&)> plan;
    // Makes files out of what the jobs of all steps have made: an index, say.
    std::function<void(const Content&, const Baked&, Outputs&)> gather;
    // Looks over the finished whole, whenever anything has changed.
    std::function<void(const Content&, const Baked&, Problems&)> check;
};

// A step joins the baker by one of these in its own file; see shaders.cpp.
struct RegisteredStep {
    explicit RegisteredStep(Step step);
};
const std::vector<Step>& registeredSteps();

}  // namespace tess::bake
