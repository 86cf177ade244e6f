/*
 * Lays markup out as text labels on wrapped lines and returns their letters in reading order.
 * TypewriterRichText feeds the segments to a Pen, which remembers the current line and where on it
 * the next label starts. Segments are cut into pieces that fit, each becoming a label. Heights are
 * set last, in finish, because they depend on the number of lines and the tallest label.
 */
#include "data/numbers.h"
#include "engine/ui/text.h"
#include "widgets/markup.h"
#include "widgets/rich_text.h"

namespace tess {
namespace {

// In UTF-8 each byte of a character after its first has the form 10xxxxxx.
bool continuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

// The text without its last characters.
std::string_view dropCharacters(std::string_view text, int count) {
    while (count > 0 && !text.empty()) {
        // Going backwards, a character counts when its first byte is reached, so dropping one from
        // "aé" removes two bytes and never leaves half a character.
        if (!continuesCharacter(text.back())) --count;
        text.remove_suffix(1);
    }
    return text;
}

// Digits and punctuation count as well; the bytes of characters beyond ASCII do not.
bool inLatinWord(char byte) {
    return byte > ' ' && byte < 0x7f;
}

// Sets segments one after another on the lines of a box.
class Pen {
public:
    Pen(Node& box, const Typewriter& typewriter) : box_(box), typewriter_(typewriter) {}

    void write(const RichSegment& segment) {
        if (segment.isImage) return;
        if (segment.text == "n" || segment.text == "N") return breakLine();

        const TextStyle style{.size = segment.size ? *segment.size : typewriter_.fontSize,
                              .colour = segment.colour.value_or(LabelDefaultColor),
                              .outline = typewriter_.outlineSize,
                              .font = typewriter_.fontPath};
        for (std::string_view rest = segment.text; !rest.empty();) {
            const std::string_view piece = pieceForThisLine(rest, style);
            if (!piece.empty()) place(piece, style);
            rest.remove_prefix(piece.size());
            // An empty piece means that nothing fits behind what the line already holds. The break
            // sets x_ to 0, where a piece has at least one character, so the loop moves on.
            if (!rest.empty()) breakLine();
        }
    }

    void centreLoneLabel() const {
        if (lines_ == 1 && labels_.size() == 1) labels_[0].text->setX((box_.width() - labels_[0].text->width()) / 2);
    }

    // Puts the labels at the heights of their lines, and gives all their letters.
    std::vector<Ref<Node>> finish() const {
        const auto centres =
            (typewriter_.topAlign ? GetTopAlignPos : GetMidAlignPos)(lineHeight_, box_.height(), lines_);
        std::vector<Ref<Node>> letters;
        for (const auto& [text, line] : labels_) {
            text->setY(centres[line]);
            for (auto& letter : text->letters()) letters.push_back(std::move(letter));
        }
        return letters;
    }

private:
    struct Label {
        Text* text;
        int line;
    };

    // As many characters move on as the overshoot's share of the width, but a line keeps at least one.
    std::string_view pieceForThisLine(std::string_view text, const TextStyle& style) const {
        // Measured by a label that is not added to the box. For 20 characters 400 wide, starting
        // at 100 in a box 300 wide, the overshoot is 200, half the width, so 10 characters move
        // on.
        const Text whole(std::string(text), style);
        const double overshoot = x_ + whole.width() - box_.width();
        if (overshoot <= 0) return text;

        int moved = std::max(1, floorToInt(overshoot / whole.width() * whole.length()));
        if (x_ == 0) moved = std::min(moved, whole.length() - 1);
        const std::string_view piece = dropCharacters(text, moved);
        // An empty piece at the start of a line would make write() break lines for ever.
        if (x_ == 0 && piece.empty()) return text;
        return endingWithAWholeWord(text, piece, style);
    }

    // Latin letters differ in width and belong to words, so such a piece goes back to a blank at which it fits.
    std::string_view endingWithAWholeWord(std::string_view text, std::string_view piece, const TextStyle& style) const {
        const bool amongLatin =
            piece.size() < text.size() && (inLatinWord(text[piece.size()]) || text[piece.size()] == ' ');
        if (!amongLatin) return piece;
        // Looks for the last blank before the cut up to which the text fits. "hello world" cut
        // after "hello wo" gives "hello "; the blank stays on this line but is not measured. A
        // blank at the very front is passed over, as it would leave no word.
        for (size_t blank = text.rfind(' ', piece.size()); blank != text.npos && blank > 0;
             blank = text.rfind(' ', blank - 1))
            if (x_ + Text(std::string(text.substr(0, blank)), style).width() <= box_.width())
                return text.substr(0, blank + 1);
        const bool oneWord =
            std::all_of(piece.begin(), piece.end(), [](char byte) { return byte == ' ' || inLatinWord(byte); });
        // Behind other text, a lone word goes whole to the next line, leaving at most its leading
        // blank here. At the start of a line there is nowhere better, so it is split.
        return x_ > 0 && oneWord ? text.substr(0, text.starts_with(' ')) : piece;
    }

    void place(std::string_view piece, const TextStyle& style) {
        auto& label = box_.add<Text>(std::string(piece), style);
        // The anchor is the middle of the left edge, so x_ is where the label begins and finish()
        // can set its height to the line's centre.
        label.setAnchor({0, 0.5});
        label.setX(x_);
        x_ += label.width();
        // One height serves all lines, so a single large segment spreads every line.
        lineHeight_ = std::max(lineHeight_, label.height());
        labels_.push_back({&label, lines_ - 1});
    }

    void breakLine() {
        ++lines_;
        x_ = 0;
    }

    // The box and the settings are borrowed and must outlive the pen.
    Node& box_;
    const Typewriter& typewriter_;
    std::vector<Label> labels_;
    double x_ = 0, lineHeight_ = 0;
    int lines_ = 1;
};

std::vector<double> lineCentres(double top, double lineHeight, int n) {
    std::vector<double> centres;
    for (int line = 0; line < n; ++line) centres.push_back(top - lineHeight * (line + 0.5));
    return centres;
}

}  // namespace

std::vector<Ref<Node>> TypewriterRichText(Node& box, std::string_view markup, const Typewriter& typewriter) {
    const auto segments = readMarkup(markup);
    Pen pen(box, typewriter);
    for (const RichSegment& segment : segments) pen.write(segment);
    if (segments.size() == 1) pen.centreLoneLabel();
    return pen.finish();
}

std::vector<double> GetMidAlignPos(double lineHeight, double boxHeight, int n) {
    // Two lines of 30 in a box of 100 start from 80, giving 65 and 35. Text taller than the box
    // sticks out equally above and below.
    return lineCentres((boxHeight + lineHeight * n) / 2, lineHeight, n);
}

std::vector<double> GetTopAlignPos(double lineHeight, double boxHeight, int n) {
    return lineCentres(boxHeight, lineHeight, n);
}

}  // namespace tess
