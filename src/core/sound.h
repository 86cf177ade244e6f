#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "data/value.h"
#include "engine/audio/audio.h"

namespace tess {

// The player's volumes, 0 to 100.
constexpr int kDefaultEffectPoint = 60, kDefaultMusicPoint = 70;
inline int EffectPoint = kDefaultEffectPoint;
inline int MusicPoint = kDefaultMusicPoint;
// The current music, even once stopped; none until the first piece starts.
inline AudioId BGM;

// Reads both volumes from the key-value store.
void loadVolumes();

// Plays "res/sound/<name>.mp3" once, at `volume` (0 to 1) or else the player's. The name is a text, a number, or a
// list of which one is drawn; without one nothing plays. Guard a callback that captures an owner.
AudioId PlayEffect(const Value& name, std::function<void()> onFinish = {}, std::optional<double> volume = {});
void StopEffect(AudioId id);
// Sets and stores EffectPoint.
void setEffectVolume(double percent);

// Loops "res/music/<name>.mp3". When there is current music, that fades and the new piece starts 1.3 s later, unless
// yet another is asked for first. Gives the music that is current on return.
AudioId PlayMusic(const Value& name, std::function<void()> onFinish = {}, std::optional<double> volume = {});
void preloadMusic(std::string_view name);
void StopMusic();
// Sets and stores MusicPoint.
void setMusicVolume(double percent);
// The same, given BGM. Without music it does nothing.
void SetMusicVolumn(AudioId music, double percent = 0);

}  // namespace tess
