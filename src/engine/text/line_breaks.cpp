#include "engine/text/line_breaks.h"

#include <string_view>

namespace tess {
namespace {

// A text that was measured to fit must fit, whatever the order in which its advances were added up.
constexpr double kSlack = 0.01;

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r';
}

bool standsAlone(char32_t code) {
    return code >= 0x2E80;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kCloses = U",.!?:;)]}%，。、！？：；）》」』】…”’", kOpens = U"([{（《「『【“‘";
    if (isBlank(after)) return false;
    if (isBlank(before)) return true;
    if (kCloses.find(after) != kCloses.npos || kOpens.find(before) != kOpens.npos) return false;
    return standsAlone(before) || standsAlone(after) || (before == U'-' && after > U'9');
}

// Of the word that begins there, without the blanks after it.
double wordWidth(std::span<const Measured> text, size_t begin) {
    double width = 0;
    for (size_t i = begin; i < text.size() && !isBlank(text[i].code) && text[i].code != U'\n'; ++i) {
        if (i > begin && mayBreakBetween(text[i - 1].code, text[i].code)) break;
        width += text[i].advance;
    }
    return width;
}

double widthOf(std::span<const Measured> text) {
    double width = 0;
    for (const Measured& one : text) width += one.advance;
    return width;
}

TextLine wrapped(std::span<const Measured> text, size_t begin, size_t end, bool splitsWord) {
    size_t inked = end;
    while (inked > begin && isBlank(text[inked - 1].code)) --inked;
    return {begin, end, widthOf(text.subspan(begin, inked - begin)), splitsWord};
}

TextLine lineFrom(std::span<const Measured> text, size_t begin, double width) {
    double pen = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < text.size(); ++i) {
        if (text[i].code == U'\n') return {begin, i + 1, pen};
        if (i > begin && mayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
        pen += text[i].advance;
        if (width > 0 && pen > width + kSlack && i > begin && !isBlank(text[i].code)) {
            // A word that no line could hold starts where it is, and breaks at the edge.
            const bool wordMoves = lastBreak > begin && wordWidth(text, lastBreak) <= width + kSlack;
            return wrapped(text, begin, wordMoves ? lastBreak : i, !wordMoves);
        }
    }
    return {begin, text.size(), pen};
}

}  // namespace

std::vector<TextLine> breakLines(std::span<const Measured> text, double width) {
    std::vector<TextLine> lines;
    for (size_t begin = 0; begin < text.size(); begin = lines.back().end) lines.push_back(lineFrom(text, begin, width));
    if (!text.empty() && text.back().code == U'\n') lines.push_back({text.size(), text.size()});
    return lines;
}

}  // namespace tess
