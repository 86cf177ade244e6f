/*
 * Opens a talk panel over a figure and fills it with the figure's head, name, words and three
 * buttons. showTalk sets the figure's speech flags, hides its name label and takes the panel from
 * the figure's rig, where it is created on first use and then kept. What an earlier talk left
 * there is therefore still present when the next one fills it.
 */
#include "panels/talk_panel.h"

#include "core/node_tree.h"
#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "panels/figure_heads.h"

namespace tess {
namespace {

Node& panelOf(FigureRig& rig) {
    if (!rig.HeroTalk) rig.addChild(rig.HeroTalk = GetNodeTree("HeroInfo/HeroTalk.csb"), FigureRig::kTalkPanelZ);
    return *rig.HeroTalk;
}

void offer(Widget& button, const TalkChoice& choice, bool alwaysTakesTaps) {
    button.setVisible(choice.action != nullptr);
    button.onTap(choice.action);
    button.setBright(choice.enabled);
    // For a choice that is not enabled, the first two buttons are dim and dead, while the third is
    // dim but still runs its action.
    button.setTouchEnabled(choice.enabled || alwaysTakesTaps);
    // Without a caption the button keeps the text it has.
    if (choice.caption) button.at<Text>("Text_Name").setText(*choice.caption);
}

// The head stands larger than in a head cell of its own, and a head that is not painted moves out with it.
void showHead(const _character& figure, Node& node) {
    constexpr double kHeadScale = 0.79, kShiftShrink = 0.63;
    setHeroHeadNode(figure, node);
    Node* head = node.find("Panel_HeadIcon/head");
    if (!head) return;
    // Dividing by 0.63 moves the head outwards from its parent's origin: an offset of 63 becomes
    // 100.
    if (!figure.isStoryHero()) head->setPosition(head->position() / kShiftShrink);
    head->setScale(kHeadScale);
}

}  // namespace

void showTalk(_character& figure, double x, const std::array<TalkChoice, 3>& choices,
              const std::optional<std::string>& word) {
    // A figure without a rig has nothing to carry the panel, so its speech flags stay as they are.
    if (!figure.root) return;
    figure.speech.saying = figure.speech.showingSayFrame = figure.speech.showingTalk = true;
    figure.speech.showingSayLetters = false;
    if (figure.root->nameLabel) figure.root->nameLabel->setVisible(false);

    Node& panel = panelOf(*figure.root);
    panel.setVisible(true);
    figure.resetTalk(x);
    for (size_t i = 0; i < choices.size(); ++i) {
        offer(panel.at<Widget>(fmt::format("Button_{}", i + 1)), choices[i], i + 1 == choices.size());
    }
    showHead(figure, panel.at("HeadNode"));
    auto& name = panel.at<Text>("Text_Name");
    name.setText(figure.getName());
    name.setColour(NAMECOLORS(figure.getQuality()));
    // An empty string still counts as words given; small talk is fetched only when the optional
    // holds nothing.
    panel.at<Text>("Text_HeroWord").setText(word ? *word : figure.getWord("chat").text);
}

}  // namespace tess
