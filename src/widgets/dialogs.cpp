/*
 * Builds two kinds of dialog from one layout. ShowDailog() makes a MessageBox, which adds its own
 * message text and then becomes either a box with buttons or, when onClose is given, a narrator's
 * box driven by taps and timers. ShowDialog() fills in the layout's own texts instead and needs no
 * class, as it has no state after it opens. Buttons close through onClickClose(), a narrator's box
 * through endNarration(); both run the callback before the removal.
 */
#include "widgets/dialogs.h"

#include "base/log.h"
#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "engine/ui/button.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr auto kLayout = "System/DialogScene.csb";

// Shares of the box's height in the layout, which has room for two texts.
constexpr double kOneTextHeight = 0.71;
constexpr Vec2 kMessageArea{0.88, 0.68};
// A box that fits its message is this much higher, and a narrator's then shrinks to this share.
constexpr double kMessageMargin = 100, kNarratorHeight = 0.79;
constexpr double kMessageFontSize = 34;

constexpr Colour kRevealedInk{27, 39, 40};
constexpr double kRevealLeadSeconds = 0.3, kNarrationSeconds = 1.5, kLingerSeconds = 0.3;

void setHeight(Node& node, double height) {
    node.setSize({node.width(), height});
}

// An empty caption leaves the layout's own words.
void setCaption(Node& dialog, std::string_view path, const std::string& caption) {
    if (!caption.empty()) dialog.at<Text>(path).setText(caption);
}

void setCaptions(Node& dialog, const std::string& ok, const std::string& cancel) {
    setCaption(dialog, "Button_Ok/Text_1_0_0_0", ok);
    setCaption(dialog, "Button_Cancel/Text_1_0_0_0_0", cancel);
}

class MessageBox : public Node {
public:
    // The layout is attached here, in the initialiser, because box_ and every at() in the body
    // look into it.
    explicit MessageBox(const MessageDialog& dialog) : box_(addChild(GetNodeTree(kLayout)).at("Image_Bg")) {
        setName("MessageDialog");
        fillScreen();
        showTitle(dialog.title);
        // The message comes first: the reveal needs its letters, and narrate() scales the height
        // that is set here. Without onOk, as is usual for a narrator, the box fits the message.
        Text& message = addMessage(dialog.message, !dialog.onOk);
        if (dialog.revealTime) startReveal(message, *dialog.revealTime);
        if (dialog.onClose)
            narrate(dialog);
        else
            offerButtons(dialog);
    }

private:
    void showTitle(const std::string& title) {
        at("ImageView_TitleBg").setVisible(!title.empty());
        at<Text>("Text_Title").setText(title);
    }

    Text& addMessage(const std::string& words, bool boxFitsMessage) {
        // Taken from the layout's full height, before setHeight() below changes the box.
        const Vec2 area = box_.size().at(kMessageArea);
        auto& message =
            box_.add<Text>(words, TextStyle{.size = kMessageFontSize, .colour = kBlack, .font = LABEL_TTFCONFIG.file});
        message.setName("Text_Msg");
        message.setBox({area.x, area.y});
        message.setAlign(HAlign::Centre);
        message.setNormalisedPosition({0.5, boxFitsMessage ? 0.5 : 0.7});
        // Three lines of 40 give a box of 3 * 40 + 100 = 220, which narrate() would cut to about
        // 174. The lines are counted after setBox(), which gives the text its area.
        setHeight(box_, boxFitsMessage ? message.lineHeight() * message.lineCount() + kMessageMargin
                                       : box_.height() * kOneTextHeight);
        return message;
    }

    void offerButtons(const MessageDialog& dialog) {
        setCaptions(*this, dialog.okCaption, dialog.cancelCaption);
        Node& ok = onClickClose(*this, "Button_Ok", dialog.onOk);
        Node& cancel = onClickClose(*this, "Button_Cancel", dialog.onCancel);
        // It is the presence of onCancel that counts, so an empty lambda is enough to keep the
        // button. Without it, OK moves halfway between the two: from 200, with cancel at 500, to
        // 350.
        if (!dialog.onCancel) {
            cancel.setVisible(false);
            ok.setX((ok.x() + cancel.x()) / 2);
        }
        // A box that fits its message has no room for them, so they hang below it.
        if (!dialog.onOk)
            for (Node* button : {&ok, &cancel}) button->setY(-button->height() * 0.6);
    }

    void startReveal(Text& message, double seconds) {
        letters_ = message.letters();
        // A message without letters has nothing to finish, so the first tap on it closes the box.
        revealing_ = !letters_.empty();
        for (size_t i = 0; i < letters_.size(); ++i) {
            letters_[i]->setColour(kRevealedInk);
            letters_[i]->setVisible(false);
            // The letters are spread evenly over half the time, after the lead. Ten letters in 4
            // seconds appear every 0.2 s, the first at 0.5 s and the last at 2.3 s.
            letters_[i]->run({act::delay(kRevealLeadSeconds + (i + 1) * seconds / 2 / letters_.size()), act::show()});
        }
    }

    void finishReveal() {
        revealing_ = false;
        for (const auto& letter : letters_) letter->setVisible(true);
    }

    void narrate(const MessageDialog& dialog) {
        onClose_ = dialog.onClose;
        at("Button_Ok").setVisible(false);
        at("Button_Cancel").setVisible(false);
        setHeight(box_, box_.height() * kNarratorHeight);
        // During a reveal the first tap only shows the remaining letters, and the next one closes
        // the box.
        onClick(*this, "Panel_bg", [this] { revealing_ ? finishReveal() : endNarration(); });

        const double seconds = dialog.revealTime.value_or(kNarrationSeconds);
        // A reveal time of 4 seconds ends the reveal at 4 s and the box at 4.3 s. A tap that
        // finishes the reveal early does not move these timers. With keepOpen only the first is
        // set, and from then on a single tap closes.
        after(seconds, [this] { revealing_ = false; });
        if (!dialog.keepOpen) after(seconds + kLingerSeconds, [this] { endNarration(); });
    }

    void endNarration() {
        // The callback may itself take the box off its parent, so this reference keeps it alive
        // for the lines after.
        const auto self = pin(this);
        shielded(onClose_);
        removeFromParent();
    }

    Node& box_;
    std::vector<Ref<Node>> letters_;
    // Until a tap or the narrator's timer ends it, even when the last letter has appeared.
    bool revealing_ = false;
    std::function<void()> onClose_;
};

}  // namespace

Node* ShowDailog(Node* parent, MessageDialog dialog) {
    return parent ? &parent->addChild(make<MessageBox>(dialog), BattleLayerTagIndex) : nullptr;
}

Node* ShowDialog(OptionDialog dialog) {
    if (!dialog.parentLayer) return nullptr;
    Node& root = dialog.parentLayer->addChild(GetNodeTree(kLayout));
    const auto show = [&root](std::string_view name, const std::string& words) {
        auto& text = root.at<Text>(name);
        text.setText(words);
        text.setVisible(true);
    };

    setCaptions(root, dialog.okStr, dialog.cancelStr);
    show("Text_Msg_Bk", dialog.content);
    Node& box = root.at("Image_Bg");
    // The lower text's room is cut off when there is no subtitle: a box of 400 becomes 284.
    if (dialog.subtitle.empty())
        setHeight(box, box.height() * kOneTextHeight);
    else
        show("Text_Msg_Bottom", dialog.subtitle);
    onClickClose(root, "Button_Ok", std::move(dialog.okFunc));
    onClickClose(root, "Button_Cancel", std::move(dialog.cancelFunc));
    return &root;
}

std::optional<std::string> GetShowingAsideWord() {
    const Node* aside = Panel_System ? Panel_System->childByTag(kAsideTag) : nullptr;
    // "Text_Msg" is the name that MessageBox gives its message, so the two must change together.
    // Without the panel, the box or the text, the answer is nullopt.
    const Node* words = aside ? aside->find("Text_Msg") : nullptr;
    return words ? std::optional(words->shownText()) : std::nullopt;
}

}  // namespace tess
