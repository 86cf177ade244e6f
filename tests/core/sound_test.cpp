/*
 * Checks effects and music by the voices that the audio device is playing, their files and their
 * volumes. Effects start at once and may overlap. Music changes by a fade that takes game time, so
 * those tests let the clock run between checks.
 */
#include "core/sound.h"

#include "tests/support/game_test.h"

namespace tess {
namespace {

using namespace testing;
using Sound = GameTest;

double volume() {
    // Looks at the newest voice, and gives -1 when nothing plays so that silence is not mistaken
    // for a volume of 0.
    return audio().voices().empty() ? -1 : audio().voices().back().volume;
}

TEST_F(Sound, AnEffectPlaysOnceAtThePlayersVolume) {
    int finished = 0;
    PlayEffect("button", [&] { ++finished; });
    EXPECT_DOUBLE_EQ(volume(), 0.6);
    StopEffect(PlayEffect("button", [&] { ++finished; }));
    PlayEffect("button", {}, 0.1);
    EXPECT_DOUBLE_EQ(volume(), 0.1);
    run(3);
    // Three effects were started, but the second was stopped before its end and the third had no
    // callback, so only the first reports.
    EXPECT_EQ(finished, 1);
    for (const Value& noName : {Value(), Value(""), Value::list()}) EXPECT_FALSE(PlayEffect(noName));
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sound, AnyNameOfAListMayBeDrawn) {
    // With two names drawn evenly, 20 plays miss one of them about twice in a million tries.
    for (int i = 0; i < 20; ++i) PlayEffect(Value::list({"button", "SE_P_SOUND"}));
    EXPECT_THAT(playing(), AllOf(SizeIs(20), Contains("sound/button.mp3"), Contains("sound/SE_P_SOUND.mp3")));
}

TEST_F(Sound, MusicFadesInTwoStepsBeforeTheNextPiece) {
    const AudioId first = PlayMusic("bgm");
    // The old piece plays on during the fade, so the id returned is still that of the first.
    EXPECT_EQ(PlayMusic("battle"), first);
    // The fade must go on even while the stage is paused.
    stage().setPaused(true);
    const struct {
        double wait;
        const char* file;
        double volume;
    } steps[] = {{0.25, "music/bgm.mp3", 0.7},
                 {0.1, "music/bgm.mp3", 0.35},
                 {0.5, "music/bgm.mp3", 0.175},
                 {0.4, "music/bgm.mp3", 0.175},
                 {0.1, "music/battle.mp3", 0.7}};
    for (const auto& step : steps) {
        run(step.wait);
        ASSERT_THAT(playing(), ElementsAre(step.file));
        EXPECT_DOUBLE_EQ(volume(), step.volume);
    }
}

TEST_F(Sound, TheLastPieceAskedForWinsEvenAfterAStop) {
    PlayMusic("bgm");
    StopMusic();
    PlayMusic("battle");
    run(1);
    PlayMusic("bgm2");
    // The wait starts anew with the last request: 1.2 seconds later there is still silence, and
    // battle is not heard although it was asked for earlier.
    run(1.2);
    EXPECT_THAT(playing(), IsEmpty());
    run(0.2);
    EXPECT_THAT(playing(), ElementsAre("music/bgm2.mp3"));
}

TEST_F(Sound, VolumesAreKeptWholeForTheNextRun) {
    SetMusicVolumn(BGM, 10);
    // A volume set while no music has been started is not stored.
    EXPECT_FALSE(store().has("MusicPoint"));
    SetMusicVolumn(PlayMusic("bgm"), 45.7);
    // The voice takes the exact 45.7, but the value kept for the next run is cut to 45, just as
    // 37.6 becomes 37 and not 38.
    EXPECT_DOUBLE_EQ(volume(), 0.457);
    setEffectVolume(37.6);
    resetRunState();
    loadVolumes();
    EXPECT_EQ(MusicPoint, 45);
    EXPECT_EQ(EffectPoint, 37);
}

}  // namespace
}  // namespace tess
