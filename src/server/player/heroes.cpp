/*
 * Creates hero records and keeps their experience, attributes and energy in step. A hero's level
 * is not stored here but derived from experience, so experience should be added through the
 * function that also rolls the attribute growth. Static facts such as quality and job come from
 * the hero's table row, with a fallback when there is none.
 */
#include "server/player/heroes.h"

#include "data/tables.h"
#include "rules/levels.h"
#include "rules/rows/figure_rows.h"
#include "server/call.h"

namespace tess::server {

namespace {

// Each attribute gets its own roll between its bounds: from 1 to 3, a fraction of 0.5 adds 2. An
// attribute without a value stays without one.
void growOneLevel(HeroRecord& hero, const JobTypeRow& job, Random& dice) {
    const auto grow = [&](std::optional<double>& attribute, double least, double most) {
        if (attribute) *attribute += least + (most - least) * dice.fraction();
    };
    grow(hero.strProp, job.minStrGrow, job.maxStrGrow);
    grow(hero.agiProp, job.minAgiGrow, job.maxAgiGrow);
    grow(hero.intProp, job.minIntGrow, job.maxIntGrow);
}

}  // namespace

HeroRecord newHero(int heroId, int64_t now) {
    const auto row = findRow<HeroRow>(heroId);
    // The row is dereferenced from here on, so this check comes first.
    require(row != nullptr, "Err_NoSuchHero");
    HeroRecord hero{.heroId = heroId,
                    .star = row->star,
                    .energy = kFullEnergy,
                    .loyalvalues = systemPar("GracesFromHire"),
                    .jobId = row->jobId,
                    .taskStartTime = now};
    for (const int skillId : row->skills) {
        // Ids of 0 or less are empty slots in the row.
        if (skillId > 0) hero.skills.push_back({.skillId = skillId});
    }
    for (const int skillId : row->passiveSkills) {
        if (skillId > 0) hero.passiveSkills.push_back({.passiveSkillId = skillId});
    }
    return hero;
}

bool isHired(const HeroRecord& hero) {
    return hero.taskState != _HERO_TASK_FIRST_ENTER_TOWN && hero.taskState != _HERO_TASK_GOING_TO_POTHOUSE &&
           hero.taskState != _HERO_TASK_WAITING_TO_HIRE && hero.taskState != _HERO_TASK_OUT;
}

int levelOf(const HeroRecord& hero) {
    return GetExpLevel(LEVELTYPE_HERO, hero.exp);
}

std::string qualityOf(const HeroRecord& hero) {
    const auto row = findRow<HeroRow>(hero.heroId);
    return row ? row->quality : "N";
}

int jobTypeOf(const HeroRecord& hero) {
    const auto row = findRow<HeroRow>(hero.heroId);
    // The table's job wins; the record's own counts only when the hero has no row.
    const auto job = findRow<JobRow>(row ? row->jobId : hero.jobId);
    return job ? job->jobType : 0;
}

// Returns the levels gained, and grows once for each: going from level 3 to 5 rolls twice.
// Negative experience counts as 0, so a level is never lost here.
int addHeroExp(HeroRecord& hero, double exp, Random& dice) {
    const int before = levelOf(hero);
    hero.exp += std::max(0.0, exp);
    const int gained = levelOf(hero) - before;
    if (const auto job = findJobType(jobTypeOf(hero))) {
        for (int level = 0; level < gained; ++level) growOneLevel(hero, *job, dice);
    }
    return gained;
}

double roomForAffection(const HeroRecord& hero) {
    // What is missing to the total for the top level, or 0 once past it.
    return std::max(0.0, GetAllLevelExp(LEVELTYPE_LOYALALUES, GetMaxLevel(LEVELTYPE_LOYALALUES)) - hero.loyalvalues);
}

void addEnergy(HeroRecord& hero, double energy) {
    hero.energy = std::clamp(hero.energy + energy, 0.0, kFullEnergy);
}

void spendEnergy(HeroRecord& hero, double energy) {
    // Checked first, because the clamp in addEnergy would otherwise hide a shortfall by stopping
    // at 0.
    require(hero.energy >= energy, "Err_NotEnoughEnergy");
    addEnergy(hero, -energy);
}

}  // namespace tess::server
