// What a figure says, and the bubble and the panel that show it.
#include "core/run_state.h"
#include "core/sound.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/text.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "model/figure/speech_bubble.h"
#include "rules/lookups/figures.h"

namespace tess {
namespace {

constexpr int kBubbleZ = 300;
constexpr double kBubbleScale = 0.7, kRoomOverName = 32;
constexpr double kPopSeconds = 0.1, kHoldSeconds = 5, kFadeSeconds = 0.4;
// A figure with only one line repeats it.
constexpr int kDrawsForNewLine = 20;

// The height a bubble starts from and is put away to.
double bubbleBase(const _character& figure) {
    return figure.getNameLableHeight() - 30;
}

// Null until a first line has needed a bubble, since showSayContent makes it on demand.
SpeechBubble* bubbleOf(const _character& figure) {
    return figure.root ? figure.root->sayframe.get() : nullptr;
}

// An open talk panel takes a hero's line, and makes way for a soldier's.
bool talkPanelTakes(const _character& figure, const std::string& text) {
    Node* panel = figure.getHeroTalkPanel();
    if (!panel || !panel->visible()) return false;
    if (figure.identity.soldier) {
        panel->setVisible(false);
        return false;
    }
    if (Text* word = panel->find<Text>("Text_HeroWord")) word->setText(text);
    return true;
}

// Higher than usual where its tail would otherwise hide the name.
Vec2 poppedPosition(const _character& figure, const SpeechBubble& bubble) {
    // The larger height wins. For a name at 100 and a bubble 80 high, 1.5 times 70 is 105, but
    // clearing the name takes 100 + 28 + 32 = 160. For a name at 300 it is 405 against 360.
    const double clearOfName = figure.getNameLableHeight() + kBubbleScale * bubble.height() / 2 + kRoomOverName;
    return {0, std::max(1.5 * bubbleBase(figure), clearOfName)};
}

// By default a line takes 0.1 seconds to pop, 0.1 to settle, 5 to hold and 0.4 to fade, so
// onShowSayDone comes after 5.6. With keep set, neither the fade nor that call happens, and the
// line stays until something else ends it. The text is copied into the callback because the
// actions outlast this call.
void popUp(_character& figure, SpeechBubble& bubble, const std::string& text, const SayOptions& options) {
    std::vector<Action> steps{act::parallel({act::scaleTo(kPopSeconds, kBubbleScale),
                                             act::moveTo(kPopSeconds, poppedPosition(figure, bubble))}),
                              act::delay(kPopSeconds),
                              act::call(figure.guard([&figure] { figure.onShowSayFrameDone(); })),
                              act::delay(options.holdTime.value_or(kHoldSeconds))};
    if (!options.keep) {
        steps.push_back(act::fadeOut(kFadeSeconds));
        steps.push_back(act::call(figure.guard([&figure, text] { figure.onShowSayDone(text); })));
    }
    bubble.run(act::sequence(std::move(steps)));
}

void speak(const SpokenLine& line) {
    if (!line.voice.empty()) PlayEffect(line.voice);
}

}  // namespace

// When no line is found, the key itself becomes the text and there is no voice, so callers always
// get something to show for a key that isn't empty.
SpokenLine _character::getWord(std::string_view key) const {
    const int id = GetHeroSays(key, getWordTypeId());
    const Value row = id > 0 ? GetDB("SayWords", "id", id) : Value();
    if (row.absent()) return {.text = std::string(key)};
    return {.text = row[GameLanguageSet()].text(), .voice = row[isFemale() ? "femaleSound" : "maleSound"].text()};
}

void _character::chat() {
    if (!canTalk()) return;
    action.lastChatTime = action.timernum;
    SpokenLine line = getWord("chat");
    // Counts the draw above as the first, so there are at most 20 in all.
    for (int draws = 1; line.text == speech.lastWord && draws < kDrawsForNewLine; ++draws) line = getWord("chat");
    showSayContent(line.text);
    speak(line);
}

void _character::showSay(std::string_view key, const SayOptions& options) {
    // A literal line comes from a story, so it passes where looked-up lines are refused.
    if ((GameState == GAME_STATE_STORY || !isAlive()) && !options.literal) return;
    const SpokenLine line = options.literal ? SpokenLine{} : getWord(key);
    // For a literal line the key is the text, and the empty SpokenLine makes this fall back to it.
    // A row with no text in the current language does the same.
    showSayContent(line.text.empty() ? std::string(key) : line.text, options);
    if (!isTraining()) speak(line);
}

void _character::showSayContent(const std::string& text, const SayOptions& options) {
    // One who is coming back into view has something to say about it.
    const bool unseen = GameState != GAME_STATE_STORY && isHide() && !isShowingAgain() && !options.force;
    // The fallen say only what a story gives them.
    const bool fallen = !isAlive() && !options.literal;
    if (!root || unseen || fallen || text.empty()) return;
    // Set before the panel is tried, so chat avoids repeating a line wherever it was shown.
    // Refused lines never get this far.
    speech.lastWord = text;
    // A line taken by the panel leaves the bubble and its flags alone.
    if (talkPanelTakes(*this, text)) return;

    onShowSaying();
    if (!root->sayframe) {
        // The think option matters only when the bubble is made; later lines reuse the same one.
        root->sayframe = make<SpeechBubble>(options.think, bubbleBase(*this), *root);
        root->labels->addChild(root->sayframe, kBubbleZ);
    }
    SpeechBubble& bubble = *root->sayframe;
    bubble.setText(text);
    // Letters are typed one by one only when a hold time is given; otherwise type isn't called and
    // the text stands whole.
    speech.showingSayLetters = options.holdTime && bubble.type(guard([this] { setShowingSayLetters(false); }));
    popUp(*this, bubble, text, options);
}

std::optional<std::string> _character::getSayingWords() const {
    const SpeechBubble* bubble = bubbleOf(*this);
    return bubble && bubble->visible() ? std::optional(bubble->text()) : std::nullopt;
}

// Finishes a line at once, either the letters given or, for null, the bubble's own. The flags are
// cleared in both cases, but showingTalk is left as it is.
void _character::showSayLetters(const std::vector<Ref<Node>>* letters) {
    if (letters) {
        for (const auto& letter : *letters) {
            letter->stopAllActions();
            letter->setOpacity(255);
        }
    } else if (SpeechBubble* bubble = bubbleOf(*this)) {
        bubble->finishTyping();
    }
    speech.saying = speech.showingSayLetters = speech.showingSayFrame = false;
}

void _character::onShowSaying() {
    speech.saying = speech.showingSayFrame = true;
    speech.lastSayWord.reset();
}

void _character::onShowSayDone(const std::string& text) {
    speech.saying = speech.showingSayLetters = false;
    // Passing the text means it is only recorded, as the bubble has already faded by itself.
    unShowSay(text);
}

// Given a text, this just notes it as the last line ended. Without one it cuts the bubble short
// and notes what it was showing; with no bubble either, nothing changes.
void _character::unShowSay(std::optional<std::string> text) {
    if (text) {
        speech.lastSayWord = std::move(text);
    } else if (const SpeechBubble* bubble = bubbleOf(*this)) {
        unShowSayLable();
        speech.lastSayWord = bubble->text();
    }
}

void _character::unShowSayLable() {
    if (SpeechBubble* bubble = bubbleOf(*this)) bubble->putAway(bubbleBase(*this));
}

// --- The talk panel, which panels/ opens ---

Node* _character::getHeroTalkPanel() const {
    return root ? root->HeroTalk.get() : nullptr;
}

void _character::resetTalk(double x) {
    if (Node* panel = getHeroTalkPanel()) panel->setPosition(x, getHeight());
}

// Brings the name back only for a figure that can be seen and isn't at opacity 0. The flags are
// cleared and a watching task ended even when there is no panel.
void _character::unShowTalk() {
    if (canBeSeen() && !isHiding() && root && root->nameLabel) root->nameLabel->setVisible(true);
    speech.saying = speech.showingSayFrame = speech.showingSayLetters = speech.showingTalk = false;
    if (Node* panel = getHeroTalkPanel()) panel->setVisible(false);
    if (isWatchingTask()) setNoneTask();
}

}  // namespace tess
