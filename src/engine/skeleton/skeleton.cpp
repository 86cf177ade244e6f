/*
 * Plays the animations of a skeleton, keeping the clock apart from the bones. advance() moves the
 * time, fires events and marks the pose stale; currentPose() computes the bones when a draw or a
 * query needs them. Handlers may start or stop animations in the middle of this, which the run
 * counter reveals to the code that called them. draw() records the bones it showed, and the next
 * animation blends from these.
 */
#include "engine/skeleton/skeleton.h"

#include <limits>

#include "base/files.h"
#include "base/log.h"
#include "engine/draw/draw_list.h"
#include "engine/skeleton/pose.h"

namespace tess {
namespace {

// How long a new animation takes to leave the pose before it.
constexpr double kBlendSeconds = 0.1;
// Key times are floats and the clock adds up doubles; this close counts as reached.
constexpr double kTimeSlack = 1e-5;

// Runs a copy, since a handler may replace itself.
template <class Handler, class... Args>
void notify(Handler handler, const Args&... args) {
    if (handler) shielded(handler, args...);
}

}  // namespace

// Bones are posed only when somebody looks, so play without pictures costs next to nothing.
struct Skeleton::Playback {
    Pose pose;
    bool stale = false;

    const SkeletonData::Animation* animation = nullptr;  // what the pose follows, also once stopped
    // An ended animation rests on its last moment and still has its name; a stopped one reports
    // none.
    bool stopped = true, ended = false, loops = false;
    double time = 0;
    size_t nextEvent = 0;
    uint64_t run = 0;  // changes with every start and stop

    Pose::Bones drawn = {};  // as last seen on the screen
    double sinceDrawn = 0;
    Pose::Bones blendFrom = {};
    double blendLeft = 0;
};

Ref<Skeleton> Skeleton::load(std::string_view jsonFile, std::string_view atlasFile) {
    // When both files are missing, the message names the JSON file.
    const auto json = files().read(jsonFile), atlas = files().read(atlasFile);
    if (!json || !atlas) {
        logFaultOnce("Skeleton file {} is missing", json ? atlasFile : jsonFile);
        return nullptr;
    }
    // Malformed data is logged and gives null, as a missing file does, so callers must expect
    // null.
    try {
        return make<Skeleton>(make<const SkeletonData>(parseSkeleton(std::string(jsonFile), *json, *atlas)));
    } catch (const std::runtime_error& error) {
        logFaultOnce("{}", error.what());
        return nullptr;
    }
}

// The pose refers to *data_, so data_ has to be initialised before playback_ and live as long.
Skeleton::Skeleton(Ref<const SkeletonData> data)
    : data_(std::move(data)), playback_(std::make_unique<Playback>(Playback{Pose(*data_)})) {
    setAnimated(true);
}

// The copy goes on from the same moment with its own playback, over shared data. Its textures are
// fetched at its first draw.
Skeleton::Skeleton(const Skeleton& other)
    : Node(other),
      data_(other.data_),
      playback_(std::make_unique<Playback>(*other.playback_)),
      timeScale_(other.timeScale_) {
    setAnimated(true);
}

Skeleton::~Skeleton() = default;

Ref<Node> Skeleton::cloneSelf() const {
    return make<Skeleton>(*this);
}

bool Skeleton::setAnimation(std::string_view name, bool loop) {
    // An unknown name leaves the current animation running.
    const SkeletonData::Animation* animation = data_->findAnimation(name);
    if (!animation) {
        logFaultOnce("Skeleton {} has no animation \"{}\"", data_->file, name);
        return false;
    }
    Playback& now = *playback_;
    now.animation = animation;
    now.loops = loop;
    now.stopped = now.ended = false;
    now.time = 0;
    now.nextEvent = 0;
    now.blendFrom = now.drawn;
    // Blends only if the skeleton was drawn within the last 0.1 seconds; otherwise nobody would
    // see the jump.
    now.blendLeft = now.drawn.empty() || now.sinceDrawn > kBlendSeconds ? 0 : kBlendSeconds;
    now.stale = true;
    // Raised before the handler runs, so that an advance() this was called from gives up the old
    // animation.
    ++now.run;

    // The handler may drop the last reference to this skeleton.
    const auto self = pin(this);
    notify(onStart_, animation->name);
    return true;
}

void Skeleton::clearTracks() {
    // Animation and time stay, so the bones freeze where they are.
    playback_->stopped = true;
    ++playback_->run;
}

std::string_view Skeleton::animationName() const {
    // Only setToSetupPose() takes the animation away, and only when stopped, so a running one is
    // never null here.
    return playback_->stopped ? std::string_view() : playback_->animation->name;
}

void Skeleton::advance(double seconds) {
    Playback& now = *playback_;
    // Counts unscaled time, also when stopped, since it measures how long the skeleton has gone
    // unseen.
    now.sinceDrawn += seconds;
    const double step = seconds * timeScale_;
    // Written as a negation so that NaN is turned away too, along with zero and negative steps.
    if (now.stopped || now.ended || !(step > 0) || !std::isfinite(step)) return;

    const auto self = pin(this);
    const SkeletonData::Animation& animation = *now.animation;
    const uint64_t run = now.run;
    now.blendLeft -= step;
    now.time += step;
    now.stale = true;
    // Events come before the completion they lead up to. A long step may complete several loops:
    // with a duration of 1, time 2.5 becomes 1.5 and then 0.5, with two completions.
    while (fireEventsUpTo(now.time) && now.time + kTimeSlack >= animation.duration) {
        // Taking off next to no duration would never bring the time below it, so such an animation
        // completes once a call.
        const bool instant = animation.duration < 2 * kTimeSlack;
        now.ended = !now.loops;
        // The slack may complete a loop slightly early: 0.999995 less 1 is negative and becomes 0.
        now.time = now.ended || instant ? animation.duration : std::max(0.0, now.time - animation.duration);
        now.blendLeft = 0;
        // Time and events are reset before the handler, because it may start another animation
        // whose state must stand.
        now.nextEvent = 0;
        notify(onComplete_, animation.name);
        if (now.run != run || now.ended || instant) return;
    }
}

bool Skeleton::fireEventsUpTo(double time) {
    Playback& now = *playback_;
    const SkeletonData::Animation& animation = *now.animation;
    const uint64_t run = now.run;
    while (now.nextEvent < animation.events.size() && animation.events[now.nextEvent].time <= time + kTimeSlack) {
        // Moved on before the handler runs; if that starts an animation, its reset to 0 is not
        // disturbed.
        const SkeletonData::Event& event = animation.events[now.nextEvent++].value;
        notify(onEvent_, animation.name, event.name, event.text);
        // The handler started or stopped something, so advance() must not go on with the old
        // animation.
        if (now.run != run) return false;
    }
    return true;
}

void Skeleton::setToSetupPose() {
    // A running animation would pose it again at once.
    if (!playback_->stopped) return;
    // With no animation, currentPose() builds the plain setup pose.
    playback_->animation = nullptr;
    playback_->blendLeft = 0;
    playback_->stale = true;
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const auto index = data_->findSlot(slot);
    // Pinning changes the slot at once, and later poses leave it alone, so nothing need be marked
    // stale.
    if (index && playback_->pose.pin(*index, attachment)) return true;
    logFaultOnce("Skeleton {} has no attachment \"{}\" on a slot \"{}\"", data_->file, attachment, slot);
    return false;
}

void Skeleton::forgetAttachments() {
    playback_->pose.unpinAll();
    // The next look brings back what the setup or the keys ask for.
    playback_->stale = true;
}

std::string_view Skeleton::attachment(std::string_view slot) const {
    const auto index = data_->findSlot(slot);
    return index ? currentPose().attachment(*index) : std::string_view();
}

bool Skeleton::setSkin(std::string_view name) {
    const SkeletonData::Skin* skin = data_->findSkin(name);
    if (skin)
        playback_->pose.setSkin(skin);
    else
        logFaultOnce("Skeleton {} has no skin \"{}\"", data_->file, name);
    return skin != nullptr;
}

Pose& Skeleton::currentPose() const {
    Playback& now = *playback_;
    if (std::exchange(now.stale, false)) {
        now.pose.set(now.animation, static_cast<float>(now.time));
        // The share of the old bones falls from 1 to 0: with 0.075 of 0.1 seconds left, they count
        // for three quarters.
        if (now.blendLeft > 0) now.pose.blend(now.blendFrom, static_cast<float>(now.blendLeft / kBlendSeconds));
    }
    return now.pose;
}

Rect Skeleton::poseBounds() const {
    constexpr float kFar = std::numeric_limits<float>::max();
    float left = kFar, bottom = kFar, right = -kFar, top = -kFar;
    currentPose().forEachPiece([&](const Pose::Piece& piece) {
        for (const auto [x, y] : piece.corners) {
            left = std::min(left, x);
            right = std::max(right, x);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    });
    // The limits are still crossed when no piece was visited, which gives an empty rectangle.
    return left > right ? Rect{} : Rect{left, bottom, right - left, top - bottom};
}

void Skeleton::draw(DrawList& list, const Paint& paint) {
    // Fetches textures at the first draw only. A null one is stored too, so it is not asked for
    // again and its pieces are skipped below.
    for (size_t page = pages_.size(); page < data_->pages.size(); ++page)
        pages_.push_back(pictures().texture(data_->pages[page]));

    Pose& pose = currentPose();
    pose.forEachPiece([&](const Pose::Piece& piece) {
        const Texture* texture = pages_[piece.attachment.page].get();
        if (!texture) return;
        DrawList::Corners where, pixels;
        for (size_t i = 0; i < where.size(); ++i) {
            where[i] = {piece.corners[i].x, piece.corners[i].y};
            // Texture corners are shares of the page: 0.25 on a width of 512 is pixel 128.
            pixels[i] = {piece.attachment.texture[i].x * static_cast<double>(texture->width()),
                         piece.attachment.texture[i].y * static_cast<double>(texture->height())};
        }
        list.quad(*texture, where, pixels,
                  {paint.transform, paint.colour * piece.colour, paint.shader,
                   piece.additive ? Blend::Additive : paint.blend});
    });
    // Taken after any blending, so an animation that starts in mid-blend leaves from what was
    // really shown.
    playback_->drawn = pose.bones();
    playback_->sinceDrawn = 0;
}

}  // namespace tess
