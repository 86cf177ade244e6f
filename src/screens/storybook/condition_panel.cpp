// The task of meeting a condition: heroes, a hero's affection, level or stars, or a number of explorations.
#include "data/constants/layouts.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/player/user.h"
#include "net/request.h"
#include "rules/rows/figure_rows.h"
#include "screens/storybook/task_panel.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kLines = 5;

// Demands become coloured lines, and an unmet one hides the button that sends the finish request.
// Explorations are the exception, since their count has to come from the server first.
class _taskHeroStoryLayer : public TaskPanel {
public:
    // ok_ is bound before showView runs, because addLine may hide it.
    explicit _taskHeroStoryLayer(const HeroStoryRow& node)
        : TaskPanel(RES.LayerTaskHeroStory, "Panel_node", node),
          ok_(onClick(root, "Button_ok", [this] { sendFinish(); })) {
        showView();
    }

private:
    void showView() {
        switch (config.nodeType) {
            case NodeType::OwnHeroes:
                for (const int heroId : config.nodeNeedHeroId) addHeroLine(heroId);
                break;
            case NodeType::Affection: return addHeroLines("Txt_NeedAffection", &_character::getLoyalvaluesLv);
            case NodeType::HeroLevel: return addHeroLines("Txt_NeedHeroLevel", &_character::getLevel);
            case NodeType::HeroStar: return addHeroLines("Txt_NeedHeroStar", &_character::getStar);
            case NodeType::Explorations: return askForExplorations();
            default: break;
        }
    }

    // One that is not met takes the button away.
    void addLine(const std::string& words, bool met) {
        if (lines_ == kLines) return;
        Text& line = root.at<Text>(fmt::format("Text_{}", ++lines_));
        line.setVisible(true);
        line.setText(words);
        line.setTextColour(conditionColour(met));
        if (!met) ok_.setVisible(false);
    }

    void addHeroLine(int heroId) {
        const auto hero = findRowOrBlank<HeroRow>(heroId);
        addLine(L("Txt_NeedHero", hero->title, hero->name), User->checHeroIsHave(heroId) != nullptr);
    }

    // `measure` is the getter of _character that the switch picked. With hero 7 asked at 3 or more
    // and owned at 2, the first line is green, the second red, and the button goes.
    void addHeroLines(std::string_view key, int (_character::*measure)() const) {
        const auto [heroId, least] = config.heroDemand();
        const auto hero = User->checHeroIsHave(heroId);
        addHeroLine(heroId);
        // The null test comes first, so the getter is not called for a hero the player lacks.
        addLine(L(key, least), hero && std::invoke(measure, *hero) >= least);
    }

    void askForExplorations() {
        // Hidden until the count arrives; a reply that fails or brings no data leaves it so.
        ok_.setVisible(false);
        SendServerMsg(request("getDdvancedStoryItemProgress"), guard([this](const Reply& reply) {
                          if (!bringsData(reply)) return;
                          const int exploreTotal = reply.data()["exploreTotal"].integer();
                          // Shown before the lines are added, so that a count too low, say 12 of
                          // 20, can hide it again.
                          ok_.setVisible(true);
                          addLine(L("Txt_NeedExplorations", config.explorationsNeeded()), true);
                          addLine(L("Txt_ExplorationsSoFar", exploreTotal),
                                  exploreTotal >= config.explorationsNeeded());
                      }));
    }

    void sendFinish() {
        // The row and the player are copied and the panel is not captured, so the reply can still
        // finish the node after the panel closes, but not for another player.
        const auto onReply = [node = config, user = User](const Reply& reply) {
            if (bringsData(reply) && user == User) finish(node, reply.data());
        };
        SendServerMsg(request("finishStoryByOnce"), onReply, Blocking());
    }

    Widget& ok_;
    int lines_ = 0;
};

}  // namespace

void createTaskHeroStoryLayer(Node& parent, const HeroStoryRow& node) {
    parent.add<_taskHeroStoryLayer>(node);
}

}  // namespace tess
