/*
 * Plans the layouts step on a small page and checks that its job lists the page and each part it
 * includes as inputs.
 */
#include <gmock/gmock.h>

#include "bake/step.h"

namespace tess::bake {
namespace {

TEST(BakingLayouts, ALayoutIsBakedAgainWhenAnythingThatItIncludesChanges) {
    Content content;
    const Source& page = content.add("layouts/page.xml",
                                     "<layout><include\tsrc='_head'/>"
                                     "<include repeat=\"2\" src=\"_tab{i}\"/></layout>");
    const auto part = [&](const std::string& name) { return &content.add("layouts/" + name + ".xml", "<layout/>"); };
    // The repeat of 2 turns _tab{i} into _tab1 and _tab2. The part added next is included nowhere
    // and must not appear.
    const Sources used{&page, part("_head"), part("_tab1"), part("_tab2")};
    part("_unused");

    const auto jobs = std::ranges::find(registeredSteps(), "layouts", &Step::name)->plan(content);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_THAT(jobs[0].inputs, testing::UnorderedElementsAreArray(used));
}

}  // namespace
}  // namespace tess::bake
