#pragma once

#include "base/owner.h"
#include "rules/rows/skill_rows.h"

namespace tess {

class _character;

// What active and passive skills have in common. Their tips are in panels/skill_tips.h.
class skillBase : public Owner {
public:
    // The numbers of a figure that a skill's formula may name.
    struct Inputs {
        double str = 0, agi = 0, int_ = 0, level = 1, loseHp = 0, shield = 0;
        static Inputs of(const _character& figure);
    };

    int getId() const { return id_; }
    int getLevel() const { return level_; }
    void setLevel(int level) { level_ = level; }
    // The star at which a hero may use it.
    int getStar() const { return baseRow().star; }
    virtual bool isPassive() const = 0;

    // --- For screens. The two texts hold formula groups: see translateFormula. ---
    virtual const std::string& getName() const = 0;
    const std::string& getDes() const { return baseRow().skillDescription; }
    const std::string& getFormulaInfo() const { return baseRow().formulaInfo; }
    std::string getIcon() const;
    virtual std::string getTypeStr() const = 0;
    virtual std::string getTypeIcon() const = 0;
    // Its tab in the hero house.
    std::string getSkillTypeImage(bool selected = false) const;

    virtual const SkillBaseRow& baseRow() const = 0;
    // Its level and its row's constants, with a figure's numbers if there are any.
    FormulaValues formulaValues(const std::optional<Inputs>& figure) const;

protected:
    skillBase(int id, int level) : id_(id), level_(level) {}

private:
    int id_, level_;
};

// Names maxStr, maxAgi and maxInt, which only the figure that casts battle items has.
void addPartyBests(FormulaValues& values, const _character& figure);

// The text with each group, such as "(sk=(#a_str#*#rateA#))", worked out for this figure and skill; unchanged when any
// of them fails. `sk` and `pa` see the skill's constants, and `st` those of the buff that it gives.
std::string translateFormula(const _character& figure, std::string_view text, const skillBase& shown);

}  // namespace tess
