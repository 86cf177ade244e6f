#pragma once

#include "base/geometry.h"
#include "rules/rows/figure_rows.h"

namespace tess {

// A named hero's sheet: its Heros row with the rows that it points to.
class Hero : public HeroRow {
public:
    Ref<const JobRow> job;
    Ref<const AiRow> ai;

    const std::string& getHeroquality() const { return quality; }
    const std::string& getCType() const { return cType; }
    // Before scaling by level and star.
    double getHirePrice() const { return hirePrice; }

    int getJobId() const { return jobId; }
    std::string getJobName() const { return job ? job->jobName : ""; }
    JobType getJobType() const { return job ? job->jobType : _JOBTYPE_WARRIOR; }
    // In percent of the design width.
    double getJobMoveX() const { return job ? job->moveX : 50; }

    double getSpeed() const;
    double getExploreAbility() const { return exploreAbility; }
    double getStrGrow() const { return strGrow; }
    double getAgiGrow() const { return agiGrow; }
    double getIntGrow() const { return intGrow; }

    const std::vector<Hobby>& getExclusiveHobbies() const { return likes.exclusiveHobbies; }
    int getFeelingType() const { return likes.feelingType; }
    const std::string& getFeelingtalk1() const { return likes.feelingtalk1; }
    const std::string& getFeelingtalk2() const { return likes.feelingtalk2; }

    Facing getImageFaceTo() const { return imgFaceTo; }
    // Where the head is in the portrait, in fractions of its size.
    Vec2 getHeadPos() const;
};

// The sheet of a monster, soldier or townsperson: its Soldiers row with the rows that it points to.
class Soldier : public SoldierRow {
public:
    Ref<const JobTypeRow> jobTypeRow;
    Ref<const AiRow> ai;

    const std::string& getName() const { return name; }
    std::string getDes() const;
    JobType getJobType() const { return jobTypeRow ? jobTypeRow->jobType : _JOBTYPE_WARRIOR; }

    int getArmatureId() const { return armatureId; }
    // The hero whose skeleton and portrait it borrows, or 0.
    int getUseHeroId() const { return useHeroId; }
    // How far the rig is lowered and shifted in a head picture, in fractions of its height and width.
    double getHeadPos() const { return headPosY; }
    double getHeadPosX() const { return headPosX; }

    const std::string& getDialog() const { return dialog; }
    const std::string& getAnswer1Word() const { return answer1Word; }
    const std::string& getAnswer2Word() const { return answer2Word; }
    const std::string& getAnswer3Word() const { return answer3Word; }
    std::optional<int> getAnswer1Result() const { return answer1Result; }
    std::optional<int> getAnswer2Result() const { return answer2Result; }
    std::optional<int> getAnswer3Result() const { return answer3Result; }
};

// Never null: an id without a row gives a sheet of defaults.
Ref<const Hero> getHero(int heroId);
Ref<const Soldier> createSoldier(int soldierId);

}  // namespace tess
