/*
 * Ties each Attribute to its table spelling and its AttributeSet member in one constant array, so
 * that lookup by name, by enumerator and by index operator share the same pairing. The
 * enumerator's number is the index into that array, so the entries must stand in the enum's order;
 * the static_assert checks their count, not their order.
 */
#include "rules/attributes.h"

namespace tess {
namespace {

using Set = AttributeSet;
struct Slot {
    std::string_view name;
    double Set::*member;
};
// clang-format off
constexpr Slot kSlots[] = {
    {"str", &Set::str}, {"agi", &Set::agi}, {"int", &Set::int_}, {"mhp", &Set::mhp}, {"at", &Set::at},
    {"ma", &Set::ma}, {"df", &Set::df}, {"md", &Set::md}, {"vd", &Set::vd}, {"ht", &Set::ht}, {"jk", &Set::jk},
    {"ar", &Set::ar}, {"sp", &Set::sp}, {"lu", &Set::lu}, {"cr", &Set::cr}, {"fr", &Set::fr}, {"wr", &Set::wr},
    {"er", &Set::er}, {"lr", &Set::lr}, {"dr", &Set::dr}, {"ex", &Set::ex}, {"healPoint", &Set::healPoint},
    {"attackSpeedScaleRate", &Set::attackSpeedScaleRate}};
// clang-format on
static_assert(std::size(kSlots) == kAttributeCount);

const Slot& slotOf(Attribute attribute) {
    return kSlots[static_cast<int>(attribute)];
}

}  // namespace

std::string_view attributeName(Attribute attribute) {
    return slotOf(attribute).name;
}

// Compares exact spelling, case included. The index of the match is the enumerator's number, so
// "agi" at index 1 gives Attribute::agi.
std::optional<Attribute> attributeNamed(std::string_view name) {
    for (int i = 0; i < kAttributeCount; ++i) {
        if (kSlots[i].name == name) return static_cast<Attribute>(i);
    }
    return std::nullopt;
}

double& AttributeSet::operator[](Attribute attribute) {
    return this->*slotOf(attribute).member;
}

double AttributeSet::operator[](Attribute attribute) const {
    return this->*slotOf(attribute).member;
}

}  // namespace tess
