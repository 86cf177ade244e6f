#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tess {

// The words that players may not send. Empty until the start scene has read "Shield.csv"; each thread has its own.
inline thread_local std::vector<std::string> Shield;

// Whether a text holds one of them, letter for letter.
bool CheckShieldText(std::string_view text);

}  // namespace tess
