/*
 * Runs the check of the references step on hand-written tables and rules, without baking anything.
 * A rule names a column and what its values must point at; the check appends a problem for each
 * row that breaks it. The rules are stored under the same path for each case, so every case sees
 * only its own rule.
 */
#include <gmock/gmock.h>

#include "bake/step.h"

namespace tess::bake {
namespace {

TEST(References, ARowThatPointsAtNothingIsNamed) {
    Content content;
    content.add("tables/Resources/a.rows",
                "{id=1, icon=1, cost={{rid=2}, {rid=0}}}\n"
                "{id=2, icon=2, sound={'hit', ''}}\n"
                "{id=4, icon=3, cost={{rid=1}, {rid=9}}, sound='miss', parts={{1, 7}, {3, 2}}}");
    // Picture 1 exists as a file of its own and picture 2 only as a frame on a sheet, known from
    // its note. Both must count as present.
    const Baked baked{.files = {{"res/i/1.png", {}}, {"res/hit.mp3", {}}}, .notes = {{"frame", "i/2.png\tart/i.svg"}}};
    const Step& step = *std::ranges::find(registeredSteps(), "references", &Step::name);

    // The rid of 0 and the empty sound in the first two rows point at nothing and are passed over.
    // For parts.first only 1 and 3 are looked up, not the 7. {id} takes the id of the row, so icon
    // 3 in row 4 asks for i/4.png. The ids 1, 2, 4 leave out 3, and the row after the gap is
    // named.
    const std::pair<const char*, const char*> cases[] = {
        {"Resources.cost.rid -> Resources.id", "a.rows:3: Resources.cost.rid is 9, but there is no such Resources.id"},
        {"Resources.icon -> picture i/*.png", "a.rows:3: Resources.icon is 3, but there is no picture i/3.png"},
        {"Resources.sound -> file *.mp3", "a.rows:3: Resources.sound is miss, but there is no file miss.mp3"},
        {"Resources.parts.first -> Resources.id", "a.rows:3: Resources.parts.first is 3"},
        {"Resources.icon -> file *.mp3 or picture i/{id}.png", "there is no file 3.mp3 or picture i/4.png"},
        {"Resources.id -> unbroken", "a.rows:3: Resources.id is 4"},
        {"-- fine\nResources.id -> Nowhere.id", "references/a.txt:2: expected"},
    };
    for (const auto& [rule, error] : cases) {
        content.add("references/a.txt", rule);
        Problems problems;
        step.check(content, baked, problems);
        // Asserted, since front() needs an element.
        ASSERT_EQ(problems.size(), 1u) << rule;
        EXPECT_THAT(problems.front().what(), testing::HasSubstr(error));
    }
}

TEST(References, ADistinctColumnIsSharedOnlyByRowsThatAgree) {
    Content content;
    content.add("tables/Resources/a.rows",
                "{id=1, icon=5, kind='x', parts={6, 6}}\n"
                "{id=2, icon=5, kind='x'}\n"
                "{id=3, icon=5, kind='y'}\n"
                "{id=4, icon=6}");
    const Step& step = *std::ranges::find(registeredSteps(), "references", &Step::name);

    // The first row to hold a value is never blamed. With "by kind", row 2 may share icon 5 with
    // row 1 because both are x, but row 3 is y. The 6 that stands twice within one row is no
    // clash.
    const struct {
        const char* rule;
        std::vector<const char*> errors;
    } cases[] = {
        {"Resources.icon -> distinct",
         {"a.rows:2: Resources.icon is 5, but an earlier row holds it too", "a.rows:3: Resources.icon is 5"}},
        {"Resources.icon -> distinct by kind", {"a.rows:3: Resources.icon is 5, but an earlier row holds it too"}},
        {"Resources.parts -> distinct", {}},
    };
    for (const auto& [rule, errors] : cases) {
        content.add("references/a.txt", rule);
        Problems problems;
        step.check(content, {}, problems);
        ASSERT_EQ(problems.size(), errors.size()) << rule;
        for (size_t i = 0; i < errors.size(); ++i) EXPECT_THAT(problems[i].what(), testing::HasSubstr(errors[i]));
    }
}

TEST(References, IdsInATextThatHoldsATableAreFollowed) {
    Content content;
    content.add("tables/Resources/a.rows", "{id=1}\n{id=2}");
    content.add("tables/SystemPar/a.rows",
                "{id='Start', varPar='{1,3}'}\n"
                "{id='Mail', varPar='{{reward={{type=3,id=7},{type=2,id=9},{type=3,id=2}}}}'}\n"
                "{id='Broken', varPar='{1'}\n"
                "{id='Count', varPar='12'}");
    const Step& step = *std::ranges::find(registeredSteps(), "references", &Step::name);

    // Each rule picks one row, so the others' faults do not show.
    const std::pair<const char*, const char*> cases[] = {
        {"SystemPar[id=Start].varPar -> Resources.id", "a.rows:1: SystemPar[id=Start].varPar is 3,"},
        {"SystemPar[id=Mail].varPar.reward[type=3].id -> Resources.id",
         "a.rows:2: SystemPar[id=Mail].varPar."
         "reward[type=3].id is 7,"},
        {"SystemPar[id=Broken].varPar -> Resources.id", "a.rows:3: SystemPar[id=Broken].varPar holds no readable"},
        {"SystemPar[id=Count].varPar -> Resources.id", "a.rows:4: SystemPar[id=Count].varPar is 12,"},
    };
    for (const auto& [rule, error] : cases) {
        content.add("references/a.txt", rule);
        Problems problems;
        step.check(content, {}, problems);
        ASSERT_EQ(problems.size(), 1u) << rule;
        EXPECT_THAT(problems.front().what(), testing::HasSubstr(error));
    }
}

}  // namespace
}  // namespace tess::bake
