#include "data/formula.h"

#include "data/numbers.h"
#include "data/strings.h"
#include "data/tables.h"

namespace tess {
namespace {

// How a kind of formula spells its named values and its brackets.
enum class Dialect { BareNames, Skill, Buff };

// A formula is kept as the steps of a stack machine.
struct Step {
    enum class Kind { Number, Name, Negate, Operator } kind;
    double number = 0;
    std::string name;
    char sign = 0;
};
using Program = std::vector<Step>;

class Parser {
public:
    Parser(std::string_view text, Dialect dialect) : rest_(text), dialect_(dialect) {}

    std::optional<Program> parse() {
        if (!sum(0) || !trimmed(rest_).empty()) return std::nullopt;
        return std::move(program_);
    }

private:
    static constexpr int kDeepestNesting = 200;

    bool take(std::string_view token) {
        while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    char takeOneOf(std::string_view signs) {
        const auto found = std::ranges::find_if(signs, [&](const char& sign) { return take({&sign, 1}); });
        return found == signs.end() ? 0 : *found;
    }

    bool takeBracket(std::string_view plain, std::string_view fullWidth) {
        return take(plain) || (dialect_ == Dialect::Skill && take(fullWidth));
    }

    bool emit(Step step) {
        program_.push_back(std::move(step));
        return true;
    }

    // Operands joined, left to right, by operators of one strength.
    bool chain(std::string_view signs, bool (Parser::*part)(int), int depth) {
        if (!(this->*part)(depth)) return false;
        while (const char sign = takeOneOf(signs)) {
            if (!(this->*part)(depth)) return false;
            emit({.kind = Step::Kind::Operator, .sign = sign});
        }
        return true;
    }

    bool sum(int depth) { return chain("+-", &Parser::product, depth); }
    bool product(int depth) { return chain("*/%", &Parser::signedPower, depth); }

    bool signedPower(int depth) {
        if (depth > kDeepestNesting) return false;
        if (take("-")) return signedPower(depth + 1) && emit({.kind = Step::Kind::Negate});
        if (!operand(depth)) return false;
        return !take("^") || (signedPower(depth + 1) && emit({.kind = Step::Kind::Operator, .sign = '^'}));
    }

    bool operand(int depth) {
        if (takeBracket("(", "（")) return sum(depth + 1) && takeBracket(")", "）");
        if (const auto numeral = leadingDecimal(rest_)) {
            rest_.remove_prefix(numeral->length);
            return emit({.kind = Step::Kind::Number, .number = numeral->value});
        }
        if (dialect_ == Dialect::BareNames) return named(leadingName(rest_));
        return take("#") && named(rest_.substr(0, rest_.find('#'))) && take("#");
    }

    bool named(std::string_view name) {
        rest_.remove_prefix(name.size());
        return !name.empty() && emit({.kind = Step::Kind::Name, .name = std::string(name)});
    }

    std::string_view rest_;
    Dialect dialect_;
    Program program_;
};

const std::optional<Program>& programOf(std::string_view text, Dialect dialect) {
    // Far more than the tables hold; only texts made up on the spot could fill it.
    constexpr size_t kMostKept = 4096;
    thread_local std::map<Dialect, std::map<std::string, std::optional<Program>, std::less<>>> byDialect;
    auto& programs = byDialect[dialect];
    if (const auto found = programs.find(text); found != programs.end()) return found->second;
    if (programs.size() == kMostKept) programs.clear();
    return programs.emplace(text, Parser(text, dialect).parse()).first->second;
}

double apply(char sign, double a, double b) {
    switch (sign) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        case '/': return a / b;
        case '%': return flooredModulo(a, b);
        default: return std::pow(a, b);
    }
}

std::optional<double> valueOf(const std::string& name, const FormulaValues& values, Dialect dialect) {
    if (dialect == Dialect::Buff && name.find("state_") != name.npos) {
        if (const auto par = GetDB("SystemPar", "id", name)["par"].optionalNumber()) return par;
    }
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

std::optional<double> evaluate(std::string_view text, Dialect dialect, const FormulaValues& values) {
    const std::optional<Program>& program = programOf(text, dialect);
    if (!program) return std::nullopt;
    std::vector<double> stack;
    for (const Step& step : *program) {
        switch (step.kind) {
            case Step::Kind::Number: stack.push_back(step.number); break;
            case Step::Kind::Negate: stack.back() = -stack.back(); break;
            case Step::Kind::Name: {
                const auto value = valueOf(step.name, values, dialect);
                if (!value) return std::nullopt;
                stack.push_back(*value);
                break;
            }
            case Step::Kind::Operator: {
                const double right = stack.back();
                stack.pop_back();
                stack.back() = apply(step.sign, stack.back(), right);
            }
        }
    }
    return stack.back();
}

}  // namespace

std::optional<double> EvalFormulaText(std::string_view text, const FormulaValues& names) {
    return evaluate(text, Dialect::BareNames, names);
}

double GetSkillsStr(const Value& formula, const FormulaValues& values) {
    return evaluate(formula.bytes(), Dialect::Skill, values).value_or(0);
}

double GetPassiveskillsStr(const Value& formula, const FormulaValues& values) {
    return GetSkillsStr(formula, values);
}

double GetStateStr(const Value& formula, const FormulaValues& values) {
    return formula.isNumber() ? formula.number() : evaluate(formula.bytes(), Dialect::Buff, values).value_or(0);
}

}  // namespace tess
