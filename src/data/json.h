#pragma once

#include "data/value.h"

namespace tess {

// The value of a JSON text, or nothing when it is malformed or nested deeper than 200. Arrays become lists and null
// is absent, so a null in an array leaves a gap. An object's keys stay texts: {"1":5} is read with ["1"].
std::optional<Value> parseJson(std::string_view text);

// Compact JSON. A list, the empty record included, is written as an array and any other record as an object, in key
// order. Absent, infinity and not-a-number are null; broken UTF-8 is replaced.
std::string toJson(const Value& value);

}  // namespace tess
