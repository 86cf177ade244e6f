#pragma once

#include "rules/records/progress_records.h"
#include "rules/rows/story_book_rows.h"
#include "screens/storybook/book_page.h"

namespace tess {

// A hero's story so far, node by node, where it is started, given up and taken up again.
class _storyHeroInfo : public BookPage {
public:
    using Records = std::vector<HeroStoryProgress>;

    _storyHeroInfo(const HeroRow& hero, std::function<void()> onBack);

private:
    void setProgress(const Records& records);
    void storyListLayout(const Records& records);
    void addCell(const HeroStoryRow& node, const HeroStoryProgress* record);
    void addRewardMark(const HeroStoryRow& node, bool reached);
    void setRunning(bool running);

    // True, and the player is told, when another hero's story is under way.
    bool isHeldUp() const;
    void showReminder();
    void goOn();
    void sendStart(std::optional<std::string> notice = {});
    void askToGiveUp();
    void sendStop();

    const int heroId_;
    const std::vector<HeroStoryRow> heroStoryList_;
    bool running_ = false;
};

// Writes a node's words in its cell, which grows to hold more than its usual few lines.
void showNodeText(Node& cell, const std::string& words);

// `onBack` is called when its close button has closed it.
Ref<Node> createStoryHeroInfo(const HeroRow& hero, std::function<void()> onBack = {});

}  // namespace tess
