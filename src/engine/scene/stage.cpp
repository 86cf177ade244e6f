/*
 * Keeps the one live stage in a file-level pointer and runs its scene in fixed ticks. A new scene
 * waits in nextScene_ until switchScene() makes the swap, at the head of a tick or at once from
 * clear(). The tick then runs steady timers, ticking nodes and game timers in that order, and
 * finally lets go of what was kept for the frame. Pausing and scaling reach only the nodes and the
 * game timers.
 */
#include "engine/scene/stage.h"

#include "engine/draw/draw_list.h"

namespace tess {
namespace {

Stage* current = nullptr;

}  // namespace

Stage& stage() {
    if (!current) throw std::logic_error("there is no stage");
    return *current;
}

bool Stage::exists() {
    return current != nullptr;
}

Stage::Stage(Size visibleSize) : visibleSize_(visibleSize) {
    if (current) throw std::logic_error("there is a stage already");
    current = this;
}

Stage::~Stage() {
    clear();
    // Whatever is still held goes while its destructors can reach a stage.
    std::exchange(touches_, {});
    std::exchange(scheduler_, {});
    std::exchange(steadyScheduler_, {});
    std::exchange(resized, {});
    nextScene_.reset();
    releaseKept();
    // Nodes may outlive the stage, so none may stay marked as being in a list that goes with it.
    for (const auto& node : ticking_) {
        if (node) node->ticking_ = false;
    }
    current = nullptr;
}

void Stage::replaceScene(Ref<Node> scene) {
    // Of two scenes given before a tick only the later is entered; the earlier lives until the
    // next releaseKept().
    if (nextScene_) keepForFrame(nextScene_);
    nextScene_ = std::move(scene);
}

void Stage::clear() {
    nextScene_.reset();
    switchScene();
}

void Stage::switchScene() {
    touches_.cancel();
    if (scene_) {
        scene_->exit();
        scene_->stopActionsOfTree();
        // scene_ is null before the old scene is destroyed, so its destructors find no scene.
        std::exchange(scene_, nullptr);
        // A pause or a slow motion ends with its scene.
        paused_ = false;
        timeScale_ = 1;
        releaseKept();
    }
    // nextScene_ is emptied before enter() runs, so a scene that enter() itself asks for waits for
    // the next switch.
    scene_ = std::exchange(nextScene_, nullptr);
    if (!scene_) return;
    scene_->fillScreen();
    scene_->enter();
}

void Stage::setVisibleSize(Size size) {
    if (std::exchange(visibleSize_, size) == size) return;
    if (scene_) fitToScreen(*scene_, size);
    resized.emit(size);
}

void Stage::fitToScreen(Node& node, Size size) {
    if (node.fillsScreen_) node.setSize(size);
    for (const auto& child : std::vector(node.children())) fitToScreen(*child, size);
}

void Stage::setKeyboardFocus(Node& node, KeyboardFocus& focus) {
    if (keyboardFocus() == &focus) return;
    clearKeyboardFocus();
    focusedNode_ = &node;
    focus_ = &focus;
}

void Stage::clearKeyboardFocus() {
    // The focus is emptied first, so a handler that clears it again does nothing. focus_ is used
    // only if its node still lives.
    if (const auto pinned = std::exchange(focusedNode_, nullptr).lock()) shielded([this] { focus_->focusLost(); });
}

void Stage::tick() {
    ++ticks_;
    // What this tick starts begins to count in the next, wherever in the tick it is started.
    const TimerId startedBefore = Scheduler::upcoming();
    if (nextScene_) switchScene();
    steadyScheduler_.advance(kTickSeconds, startedBefore);
    if (!paused_) tickNodes(kTickSeconds * timeScale_);
    // Asked again because a node's tick may have paused the stage.
    if (!paused_) scheduler_.advance(kTickSeconds * timeScale_, startedBefore);
    if (focusedNode_ && !focusedNode_->showing()) clearKeyboardFocus();
    releaseKept();
}

void Stage::advance(double seconds) {
    // Rounds to whole ticks: 0.04 seconds is 2.4 ticks, so 2 run. Zero or less runs none.
    for (auto count = std::lround(seconds * kTicksPerSecond); count > 0; --count) tick();
}

void Stage::tickNodes(double seconds) {
    // The count is fixed beforehand, so nodes added meanwhile wait for the next tick. Finished
    // entries are only emptied here, which keeps the indices valid until the erase below.
    for (size_t i = 0, count = ticking_.size(); i < count; ++i) {
        const Ref<Node> node = ticking_[i].lock();
        if (node && !node->tick(seconds)) ticking_[i].reset();
    }
    std::erase_if(ticking_, [](const Weak<Node>& node) { return !node; });
}

// Destroying what was kept may keep something more, hence the loop; each round swaps the list out
// before its contents go.
void Stage::releaseKept() {
    while (!kept_.empty()) std::exchange(kept_, {});
}

void Stage::draw(DrawList& list) {
    list.begin(visibleSize_);
    if (scene_) scene_->drawTree(list, {});
}

}  // namespace tess
