/*
 * Turns a Drop into cells and presents them out of an animated chest on Panel_Get or as a list in
 * a popup window. ShowRewards credits the player first, presentRewards does not; both then go
 * through present, which settles what follows and chooses the form. A ChestShow passes through
 * Shut, Opening and Open, and its phase decides what a tap on Panel_Mask does. It holds the
 * follow-up until withdraw hands it out, on closing or when another chest takes its place.
 */
#include "panels/reward_chest.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "core/sound.h"
#include "data/texts.h"
#include "engine/draw/sprite.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "model/player/user.h"
#include "panels/item_cells.h"
#include "panels/new_hero_popup.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

constexpr int kChestAnimation = 517;
constexpr int kCellsInRow = 5, kMostCells = 10;
// Heights of the rows above the middle of the screen.
constexpr double kCellStep = 210, kSingleRowY = 205, kUpperRowY = 310, kLowerRowY = 100;
constexpr double kSecondsUntilItOpens = 3, kSecondsBetweenCells = 0.2, kMoveSeconds = 0.1;
constexpr double kChestSinks = 180, kMapChestScale = 0.2;

using Cells = std::vector<Ref<Widget>>;

void rattle(Animation& chest) {
    chest.partPlay(3, 9, 999999, 0.2);
}

// Resources come first and equipment fills the room left, up to ten cells, as placeOfCell has
// heights for two rows of five. With 8 resources and 4 pieces, 2 pieces get a cell. This limits
// the display alone; crediting reads the Drop itself.
Cells cellsOf(const Drop& reward) {
    Cells cells;
    for (const auto [resourceId, num] : reward.dropResources)
        if (cells.size() < kMostCells) cells.push_back(createResourceById(resourceId, num));
    for (const EquipmentRecord& piece : reward.dropEquipments)
        if (cells.size() < kMostCells) cells.push_back(createEquipById(piece));
    return cells;
}

// From the middle of the screen.
Vec2 placeOfCell(int index, int count) {
    // Each row is centred by its own count. Of 7 cells, index 6 falls in row 1 with inRow 2, so x
    // is 210 * (1 - 0.5) = 105 and y is 100; index 0 has inRow 5 and stands at -420, 310.
    const int row = index / kCellsInRow, inRow = std::min(count - row * kCellsInRow, kCellsInRow);
    const double y = count <= kCellsInRow ? kSingleRowY : row == 0 ? kUpperRowY : kLowerRowY;
    return {kCellStep * (index % kCellsInRow - (inRow - 1) / 2.0), y};
}

// One chest on Panel_Get, from its rattling until the player has closed it. Its origin is the panel's middle.
class ChestShow : public Node {
public:
    static constexpr auto kName = "ChestShow";

    ChestShow(Node& panel, Cells cells, std::function<void()> onClosed)
        : panel_(panel),
          // In front of the cells, which come out from behind it.
          chest_(addChild(createAnimation(kChestAnimation, {.noAutoPlay = true}), 1)),
          cells_(std::move(cells)),
          onClosed_(std::move(onClosed)) {
        setName(kName);
        setNormalisedPosition({0.5, 0.5});
        chest_.setName("openChest");
        chest_.setY(panel.height() * (0.35 - 0.5));
        rattle(chest_);
        for (const auto& cell : cells_) {
            addChild(cell).setAnchor({0.5, 0.5});
            cell->setPosition(0, -100);
            cell->setScale(0.1);
            cell->setVisible(false);
        }
        // A tap opens a shut chest ahead of the timer and closes an open one. In between the mask
        // is disabled, so a tap cannot close the show while cells are still moving.
        onClick(panel, "Panel_Mask", guard([this] { phase_ == Phase::Shut ? open() : close(); }));
        // The phase is Shut already; the call is for the mask, which a chest interrupted while
        // opening leaves disabled.
        enter(Phase::Shut);
        after(kSecondsUntilItOpens, [this] { open(); });
    }

    // Where the cells that have come out stand, or are on their way to, on the screen.
    std::vector<Rect> placesOfShownCells() const {
        std::vector<Rect> places;
        const int count = static_cast<int>(cells_.size());
        for (int i = 0; i < count; ++i) {
            if (!cells_[i]->visible()) continue;
            const Size size = cells_[i]->size();
            const Vec2 centre = toWorld(placeOfCell(i, count));
            places.push_back({centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height});
        }
        return places;
    }

    // Leaves the panel, and gives what was to follow.
    std::function<void()> withdraw() {
        removeFromParent();
        return std::exchange(onClosed_, {});
    }

private:
    enum class Phase { Shut, Opening, Open };

    void enter(Phase phase) {
        phase_ = phase;
        panel_.at<Widget>("Panel_Mask").setEnabled(phase != Phase::Opening);
    }

    void open() {
        stopAllActions();
        enter(Phase::Opening);
        chest_.run({act::moveBy(kMoveSeconds, {0, -kChestSinks}), act::call([this] { liftLid(); })});
    }

    void liftLid() {
        // Without its row in the tables the chest has no frames.
        if (Node* frames = chest_.getAnimation()) frames->stopAllActions();
        chest_.play();
        const int count = static_cast<int>(cells_.size());
        for (int i = 0; i < count; ++i) {
            // The last cell has the longest delay, so its arrival ends the Opening phase. There is
            // at least one cell, since present turns away a reward without resources or equipment.
            const auto arrive = [this, last = i == count - 1] {
                if (last) enter(Phase::Open);
            };
            // All cells become visible together halfway through the chest's animation, still small
            // and behind it, then leave 0.2 seconds apart: the third sets off 0.4 seconds after
            // appearing.
            cells_[i]->run(
                {act::delay(chest_.getDuration() / 2), act::show(), act::delay(i * kSecondsBetweenCells),
                 act::call([] { PlayEffect("tips1001"); }),
                 act::parallel({act::scaleTo(kMoveSeconds, 1), act::moveTo(kMoveSeconds, placeOfCell(i, count))}),
                 act::call(arrive)});
        }
    }

    void close() {
        panel_.setVisible(false);
        // The panel is hidden before the follow-up runs. The other way round, a further chest
        // brought by the follow-up would be hidden at once.
        if (const auto next = withdraw()) next();
    }

    Node& panel_;
    Animation& chest_;
    Cells cells_;
    std::function<void()> onClosed_;
    Phase phase_ = Phase::Shut;
};

void showChest(Cells cells, std::function<void()> onClosed) {
    Node& panel = Panel_System->at("Panel_Get");
    auto* running = panel.find<ChestShow>(ChestShow::kName);
    const auto interrupted = running ? running->withdraw() : nullptr;
    panel.add<ChestShow>(panel, std::move(cells), std::move(onClosed));
    panel.setVisible(true);
    // Last, as it may well bring another reward.
    if (interrupted) interrupted();
}

void showList(const Cells& cells, std::function<void()> onClosed) {
    Node& window = Panel_System->at("Panel_Pop").addChild(GetNodeTree(RES.FountainRewardLayer));
    window.at<Text>("Text_Words").setText(L("Txt_take_v"));
    for (size_t i = 0; i < cells.size(); ++i)
        window.at<ListView>(i < kCellsInRow ? "ListView_Rewards1" : "ListView_Rewards2").pushItem(cells[i]);
    onClickClose(window, "Panel_Mask", std::move(onClosed));
}

void present(const Drop& reward, std::function<void()> onDone, bool asList, bool heroCredited) {
    if (!onDone) onDone = [] {};
    if (IsEmptyReward(reward)) return onDone();
    // The hero is copied, as the follow-up may run long after the reference to the reward has
    // gone. The lambda also captures the former onDone, which thus comes after the hero's
    // introduction.
    if (!reward.heros.empty())
        onDone = [hero = reward.heros.front(), onDone, heroCredited] { ShowNewGainHero(hero, onDone, heroCredited); };
    if (!Panel_System) return onDone();
    asList ? showList(cellsOf(reward), std::move(onDone)) : showChest(cellsOf(reward), std::move(onDone));
}

}  // namespace

std::vector<Rect> shownRewardPlaces() {
    if (!Panel_System) return {};
    const Node& panel = Panel_System->at("Panel_Get");
    const auto* show = panel.find<ChestShow>(ChestShow::kName);
    return show && panel.showing() ? show->placesOfShownCells() : std::vector<Rect>{};
}

bool IsEmptyReward(const Drop& reward) {
    return reward.dropResources.empty() && reward.dropEquipments.empty();
}

void ShowRewards(const Drop& reward, std::function<void()> onDone, bool asList) {
    // Crediting comes before the display and does not depend on it. Heroes are not added here,
    // which the false passed to present reports to ShowNewGainHero.
    if (User && !IsEmptyReward(reward)) {
        for (const EquipmentRecord& piece : reward.dropEquipments) User->addEquipment(piece);
        User->addResource(reward.dropResources);
    }
    present(reward, std::move(onDone), asList, false);
}

void presentRewards(const Drop& reward, std::function<void()> onDone, bool asList) {
    present(reward, std::move(onDone), asList, true);
}

DropBox::DropBox(Drop reward)
    : Animation(kChestAnimation, {.noAutoPlay = true, .scale = kMapChestScale}), dropReward(std::move(reward)) {
    addChild(make<Sprite>("goldlight.png"), -2).run(act::forever(act::rotateBy(4, 360)));
    rattle(*this);
}

DropBox& MapDropBoxReward(Node& parent, double x, double y, Drop reward) {
    auto& box = parent.add<DropBox>(std::move(reward));
    box.setName("dropBox");
    box.setPosition(x, y);
    return box;
}

}  // namespace tess
