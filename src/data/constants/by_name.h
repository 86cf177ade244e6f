#pragma once

#include "data/value.h"

namespace tess {

// The value of the game constant with this name, such as "_MIND_RUN"; absent when there is none.
Value constantNamed(std::string_view name);

// The name of a family's member, for logs: memberName("EventKey", EVENT_SELL). Empty when no member has the value.
std::string_view memberName(std::string_view family, int value);

}  // namespace tess
