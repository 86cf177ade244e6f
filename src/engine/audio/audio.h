#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tess {

// Names one playing of a sound; the default names none.
struct AudioId {
    int value = 0;

    explicit operator bool() const { return value != 0; }
    friend bool operator==(AudioId, AudioId) = default;
};

// Plays mp3 files. This class keeps the books and is silent: a sound ends when as much time has been advanced as its
// file is long, so the game runs alike with a sound card, without one and on the virtual clock.
class Audio {
public:
    struct Options {
        double volume = 1;  // 0 to 1
        bool loop = false;
        // Called from advance(); never for a sound that loops, was stopped or could not be loaded.
        std::function<void()> onFinished = {};
    };
    struct Voice : Options {
        AudioId id;
        std::string file;
        double secondsLeft = 0;
    };

    // Sounds read and decoded are kept up to this many bytes; beyond it, those that went unheard longest and are not
    // playing are let go, to be read again when next wanted.
    static constexpr size_t kKeptBytes = 24 << 20;

    explicit Audio(size_t keptBytes = kKeptBytes) : keptBytes_(keptBytes) {}
    virtual ~Audio() = default;

    // A file that is missing or no mp3 is logged once by name, and is then simply not heard.
    bool preload(std::string_view file) { return load(file) != nullptr; }
    AudioId play(std::string_view file, Options options);
    void setVolume(AudioId id, double volume);
    void stop(AudioId id);
    void stopAll();

    // Once a tick, with real seconds: sound ignores the game's pause and time scale.
    void advance(double seconds);

    // What is playing, oldest first.
    const std::vector<Voice>& voices() const { return voices_; }
    // What the kept sounds take, as read and as decoded.
    size_t keptBytes() const;

protected:
    struct Clip {
        std::string file;
        std::string bytes;
        double seconds = 0;
        uint64_t lastWanted = 0;
    };

    // What a subclass does to be heard. A clip stays where it is until forgetOutput, which never comes while it plays.
    virtual void prepareOutput(const Clip&) {}
    virtual void forgetOutput(const Clip&) {}
    // What the subclass holds for the clip.
    virtual size_t outputBytes(const Clip&) const { return 0; }
    virtual void startOutput(const Voice&, const Clip&) {}
    virtual void setOutputVolume(AudioId, double) {}
    virtual void stopOutput(AudioId) {}

private:
    const Clip* load(std::string_view file);
    void keepToBudget(const Clip& wanted);

    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<Voice> voices_;
    int lastId_ = 0;
    uint64_t wants_ = 0;
    size_t keptBytes_;
};

// Audio that is heard, or the silent kind when there is no sound card.
std::unique_ptr<Audio> openSoundCard(size_t keptBytes = Audio::kKeptBytes);

// How long an MPEG layer III stream plays, in seconds; nothing when the bytes hold no whole frame.
std::optional<double> mp3Length(std::string_view bytes);

}  // namespace tess
