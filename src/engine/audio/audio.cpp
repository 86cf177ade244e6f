/*
 * Keeps the clips read from files and the voices now playing, and tells the output hooks of each
 * load, start, volume change, stop and release. play() loads a clip or finds it kept, then adds a
 * voice that advance() counts down to its end. Voices name their clip by its file key, and
 * keepToBudget() goes by that key to spare clips that are playing.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"

namespace tess {
namespace {

double audible(double volume) {
    // Not-a-number fails the comparison and becomes 0.
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

template <class Voices>
auto find(Voices& voices, AudioId id) {
    return std::find_if(voices.begin(), voices.end(), [id](const auto& voice) { return voice.id == id; });
}

}  // namespace

const Audio::Clip* Audio::load(std::string_view file) {
    const std::string key(assetKey(file));
    if (const auto known = clips_.find(key); known != clips_.end()) {
        known->second.lastWanted = ++wants_;
        return &known->second;
    }

    auto bytes = files().read(file);
    const auto seconds = bytes ? mp3Length(*bytes) : std::nullopt;
    if (!seconds) {
        logFaultOnce("{} sound {}", bytes ? "unreadable" : "missing", file);
        return nullptr;
    }
    // Clips live in a map, so the pointer returned here stays good while other clips are added or
    // erased.
    const Clip& clip = clips_[key] = {key, std::move(*bytes), *seconds, ++wants_};
    prepareOutput(clip);
    // Runs after prepareOutput, so that what the output holds for this clip is counted too.
    keepToBudget(clip);
    return &clip;
}

size_t Audio::keptBytes() const {
    size_t bytes = 0;
    for (const auto& [file, clip] : clips_) bytes += clip.bytes.size() + outputBytes(clip);
    return bytes;
}

void Audio::keepToBudget(const Clip& wanted) {
    for (size_t kept = keptBytes(); kept > keptBytes_;) {
        const auto unheard = [&](const auto& entry) {
            const Clip& clip = entry.second;
            return &clip != &wanted && std::none_of(voices_.begin(), voices_.end(),
                                                    [&](const Voice& voice) { return voice.file == clip.file; });
        };
        auto oldest = clips_.end();
        for (auto entry = clips_.begin(); entry != clips_.end(); ++entry)
            if (unheard(*entry) && (oldest == clips_.end() || entry->second.lastWanted < oldest->second.lastWanted))
                oldest = entry;
        // What is left is playing or was just asked for, so the total may stay above the budget.
        if (oldest == clips_.end()) return;
        // Taken off before the clip is forgotten and erased, while its sizes can still be read.
        kept -= oldest->second.bytes.size() + outputBytes(oldest->second);
        forgetOutput(oldest->second);
        clips_.erase(oldest);
    }
}

AudioId Audio::play(std::string_view file, Options options) {
    const Clip* clip = load(file);
    if (!clip) return {};
    options.volume = audible(options.volume);
    // Ids count up from 1, leaving 0 for "none".
    voices_.push_back({std::move(options), AudioId{++lastId_}, clip->file, clip->seconds});
    startOutput(voices_.back(), *clip);
    return voices_.back().id;
}

void Audio::setVolume(AudioId id, double volume) {
    const auto voice = find(voices_, id);
    if (voice == voices_.end()) return;
    voice->volume = audible(volume);
    setOutputVolume(id, voice->volume);
}

void Audio::stop(AudioId id) {
    const auto voice = find(voices_, id);
    if (voice == voices_.end()) return;
    voices_.erase(voice);
    stopOutput(id);
}

void Audio::stopAll() {
    while (!voices_.empty()) stop(voices_.back().id);
}

void Audio::advance(double seconds) {
    // Ids are gathered first, because callbacks may play or stop sounds and so move the entries of
    // `voices_`.
    std::vector<AudioId> ended;
    for (Voice& voice : voices_)
        if (!voice.loop && (voice.secondsLeft -= seconds) <= 0) ended.push_back(voice.id);

    for (const AudioId id : ended) {
        const auto voice = find(voices_, id);
        if (voice == voices_.end()) continue;  // an earlier callback stopped it
        // The callback is moved out and the voice erased before it runs, so it finds its own sound
        // gone and may change `voices_` freely.
        const auto onFinished = std::move(voice->onFinished);
        voices_.erase(voice);
        if (onFinished) shielded(onFinished);
    }
}

}  // namespace tess
