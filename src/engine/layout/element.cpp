/*
 * Turns layout XML into a tree of Elements and reads their attributes as typed values. The typed
 * readers go through `text`, which marks an attribute as read; what stays unmarked is what
 * `complainOfUnread` reports, so that call belongs after all the reading. A value that cannot be
 * read is logged through `malformed` and comes back as absent.
 */
#include "engine/layout/element.h"

#include <charconv>
#include <pugixml.hpp>

#include "base/log.h"

namespace tess {
namespace {

// Bounds the recursion of `copy`. The root has depth 0, and an element at depth 100 that has a
// child makes the whole layout unreadable.
constexpr int kDeepestNesting = 100;

bool copy(pugi::xml_node from, Element& to, int depth) {
    to.kind = from.name();
    for (const auto attribute : from.attributes()) to.attributes.emplace_back(attribute.name(), attribute.value());
    for (const pugi::xml_node child : from.children()) {
        if (depth == kDeepestNesting || !copy(child, to.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

}  // namespace

std::optional<Element> Element::parse(std::string_view bytes) {
    pugi::xml_document document;
    Element root;
    if (!document.load_buffer(bytes.data(), bytes.size()) || !copy(document.child("layout"), root, 0))
        return std::nullopt;
    // Without a "layout" root pugixml gives a null node, whose name is empty.
    return root.kind.empty() ? std::nullopt : std::optional(std::move(root));
}

std::optional<std::string> Attributes::text(std::string_view name) {
    for (size_t i = 0; i < read_.size(); ++i) {
        if (element_.attributes[i].first != name) continue;
        // Marked even when empty. The search then goes on, so a later attribute of the same name
        // can still give the value.
        read_[i] = true;
        // An empty one, such as a style's unused parameter, says nothing.
        if (!element_.attributes[i].second.empty()) return element_.attributes[i].second;
    }
    return std::nullopt;
}

std::vector<std::string> Attributes::words(std::string_view name) {
    std::vector<std::string> found;
    const std::string all = text(name).value_or("");
    for (size_t start = all.find_first_not_of(' '); start != all.npos;) {
        const size_t end = all.find(' ', start);
        // For the last word `end` is npos, and `substr` stops at the end of the text. In "10 20"
        // the words start at 0 and 3; the search from npos then finds nothing and the loop ends.
        found.push_back(all.substr(start, end - start));
        start = all.find_first_not_of(' ', end);
    }
    return found;
}

std::optional<Length> Attributes::length(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const auto length = Length::parse(*value);
    return length ? length : malformed(name);
}

std::optional<double> Attributes::number(std::string_view name) {
    const auto one = numbers(name, 1);
    return one.empty() ? std::nullopt : std::optional(one[0]);
}

// For a count of 2, "5" gives 5 and 5, and "5 6" gives both. "5 6 7" is malformed, as is any word
// that is no length or has a share.
std::vector<double> Attributes::numbers(std::string_view name, size_t count) {
    const auto all = words(name);
    std::vector<double> found;
    for (const std::string& word : all) {
        if (const auto length = Length::parse(word); length && length->share == 0) found.push_back(length->units);
    }
    if (all.size() == 1 && found.size() == 1) return std::vector(count, found[0]);
    if (all.empty() || (all.size() == count && found.size() == count)) return found;
    malformed(name);
    return {};
}

std::optional<bool> Attributes::flag(std::string_view name) {
    // The order matters: the index 0 becomes false and 1 becomes true.
    return choice<bool>(name, {"false", "true"});
}

std::optional<Colour> Attributes::colour(std::string_view name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    // "#ff8000" gets "ff" for full opacity and becomes ff8000ff, which is split below into the
    // colour ff8000 and the alpha ff. `substr` cannot throw, since `text` never gives an empty
    // value.
    const std::string digits = value->substr(1) + (value->size() == 7 ? "ff" : "");
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must reach the end, or "#12g456" would pass as 12.
    if (!value->starts_with('#') || digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) {
        return malformed(name);
    }
    return Colour::hex(rgba >> 8, rgba & 0xff);
}

std::optional<int> Attributes::indexAmong(std::string_view name, std::initializer_list<std::string_view> choices) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const auto found = std::ranges::find(choices, *value);
    if (found == choices.end()) return malformed(name);
    return static_cast<int>(found - choices.begin());
}

// Gives nullopt so that a reader can log and return in one statement.
std::nullopt_t Attributes::malformed(std::string_view name) {
    complain(fmt::format("cannot read {}=\"{}\"", name, text(name).value_or("")));
    return std::nullopt;
}

void Attributes::complain(std::string_view what) {
    logFaultOnce("{}: <{}> {}", text("from").value_or("a layout"), element_.kind, what);
}

void Attributes::complainOfUnread() {
    // Marks "from" as read: it is there for the messages, and is no mistake in the layout.
    text("from");
    for (size_t i = 0; i < read_.size(); ++i) {
        if (!read_[i]) complain(fmt::format("has no attribute \"{}\"", element_.attributes[i].first));
    }
}

}  // namespace tess
