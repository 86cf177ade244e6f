/*
 * Finds texts by key in the "Text" table and fills in their placeholders and count words. One
 * walker, scan, splits a text for both formatText and placeholderKinds, so the two agree on what a
 * placeholder is. The index of texts is kept through cachedFromTables and is therefore made anew
 * after a change of language or an emptying of the tables. The lookups differ only in how they
 * treat a missing key: nothing, the key itself, or the key and a logged fault.
 */
#include "data/texts.h"

#include "base/log.h"
#include "data/numbers.h"
#include "data/strings.h"
#include "data/tables.h"

namespace tess {
namespace {

// What follows a "%": flags, a width, a precision and a letter.
struct Placeholder {
    bool leftAligned = false, zeroPadded = false, withPlus = false;
    int width = 0;
    // Unset when no "." was written; "%.f" sets it to 0.
    std::optional<int> precision;
    char kind = 0;
    // In bytes, with the "%" and the letter.
    size_t length = 0;

    // The text must begin with "%", which is stepped over unread. Flags count only in the order
    // "-", "+", "0". "%-5.1f" gives left alignment, width 5, precision 1, the letter "f" and
    // length 6.
    static std::optional<Placeholder> leading(std::string_view text) {
        Placeholder found;
        size_t at = 1;
        // Moves on only when the character matches; `++at` is never 0 here, so the whole
        // expression says whether it did.
        const auto take = [&](char c) { return at < text.size() && text[at] == c && ++at; };
        // Stopping at two digits holds widths and precisions to 99. In "%123d" the 3 is then taken
        // for the letter, so that is no placeholder.
        const auto takeTwoDigits = [&] {
            int number = 0;
            for (int i = 0; i < 2 && at < text.size() && isDigit(text[at]); ++i)
                number = number * 10 + text[at++] - '0';
            return number;
        };
        found.leftAligned = take('-');
        found.withPlus = take('+');
        found.zeroPadded = take('0');
        found.width = takeTwoDigits();
        if (take('.')) found.precision = takeTwoDigits();
        if (at == text.size() || std::string_view("disfgxX").find(text[at]) == text.npos) return std::nullopt;
        found.kind = text[at];
        found.length = at + 1;
        return found;
    }

    std::string digitsOf(double number) const {
        // Freed of binary error before the cut toward zero: 1.15 * 100 shows as 115 under "%d",
        // not 114.
        const int64_t whole = toInt64(decimal(number));
        switch (kind) {
            case 'f': return fmt::format("{:.{}f}", number, precision.value_or(6));
            case 'g': return fmt::format("{:.{}g}", number, precision.value_or(6));
            case 'x': return fmt::format("{:x}", whole);
            case 'X': return fmt::format("{:X}", whole);
            // The zero-filled width includes the minus sign, hence one more for a negative number:
            // -5 with precision 3 gets width 4 and reads "-005".
            default: return fmt::format("{:0{}}", whole, precision.value_or(1) + (whole < 0));
        }
    }

    std::string filledWith(const Value& argument) const {
        // "%s" shows even a number as text, and an argument that gives no number is shown as text
        // under any letter.
        const auto number = kind == 's' ? std::nullopt : argument.optionalNumber();
        std::string text = number ? digitsOf(*number) : argument.absent() ? "" : displayText(argument);
        if (number && withPlus && !text.starts_with('-')) text.insert(text.begin(), '+');
        // Counted in characters, not bytes. The lower bound of 0 keeps a text longer than the
        // width from becoming a huge unsigned padding.
        const size_t padding = std::max(0, width - utfstrlen(text));
        if (leftAligned) return text.append(padding, ' ');
        // The test for a sign serves as the position, 0 or 1, so zeros go behind it: 7 under
        // "%+04d" reads "+007".
        if (number && zeroPadded) return text.insert(text.starts_with('-') || text.starts_with('+'), padding, '0');
        return text.insert(0, padding, ' ');
    }
};

// "%{mile|miles}": the word for a count of one, and for any other. "%{?shown|empty}": the words for a text that shows,
// and for an empty one.
struct WordForCount {
    std::string_view one, other;
    size_t length = 0;
    bool byEmptiness = false;

    static std::optional<WordForCount> leading(std::string_view text) {
        if (!text.starts_with("%{")) return std::nullopt;
        const size_t end = text.find('}'), bar = text.find('|');
        // A missing bar is npos and so lies beyond `end`. A second bar or a "%" within the braces
        // also makes this plain text. "%{mile|miles}" passes, with length 13.
        if (end == text.npos || bar > end || text.substr(bar + 1, end - bar - 1).find('|') != text.npos ||
            text.substr(0, end).find('%', 1) != text.npos)
            return std::nullopt;
        const bool byEmptiness = text[2] == '?';
        const size_t from = byEmptiness ? 3 : 2;
        return WordForCount{text.substr(from, bar - from), text.substr(bar + 1, end - bar - 1), end + 1, byEmptiness};
    }

    // By the count as it was shown: "1" and "+1" take the word for one, "1.0" and "11" do not.
    std::string_view agreeingWith(std::string_view shown) const {
        if (byEmptiness) return shown.empty() ? other : one;
        // A count padded by its width, such as "  1" from "%3d", still takes the word for one.
        shown = trimmed(shown);
        if (shown.starts_with('+') || shown.starts_with('-')) shown.remove_prefix(1);
        return shown == "1" ? one : other;
    }
};

// Walks a text, handing on its plain stretches, its placeholders and its words for a count.
void scan(
    std::string_view text, const std::function<void(std::string_view)>& plain,
    const std::function<void(const Placeholder&, std::string_view spelling)>& placeholder,
    const std::function<void(const WordForCount&)>& word = [](const WordForCount&) {}) {
    for (size_t mark; (mark = text.find('%')) != text.npos;) {
        plain(text.substr(0, mark));
        text.remove_prefix(mark);
        if (const auto found = Placeholder::leading(text)) {
            placeholder(*found, text.substr(0, found->length));
            text.remove_prefix(found->length);
        } else if (const auto choice = WordForCount::leading(text)) {
            word(*choice);
            text.remove_prefix(choice->length);
        } else {
            plain("%");
            // "%%" shows one "%". A lone mark is kept as written, and only it is passed over, so
            // "100% sure" comes out unchanged.
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    plain(text);
}

struct TextIndex {
    struct Entry {
        double id;
        std::string text;
    };
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> byKey;

    // Of several rows with one key, the lowest id counts.
    static TextIndex build() {
        TextIndex index;
        for (const Value& row : rowsInFileOrder("Text")) {
            // A row without text in this language is passed over, so another row with the same
            // code can supply it.
            const auto text = row[GameLanguageSet()].optionalText();
            if (!text) continue;
            const Entry entry{row["id"].number(), *text};
            Entry& kept = index.byKey.try_emplace(row["code"].text(), entry).first->second;
            if (entry.id < kept.id) kept = entry;
        }
        return index;
    }
};

// The pointer leads into the cached index, so callers copy the text and do not keep it.
const std::string* findText(std::string_view key) {
    const auto& texts = cachedFromTables(TextIndex::build).byKey;
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second.text;
}

}  // namespace

std::string formatText(std::string_view text, std::span<const Value> arguments) {
    std::string filled;
    auto next = arguments.begin();
    // What the count of the next word is: the last placeholder filled, or before any the first argument.
    std::string count = arguments.empty() ? "" : Placeholder{.kind = 's'}.filledWith(arguments.front());
    scan(
        text, [&](std::string_view plain) { filled += plain; },
        [&](const Placeholder& placeholder, std::string_view spelling) {
            const bool given = next != arguments.end();
            // Once the arguments run out, the placeholder stays as spelled and the count is empty,
            // so a following word takes its second form. "%d %{mile|miles}" gives "1 mile" for 1
            // and "3 miles" for 3.
            count = given ? placeholder.filledWith(*next++) : "";
            filled += given ? count : std::string(spelling);
        },
        [&](const WordForCount& word) { filled += word.agreeingWith(count); });
    return filled;
}

// Gives the letters in order, "ds" for "%d of %s", so texts can be compared by the arguments they
// take.
std::string placeholderKinds(std::string_view text) {
    std::string kinds;
    scan(
        text, [](std::string_view) {},
        [&](const Placeholder& placeholder, std::string_view) { kinds += placeholder.kind; });
    return kinds;
}

std::optional<std::string> HasText(std::string_view key) {
    const std::string* text = findText(key);
    return text ? std::optional(*text) : std::nullopt;
}

std::string textOrKey(std::string_view key) {
    const std::string* text = findText(key);
    return text ? *text : std::string(key);
}

std::string localisedText(std::string_view key, std::span<const Value> arguments) {
    // Without arguments the text goes out as stored: "%%" stays doubled and count words stay
    // unchosen.
    if (const std::string* text = findText(key)) return arguments.empty() ? *text : formatText(*text, arguments);
    logFaultOnce("Missing text: {}", key);
    return std::string(key);
}

std::string L(std::string_view key) {
    return localisedText(key, {});
}

}  // namespace tess
