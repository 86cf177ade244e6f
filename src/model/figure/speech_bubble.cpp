#include "model/figure/speech_bubble.h"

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

}  // namespace

SpeechBubble::SpeechBubble(bool think, double base)
    : Sprite(think ? "talk/thinkframe.png" : "talk/sayframe.png"),
      saylabel_(make<Text>(
          "", TextStyle{.size = kFontSize, .colour = think ? kThought : kBlack, .font = LABEL_TTFCONFIG_CHAT.file})) {
    setPosition(think ? -60 : 0, base);
    setCascadeOpacity(true);
    saylabel_->setCascadeOpacity(true);
    saylabel_->setAnchor({0.5, 0.5});
    saylabel_->setAlign(HAlign::Centre);
    saylabel_->setLineHeight(kLineHeight);
    addChild(saylabel_);
    if (think) return;
    sayframe_corner_ = make<Sprite>("talk/sayframe_corner.png");
    addChild(sayframe_corner_);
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
    setPosition(0, base);
    setOpacity(0);
    setVisible(false);
}

}  // namespace tess
