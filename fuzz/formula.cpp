/*
 * Runs formulas and formatting on any bytes, which serve first as the format and then as an
 * argument to a fixed one.
 */
#include "data/formula.h"

#include "data/numbers.h"
#include "data/texts.h"
#include "fuzzer.h"

void tess::fuzz(std::string_view bytes) {
    static const FormulaValues values{{"LV", 3}, {"a_str", -1e300}};
    const Value results[] = {EvalFormulaText(bytes, values), GetSkillsStr(bytes, values),
                             toInt(GetStateStr(bytes, values)), bytes};
    formatText(bytes, results);
    formatText("%d %05.2f %s", results);
}
