/*
 * Shows the words of story acts in the chat panel or the narrator's box, offers choices, and
 * reports when a line has been read. showCharChat() sets up the panel and hands the words to a
 * Reveal, which its click handler holds. Timer and tap both finish a line through Line::onDone;
 * for a say act that is the closure from endOfLine(), which marks the act played and then moves
 * the stage on. The chat panel is made on first use and later only hidden, so its box keeps its
 * place between lines.
 */
#include "screens/story/story_speech.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/constants/screen.h"
#include "data/numbers.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/button.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/player/user.h"
#include "panels/figure_heads.h"
#include "screens/story/letter_reveal.h"
#include "screens/story/story_overlays.h"
#include "screens/story/story_stage.h"
#include "widgets/buttons.h"
#include "widgets/dialogs.h"
#include "widgets/letterbox.h"
#include "widgets/rich_text.h"

namespace tess {
namespace {

constexpr auto kChatName = "storyChatLayer";
constexpr double kSecondsPerLetter = 0.08, kUsualHoldSeconds = 3, kPortraitScale = 0.8;
constexpr Colour kListening{122, 122, 122};
constexpr int kAnswerButtons = 3;
constexpr double kAnswerMargins = 54;

// --- Who speaks ---

void showName(Node& chat, const _storyAct& act, const _character* speaker) {
    // A cname in the act's row replaces the speaker's own name, and the default colour then
    // replaces that of their quality. Without a speaker neither plate shows, whatever cname holds.
    const bool renamed = !act.row.cname.empty();
    for (const bool onLeft : {true, false}) {
        auto& name = chat.at<Text>(onLeft ? "Text_Name" : "Text_NameRight");
        name.setVisible(speaker && onLeft == act.facesRight());
        chat.at(onLeft ? "Image_NameBg" : "Image_NameBgRight").setVisible(name.visible());
        if (!name.visible()) continue;
        name.setText(renamed ? act.row.cname : speaker->getTitleAndName().second);
        name.setTextColour(renamed ? LabelDefaultColor : NAMECOLORS(speaker->getQuality()));
    }
}

// Soldiers have no hero id to tell them apart.
int portraitTag(const _character& speaker) {
    // The offset keeps the two kinds of id apart as long as hero ids stay below it: soldier 12
    // gets tag 100012, hero 12 keeps 12.
    constexpr int kSoldierTags = 100000;
    return speaker.isMonster() ? kSoldierTags + speaker.getSoldierId() : speaker.getHeroId();
}

// Each looks toward the middle, and whoever listens is in shadow.
void showPortrait(Node& mask, const _character& speaker, bool onLeft) {
    const auto side = onLeft ? "left" : "right";
    // The first removal frees this side; the second takes away the same figure if it last spoke
    // from the other side, so that nobody faces themselves. The rest are darkened before the new
    // portrait is added, which therefore keeps its full colour.
    mask.removeChild(side);
    mask.removeChildByTag(portraitTag(speaker));
    for (const auto& other : mask.children()) other->setColour(kListening);

    Ref<Node> portrait = getCharTexture(speaker);
    if (!portrait) portrait = make<Sprite>("HeroImg/0.png");
    // A picture that looks the wrong way is flipped by a negative x scale. Its anchor is in the
    // middle of its lower edge, so it turns about its own centre and does not shift sideways.
    const bool mirrored = speaker.getImageFaceTo() != (onLeft ? _FACETO_RIGHT : _FACETO_LEFT);
    portrait->setName(side);
    portrait->setAnchor({0.5, 0});
    portrait->setScale(mirrored ? -kPortraitScale : kPortraitScale, kPortraitScale);
    mask.addChild(portrait, 0, portraitTag(speaker)).setNormalisedPosition({onLeft ? 0.17 : 0.83, 0});
}

// --- Where the box stands ---

// The upper halves of the figures on the screen, from their waists to the tops of their names.
std::vector<Rect> facesOn(const Node& field) {
    const Rect screen{0, 0, VisibleSize.width, VisibleSize.height};
    std::vector<Rect> faces;
    for (const auto& child : field.children()) {
        const auto* rig = dynamic_cast<const FigureRig*>(child.get());
        if (!rig || !rig->showing() || !rig->nameLabel || !rig->nameLabel->showing()) continue;
        const Rect name = rig->nameLabel->worldBounds();
        // Halfway between the rig's origin and the lower edge of its name. With the origin at 100
        // and a name from 300 to 320, the waist is 200 and the face reaches from there to 320.
        const double waist = (rig->toWorld({0, 0}).y + name.y) / 2;
        const Rect face{name.x, waist, name.width, name.top() - waist};
        if (face.overlaps(screen)) faces.push_back(face);
    }
    return faces;
}

// The box stands at the foot of the panel, or at its head when it would hide fewer faces there; it moves only for
// fewer, so that it does not jump about between lines. Its name plates sit on the edge toward the middle.
void placeBox(Node& chat, const Node* field) {
    constexpr double kBeyondEdge = 8;
    auto& box = chat.at("Image_Bg");
    // In a chat 640 high, a box of 200 stands at -8 or at 448, so 8 units of it lie beyond the
    // edge either way.
    const double foot = -kBeyondEdge, head = chat.height() - box.height() + kBeyondEdge;
    if (field) {
        // The faces are gathered once and counted against both places. They are in world
        // coordinates, so the box is converted before the two are compared.
        const auto hidden = [&, faces = facesOn(*field)](double y) {
            const Rect there = chat.worldTransform().bounds({box.x(), y, box.width(), box.height()});
            return std::ranges::count_if(faces, [&](const Rect& face) { return face.overlaps(there); });
        };
        // The exact comparison holds because foot is a constant that setY() is given unchanged. A
        // box at any other height counts as not at the foot, and is offered the foot.
        const double other = box.y() == foot ? head : foot;
        if (hidden(other) < hidden(box.y())) box.setY(other);
    }
    const double plateY = box.y() == foot ? box.height() : 0;
    for (const auto name : {"Image_NameBg", "Text_Name", "Image_NameBgRight", "Text_NameRight"})
        box.at(name).setY(plateY);
}

// --- What is said ---

struct Line {
    std::string words;
    Weak<_character> speaker;
    // When it has been read: after its time, or on a tap once all of it shows.
    std::function<void()> onDone;
};

// The letters of one line in the chat panel.
class Reveal : public Owner {
public:
    Reveal(Text& label, const _storyAct& act, Line line) : line_(std::move(line)) {
        // The former line hangs under the label as a child, so it has to go first or the two would
        // overlap. Empty words, and words that the talk panel takes, leave no letters, and taps
        // then do nothing. Without a duration no timer starts, and the first tap ends the line.
        label.removeAllChildren();
        if (line_.words.empty() || goesToTalkPanel()) return;
        layOut(label);
        if (act.row.duration && !sayLetters_.empty()) start(*act.row.duration, act.row.needConfirm);
    }

    void tapped() {
        if (sayLetters_.empty()) return;
        // While letters are still appearing, a tap only shows them all; the next one finds the
        // flag cleared and ends the line.
        if (!showingSayLetters_) return line_.onDone();
        showLetters(sayLetters_);
        showingSayLetters_ = false;
        if (line_.speaker) line_.speaker->showSayLetters(&sayLetters_);
    }

private:
    // Does more than answer: the speaker's last word is set either way, and onShowSaying() is
    // called only if the line stays in the chat panel. A visible talk panel gets the text whole.
    bool goesToTalkPanel() {
        if (!line_.speaker) return false;
        line_.speaker->setLastWord(line_.words);
        if (const Node* talk = line_.speaker->getHeroTalkPanel(); talk && talk->visible()) {
            talk->at<Text>("Text_HeroWord").setText(line_.words);
            return true;
        }
        line_.speaker->onShowSaying();
        return false;
    }

    void layOut(Text& label) {
        // A bar marks text with colour codes, like the |ff0000# that choose() writes. Plain words
        // go into a copy of the label, which yields the letters to fade in.
        if (line_.words.find('|') != std::string::npos) {
            sayLetters_ = TypewriterRichText(label, line_.words, {.outlineSize = 2, .topAlign = true});
            return;
        }
        Text& copy = label.addChild(label.cloneAs<Text>());
        copy.setAnchor({0, 0.5});
        copy.setPosition(0, label.height() / 2);
        copy.setText(line_.words);
        sayLetters_ = copy.letters();
    }

    // The end rides on the last letter, so a line that was shown whole by a tap waits for another.
    void start(double seconds, bool needConfirm) {
        setShowingSayLetters(true);
        const double typing = fadeInLetters(sayLetters_, kSecondsPerLetter);
        const auto end = [this, needConfirm] {
            if (line_.speaker) line_.speaker->onShowSayDone(line_.words);
            if (line_.speaker) line_.speaker->onShowSayFrameDone();
            // With needConfirm the speaker still hears that the line is done, but the story waits
            // for a tap, which by now goes straight to onDone.
            if (!needConfirm) line_.onDone();
        };
        // The second pause is what typing has left of the line's time. Of 3 seconds with 1.6 of
        // typing, 1.4 remain, so the end comes at 3 plus the fade; with 4 of typing the rest is
        // held at 0 and the end follows the fade. back() needs at least one letter, which the
        // constructor checks.
        sayLetters_.back()->run({act::delay(typing + kLetterFadeSeconds),
                                 act::call(guard([this] { setShowingSayLetters(false); })),
                                 act::delay(std::max(0.0, seconds - typing)), act::call(guard(end))});
    }

    void setShowingSayLetters(bool typing) {
        showingSayLetters_ = typing;
        if (line_.speaker) line_.speaker->setShowingSayLetters(typing);
    }

    Line line_;
    std::vector<Ref<Node>> sayLetters_;
    bool showingSayLetters_ = false;
};

// `field` holds the figures that the box had better not hide.
void showCharChat(const _storyAct& act, Line line, const Node* field = nullptr) {
    Node* chat = storyPanel().child(kChatName);
    if (!chat) chat = CreateLayerInPlot(storyPanel(), RES.StoryChatLayer, kChatName);
    if (!chat) return;
    chat->setVisible(true);
    placeBox(*chat, field);
    auto& mask = chat->at<Widget>("Panel_Mask");
    showName(*chat, act, line.speaker.get());
    if (line.speaker) {
        showPortrait(mask, *line.speaker, act.facesRight());
    } else {
        for (const auto& portrait : mask.children()) portrait->setVisible(false);
    }
    // The line is moved away here, so its speaker has to be read above. Nothing else here keeps
    // the Reveal, to whose life the timer's guarded calls are tied.
    onClick(mask, [reveal = make<Reveal>(chat->at<Text>("Text_Words"), act, std::move(line))] { reveal->tapped(); });
}

// Finishes a say act and moves the story on, unless the act has ended meanwhile.
std::function<void()> endOfLine(StoryStageLayer& stage, _storyAct& act) {
    // Cleared when the closure is made, not when it runs, so a narrator's words last no longer
    // than the start of the next line.
    stage.lastDailogWord.reset();
    // The bare act pointer relies on the guard, which drops the call once the act has ended.
    return act.running.guard([stage = weak(&stage), act = &act] {
        if (!stage) return;
        if (act->row.teamIndex == 0) stage->lastDailogWord = act->getContent();
        act->setPlayed(stage->dt());
        // Comes after setPlayed(), because it works on the acts that are playing. It treats them
        // as a tap would, so the end of one line also hurries a run that goes on beside it.
        stage->gotoNextStoryAct();
    });
}

// The value and onDone are taken as copies because the handler that holds the originals belongs to
// a button of the layer removed here.
void choose(const _storyAct& act, _character& hero, double value, std::function<void()> onDone) {
    hero.addLoyalvaluesExp(value);
    storyPanel().removeChild("choose");
    User->setLoyalFromStory(value, hero.getPlayerHeroId());
    // No speaker is given, so the name plates and portraits are hidden, and no field, so the box
    // stays where the last line left it.
    showCharChat(
        act, {.words = fmt::format("{} |ff0000#{} +{}", hero.getCharacterName(), L("Txt_Feel_v"), numberText(value)),
              .onDone = std::move(onDone)});
}

}  // namespace

void speakInChat(StoryStageLayer& stage, _storyAct& act, const Ref<_character>& speaker) {
    showCharChat(act, {act.getContent(), speaker, endOfLine(stage, act)}, stage.host().getCharacterLayer());
}

void UnShowCharSayLayer() {
    Node* chat = storyPanel().child(kChatName);
    if (!chat) return;
    chat->at("Panel_Mask").removeAllChildren();
    chat->setVisible(false);
}

double holdTimeOf(const _storyAct& act) {
    return act.getDuration() > 0 ? act.getDuration() : kUsualHoldSeconds;
}

void ShowAside(StoryStageLayer& stage, _storyAct& act) {
    // The box is found again only by its tag, so the old one goes before a new one gets the same
    // tag.
    UnShowAside();
    Node* box = ShowDailog(Panel_System.get(), {.message = act.getContent(),
                                                .onClose = endOfLine(stage, act),
                                                .revealTime = holdTimeOf(act),
                                                .keepOpen = act.row.needConfirm});
    if (box) box->setTag(kAsideTag);
}

void UnShowAside() {
    if (Panel_System) Panel_System->removeChildByTag(kAsideTag);
}

void showChooseLayer(_storyAct& act, std::function<void()> onDone) {
    Node* layer = CreateLayerInPlot(storyPanel(), RES.StoryChooseLayer, "choose");
    if (!layer) return;
    const auto answers = answersOf(act.row);
    const auto button = [layer](int number) -> Button& { return layer->at<Button>(fmt::format("Button{}", number)); };

    double widest = 0;
    for (int number = 1; number <= kAnswerButtons; ++number) {
        // Buttons are numbered from 1 and answers from 0. With two answers the third button is
        // hidden, and the loop skips it before it could read past the end.
        button(number).setVisible(number <= std::ssize(answers));
        if (!button(number).visible()) continue;
        const StoryAnswer& answer = answers[number - 1];
        button(number).setTitle(answer.label);
        widest = std::max(widest, button(number).naturalTitleWidth());
        // The hero is looked up at the tap, not when the choice is laid out, and a tap after the
        // act has ended does nothing.
        onClick(button(number), act.running.guard([&act, value = answer.value, onDone] {
            if (const auto hero = User->getHeroByHeroId(act.row.heroId)) choose(act, *hero, value, onDone);
        }));
    }
    // A second pass, since the widest title is known only after all are set. Titles of 120 and 200
    // make every button 254 wide.
    for (int number = 1; number <= kAnswerButtons; ++number) {
        button(number).fixSize({widest + kAnswerMargins, button(number).height()});
    }
}

}  // namespace tess
