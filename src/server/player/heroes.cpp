#include "server/player/heroes.h"

#include "data/tables.h"
#include "rules/levels.h"
#include "server/call.h"

namespace tess::server {

namespace {

Value templateOf(int heroId) {
    return GetDB("Heros", "heroId", heroId);
}

void growOneLevel(HeroRecord& hero, Random& dice) {
    const Value jobType = GetDB("JobTypes", "jobType", jobTypeOf(hero));
    const auto grow = [&](std::optional<double>& attribute, std::string_view name) {
        const double least = jobType[fmt::format("min{}Grow", name)].number();
        const double most = jobType[fmt::format("max{}Grow", name)].number();
        if (attribute) *attribute += least + (most - least) * dice.fraction();
    };
    grow(hero.strProp, "Str");
    grow(hero.agiProp, "Agi");
    grow(hero.intProp, "Int");
}

}  // namespace

HeroRecord newHero(int heroId, int64_t now) {
    const Value row = templateOf(heroId);
    require(row.present(), "Err_NoSuchHero");
    HeroRecord hero{.heroId = heroId,
                    .star = row["star"].integer(1),
                    .energy = kFullEnergy,
                    .loyalvalues = systemPar("GracesFromHire"),
                    .jobId = row["jobId"].integer(),
                    .taskStartTime = now};
    for (const int skillId : row["skills"].integers()) {
        if (skillId > 0) hero.skills.push_back({.skillId = skillId});
    }
    for (const int skillId : row["passiveSkills"].integers()) {
        if (skillId > 0) hero.passiveSkills.push_back({.passiveSkillId = skillId});
    }
    return hero;
}

bool isHired(const HeroRecord& hero) {
    return hero.taskState != _HERO_TASK_WAITING_TO_HIRE && hero.taskState != _HERO_TASK_OUT;
}

int levelOf(const HeroRecord& hero) {
    return GetExpLevel(LEVELTYPE_HERO, hero.exp);
}

std::string qualityOf(const HeroRecord& hero) {
    return templateOf(hero.heroId)["quality"].text("N");
}

int jobTypeOf(const HeroRecord& hero) {
    const int jobId = templateOf(hero.heroId)["jobId"].integer(hero.jobId);
    return GetDB("Jobs", "id", jobId)["jobType"].integer();
}

ItemCounts partingGiftOf(int heroId) {
    return templateOf(heroId)["dismissDisplay"].map(
        [](const Value& gift) { return ItemCount{gift["rid"].integer(), gift["Num"].integer()}; });
}

int addHeroExp(HeroRecord& hero, double exp, Random& dice) {
    const int before = levelOf(hero);
    hero.exp += std::max(0.0, exp);
    const int gained = levelOf(hero) - before;
    for (int level = 0; level < gained && hero.heroId == 0; ++level) growOneLevel(hero, dice);
    return gained;
}

void addEnergy(HeroRecord& hero, double energy) {
    hero.energy = std::clamp(hero.energy + energy, 0.0, kFullEnergy);
}

void spendEnergy(HeroRecord& hero, double energy) {
    require(hero.energy >= energy, "Err_NotEnoughEnergy");
    addEnergy(hero, -energy);
}

}  // namespace tess::server
