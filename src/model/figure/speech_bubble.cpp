#include "model/figure/speech_bubble.h"

#include <algorithm>

#include "data/constants/screen.h"
#include "engine/ui/text.h"

namespace tess {
namespace {

constexpr double kFontSize = 34, kLineHeight = 44;
constexpr double kWidest = 600, kWidestText = 550, kLeastMargins = 34;
// A line holds this many bytes of Chinese, and one of fewer than the second narrows the bubble.
constexpr double kBytesPerLine = 48, kBytesOfWidest = 46;
constexpr double kSecondsPerLetter = 0.08;
constexpr Colour kThought{0, 0, 255}, kUntyped{244, 219, 189};
// Screen units between a bubble and the side of the screen.
constexpr double kEdge = 8;
// In the bubble's own units: the tail keeps this far from either end, clear of the rounded corners.
constexpr double kTailFromEnd = 48;

// How far a span of the screen has to move to lie between `low` and `high`.
double slideBetween(double from, double to, double low, double high) {
    return std::max(0.0, low - from) - std::max(0.0, to - high);
}

}  // namespace

SpeechBubble::SpeechBubble(bool think, double base, const Node& speaker)
    : Sprite(think ? "talk/thinkframe.png" : "talk/sayframe.png"),
      speaker_(&speaker),
      saylabel_(make<Text>(
          "", TextStyle{.size = kFontSize, .colour = think ? kThought : kBlack, .font = LABEL_TTFCONFIG_CHAT.file})) {
    setPosition(think ? -60 : 0, base);
    setCascadeOpacity(true);
    saylabel_->setCascadeOpacity(true);
    saylabel_->setAnchor({0.5, 0.5});
    saylabel_->setAlign(HAlign::Centre);
    saylabel_->setLineHeight(kLineHeight);
    addChild(saylabel_);
    setAnimated(true);
    if (think) return;
    sayframe_corner_ = make<Sprite>("talk/sayframe_corner.png");
    addChild(sayframe_corner_);
}

void SpeechBubble::animate(double /*seconds*/) {
    if (showing() && opacity() > 0) keepOnScreen();
}

// By its anchor, which nothing else moves, so that the actions that pop it up and fade it keep their own way.
void SpeechBubble::keepOnScreen() {
    const Node* speaker = speaker_.get();
    const Transform toScreen = worldTransform();
    const double across = toScreen(Vec2{1, 0}).x - toScreen(Vec2{0, 0}).x;
    const double up = toScreen(Vec2{0, 1}).y - toScreen(Vec2{0, 0}).y;
    if (!speaker || across <= 0 || up <= 0 || width() <= 0) return;

    const Vec2 resting = toScreen(Vec2{anchor().x * width(), anchor().y * height()});
    const double halfWide = across * width() / 2, halfHigh = up * height() / 2;
    const double speakerX = speaker->toWorld({0, 0}).x;
    const double left = resting.x - halfWide, bottom = resting.y - halfHigh;
    // A bubble shows whole or not at all: one that would reach onto the screen at its place comes all the way in.
    const bool wouldShow = left < VisibleSize.width && left + 2 * halfWide > 0;
    const double slideX = wouldShow ? slideBetween(left, left + 2 * halfWide, kEdge, VisibleSize.width - kEdge) : 0;
    const double slideY = slideBetween(bottom, bottom + 2 * halfHigh, kEdge, VisibleSize.height - kEdge);
    setAnchor({0.5 - slideX / across / width(), 0.5 - slideY / up / height()});
    pointTailAt(speakerX);
}

void SpeechBubble::pointTailAt(double speakerX) {
    if (!sayframe_corner_) return;
    const double wanted = toLocal({speakerX, 0}).x, middle = width() / 2;
    const double x = width() < 2 * kTailFromEnd ? middle : std::clamp(wanted, kTailFromEnd, width() - kTailFromEnd);
    sayframe_corner_->setX(x);
    // It curls to the left unless the speaker stands to the right.
    sayframe_corner_->setFlipped(x > middle + 1);
}

const std::string& SpeechBubble::text() const {
    return saylabel_->text();
}

void SpeechBubble::setText(const std::string& text) {
    stopAllActions();
    letters_.clear();
    // Emptied first, so that the same words again lose the colours of their last typing.
    saylabel_->setText("");
    saylabel_->setText(text);
    fit(text.size());
    setVisible(true);
    setOpacity(255);
}

// The size goes by the bytes. Latin letters are wider for their bytes than Chinese ones, and get what more they need.
void SpeechBubble::fit(size_t bytes) {
    saylabel_->setBox({});
    const double natural = std::ceil(saylabel_->textSize().width);
    const double needed = std::max(natural / kWidestText, (natural + kLeastMargins) / kWidest);
    const double share = std::min(1.0, std::max(static_cast<double>(bytes) / kBytesOfWidest, needed));
    const double width = kWidest * share, textWidth = kWidestText * share + 1;
    saylabel_->setWrapWidth(textWidth);
    const double lines =
        std::max<double>(std::ceil(static_cast<double>(bytes) / kBytesPerLine), saylabel_->lineCount());

    setSize({width, kLineHeight * lines + 40});
    saylabel_->setBox({textWidth, kLineHeight * lines});
    saylabel_->setPosition(width / 2, kLineHeight / 2 * lines + 18);
    if (sayframe_corner_) sayframe_corner_->setPosition(width / 2, -14);
    setAnchor({0.5, 0.5});
}

bool SpeechBubble::type(std::function<void()> onTyped) {
    letters_ = saylabel_->letters();
    if (letters_.empty()) return false;
    double due = 0;
    for (const auto& letter : letters_) {
        due += kSecondsPerLetter;
        letter->setColour(kUntyped);
        letter->run({act::delay(due), act::tintTo(0, kBlack)});
    }
    letters_.back()->after(due, std::move(onTyped));
    return true;
}

void SpeechBubble::finishTyping() {
    for (const auto& letter : letters_) {
        letter->stopAllActions();
        letter->setColour(kBlack);
    }
}

void SpeechBubble::putAway(double base) {
    stopAllActions();
    setAnchor({0.5, 0.5});
    setPosition(0, base);
    setOpacity(0);
    setVisible(false);
}

}  // namespace tess
