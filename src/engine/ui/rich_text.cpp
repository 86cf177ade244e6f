/*
 * Collects texts and pictures as runs of one paragraph, handing the whole list to setRuns after
 * each addition.
 */
#include "engine/ui/rich_text.h"

#include "engine/text/characters.h"

namespace tess {

void RichText::addText(std::string_view text, const TextStyle& style) {
    if (!text.empty()) append({.text = toCodePoints(text), .style = style});
}

void RichText::addPicture(std::string_view name, double height) {
    const Picture picture = pictures().get(name);
    // An empty area would make the scale below divide by zero. An area 20 high with a wanted
    // height of 30 scales by 1.5.
    if (!picture || picture.area.empty()) return;
    const Size size = picture.size() * (height > 0 ? height / picture.area.height : 1);
    append({.picture = picture, .cell = size, .place = {0, 0, size.width, size.height}});
}

void RichText::append(TextRun run) {
    std::vector<TextRun> longer = runs();
    longer.push_back(std::move(run));
    setRuns(std::move(longer));
}

std::string RichText::shownText() const {
    std::string text;
    for (const TextRun& run : runs()) text += fromCodePoints(run.text);
    return text;
}

}  // namespace tess
