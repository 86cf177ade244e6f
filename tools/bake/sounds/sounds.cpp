// Effects and music are synthesised from the scores in content/sounds; see docs/content/sounds.md.
#include "bake/sounds/recording.h"
#include "bake/step.h"

namespace tess::bake {

namespace {

constexpr std::string_view kInstruments = "sounds/instruments.score";
constexpr int kEffectKilobits = 96, kMusicKilobits = 128;

// A score is recorded and encoded once, and the same bytes are written under each of its names.
void bakeScores(const Source& source, const Source* instruments, Outputs& outputs) {
    for (const Score& score : readScores(source, instruments)) {
        const std::string mp3 = record(score).mp3(score.music ? kMusicKilobits : kEffectKilobits);
        for (const std::string& name : score.names)
            outputs.write(fmt::format("res/{}/{}.mp3", score.music ? "music" : "sound", name), mp3);
    }
}

std::vector<Job> planSounds(const Content& content) {
    const Source* instruments = content.find(kInstruments);
    std::vector<Job> jobs;
    for (const Source* source : content.below("sounds", ".score")) {
        // The instruments serve the other scores and get no job of their own.
        if (source == instruments) continue;
        // With the instruments among the inputs, a change to them redoes the jobs that use them.
        // The lambda copies the two pointers, since these locals are gone when the job runs.
        jobs.push_back({.inputs = instruments ? Sources{source, instruments} : Sources{source},
                        .run = [=](Outputs& outputs) { bakeScores(*source, instruments, outputs); }});
    }
    return jobs;
}

// Its constructor adds the step during static initialisation.
const RegisteredStep registered({.name = "sounds", .code = {"tools/bake/sounds"}, .plan = planSounds});

}  // namespace

}  // namespace tess::bake
