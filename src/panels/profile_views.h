#pragma once

#include <string>

// What the player's own info panel and another player's card show alike.
namespace tess {

class Node;

// In place of a story that has not been begun.
constexpr auto kNoStory = "----";

// Heroes of quality N count only in the total.
struct HeroCounts {
    int heroNum = 0, SSR = 0, SR = 0, R = 0;
};
// Fills `Text_Hero_Num`, `Text_SSR_Num`, `Text_SR_Num` and `Text_R_Num`.
void showHeroCounts(Node& panel, const HeroCounts& counts);

// Fills a text and puts it after its caption.
void showAfterCaption(Node& panel, const std::string& name, const std::string& caption, const std::string& text);

}  // namespace tess
