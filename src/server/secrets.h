#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tess::server {

// 32 hexadecimal digits that nobody can guess.
std::string randomSecret();

// The scrypt hash of a credential, with 2 to the power `cost` blocks.
std::string slowHash(std::string_view credential, std::string_view salt, int cost);

// Takes the same time wherever the two differ.
bool sameSecret(std::string_view a, std::string_view b);

// The secret in a file. A missing file is first made, at random and for its owner only.
std::string secretKeptIn(const std::filesystem::path& file);

}  // namespace tess::server
