#pragma once

#include <map>
#include <string_view>

#include "engine/text/text_block.h"

namespace tess {

// Painted letters: a ".fnt" file in the BMFont text format, with one page.
class BitmapFont {
public:
    // A missing or malformed file is a fault that names it, and gives a font without letters.
    static Ref<const BitmapFont> load(std::string_view file);

    // A character that was not painted is set in TrueType, in the colours that the file's "plain" line gives.
    TextRun run(char32_t code) const;

private:
    bool parse(std::string_view file, const std::string& text);

    std::map<char32_t, TextRun> letters_;
    TextStyle plain_{.outline = 2, .bold = true};
};

}  // namespace tess
