/*
 * Runs the skills of the game's own tables, putting in no skill rows of its own, so a change to
 * that data can fail these tests. One test looks for each kind of skill, bullet and state in the
 * columns, and one turns each description into text with numbers. Another casts skills one by one
 * in a fresh arena and waits for an effect and then for the cleanup. The last lets whole parties
 * fight until each of their skills has been seen in use.
 */
#include <set>

#include "model/combat/passive_skill.h"
#include "model/combat/skill.h"
#include "tests/support/fight_test.h"

namespace tess {
namespace {

using ShippedSkills = FightTest;

// Whether a column, which may be a list, holds every number of a family in some row.
void expectAllUsed(std::string_view table, std::string_view column, int first, int last) {
    // The numbers of all rows are pooled, so a family may be spread over many rows. Every number
    // from first to last is asked for, which requires a family without gaps.
    std::set<int> used;
    for (const Value& row : rowsInFileOrder(table)) {
        if (row[column].isNumber()) used.insert(row[column].integer());
        for (const Value& entry : row[column].values()) used.insert(entry.integer());
    }
    for (int member = first; member <= last; ++member) EXPECT_TRUE(used.contains(member)) << column << " " << member;
}

TEST_F(ShippedSkills, UseEveryKindThereIs) {
    expectAllUsed("Skills", "skillType", _SKILL_TYPE_SELF_BUFF, _SKILL_TYPE_SUMMON);
    expectAllUsed("Skills", "useOccasions", _OCCASION_WHENWAIT, _OCCASION_WHENRUN);
    expectAllUsed("Skills", "shootType", _SEND_SHOOT, _WITH_SHOOT);
    expectAllUsed("Skills", "bulletStartType", _BULLET_STARTPOINT_AT_TARGET, _BULLET_STARTPOINT_AT_TO_POINT);
    expectAllUsed("Bullets", "move_type", _BULLET_MOVE_NORMAL, _BULLET_MOVE_SPACE);
    expectAllUsed("Bullets", "type", _BULLET_TYPE_NORMAL, _BULLET_TYPE_TIMEBOMB);
    expectAllUsed("Bullets", "damage_type", _DAMAGE_TYPE_SINGLE_DAMAGE, _DAMAGE_TYPE_NO_DAMAGE);
    expectAllUsed("States", "sType", _CHAOS_STATE, _STONE_STATE);
    expectAllUsed("PassiveSkills", "effectType", _PSKILL_MOVE, _PSKILL_MAGICAREA);
}

TEST_F(ShippedSkills, TellTheirNumbers) {
    _character& hero = join({.heroId = 1}, {800, 300});
    std::vector<Ref<skillBase>> all;
    for (const auto& row : allRows<SkillRow>()) all.push_back(createSkill(row->id, 2, hero));
    for (const auto& row : allRows<PassiveSkillRow>()) all.push_back(createPassiveSkill(row->id, 2));
    for (const auto& known : all) {
        // A formula that cannot be worked out leaves its text untouched, so a remaining "=(" gives
        // away a row with a misspelt column or a broken expression.
        const std::string text = translateFormula(hero, known->getDes() + known->getFormulaInfo(), *known);
        EXPECT_EQ(text.find("=("), text.npos) << text;
    }
}

// A hurt ally, a fallen one, and a foe who neither moves nor strikes.
TEST_F(ShippedSkills, EachIsCastDoesSomethingAndCleansUp) {
    // The foe's large health outlasts the skills, so a hit shows as lost health and not as a
    // death.
    soldiers({"soldierId=1, attackType=_ATTACKTYPE_NO_ATTACK, maxHp=100000, str=30, agi=30, int=30"});
    // The loop runs over its own copy of the rows, so nothing done to the table's list while
    // skills are cast can disturb it.
    for (const auto& row : std::vector(allRows<SkillRow>())) {
        // Summons need the shipped soldiers, and the battle itself carries out the items that have no bullets.
        if (row->skillType == _SKILL_TYPE_SUMMON || (row->isMaster && row->bulletId.empty())) continue;
        SCOPED_TRACE(row->skill_name);
        arena->getCharacterLayer()->removeAllChildren();
        // A new arena for each skill keeps bullets, states and figures of the last cast from
        // passing for an effect of this one.
        arena = make<Arena>(root());
        _character &caster = left(1, {800, 300}), &hurt = left(1, {880, 320}), &fallen = left(1, {700, 300}),
                   &foe = right(1);
        caster.turnFaceTo(true);
        // Formulas may ask for the party's best values, and a formula whose value is not set deals
        // 0, so all three are given.
        for (const auto set : {&_character::setMaxStr, &_character::setMaxAgi, &_character::setMaxInt})
            (caster.*set)(30);
        hurt.setCurHp(500);
        fallen.beHurt(foe, 1e6);
        caster.addSkill(row->id, 1, 1, true);
        // The skills marked isMaster are aimed at a point, here the foe's place; the others get
        // none and find their own targets.
        const auto point = row->isMaster ? std::optional(foe.getPosition()) : std::nullopt;
        // A skill can be used on certain occasions, so the caster is put into a fitting state
        // first. The test for an empty list must come before back(), which needs at least one
        // entry.
        caster.action.state =
            row->useOccasions.empty() || row->useOccasions.back() != _OCCASION_WHENATTACK ? STATE_WAIT : STATE_ATTACK;

        ASSERT_TRUE(caster.useSkillIfCan(1, point));
        caster.setBattleMode(BATTLE_MODE_SYSTEM);
        const bool hurts =
            row->skillType == _SKILL_TYPE_SINGLE_DAMAGE || row->skillType == _SKILL_TYPE_MULTIPLAYER_DAMAGE;
        // Damage shows on the foe. For the rest, any one sign will do: the hurt ally above its
        // 500, the fallen one alive again, or a state on one of the three others.
        EXPECT_TRUE(runUntil(
            [&] {
                if (hurts) return !foe.isFullHp();
                return hurt.getCurHp() > 500 || fallen.isAlive() || !hurt.states.empty() || !foe.states.empty() ||
                       !caster.states.empty();
            },
            3));
        run(0.15);
        shot(fmt::format("skill{}", row->id));
        // The cast is over when the bullets are gone and the caster has left the skill; one that
        // stayed in either would hold the figure up for good.
        EXPECT_TRUE(runUntil([&] { return caster.arts.shootbullets.empty() && !caster.isInSkill(); }));
    }
}

// Each round takes six heroes in a row: 1 to 6, 7 to 12 and 13 to 18.
TEST_F(ShippedSkills, EveryHeroFightsWithAllOfThem) {
    for (const int first : {1, 7, 13}) {
        arena->getCharacterLayer()->removeAllChildren();
        arena = make<Arena>(root());
        arena->alerts = true;
        std::set<int> uncast;
        for (int place = 0; place < 6; ++place) {
            _character& hero = join({.heroId = first + place}, {400.0 + place * 40, 150.0 + place * 50});
            hero.setLevelStar(10, 5);
            hero.buildAttributes();
            for (const auto& known : hero.arts.skills) {
                // The ids of all six heroes share one set, so a skill known to two of them is
                // ticked off when either casts it. Reviving skills are left out, as they would
                // need someone to die first.
                if (!known->isRelifeSkill()) uncast.insert(known->getId());
            }
        }
        // The remainder by 4 spreads the bosses out: 61, 62 and 67 give 1, 2 and 3, hence y 120,
        // 240 and 360. Endless health keeps the fight going until the last skill is used.
        for (const int boss : {61, 62, 67}) right(boss, {1300, (boss % 4) * 120.0}).setEndlessHP();

        int ticks = 0;
        // The condition also does the bookkeeping, crossing off what each hero is casting at that
        // moment. Its result is not checked here; on a timeout the comparison below prints the ids
        // still left.
        runUntil(
            [&] {
                for (const auto& hero : arena->team1) {
                    if (hero->arts.cur_skill) uncast.erase(hero->arts.cur_skill->getId());
                }
                if (++ticks % 150 == 0) shot(fmt::format("melee{:02}_{:04}", first, ticks));
                return uncast.empty();
            },
            40);
        EXPECT_EQ(uncast, std::set<int>{});
    }
}

}  // namespace
}  // namespace tess
