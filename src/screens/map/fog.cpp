/*
 * Covers the map with clouds and opens holes in them where the player has a view. see_ is the box
 * around what has been seen and clouded_ the box where clouds lie; layOver derives the second from
 * the first, and addOneLine widens it a line at a time when their edges come close. Clouds are
 * laid without regard to the holes, so cleanClouds cuts them again afterwards. A cleared cloud
 * fades by clock_, which animate advances, and a timer then erases it.
 */
#include "screens/map/fog.h"

#include "base/random.h"
#include "core/run_state.h"
#include "data/constants/items.h"
#include "data/constants/screen.h"
#include "data/json.h"
#include "data/numbers.h"
#include "engine/draw/draw_list.h"
#include "engine/io/platform.h"
#include "model/expedition/gate.h"
#include "model/player/reward.h"
#include "model/player/user.h"
#include "rules/distances.h"

namespace tess {
namespace {

constexpr double kSquareSide = 300;
// Searches widen their area by this scale, so no cloud may be larger: addCloud's own sizes end at
// 4.5 + 1 = 5.5.
constexpr double kLargestScale = 5.5;
constexpr double kFadeSeconds = 1, kDriftSeconds = 1;
// A place this near to a remembered one is not remembered again.
constexpr double kSameSeePoint = 30;
constexpr size_t kMostClouds = 5000;

// Rounding down keeps the squares even across zero: -10 falls in square -1 and 310 in square 1.
int squareOf(double coordinate) {
    return floorToInt(coordinate / kSquareSide);
}

Rect around(Vec2 point, double reach) {
    return {point.x - reach, point.y - reach, 2 * reach, 2 * reach};
}

// Calls `visit` with the clouds of each square that reaches into the area.
template <class Squares, class Visit>
void forSquaresIn(Squares& squares, Rect area, Visit visit) {
    if (squares.empty()) return;
    const int lastColumn = std::min(squareOf(area.right()), squares.rbegin()->first.first);
    for (int column = std::max(squareOf(area.x), squares.begin()->first.first); column <= lastColumn; ++column) {
        // Keys sort by column and then row, so the wanted rows of one column lie side by side in
        // the map. Whole squares are visited, and a visitor that needs the exact area must test
        // positions itself.
        const auto end = squares.upper_bound({column, squareOf(area.top())});
        for (auto square = squares.lower_bound({column, squareOf(area.y)}); square != end; ++square)
            visit(square->second);
    }
}

}  // namespace

Fog::Fog(Ref<_user> player) : player_(std::move(player)) {
    const Value stored = parseJson(store().getString(storeKey(), "{}")).value_or(Value());
    for (const Value& point : stored.values()) seePoints_.push_back({point["x"].number(), point["y"].number()});
    const Vec2 town = player_->townPoint();
    see_ = {town.x - TownEyeshot, town.x + TownEyeshot, town.y - TownEyeshot, town.y + TownEyeshot};
    for (const auto& frame : {IMGS.cloud1, IMGS.cloud2, IMGS.cloud3, IMGS.cloud4}) {
        const Picture& picture = pictures_.emplace_back(pictures().get(frame));
        if (picture) picture.texture->setNearest(true);
    }
    setAnimated(true);
}

// A stage leaves the player's list once it is won, and its mark stays on the map: the land round it stays as clear
// as it was while it could be fought.
std::vector<Vec2> Fog::wonStages() const {
    std::vector<Vec2> places;
    for (const auto& gate : player_->getFinishGates()) {
        if (gate->isMapGate()) places.push_back(gate->position());
    }
    return places;
}

std::string Fog::storeKey() const {
    return fmt::format("{}SeePoints", player_->getPlayerId());
}

// --- What has been seen ---

bool Fog::addSeePoint(Vec2 point, double radius) {
    if (std::ranges::none_of(seePoints_, [&](Vec2 known) { return inDistance(known, point, kSameSeePoint); })) {
        seePoints_.push_back(point);
        Value stored = Value::list({});
        for (const Vec2 seen : seePoints_) stored.push(Value::record({{"x", seen.x}, {"y", seen.y}}));
        store().setString(storeKey(), toJson(stored));
    }
    bool grew = false;
    const auto stretch = [&](double& low, double& high, double at) {
        // The box jumps CLOUND_DEEP farther than needed, so small steps outwards do not widen it
        // each time. With low at 100, a point at 150 and radius 80 reach 70, and low becomes 70 -
        // CLOUND_DEEP.
        if (at - radius < low) low = at - radius - CLOUND_DEEP, grew = true;
        if (at + radius > high) high = at + radius + CLOUND_DEEP, grew = true;
    };
    stretch(see_.minX, see_.maxX, point.x);
    stretch(see_.minY, see_.maxY, point.y);
    return grew;
}

void Fog::reveal(Vec2 point, double radius) {
    // The camera may go farther from now on, and must not find the clouds' edge there.
    if (addSeePoint(point, radius) && stillCount_ > 0) {
        while (addOneLine(VisibleSize)) continue;
        // The new lines may lie over places already opened.
        cleanClouds();
    }
    cleanCloudArea(point, radius);
}

void Fog::makeSeeAreaLimit() {
    addSeePoint(player_->townPoint(), TownEyeshot);
    // A stage that is nowhere on the map, such as a raid on the town, is no reason to cloud a whole corner of it.
    for (const auto& gate : player_->getGates()) {
        if (gate->isMapGate()) addSeePoint(gate->position(), GateEyeShot);
    }
    for (const Vec2 stage : wonStages()) addSeePoint(stage, GateEyeShot);
    for (const Vec2 point : points) addSeePoint(point, PointEyeshot);
}

// --- Laying clouds ---

void Fog::layOver(Size screen) {
    makeSeeAreaLimit();
    // Sideways the clouds stop one step short of half a screen beyond the seen box: 400 for a
    // screen of 1000 and a step of 100.
    const double across = screen.width / 2 - CloadRectX, up = screen.height / 2 - CloadRectY;
    clouded_ = {see_.minX - across, see_.maxX + across, see_.minY - up, see_.maxY + up};
    addCloudArea(clouded_);
    cleanClouds();
}

void Fog::addCloudArea(Box area) {
    const auto steps = [](double length, double step) {
        return toInt(std::ceil(std::min(length, 3 * MapMaxX) / step));
    };
    const int columns = steps(area.maxX - area.minX, CloadRectX), rows = steps(area.maxY - area.minY, CloadRectY);
    for (int i = 0; i <= columns; ++i) {
        for (int j = 0; j <= rows; ++j) addCloud({area.minX + CloadRectX * i, area.minY + CloadRectY * j});
    }
}

int Fog::getCurrentMaxCloud() const {
    return 1000 - 2 * static_cast<int>(player_->getGates().size()) - static_cast<int>(points.size());
}

void Fog::addCloud(Vec2 position, CloudMove state, std::optional<double> scale) {
    if (static_cast<int>(player_->getGates().size()) >= getCurrentMaxCloud()) return;
    const int picture = dice().between(0, static_cast<int>(pictures_.size()) - 1);
    if (!pictures_[picture]) return;
    // Drifting clouds change position, so a square key would go stale; they are kept out of
    // still_.
    const bool still = state == CLOUND_TYPE_NONE_MOVE;
    if (!scale) scale = (still ? 2.5 : 4.5) + dice().between(1, 10) / 10.0;
    (still ? still_[{squareOf(position.x), squareOf(position.y)}] : drifting_)
        .push_back({position, *scale, state, picture, ++lastSerial_});
    stillCount_ += still;
}

void Fog::addClouds(Size screen) {
    if (addOneLine(screen)) cleanClouds();
}

// Lays one line on the side where the seen box comes closest to the clouds' edge. Returns false
// when no side with room left has a gap below half a screen width, or when there are too many
// clouds. With a width of 1000 and gaps of 450 left and 300 right, the right side wins.
bool Fog::addOneLine(Size screen) {
    double gap = screen.width / 2;
    std::optional<FogSide> side;
    const auto consider = [&](FogSide candidate, bool hasRoom, double itsGap) {
        if (hasRoom && itsGap < gap) gap = itsGap, side = candidate;
    };
    consider(SHOW_BLOCK_LEFT, clouded_.minX > -screen.width / 2, see_.minX - clouded_.minX);
    consider(SHOW_BLOCK_RIGHT, clouded_.maxX < MapMaxX + screen.width / 2, clouded_.maxX - see_.maxX);
    consider(SHOW_BLOCK_DOWN, clouded_.minY > -screen.height / 2, see_.minY - clouded_.minY);
    consider(SHOW_BLOCK_UP, clouded_.maxY < MapMaxY + screen.height / 2, clouded_.maxY - see_.maxY);
    if (!side || cloudCount() >= kMostClouds) return false;

    const int columns = toInt((clouded_.maxX - clouded_.minX) / CloadRectX) + 1;
    const int rows = toInt((clouded_.maxY - clouded_.minY) / CloadRectY) + 1;
    if (side == SHOW_BLOCK_LEFT || side == SHOW_BLOCK_RIGHT) {
        // The assignment moves the edge as it gives the line's place. That is what ends reveal's
        // loop, since each line widens a gap by one step.
        const double x = side == SHOW_BLOCK_LEFT ? clouded_.minX -= CloadRectX : clouded_.maxX += CloadRectX;
        for (int i = 0; i <= rows; ++i) addCloud({x, clouded_.minY + CloadRectY * i});
    } else {
        const double y = side == SHOW_BLOCK_DOWN ? clouded_.minY -= CloadRectY : clouded_.maxY += CloadRectY;
        for (int i = 0; i <= columns; ++i) addCloud({clouded_.minX + CloadRectX * i, y});
    }
    return true;
}

// --- Clearing them ---

void Fog::cleanClouds() {
    cleanCloudArea(player_->townPoint(), TownEyeshot);
    for (const auto& reward : player_->getTypeRewards(RewardTypeInformation))
        cleanCloudArea(reward->position(), GateEyeShot);
    for (const auto& gate : player_->getGates()) cleanCloudArea(gate->position(), GateEyeShot);
    for (const Vec2 stage : wonStages()) cleanCloudArea(stage, GateEyeShot);
    for (const Vec2 point : points) cleanCloudArea(point, PointEyeshot);
    for (const Vec2 point : seePoints_) cleanCloudArea(point, PointEyeshot);
}

// The pointers hold until a cloud is added or erased, so callers must finish with them before
// doing either.
std::vector<Fog::Cloud*> Fog::cloudsNear(Rect area) {
    std::vector<Cloud*> found;
    const auto take = [&](std::vector<Cloud>& clouds) {
        for (Cloud& cloud : clouds) {
            if (area.contains(cloud.position)) found.push_back(&cloud);
        }
    };
    forSquaresIn(still_, area, take);
    take(drifting_);
    return found;
}

void Fog::cleanCloudArea(Vec2 point, double radius) {
    const Rect area = around(point, radius + CLOUND_HEIGHT * kLargestScale);
    int hits = 0;
    for (Cloud* cloud : cloudsNear(area)) {
        if (cloud->clearedAt || cloud->position.distanceTo(point) > radius + CLOUND_HEIGHT * cloud->scale) continue;
        cloud->clearedAt = clock_;
        ++hits;
    }
    if (hits == 0) return;
    // The extra 0.1 second lets the fade be over when dropCleared checks it; a cloud short of the
    // full second would stay in the list.
    after(kFadeSeconds + 0.1, [this, area] { dropCleared(area); });
    // One try for a stray per five clouds cleared, rounded up: 5 give 1 and 6 give 2.
    addMoveCloud((hits + 4) / 5);
}

void Fog::dropCleared(Rect area) {
    const auto faded = [this](const Cloud& cloud) {
        return cloud.clearedAt && clock_ - *cloud.clearedAt >= kFadeSeconds;
    };
    // stillCount_ goes down with the erasures to keep matching still_. Clouds cleared later in the
    // same area are left for their own timer.
    forSquaresIn(still_, area, [&](std::vector<Cloud>& clouds) { stillCount_ -= std::erase_if(clouds, faded); });
    // Searched whole, since a cloud may have drifted out of the area while fading.
    std::erase_if(drifting_, faded);
}

// Drifting clouds do not count, and a cleared cloud stops covering at once, though it is still
// fading on screen.
bool Fog::covers(Vec2 point) const {
    bool covered = false;
    forSquaresIn(still_, around(point, CLOUND_HEIGHT * kLargestScale), [&](const std::vector<Cloud>& clouds) {
        for (const Cloud& cloud : clouds) {
            covered |= !cloud.clearedAt && cloud.position.distanceTo(point) <= CLOUND_HEIGHT * cloud.scale;
        }
    });
    return covered;
}

// --- Stray clouds ---

void Fog::addMoveCloud(int count) {
    // The count is of tries, not clouds: 1 in 50 goes right, and 1 in 50 of the rest goes left,
    // about 4 in 100 together. There must be a cloud left, because randomCloudPosition picks one.
    for (; count > 0 && cloudCount() > 0; --count) {
        const bool right = dice().between(1, 50) == 1;
        if (!right && dice().between(1, 50) != 2) continue;
        const Vec2 position = randomCloudPosition();
        addCloud(position, right ? CLOUND_TYPE_RIGHT_MOVE : CLOUND_TYPE_LEFT_MOVE, 0.8 + dice().between(1, 7) / 10.0);
    }
}

Vec2 Fog::randomCloudPosition() const {
    // One number runs over the squares and then the drifting list. With squares of 3 and 4 clouds,
    // 5 becomes 5 - 3 = 2, the third cloud of the second square, and 8 becomes 1, the second
    // drifting one.
    size_t index = dice().between(0, static_cast<int>(cloudCount()) - 1);
    for (const auto& [square, clouds] : still_) {
        if (index < clouds.size()) return clouds[index].position;
        index -= clouds.size();
    }
    return drifting_[index].position;
}

void Fog::drift() {
    for (Cloud& cloud : drifting_) {
        if (clock_ < cloud.movingUntil) continue;
        const double distance = 10 + dice().between(1, 20);
        cloud.speed = (cloud.state == CLOUND_TYPE_LEFT_MOVE ? -distance : distance) / kDriftSeconds;
        cloud.movingUntil = clock_ + kDriftSeconds;
    }
}

void Fog::cleanOutAreaCloud() {
    const Rect kept{clouded_.minX - CLOUND_DEEP, clouded_.minY - CLOUND_DEEP,
                    clouded_.maxX - clouded_.minX + 2 * CLOUND_DEEP, clouded_.maxY - clouded_.minY + 2 * CLOUND_DEEP};
    addMoveCloud(
        static_cast<int>(std::erase_if(drifting_, [&](const Cloud& cloud) { return !kept.contains(cloud.position); })));
}

// --- On screen ---

void Fog::animate(double seconds) {
    // A cloud moves for no longer than its leg has left: with 0.25 seconds to go, a frame of 0.4
    // moves it 0.25 seconds' worth. clock_ must advance afterwards, as the rest is measured from
    // the frame's start.
    for (Cloud& cloud : drifting_)
        cloud.position.x += cloud.speed * std::clamp(cloud.movingUntil - clock_, 0.0, seconds);
    clock_ += seconds;
}

void Fog::draw(DrawList& list, const Paint& paint) {
    constexpr double kReach = CLOUND_WIDTH * kLargestScale / 2;
    const Rect seen = paint.transform.inverse().bounds(list.clip());
    // The margin of half the largest cloud lets clouds centred off screen still show their edges.
    auto clouds = cloudsNear({seen.x - kReach, seen.y - kReach, seen.width + 2 * kReach, seen.height + 2 * kReach});
    // The search returns clouds square by square; sorting by serial keeps later ones on top.
    std::ranges::sort(clouds, {}, &Cloud::serial);
    for (const Cloud* cloud : clouds) {
        const Picture& picture = pictures_[cloud->picture];
        const Size size = picture.size() * (CLOUND_WIDTH * cloud->scale / picture.size().width);
        // A quarter of a second after clearing, 0.75 is left. The floor of 0 serves clouds that
        // are past their fade but not yet erased.
        const double left = cloud->clearedAt ? std::max(0.0, 1 - (clock_ - *cloud->clearedAt) / kFadeSeconds) : 1;
        Paint faded = paint;
        faded.colour.a = static_cast<uint8_t>(paint.colour.a * left);
        const Vec2 corner = cloud->position - size.centre();
        list.picture(picture, {corner.x, corner.y, size.width, size.height}, faded);
    }
}

}  // namespace tess
