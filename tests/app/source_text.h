#pragma once

#include <algorithm>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/files.h"
#include "data/strings.h"

// Just enough of a reader of C++ to tell which names and literal texts the game's sources hold.
namespace tess::source {

struct Token {
    std::string text;  // a name, one other character, or what stands between a literal's quotes
    bool literal = false;

    bool is(std::string_view code) const { return !literal && text == code; }
};
using Tokens = std::span<const Token>;

struct File {
    std::string path;
    std::vector<Token> tokens;
};

// Where the literal that opens `code` closes.
inline size_t closingQuote(std::string_view code) {
    size_t at = 1;
    while (at < code.size() && code[at] != code[0]) at += code[at] == '\\' ? 2 : 1;
    return at;
}

// Leaves out comments, numbers, character literals and raw literals.
inline std::vector<Token> tokenise(std::string_view code) {
    std::vector<Token> tokens;
    const auto through = [&](std::string_view end) { return std::min(code.find(end), code.size()) + end.size(); };
    while (!code.empty()) {
        size_t length = 1;
        if (code.starts_with("//")) {
            length = through("\n");
        } else if (code.starts_with("/*")) {
            length = through("*/");
        } else if (code.starts_with("R\"")) {
            length = through(")" + std::string(code.substr(2, code.find('(') - 2)) + "\"");
        } else if (code[0] == '"' || code[0] == '\'') {
            length = closingQuote(code) + 1;
            if (code[0] == '"') tokens.push_back({std::string(code.substr(1, length - 2)), true});
        } else if (isDigit(code[0])) {
            length = code.find_first_not_of("0123456789abcdefABCDEFx.'");
        } else if (!isSpace(code[0])) {
            length = std::max<size_t>(1, leadingName(code).size());
            tokens.push_back({std::string(code.substr(0, length))});
        }
        code.remove_prefix(std::min(length, code.size()));
    }
    return tokens;
}

// Tests run in the project's root.
inline std::vector<File> readFolders(std::initializer_list<const char*> folders) {
    std::vector<File> found;
    for (const char* folder : folders)
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) found.push_back({entry.path(), tokenise(readFile(entry.path()).value())});
    return found;
}

// The literals that the argument at the front may be: "a" itself, or both sides of `x ? "a" : "b"`. None of a text
// that is put together at run time.
inline std::vector<std::string> literalsOfArgument(Tokens tokens) {
    std::vector<std::string> literals;
    int depth = 0;
    for (size_t at = 0; at < tokens.size() && depth >= 0; ++at) {
        const Token& token = tokens[at];
        if (token.is("(") || token.is("{") || token.is("[")) ++depth;
        if (token.is(")") || token.is("}") || token.is("]")) --depth;
        if (depth != 0) continue;
        if (token.is(",")) break;
        if (token.is("+")) return {};
        if (token.literal && (at == 0 || tokens[at - 1].is("?") || tokens[at - 1].is(":")))
            literals.push_back(token.text);
    }
    return literals;
}

}  // namespace tess::source
