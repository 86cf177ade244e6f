/*
 * Turns a parsed layout file into a tree of nodes. readLayout parses a file and keeps its elements
 * in the cache; tryLoadLayout makes the root from them, then buildChildren and build call each
 * other down the tree. One Attributes object goes with an element through all the steps that read
 * it, so complainOfUnread has to come last. A node is sized before its children are built, because
 * their lengths are shares of its size. Endless timelines start while the tree is built; others
 * wait on the root until playTimeline asks for them.
 */
#include "engine/layout/layout.h"

#include "base/files.h"
#include "base/log.h"
#include "engine/layout/kinds.h"
#include "engine/layout/timeline.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text_widget.h"

namespace tess {
namespace {

// Marks the action that playTimeline starts, so that the next call can stop it and leave the
// endless timelines running.
constexpr int kTimelineTag = -1000;

// A map doesn't move its entries when others are added, so the pointers from readLayout hold until
// clearLayoutCache.
std::map<std::string, Element, std::less<>> cache;

// The root of a loaded layout.
class Layout : public Node {
public:
    // In file order, with an empty name where none was given. Of two with the same name,
    // playTimeline finds the first.
    std::vector<std::pair<std::string, Action>> timelines;

protected:
    // The copy takes the timelines along, so playTimeline works on a clone as well.
    Ref<Node> cloneSelf() const override { return make<Layout>(*this); }
};

// Where a node lies along one axis of its parent.
struct Extent {
    // Empty if the layout gives no size; giveSize then leaves the node's own side alone.
    std::optional<Length> size;
    Length position{0.5, 0};
    double anchor = 0.5;
};

// The attribute names for one axis; `index` picks that axis's entry from pairs such as "anchor".
// The low edge is the one at coordinate 0, hence "bottom" for the upward axis.
struct AxisNames {
    size_t index;
    std::string_view size, position, low, high;
};
constexpr AxisNames kAcross{0, "w", "x", "left", "right"}, kUp{1, "h", "y", "bottom", "top"};

// The axis's own attribute wins over "size". A single word in "size" serves both axes: for the
// upward one, min(1, 0) picks word 0.
std::optional<Length> readSize(Attributes& attributes, const AxisNames& axis) {
    const auto both = attributes.words("size");
    if (const auto own = attributes.length(axis.size)) return own;
    if (both.empty()) return std::nullopt;
    const auto size = Length::parse(both[std::min(axis.index, both.size() - 1)]);
    if (!size) attributes.complain("has a size that cannot be read");
    return size;
}

// `natural` is the side that the node has if it is given none.
Extent readExtent(Attributes& attributes, const AxisNames& axis, double natural) {
    constexpr Length kWhole{1, 0};
    const auto low = attributes.length(axis.low), high = attributes.length(axis.high);
    const auto anchor = attributes.numbers("anchor", 2);
    // Two edges fix the size: left 10 and right 20 give 100%-30, which is 170 in a parent 200
    // wide.
    Extent extent{low && high ? kWhole - *low - *high : readSize(attributes, axis)};
    // The edges have decided the size, so the result is dropped; the call only counts the size
    // attributes as read for complainOfUnread.
    if (low && high) readSize(attributes, axis);
    // Unless an anchor is given, the node is anchored at the edge it is tied to, the low one if
    // both are set, and otherwise at its middle.
    extent.anchor = !anchor.empty() ? anchor[axis.index] : low ? 0 : high ? 1 : 0.5;

    // The natural side only helps to work out the position; extent.size stays empty. With just
    // right 20, the anchor is 1 and the position 100%-20, whatever the side.
    const Length size = extent.size.value_or(Length{0, natural});
    if (high) extent.position = kWhole - *high - size * (1 - extent.anchor);
    if (low) extent.position = *low + size * extent.anchor;
    // An explicit "x" or "y" overrides the position from the edges, but the size and anchor they
    // gave remain.
    extent.position = attributes.length(axis.position).value_or(extent.position);
    return extent;
}

// A text gets 0 for a side that was not given, whereas other nodes keep the side they have.
void giveSize(Node& node, std::optional<double> width, std::optional<double> height) {
    if (!width && !height) return;
    if (auto* text = dynamic_cast<TextWidget*>(&node)) return text->setBox({width.value_or(0), height.value_or(0)});
    const Size size{width.value_or(node.width()), height.value_or(node.height())};
    auto* widget = dynamic_cast<Widget*>(&node);
    widget ? widget->fixSize(size) : node.setSize(size);
}

void place(Node& node, Attributes& attributes, Size room) {
    // Both axes are read before giveSize changes the node, since they need its natural width and
    // height.
    const Extent x = readExtent(attributes, kAcross, node.width()), y = readExtent(attributes, kUp, node.height());
    giveSize(node, x.size ? std::optional(x.size->in(room.width)) : std::nullopt,
             y.size ? std::optional(y.size->in(room.height)) : std::nullopt);
    node.setAnchor({x.anchor, y.anchor});
    node.setPosition(x.position.in(room.width), y.position.in(room.height));
    // Only the shares are handed over, not the fixed units; a side without a size counts as share
    // 0.
    node.follow({x.position.share, y.position.share},
                {x.size.value_or(Length{}).share, y.size.value_or(Length{}).share});
}

// Absent attributes reset the node to the defaults here, except that name, clipping and scale stay
// as they were.
void dress(Node& node, Attributes& attributes) {
    const auto whole = [&](std::string_view name, int otherwise) {
        // The clamp comes before the cast because converting a double outside the range of int is
        // undefined: 1e12 becomes 1e9.
        return static_cast<int>(std::clamp(attributes.number(name).value_or(otherwise), -1e9, 1e9));
    };
    node.setName(attributes.text("name").value_or(node.name()));
    node.setTag(whole("tag", Node::kNoTag));
    node.setZOrder(whole("z", 0));
    node.setVisible(attributes.flag("visible").value_or(true));
    node.setOpacity(attributes.number("opacity").value_or(255));
    node.setCascadeOpacity(true);
    node.setColour(attributes.colour("tint").value_or(kWhite));
    node.setRotation(attributes.number("rotation").value_or(0));
    node.setClips(attributes.flag("clip").value_or(node.clips()));
    if (const auto scale = attributes.numbers("scale", 2); !scale.empty()) node.setScale(scale[0], scale[1]);
}

// Puts nodes in equal rows, as a block around the middle of their parent.
void arrangeInRows(const std::vector<Node*>& nodes, size_t columns, Vec2 gap, Size room) {
    std::vector<Rect> cells;
    // Starts one gap short, as each row adds a gap before its height. Two rows 20 high with a gap
    // of 5 make -5 + 25 + 25 = 45.
    Size block{0, -gap.y};
    for (size_t first = 0; first < nodes.size(); first += columns) {
        const auto row = std::span(nodes).subspan(first, std::min(columns, nodes.size() - first));
        double x = 0, height = 0;
        for (const Node* node : row) height = std::max(height, node->bounds().height);
        block.height += gap.y + height;
        for (const Node* node : row) {
            // Cells are measured from the block's top left corner with y pointing up, so rows
            // further down have a lower y.
            cells.push_back({x, -block.height, node->bounds().width, height});
            x += node->bounds().width + gap.x;
        }
        // x has run one gap past the last node of the row.
        block.width = std::max(block.width, x - gap.x);
    }
    const Vec2 topLeft = room.centre() + block.at({-0.5, 0.5});
    for (size_t i = 0; i < nodes.size(); ++i) {
        // In a single column each cell is as wide as the block, which centres narrower nodes
        // instead of lining them up on the left.
        if (columns == 1) cells[i].width = block.width;
        // Moving by the distance between the two centres works for any anchor, and cancels the
        // position that place gave.
        nodes[i]->setPosition(nodes[i]->position() + topLeft + cells[i].centre() - nodes[i]->bounds().centre());
    }
}

void flow(const std::vector<Node*>& nodes, Attributes& attributes, Size room) {
    enum class Flow { Row, Column, Grid };
    const auto kind = attributes.choice<Flow>("flow", {"row", "column", "grid"});
    if (!kind) return;
    auto gap = attributes.numbers("gap", 2);
    // Without a "gap" the list is empty, and this fills it with two zeros.
    gap.resize(2);
    // A row is a grid with more columns than it will fill, so it doesn't wrap.
    const double columns = kind == Flow::Column ? 1
                           : kind == Flow::Grid ? attributes.number("columns").value_or(2)
                                                : 1e6;
    // At least one column is needed, because arrangeInRows advances by this number and would loop
    // for ever on 0.
    arrangeInRows(nodes, static_cast<size_t>(std::clamp(columns, 1.0, 1e6)), {gap[0], gap[1]}, room);
}

// An endless timeline runs at once on the node it is written under. Any other is kept only if that
// node is the layout's root.
void addTimeline(Node& node, const Element& element) {
    Attributes attributes(element);
    const Action action = timelineAction(element);
    if (attributes.flag("endless").value_or(false)) {
        node.run(act::forever(action));
    } else if (auto* layout = dynamic_cast<Layout*>(&node)) {
        layout->timelines.emplace_back(attributes.text("name").value_or(""), action);
    }
}

Node* build(const Element& element, Node& parent);

void buildChildren(Node& node, const Element& element, Attributes& attributes) {
    auto* scroller = dynamic_cast<ScrollView*>(&node);
    // Children of a scroll view go into its content and are measured against that, while its
    // timelines stay on the view itself.
    Node& holder = scroller ? scroller->content() : node;
    std::vector<Node*> built;
    for (const Element& child : element.children) {
        if (child.kind == "timeline") {
            addTimeline(node, child);
        } else if (Node* made = build(child, holder)) {
            built.push_back(made);
        }
    }
    // Waits until all children are built, since a row's height depends on its tallest node.
    flow(built, attributes, holder.size());
    if (auto* list = dynamic_cast<ListView*>(&node)) {
        // The list lays out its items itself, so the shares that place gave them are cleared
        // first.
        for (Node* item : built) item->follow({}, {});
        list->layOutItems();
    }
    attributes.complainOfUnread();
}

Node* build(const Element& element, Node& parent) {
    Attributes attributes(element);
    const Ref<Node> node = makeNodeOfKind(element.kind, attributes);
    if (!node) {
        // The element is skipped with everything below it; its siblings are still built.
        attributes.complain("is no kind of element");
        return nullptr;
    }
    dress(*node, attributes);
    place(parent.addChild(node), attributes, parent.size());
    buildChildren(*node, element, attributes);
    // The parent holds the node from addChild on, so the plain pointer outlives the local Ref.
    return node.get();
}

const Element* readLayout(std::string_view file) {
    // Only parsed files are cached. One that failed is read again at the next call, though its
    // fault is logged once.
    if (const auto cached = cache.find(assetKey(file)); cached != cache.end()) return &cached->second;
    const auto bytes = files().read(file);
    auto root = bytes ? Element::parse(*bytes) : std::nullopt;
    if (root) return &cache.emplace(assetKey(file), std::move(*root)).first->second;
    logFaultOnce("{} layout {}", bytes ? "malformed" : "missing", file);
    return nullptr;
}

}  // namespace

Ref<Node> tryLoadLayout(std::string_view file) {
    const Element* element = readLayout(file);
    if (!element) return nullptr;
    const auto root = make<Layout>();
    Attributes attributes(*element);
    // Set before dress, which keeps the present name unless the layout has a "name" of its own.
    root->setName(std::filesystem::path(file).stem());
    dress(*root, attributes);
    // The root has no parent to take shares of, so its size is read as plain numbers and place
    // isn't used.
    if (const auto size = attributes.numbers("size", 2); !size.empty()) {
        root->setSize({size[0], size[1]});
    } else {
        root->fillScreen();
    }
    if (const auto anchor = attributes.numbers("anchor", 2); !anchor.empty()) root->setAnchor({anchor[0], anchor[1]});
    buildChildren(*root, *element, attributes);
    return root;
}

Ref<Node> loadLayout(std::string_view file) {
    const Ref<Node> root = tryLoadLayout(file);
    return root ? root : make<Node>();
}

Ref<Node> loadLayoutPart(std::string_view file, std::string_view path) {
    // `part` holds its own reference, which keeps it alive when it is detached and when the root
    // goes at the end of this function.
    const Ref<Node> root = loadLayout(file), part = pin(root->at(path));
    part->detach();
    return part;
}

// The empty name picks the first timeline. If none matches, or `root` is not a layout's root, the
// fault is logged and onEnd isn't called.
void playTimeline(Node& root, std::string_view name, bool loop, std::function<void()> onEnd) {
    if (const auto* layout = dynamic_cast<const Layout*>(&root)) {
        for (const auto& [timelineName, action] : layout->timelines) {
            if (!name.empty() && name != timelineName) continue;
            // The call is inside the repeated part, so a looping timeline calls onEnd after every
            // round. Moving it within the loop is fine because this pass returns.
            const Action once = act::sequence({action, act::call(std::move(onEnd))});
            root.stopActions(kTimelineTag);
            return root.run(loop ? act::forever(once) : once, kTimelineTag);
        }
    }
    logFaultOnce("no timeline \"{}\" in {}", name, root.path());
}

void clearLayoutCache() {
    cache.clear();
}

}  // namespace tess
