/*
 * Checks the measuring of MP3 lengths and the life of playing sounds: finishing, stopping,
 * looping, dropping unheard data and reporting bad files. The sounds are generated into a
 * temporary folder that is searched first. Time passes through advance(), so the tests state exact
 * moments instead of waiting.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "base/files.h"
#include "base/locations.h"
#include "tests/support/faults.h"

namespace tess {
namespace {

// Silent frames of MPEG 1 at 48 kHz and 64 kbit/s: 192 bytes and 24 ms each.
std::string mp3(int frames) {
    // The explicit length keeps the header's last byte, a zero at which a plain literal would end.
    std::string frame("\xff\xfb\x54\x00", 4), bytes;
    frame.resize(192);
    while (frames-- > 0) bytes += frame;
    return bytes;
}

TEST(Mp3, LengthCountsWholeFramesOnly) {
    // An ID3 size has seven bits to a byte, so \1\x40 means 128 + 64 = 192 bytes: exactly the one
    // frame placed inside the tag, which must not be counted.
    const std::string tag = std::string("ID3\4\0\0\0\0\1\x40", 10) + mp3(1);
    // 500 bytes hold two whole frames of 192 and part of a third, hence 0.048 s. A tag that claims
    // more than the file holds, or bytes without one whole frame, give no length, shown here as
    // -1.
    const std::pair<std::string, double> cases[] = {{mp3(50), 1.2},
                                                    {tag + mp3(2), 0.048},
                                                    {"junk" + mp3(2) + "TAG", 0.048},
                                                    {mp3(3).substr(0, 500), 0.048},
                                                    {mp3(1).substr(0, 100), -1},
                                                    {std::string("ID3\4\0\0\x7f\x7f\x7f\x7f", 10), -1},
                                                    {std::string(1000, '\xff'), -1},
                                                    {"", -1}};
    for (const auto& [bytes, seconds] : cases) EXPECT_NEAR(mp3Length(bytes).value_or(-1), seconds, 1e-9);
}

// Every case runs silently and through SDL_mixer, on its driver that needs no sound card.
class AudioTest : public testing::TestWithParam<bool> {
protected:
    AudioTest() {
        std::ofstream(folder.path() / "chime.mp3") << mp3(50);
        std::ofstream(folder.path() / "tune.mp3") << mp3(500);
        std::ofstream(folder.path() / "broken.mp3") << "not a sound";
        files().addSearchPathFront(folder.path());
        // SDL reads this variable when it opens the device, so it has to be set before
        // openSoundCard().
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = GetParam() ? openSoundCard() : std::make_unique<Audio>();
    }
    ~AudioTest() override { files() = shippedFiles; }

    // Initialised before the constructor's body adds the folder, so it holds the search paths to
    // put back.
    Files shippedFiles = files();
    TemporaryFolder folder;
    std::unique_ptr<Audio> audio;
    int finished = 0;
    std::function<void()> count = [this] { ++finished; };
};
INSTANTIATE_TEST_SUITE_P(SilentAndHeard, AudioTest, testing::Bool());

TEST_P(AudioTest, OnlyASoundThatPlaysOutFinishes) {
    audio->play("chime.mp3", {.onFinished = count});
    audio->stop(audio->play("chime.mp3", {.onFinished = count}));
    const AudioId tune = audio->play("tune.mp3", {.loop = true, .onFinished = count});
    // The chime lasts 50 * 24 ms = 1.2 s, so it is still playing at 1.19 s and over at 1.21 s.
    audio->advance(1.19);
    EXPECT_EQ(finished, 0);
    audio->advance(0.02);
    EXPECT_EQ(finished, 1);
    audio->advance(60);
    EXPECT_EQ(finished, 1);
    ASSERT_EQ(audio->voices().size(), 1u);
    EXPECT_EQ(audio->voices()[0].id, tune);
}

TEST_P(AudioTest, AFinishCallbackMayStopAndStartSounds) {
    // Both chimes end within the same advance. The first one's callback stops the second before
    // its turn, so count must not run although its time was up.
    audio->play("chime.mp3", {.onFinished = [&] {
                    audio->stopAll();
                    audio->play("chime.mp3", {});
                }});
    audio->play("chime.mp3", {.onFinished = count});
    audio->advance(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(audio->voices().size(), 1u);
}

TEST_P(AudioTest, BeyondTheBudgetTheLongestUnheardGoUnlessTheyPlay) {
    for (int n = 1; n <= 6; ++n) std::ofstream(folder.path() / fmt::format("chime{}.mp3", n)) << mp3(50);
    const auto openWithBudget = [&](size_t keptBytes) {
        // The old Audio is closed before the new one opens.
        audio.reset();
        audio = GetParam() ? openSoundCard(keptBytes) : std::make_unique<Audio>(keptBytes);
    };
    audio->play("tune.mp3", {.loop = true});
    const size_t tune = audio->keptBytes();
    audio->play("chime1.mp3", {});
    // Room for the tune and one chime but not two, measured rather than computed so that it fits
    // both kinds of Audio.
    const size_t chime = audio->keptBytes() - tune, budget = tune + chime * 3 / 2;

    openWithBudget(budget);
    const AudioId tuneId = audio->play("tune.mp3", {.loop = true});
    for (int n = 1; n <= 6; ++n) {
        audio->play(fmt::format("chime{}.mp3", n), {.onFinished = count});
        EXPECT_LE(audio->keptBytes(), budget);
        audio->advance(2);
    }
    audio->play("chime1.mp3", {.onFinished = count});
    audio->advance(2);
    // Six chimes and the first once more, which had been dropped and must load again. The tune
    // started earliest of all but stays because it plays.
    EXPECT_EQ(finished, 7);
    ASSERT_EQ(audio->voices().size(), 1u);
    EXPECT_EQ(audio->voices()[0].id, tuneId);
}

TEST_P(AudioTest, ABadFileIsNamedAndNeverFinishes) {
    for (const char* file : {"absent.mp3", "broken.mp3"}) {
        EXPECT_FALSE(audio->play(file, {.onFinished = count}));
        expectFault(file);
    }
    audio->advance(5);
    EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace tess
