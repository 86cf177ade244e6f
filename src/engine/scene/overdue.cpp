/*
 * Swaps in a firing's lateness and restores the previous one after it, so nesting works.
 */
#include "engine/scene/overdue.h"

#include <utility>

namespace tess {
namespace {

double current = 0;

}  // namespace

double overdue() {
    return current;
}

Firing::Firing(double overdue) : outer_(std::exchange(current, overdue)) {}

Firing::~Firing() {
    current = outer_;
}

}  // namespace tess
