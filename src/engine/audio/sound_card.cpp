/*
 * Plays voices through SDL_mixer, or falls back to a plain Audio when no device opens. A long loop
 * takes the one stream if that is free; other voices play a decoded chunk on an idle channel. The
 * ids in streamed_ and channels_ lead later volume changes and stops back to the right output.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>

#include "base/log.h"
#include "engine/audio/audio.h"

namespace tess {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 48;
// A loop longer than this is decoded as it plays; everything else is decoded once, ahead.
constexpr double kStreamedSeconds = 8;

int mixerVolume(double volume) {
    // Full volume 1 becomes 128, and 0.5 becomes 64.
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// SDL_mixer has many channels for decoded sounds and a single stream.
class SoundCard : public Audio {
public:
    explicit SoundCard(size_t keptBytes) : Audio(keptBytes) { Mix_AllocateChannels(kChannelCount); }
    ~SoundCard() override {
        // The stream and chunks must be freed while the mixer is still open; left to the members'
        // own destructors, that would happen after Mix_CloseAudio.
        Mix_HaltChannel(-1);
        stream_.reset();
        decoded_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype([](Mix_Chunk* chunk) { Mix_FreeChunk(chunk); })>;
    using Stream = std::unique_ptr<Mix_Music, decltype([](Mix_Music* music) { Mix_FreeMusic(music); })>;

    void prepareOutput(const Clip& clip) override {
        // A longer clip is decoded in startChannel, if it turns out to need a channel.
        if (clip.seconds <= kStreamedSeconds) decode(clip);
    }

    void forgetOutput(const Clip& clip) override { decoded_.erase(&clip); }

    size_t outputBytes(const Clip& clip) const override {
        const auto chunk = decoded_.find(&clip);
        // A clip that failed to decode has an entry with a null chunk and counts as 0 bytes.
        return chunk != decoded_.end() && chunk->second ? chunk->second->alen : 0;
    }

    void startOutput(const Voice& voice, const Clip& clip) override {
        // A second long loop finds stream_ taken and is decoded whole for a channel.
        if (voice.loop && clip.seconds > kStreamedSeconds && !stream_)
            startStream(voice, clip);
        else
            startChannel(voice, clip);
    }

    void setOutputVolume(AudioId id, double volume) override {
        if (id == streamed_) Mix_VolumeMusic(mixerVolume(volume));
        if (const auto channel = channelOf(id)) Mix_Volume(*channel, mixerVolume(volume));
    }

    void stopOutput(AudioId id) override {
        // An empty stream_ is also what lets startOutput stream the next long loop.
        if (id == streamed_) stream_.reset();
        if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
    }

    void startStream(const Voice& voice, const Clip& clip) {
        // SDL_mixer goes on reading the clip's bytes while the music plays, so they must stay in
        // place until stream_ is reset.
        stream_.reset(Mix_LoadMUS_RW(reader(clip), SDL_TRUE));
        if (!stream_) return reportUndecodable(clip);
        streamed_ = voice.id;
        Mix_VolumeMusic(mixerVolume(voice.volume));
        Mix_PlayMusic(stream_.get(), -1);
    }

    // With every channel busy, one more sound would not be told from the din and is left out.
    void startChannel(const Voice& voice, const Clip& clip) {
        Mix_Chunk* chunk = decode(clip);
        const int channel = Mix_GroupAvailable(-1);
        if (!chunk || channel < 0) return;
        channels_[channel] = voice.id;
        // A channel keeps the volume of its previous voice, so it is set before the sound starts.
        Mix_Volume(channel, mixerVolume(voice.volume));
        Mix_PlayChannel(channel, chunk, voice.loop ? -1 : 0);
    }

    Mix_Chunk* decode(const Clip& clip) {
        // A failed decode leaves its null entry behind, so the clip is neither tried nor reported
        // again until forgetOutput erases it.
        auto [entry, isNew] = decoded_.try_emplace(&clip);
        if (isNew) entry->second.reset(Mix_LoadWAV_RW(reader(clip), SDL_TRUE));
        if (isNew && !entry->second) reportUndecodable(clip);
        return entry->second.get();
    }

    std::optional<int> channelOf(AudioId id) const {
        // A slot keeps its id after the sound has ended, until startChannel reuses the channel.
        for (int channel = 0; channel < kChannelCount; ++channel)
            if (channels_[channel] == id) return channel;
        return {};
    }

    static SDL_RWops* reader(const Clip& clip) {
        return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
    }
    static void reportUndecodable(const Clip& clip) {
        logFaultOnce("unreadable sound {}: {}", clip.file, Mix_GetError());
    }

    std::map<const Clip*, Chunk> decoded_;
    std::array<AudioId, kChannelCount> channels_;
    Stream stream_;
    AudioId streamed_;
};

}  // namespace

std::unique_ptr<Audio> openSoundCard(size_t keptBytes) {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0)
        return std::make_unique<SoundCard>(keptBytes);
    // The error is read before the subsystem is shut down, and only a subsystem that did start is
    // shut down.
    logInfo("playing without sound: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_unique<Audio>(keptBytes);
}

}  // namespace tess
