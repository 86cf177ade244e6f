/*
 * Plays sound effects and looping background music through the audio engine, with the player's two
 * volumes kept in memory and in the key-value store. Music requests go through PlayMusic, which
 * starts a piece at once when BGM is unset and otherwise schedules a fade that ends in the same
 * start. BGM and the schedule span are shared by these steps, and a reset of the run state clears
 * both.
 */
#include "core/sound.h"

#include "base/random.h"
#include "core/run_state.h"
#include "data/numbers.h"
#include "engine/io/platform.h"
#include "engine/scene/stage.h"

namespace tess {
namespace {

constexpr auto kEffectKey = "EffectPoint", kMusicKey = "MusicPoint";

// The pending step of a switch from one piece of music to the next.
Span BGMaudioScheduleID;

const bool resets = resetWithRunState([] {
    BGMaudioScheduleID.end();
    BGM = {};
    EffectPoint = kDefaultEffectPoint;
    MusicPoint = kDefaultMusicPoint;
});

struct Piece {
    std::string file;
    std::function<void()> onFinish;
    std::optional<double> volume;

    // The piece's own volume wins; otherwise MusicPoint 70 gives 0.7. It is worked out at each
    // call, so a volume changed during a switch still counts.
    double loudness() const { return volume.value_or(MusicPoint / 100.0); }
};

std::string musicFile(std::string_view name) {
    return fmt::format("res/music/{}.mp3", name);
}

void start(const Piece& piece) {
    BGM = audio().play(piece.file, {.volume = piece.loudness(), .loop = true, .onFinished = piece.onFinish});
}

// Music goes on while a battle is paused or sped up, and so does a switch.
void switchTo(const Piece& piece) {
    const auto at = [](double seconds, std::function<void()> step) {
        stage().steadyScheduler().after(BGMaudioScheduleID, seconds, std::move(step));
    };
    // Drops the steps of a switch still under way, so of two pieces asked for within 1.3 s only
    // the second starts.
    BGMaudioScheduleID.end();
    // All three delays count from the request. With MusicPoint at 70 and no volume of the piece's
    // own, the old music falls to 0.35, then to 0.175. The later steps copy the piece because the
    // caller's local is gone by then.
    at(0.3, [] { audio().setVolume(BGM, MusicPoint / 100.0 * 0.5); });
    at(0.8, [piece] { audio().setVolume(BGM, piece.loudness() * 0.25); });
    at(1.3, [piece] {
        // Must come before start, which overwrites BGM and with it the id of the old music.
        StopMusic();
        start(piece);
    });
}

int storeVolume(std::string_view key, double percent) {
    // 130 is stored as 100 and -5 as 0; returning the stored number keeps the variable and the
    // store equal.
    const int whole = std::clamp(toInt(percent), 0, 100);
    store().setInt(key, whole);
    store().flush();
    return whole;
}

}  // namespace

void loadVolumes() {
    EffectPoint = std::clamp(store().getInt(kEffectKey, kDefaultEffectPoint), 0, 100);
    MusicPoint = std::clamp(store().getInt(kMusicKey, kDefaultMusicPoint), 0, 100);
}

AudioId PlayEffect(const Value& name, std::function<void()> onFinish, std::optional<double> volume) {
    const std::string chosen = (name.isRecord() ? name[dice().between(1, name.size())] : name).text();
    if (chosen.empty()) return {};
    return audio().play(fmt::format("res/sound/{}.mp3", chosen),
                        {.volume = volume.value_or(EffectPoint / 100.0), .onFinished = std::move(onFinish)});
}

void StopEffect(AudioId id) {
    audio().stop(id);
}

void setEffectVolume(double percent) {
    EffectPoint = storeVolume(kEffectKey, percent);
}

AudioId PlayMusic(const Value& name, std::function<void()> onFinish, std::optional<double> volume) {
    if (name.text().empty()) return {};
    const Piece piece{musicFile(name.text()), std::move(onFinish), volume};
    // StopMusic leaves BGM set, so a piece asked for after a stop also takes the delayed route.
    if (BGM)
        switchTo(piece);
    else
        start(piece);
    // During a switch this is still the outgoing music, as the new piece has no id until start
    // runs.
    return BGM;
}

void preloadMusic(std::string_view name) {
    audio().preload(musicFile(name));
}

void StopMusic() {
    audio().stop(BGM);
}

void setMusicVolume(double percent) {
    MusicPoint = storeVolume(kMusicKey, percent);
    if (BGM) audio().setVolume(BGM, percent / 100);
}

void SetMusicVolumn(AudioId music, double percent) {
    if (music) setMusicVolume(percent);
}

}  // namespace tess
