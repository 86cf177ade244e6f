/*
 * Draws what story acts lay over the screen, and the icons they put into a layer. The screen
 * effects hang in Panel_Story, except the white screen, which goes into Panel_Pop. What one act
 * raises, a later act finds again by its node name, to move it or take it away. fadeAway is the
 * shared way out; it blanks that name first and reports the act as done when the fade is over. The
 * clear functions remove leftovers at once, without a fade.
 */
#include "screens/story/story_overlays.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/numbers.h"
#include "data/strings.h"
#include "engine/draw/sprite.h"
#include "engine/ui/text.h"
#include "model/player/equipment.h"
#include "model/player/resource.h"
#include "model/story/story_act.h"
#include "screens/story/letter_reveal.h"
#include "widgets/letterbox.h"
#include "widgets/rich_text.h"

namespace tess {
namespace {

constexpr double kFadeSeconds = 0.5, kIconFadeSeconds = 1;
// Where an icon lies, or goes to, when its act names no place.
constexpr double kIconPlace = 500;
// A letter of a title card's name, and of all else on the dark screen.
constexpr double kSlowLetter = 0.08, kQuickLetter = 0.03;

bool starts(const _storyAct& act) {
    return act.part(1) == "start";
}

Node& popPanel() {
    return Panel_System->at("Panel_Pop");
}

// Unnamed at once, so that another may take its name while it fades.
void fadeAway(Node* node, double seconds, std::function<void()> onDone) {
    // With nothing to fade, the act must still be reported as done, or the story would wait for
    // it.
    if (!node) return onDone();
    node->setName("");
    // The callback runs while the node is still in its parent; the removal comes last.
    node->run({act::fadeOut(seconds), act::call(std::move(onDone)), act::removeSelf()});
}

Sprite& addIcon(Node& parent, const std::string& picture, std::string name, const std::string& scale) {
    auto& icon = parent.add<Sprite>(picture);
    icon.setName(std::move(name));
    // A scale that is missing or no number counts as 1.
    icon.setScale(parseNumber(scale).value_or(1));
    return icon;
}

// One screen serves a run of dark acts: "start" fades it in, later acts swap its words, and "end"
// fades it out. As fadeAway takes its name, the next dark act after that builds a new one.
class DarkScreen : public Node {
public:
    DarkScreen() {
        setName("dark");
        fillScreen();
        setCascadeOpacity(true);
        setOpacity(0);
        addChild(GetNodeTree(RES.StoryDarkLayer)).setCascadeOpacity(true);
    }

    void play(const _storyAct& act, const std::function<void()>& onDone) {
        // The previous act's timer is dropped, so it cannot call back once another act has taken
        // the screen.
        stopActions(kWaitTag);
        finished_ = true;
        if (act.getContent() == "end") {
            // A fade-in still under way would work against the fade-out.
            stopAllActions();
            return fadeAway(this, kFadeSeconds, onDone);
        }
        // Hidden first, so that a title card's labels do not stay beside plain words, or the other
        // way round.
        for (const auto* name : {"Text_Character", "Text_Character_Title", "Text_Detail", "Image_Logo"}) {
            at(name).setVisible(false);
        }
        if (act.getContent() == "start") return run({act::fadeIn(kFadeSeconds), act::call(onDone)});

        finished_ = false;
        act.part(1) == "title" ? showCard(act.part(2), act.part(3)) : showWords(act.getContent());
        at<Widget>("Panel_Mask").onTap([this, onDone] {
            // The first tap shows the rest of the letters and sets finished_; the second ends the
            // act.
            std::exchange(finished_, true) ? onDone() : showLetters(letters_);
        });
        after(act.getDuration(), onDone, kWaitTag);
    }

private:
    static constexpr int kWaitTag = 1;

    std::vector<Ref<Node>> lettersOf(std::string_view label, const std::string& words) {
        auto& text = at<Text>(label);
        text.setText(words);
        text.setVisible(true);
        return text.letters();
    }

    void showCard(const std::string& name, const std::string& title) {
        at("Image_Logo").setVisible(true);
        letters_ = lettersOf("Text_Character", name);
        const auto below = lettersOf("Text_Character_Title", title);
        // The inner call returns the moment at which the name's last letter begins, and the title
        // goes on from there. A name of five letters reaches 0.4, so the title's first letter
        // begins at 0.43.
        fadeInLetters(below, kQuickLetter, fadeInLetters(letters_, kSlowLetter));
        // Both rows are kept together, so that one tap shows the whole card.
        letters_.insert(letters_.end(), below.begin(), below.end());
    }

    void showWords(const std::string& markup) {
        auto& detail = at<Text>("Text_Detail");
        detail.removeAllChildren();
        detail.setVisible(true);
        letters_ = TypewriterRichText(
            detail, markup, {.fontSize = detail.fontSize(), .outlineSize = 2, .fontPath = LABEL_TTFCONFIG_CHAT.file});
        fadeInLetters(letters_, kQuickLetter);
    }

    std::vector<Ref<Node>> letters_;
    // A tap goes on, instead of showing the letters.
    bool finished_ = true;
};

// Told by its class, since it loses its name as it fades.
struct WhiteScreen : ColourLayer {
    WhiteScreen() : ColourLayer(kWhite.withAlpha(0)) { setName("white"); }
};

bool isIconName(std::string_view name) {
    // Using the kind's own size keeps substr in range for names under three characters. "res12"
    // passes, while "res", "res1a" and the blank name of a fading icon do not.
    const std::string_view kind = name.substr(0, 3), id = name.substr(kind.size());
    return (kind == kItemIcon || kind == kEquipmentIcon || kind == kAnimationIcon) && !id.empty() &&
           std::ranges::all_of(id, isDigit);
}

}  // namespace

Node& storyPanel() {
    return Panel_System->at("Panel_Story");
}

void showDarkLayer(const _storyAct& act, std::function<void()> onDone) {
    auto* dark = dynamic_cast<DarkScreen*>(storyPanel().child("dark"));
    (dark ? *dark : storyPanel().add<DarkScreen>()).play(act, onDone);
}

void showWhiteScreen(const _storyAct& act, std::function<void()> onDone) {
    // Without a duration the fade takes kFadeSeconds.
    const double seconds = act.getDuration() > 0 ? act.getDuration() : kFadeSeconds;
    if (!starts(act)) return fadeAway(popPanel().child("white"), seconds, std::move(onDone));
    popPanel().add<WhiteScreen>().run({act::fadeIn(seconds), act::call(std::move(onDone))});
}

void showRecallMask(const _storyAct& act) {
    if (!starts(act)) return storyPanel().removeChild("recall");
    // Under the words, wherever those came first.
    if (Node* mask = CreateLayerInPlot(storyPanel(), RES.StoryMemoriesLayer, "recall")) mask->setZOrder(-1);
}

void showMindGain(const _storyAct& act, std::function<void()> onDone) {
    // The id is part of the name, so items with different ids can be up together, and the act that
    // ends one finds it by the same id.
    const std::string name = "center" + act.part(2);
    if (!starts(act)) return fadeAway(storyPanel().child(name), kFadeSeconds, std::move(onDone));
    addIcon(storyPanel(), createResource(Value(act.part(2)).integer())->getIcon(), name, act.part(3))
        .setNormalisedPosition({0.5, 0.5});
    // Showing the item counts as done at once, while taking it away lasts until the fade is over.
    onDone();
}

void showBloodLayer(const _storyAct& act, std::function<void()> onDone) {
    Node* blood = CreateLayerInPlot(storyPanel(), RES.StoryRedLayer);
    if (!blood) return onDone();
    blood->run({act::delay(act.getDuration()), act::call(std::move(onDone)), act::removeSelf()});
}

void clearStoryOverlays() {
    if (!Panel_System) return;
    storyPanel().removeAllChildren();
    // Copied, since a removal changes the list being walked. Other children of Panel_Pop are left
    // alone.
    for (const auto& node : std::vector(popPanel().children())) {
        if (dynamic_cast<WhiteScreen*>(node.get())) node->removeFromParent();
    }
}

// --- Icons ---

std::string iconName(std::string_view kind, const _storyAct& act) {
    // Kind "res" and a part of "12" give "res12", the form that isIconName accepts.
    return std::string(kind) + act.part(1);
}

void addResInLayer(const _storyAct& act, Node& layer, std::function<void()> onDone, std::string_view kind) {
    const int id = Value(act.part(1)).integer();
    // Any kind other than kItemIcon is read as equipment.
    const std::string picture = kind == kItemIcon ? createResource(id)->getIcon() : createEquipment(id)->getIcon();
    Sprite& icon = addIcon(layer, picture, iconName(kind, act), act.part(2));
    icon.setPosition(act.getFromPoint(kIconPlace));
    icon.setOpacity(0);
    icon.run({act::fadeIn(kIconFadeSeconds), act::call(std::move(onDone))});
}

void rmResInLayer(const _storyAct& act, Node& layer, std::function<void()> onDone, std::string_view kind) {
    // Called before the fade, so the story goes on while the icon disappears.
    onDone();
    Node* icon = layer.child(iconName(kind, act));
    // Lets whatever hangs below the icon fade with it.
    if (icon) icon->setCascadeOpacity(true);
    fadeAway(icon, kIconFadeSeconds, [] {});
}

void mvResInLayer(const _storyAct& act, Node& layer, std::function<void()> onDone, std::string_view kind) {
    Node* icon = layer.child(iconName(kind, act));
    // An icon that is not there cannot report its arrival, so the act ends at once.
    if (!icon) return onDone();
    icon->run({act::moveTo(act.getDuration(), act.getToPoint(kIconPlace)), act::call(std::move(onDone))});
}

void clearStoryIcons(Node& layer) {
    for (const auto& node : std::vector(layer.children())) {
        if (isIconName(node->name())) node->removeFromParent();
    }
}

}  // namespace tess
