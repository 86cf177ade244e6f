/*
 * Turns chat strings into rich text and builds the emoticon picker that adds to them. Emoticons
 * travel inside the string as numbered marks: the picker appends a mark to the input, and readTalk
 * later splits the string into literal pieces and picture paths for showTalk to draw. Writer and
 * reader both build marks with markOf, so a change of format reaches the two together.
 */
#include "screens/social/chat_text.h"

#include "data/strings.h"
#include "data/tables.h"
#include "data/texts.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "panels/hero_heads.h"
#include "rules/banned_words.h"
#include "rules/records/profile_record.h"
#include "rules/rows/figure_rows.h"
#include "widgets/buttons.h"
#include "widgets/markup.h"
#include "widgets/notices.h"
#include "widgets/rich_text.h"

namespace tess {
namespace {

// The limit counts bytes, not characters. In UTF-8 a mark takes 4 + 3 + 4 = 11 bytes, so four
// emoticons (44) fit and a fifth (55) makes the text too long.
constexpr size_t kMostBytes = 50, kMarkDigits = 3;
constexpr std::string_view kMarkStart = "|【", kMarkEnd = "】|";
// 112 / 14 gives 8 full rows. The division drops a remainder, so a count that is no multiple of 14
// would push its last row out of the grid.
constexpr int kGridColumns = 14, kGridRows = kEmoticonCount / kGridColumns;
constexpr double kFontSize = 24, kRightMargin = 20;

std::string markOf(int emoticon) {
    return fmt::format("{}{:03}{}", kMarkStart, emoticon, kMarkEnd);
}

std::string pictureOf(int emoticon) {
    return fmt::format("newRes/emotion/emotion_{:03}.png", emoticon);
}

// The emoticon whose mark a text begins with, or 0.
int leadingEmoticon(std::string_view text) {
    if (!text.starts_with(kMarkStart)) return 0;
    const int emoticon = Value(text.substr(kMarkStart.size(), kMarkDigits)).integer();
    // Rebuilding the mark and comparing it rejects a wrong number of digits or a missing end, so
    // "|【7】|" and "|【113】|" stay literal text.
    return emoticon >= 1 && emoticon <= kEmoticonCount && text.starts_with(markOf(emoticon)) ? emoticon : 0;
}

RichText& addParagraph(Node& content) {
    auto& paragraph =
        content.addChild(CreateRichText("", kFontSize, Size{content.width() - kRightMargin, content.height()}));
    paragraph.setAnchor({0, 1});
    paragraph.setNormalisedPosition({0, 1});
    return paragraph;
}

TextStyle lettering(Colour colour = kBlack) {
    return {.size = kFontSize, .colour = colour, .font = LABEL_TTFCONFIG_CHAT.file};
}

}  // namespace

std::vector<TalkPiece> readTalk(std::string_view text) {
    std::vector<TalkPiece> pieces;
    while (!text.empty()) {
        if (const int emoticon = leadingEmoticon(text)) {
            pieces.push_back({pictureOf(emoticon), true});
            text.remove_prefix(markOf(emoticon).size());
            continue;
        }
        // Bytes gather in one piece until a mark interrupts them: "hi|【002】|" gives "hi" and then
        // a picture, and two marks in a row get no empty piece between them.
        if (pieces.empty() || pieces.back().isEmoticon) pieces.emplace_back();
        pieces.back().text += text.front();
        text.remove_prefix(1);
    }
    return pieces;
}

double showTalk(Node& content, const ChatMessage& message, std::string_view text) {
    RichText& paragraph = addParagraph(content);
    for (const TalkPiece& piece : readTalk(message.isKey ? textOrKey(text) : std::string(text))) {
        if (piece.isEmoticon)
            paragraph.addPicture(piece.text);
        else
            paragraph.addText(piece.text, lettering());
    }
    // The row grows by the lines beyond its height, and so does the paragraph's box.
    const double beyond = std::max(0.0, paragraph.textSize().height - content.height());
    if (beyond > 0) paragraph.setBox({paragraph.box().width, paragraph.textSize().height});
    return beyond;
}

void showColouredWords(Node& content, std::string_view markup) {
    RichText& paragraph = addParagraph(content);
    for (const RichSegment& segment : readMarkup(markup))
        if (!segment.isImage) paragraph.addText(segment.text, lettering(segment.colour.value_or(kBlack)));
}

void showSenderHead(Node& panel, const ChatMessage& message) {
    const int heroId = findRow<HeroRow>(message.headImg) ? message.headImg : kDefaultHeadImg;
    Widget& head = panel.addChild(CreatePureHeadByHeroId(heroId));
    head.setScale(panel.width() / head.width());
}

bool checkOutgoingText(std::string_view text) {
    // Length is tested first, so a text that breaks both rules gets the length notice.
    const char* objection = text.size() > kMostBytes ? "Txt_length_max"
                            : CheckShieldText(text)  ? "Txt_shield_lable"
                                                     : nullptr;
    if (objection) ShowSystemInfo(L(objection));
    return !objection;
}

void wireEmoticons(Node& window, Widget& opener, TextField& input, bool clicks) {
    const auto wire = [clicks](Widget& widget, std::function<void()> action) {
        clicks ? onClick(widget, std::move(action)) : widget.onTap(std::move(action));
    };
    auto& panel = window.at<Widget>("Panel_eps");
    wire(opener, panel.guard([&panel] { panel.setVisible(true); }));
    panel.onTap([&panel] { panel.setVisible(false); });

    Node& grid = panel.at("Panel_bg");
    const Size cell{grid.width() / kGridColumns, grid.height() / kGridRows};
    for (int index = 0; index < kEmoticonCount; ++index) {
        auto& button = grid.add<Button>(pictureOf(index + 1));
        button.setName(fmt::format("Button_{:03}", index + 1));
        // The integer division picks the row before the half is added to reach the cell's centre.
        // Index 15 lands in the second column of the second row from the top, since y grows
        // upward.
        button.setPosition((index % kGridColumns + 0.5) * cell.width,
                           grid.height() - (index / kGridColumns + 0.5) * cell.height);
        button.setTouchMargin((cell.width - button.width()) / 2);
        wire(button, input.guard([&panel, &input, index] {
            panel.setVisible(false);
            // The mark goes to the end of the input, and its number counts from 1 while the index
            // counts from 0.
            input.setText(input.text() + markOf(index + 1));
        }));
    }
}

}  // namespace tess
