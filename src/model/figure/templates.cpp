/*
 * Builds the sheets of heroes and soldiers by joining a table row with the job and AI rows that it
 * points to, and answers the readings that need a fallback. An id without a row still gives a
 * sheet, so the getters here and in the header allow for a missing job or head position.
 */
#include "model/figure/templates.h"

#include "data/tables.h"
#include "data/texts.h"
#include "rules/lookups/figures.h"

namespace tess {
namespace {

constexpr double kDefaultSpeed = 2;

// The portraits whose heads are off the middle, by hero id.
// clang-format off
const std::map<int, Vec2> kHeadAnchors{
    {3, {0.5083, 0.7377}},  {5, {0.4773, 0.6109}},  {6, {0.4307, 0.707}},   {7, {0.4841, 0.5834}},
    {9, {0.4776, 0.6783}},  {10, {0.5236, 0.7217}}, {11, {0.5236, 0.6917}}, {12, {0.5435, 0.68}},
    {13, {0.4801, 0.7284}}, {14, {0.505, 0.665}},   {15, {0.5423, 0.5966}}, {16, {0.494, 0.7659}},
    {18, {0.4891, 0.7343}}, {19, {0.3773, 0.7554}}, {20, {0.5264, 0.7225}}, {21, {0.4617, 0.6619}},
    {22, {0.5558, 0.6645}}, {23, {0.4578, 0.6698}}, {24, {0.4862, 0.679}},  {25, {0.4921, 0.7277}},
    {27, {0.4658, 0.7527}}, {28, {0.4406, 0.7733}}, {29, {0.5261, 0.7468}}, {30, {0.5118, 0.6394}},
    {31, {0.5425, 0.6983}}, {32, {0.5019, 0.6909}}, {33, {0.3879, 0.5967}}, {34, {0.5787, 0.6556}},
    {35, {0.5524, 0.7041}}, {36, {0.4548, 0.7542}}, {38, {0.4986, 0.6644}}, {39, {0.6499, 0.6968}},
    {40, {0.5809, 0.6394}}, {41, {0.4592, 0.7468}}};
// clang-format on

}  // namespace

double Hero::getSpeed() const {
    // The hero's own speed comes first, then the job's, then the default: with none of its own and
    // a job speed of 3 it is 3, and without a job it is 2.
    return speed.value_or(job ? job->speed.value_or(kDefaultSpeed) : kDefaultSpeed);
}

Vec2 Hero::getHeadPos() const {
    // Without a headPos the table is not consulted, even for a hero listed in it. With one, a
    // listed hero takes both numbers from the table, and another keeps the middle and its own
    // height: hero 4 with a y of 0.7 gets {0.5, 0.7}.
    if (!headPos) return {0.5, 0.5};
    const auto anchor = kHeadAnchors.find(heroId);
    return anchor != kHeadAnchors.end() ? anchor->second : Vec2{0.5, headPos->y};
}

std::string Soldier::getDes() const {
    // The text goes by the armature and not the soldier, so soldiers who share armature 12 share
    // "Txt_soldier_des_12".
    return useHeroId > 0 ? des : L(fmt::format("Txt_soldier_des_{}", armatureId));
}

Ref<const Hero> getHero(int heroId) {
    const auto row = findRow<HeroRow>("heroId", heroId);
    // This blank keeps the default heroId, not the one asked for, unlike the blank of
    // createSoldier.
    if (!row) return make<Hero>();
    return make<Hero>(Hero{*row, findRow<JobRow>(row->jobId), GetAI(row->aiId)});
}

Ref<const Soldier> createSoldier(int soldierId) {
    if (const auto row = findRow<SoldierRow>("soldierId", soldierId)) {
        return make<Soldier>(Soldier{*row, findJobType(row->jobType), GetAI(row->aiId)});
    }
    // Held as a plain Soldier until the id is written, since the caller gets it as const.
    const auto blank = make<Soldier>();
    blank->soldierId = soldierId;
    return blank;
}

}  // namespace tess
