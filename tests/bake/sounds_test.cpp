/*
 * Reads short scores and checks the notes, the errors and the recorded sound. Scores are parsed
 * against one small instrument, and the recordings are judged by measuring loudness and counting
 * waves.
 */
#include "bake/sounds/recording.h"

namespace tess::bake {
namespace {

Score scoreOf(const std::string& text) {
    const Source instruments{"sounds/instruments.score", "instrument pipe\n sine release=.3", ""};
    return readScores({"sounds/a.score", text, ""}, &instruments).at(0);
}

TEST(Scores, StepsShareTheirBarAndDegreesFollowTheChords) {
    const Score score = scoreOf(
        "tune up : 1 - 2 4\n"
        "music m1..2_x bar=2\n chords : Am C,G\n play pipe : $up\n play pipe bars=1-2 shift=12 : . C#4+Bb4 | -");
    // A bar of 2 seconds has four steps of 0.5, and "-" prolongs the note before it. Degree 4 of
    // Am is its first note an octave up, 57+12=69. The second bar changes from C to G halfway, at
    // 3. C#4 is 61, or 73 with the shift.
    std::string notes;
    for (const PlayedNote& note : score.notes) notes += fmt::format("{}@{}+{} ", note.key, note.start, note.seconds);
    EXPECT_EQ(notes, "57@0+1 60@1+0.5 69@1.5+0.5 60@2+1 59@3+0.5 67@3.5+0.5 73@1+3 82@1+3 ");
    EXPECT_THAT(score.names, testing::ElementsAre("m1_x", "m2_x"));
    EXPECT_EQ(score.seconds, 4);
}

TEST(Scores, AMistakeNamesItsLine) {
    for (const std::string line : {"sine hz=0", "sine wobble=1", "play tuba : C4", "play pipe : H4", "play pipe : 1",
                                   "play pipe bars=1-3 : C4 | D4", "play pipe : $none", "chords : Cx", "kazoo"}) {
        EXPECT_THAT([&] { scoreOf("sound s\n" + line); },
                    testing::ThrowsMessage<BakeError>(testing::HasSubstr("sounds/a.score:2:")))
            << line;
    }
}

TEST(Recordings, EffectsAreEquallyLoudAndInTune) {
    const Samples faint = record(scoreOf("sound s reverb=0 seconds=1\n play pipe level=.01 : A4")).channels[0];
    const Samples harsh = record(scoreOf("sound s\n noise band=2000 hold=.5 level=50")).channels[0];
    EXPECT_NEAR(loudest(faint, 0.15) / loudest(harsh, 0.15), 1, 0.1);

    ASSERT_EQ(faint.size(), samplesIn(1));
    int rises = 0;
    // Each wave rises through zero once, and A4 has 440 in a second.
    for (size_t i = 1; i < faint.size(); ++i) rises += faint[i - 1] < 0 && faint[i] >= 0;
    EXPECT_NEAR(rises, 440, 1);
}

TEST(Recordings, MusicRingsOnIntoItsOwnStart) {
    const Samples loop = record(scoreOf("music m\n chords : C\n play pipe : . C4")).channels[0];
    ASSERT_EQ(loop.size(), samplesIn(1));
    // The bar opens with a rest, so what sounds there is the end of the note carried round.
    EXPECT_GT(loudest({loop.begin(), loop.begin() + samplesIn(0.05)}, 0.05), loudest(loop, 0.05) / 2);
    EXPECT_NEAR(loop.front(), loop.back(), 0.02);
}

}  // namespace
}  // namespace tess::bake
