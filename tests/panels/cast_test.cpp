// The tables, the rigs and the portraits fit together.
#include "data/constants/figures.h"
#include "data/tables.h"
#include "engine/draw/sprite.h"
#include "engine/skeleton/skeleton.h"
#include "model/figure/character.h"
#include "panels/figure_heads.h"
#include "rules/rows/figure_rows.h"
#include "rules/rows/item_rows.h"
#include "tests/support/game_test.h"

namespace tess {
namespace {

using Figures = std::vector<Ref<_character>>;

// Heads 1 to 6 are used for men and 7 to 12 for women.
constexpr int kJobs = 8, kHeadsOfASex = 6, kFaces = 4;

Figures namedCast() {
    Figures cast;
    for (const auto& hero : allRows<HeroRow>()) cast.push_back(createPlayerCharacter({.heroId = hero->heroId}));
    for (const auto& row : allRows<SoldierRow>()) cast.push_back(createPlayerCharacter({.soldierId = row->soldierId}));
    return cast;
}

// Every outfit, head of hair and face at least once.
Figures randomHeroes() {
    // The remainders run through all values within eight jobs: job 5 gives head 6 and face 2, job
    // 6 gives head 1 and face 3, and a woman's head is 6 higher.
    Figures heroes;
    for (const bool female : {false, true})
        for (int job = 1; job <= kJobs; ++job)
            heroes.push_back(createPlayerCharacter({.sex = std::string(female ? _Sex_Female : _Sex_Male),
                                                    .jobId = job,
                                                    .headImg = 1 + job % kHeadsOfASex + female * kHeadsOfASex,
                                                    .faceId = 1 + job % kFaces}));
    return heroes;
}

class Cast : public GameTest {
protected:
    // Puts a node in the next cell of a sheet that fills the screen.
    void exhibit(const Ref<Node>& node, int columns, double rowHeight, double rise) {
        // A fatal assertion leaves just this helper, so the calling test goes on with its next
        // node.
        ASSERT_TRUE(node);
        // The column is read before shown_ goes up. With 8 columns the tenth node finds shown_ at
        // 9 and lands in column 1 of row 1.
        const int column = shown_ % columns, row = shown_++ / columns;
        // Rows fill from the top down; rise lifts the node above its cell's lower edge.
        node->setPosition((column + 0.5) * DesignWidth / columns, DesignHeight - (row + 1) * rowHeight + rise);
        sheet_.addChild(node);
    }

    int shown_ = 0;
    Node& sheet_ = root().add<ColourLayer>(Colour::hex(0xa9c795), Size{DesignWidth, DesignHeight});
};

TEST_F(Cast, EveryAttackLandsOneBlowAndNoSkillFiresByItself) {
    Figures cast = namedCast();
    for (const auto& figure : cast) {
        // A separate rig on the figure's own data, so the listener hears nothing but the
        // animations set here.
        const auto rig = make<Skeleton>(figure->getArmature()->data());
        int blows = 0;
        rig->onEvent([&](const auto&, const auto& name, const auto&) { blows += name == "ATTACK"; });
        for (const std::string name :
             {"ATTACK", "ATTACK_1", "ATTACK_2", "Skill_1", "Skill_2", "Skill_3", "Skill_4", "Skill_5"}) {
            blows = 0;
            // Without looping, a blow cannot be counted twice because the animation started over.
            rig->setAnimation(name, false);
            rig->advance(2);
            // The bool compares as a number: 1 blow for the three attacks, 0 for the skills.
            EXPECT_EQ(blows, name.starts_with("ATTACK")) << name << " of " << figure->identity.cname;
        }
    }
}

TEST_F(Cast, TheAvatarHasEveryActionAndWearsEveryPieceOfEquipment) {
    const Figures heroes = randomHeroes();
    for (const auto& hero : heroes) {
        for (const char* action : {"attack", "move", "hurt", "dead", "A_SKILL", "M_SKILL", "BACKSTEP", "DASH", "GUARD",
                                   "PINCH", "VICTORY", "NOWEAPON", "LOSE", "idle"})
            hero->playAnimation(action);
        const Skeleton& rig = *hero->getArmature();
        EXPECT_EQ(rig.attachment("38_wing_2"), "");
        // A weapon may hang in either hand, so it takes two empty slots to count as unarmed.
        EXPECT_FALSE(rig.attachment("W_R").empty() && rig.attachment("W_L").empty()) << "unarmed";
        hero->getArmature()->setScale(1.5);
        exhibit(pin(hero->getArmature()), kJobs, 500, 60);
    }
    shot("avatars");

    // The pieces go straight onto a bare rig, one after another in their slots, without regard to
    // which hero could wear them.
    const auto rig = make<Skeleton>(heroes.front()->getArmature()->data());
    for (const auto& piece : allRows<EquipmentRow>())
        if (!piece->slot.empty())
            rig->setAttachment(piece->slot, "weapon/" + piece->res_path + "/" + piece->res_filename);
}

TEST_F(Cast, EverybodyHasAHead) {
    for (const Figures& group : {namedCast(), randomHeroes()})
        for (const auto& figure : group) {
            const auto icon = make<Node>();
            icon->setSize({128, 128});
            // Anchored at the middle of its lower edge, the icon is centred on its column.
            icon->setAnchor({0.5, 0});
            // Clipping keeps a large head from spilling over the neighbouring cells.
            icon->setClips(true);
            getHeadImg(*figure, *icon);
            EXPECT_TRUE(icon->child("head")) << figure->identity.cname;
            exhibit(icon, 13, 150, 0);
        }
    shot("heads");
}

TEST_F(Cast, ARandomHerosPortraitHasAllItsLayers) {
    for (const auto& hero : randomHeroes()) {
        const auto portrait = getCharTexture(*hero);
        ASSERT_TRUE(portrait);
        // The count is the same for any job and sex, so a layer missing from the tables for one
        // outfit shows here.
        EXPECT_EQ(portrait->children().size(), 6);
        portrait->setScale(0.3);
        exhibit(portrait, kJobs, 500, 40);
        // This has to follow exhibit(), which sets the position and would undo the shift.
        portrait->setX(portrait->x() - 160);
    }
    shot("random_portraits");
}

}  // namespace
}  // namespace tess
