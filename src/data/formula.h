#pragma once

#include <map>

#include "data/value.h"

// Formulas from the tables: numbers, brackets, + - * / % ^ and named values, as in "#a_str#*2+#valueA#". They are
// evaluated, never run, and each is parsed only once. Dividing by zero gives infinity or not-a-number, so make a
// whole number of a result with toInt and its kin (data/numbers.h).
namespace tess {

using FormulaValues = std::map<std::string, double, std::less<>>;

// A formula with bare names, "LV*2+S1". Nothing when it is malformed or uses a name that it is not given.
std::optional<double> EvalFormulaText(std::string_view text, const FormulaValues& names = {});

// A skill's formula, with #placeholders# and perhaps full-width brackets. 0 on any failure, or when it is no text.
double GetSkillsStr(const Value& formula, const FormulaValues& values);
double GetPassiveskillsStr(const Value& formula, const FormulaValues& values);

// A buff's formula, or just a number. It also sees the tuning parameters with "state_" in their id, and knows no
// full-width brackets. 0 on any failure.
double GetStateStr(const Value& formula, const FormulaValues& values);

}  // namespace tess
