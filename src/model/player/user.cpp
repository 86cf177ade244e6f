/*
 * Builds the player's model from the login record and holds the global User. setInfo unpacks the
 * profile first, then items and the map, then heroes, teams and counters. The town's place is also
 * kept on the device under the uid, so a new model has one before setInfo runs.
 */
#include "model/player/user.h"

#include "core/run_state.h"
#include "data/numbers.h"
#include "engine/io/platform.h"

namespace tess {

Ref<_user> User;

namespace {

// Registered during static initialisation; User is defined above it, so it is constructed first.
const bool resets = resetWithRunState([] { User = nullptr; });

template <class Row>
std::vector<Row> rowsOf(const Value& list) {
    return fromValue<std::vector<Row>>(list);
}

}  // namespace

// Members are initialised in the order of their declaration, townx and towny before uid_, so uid
// is still whole when the keys are built. Declaring uid_ ahead of them would read a moved-from
// string.
_user::_user(std::string uid)
    : townx(store().getInt("townx_" + uid)), towny(store().getInt("towny_" + uid)), uid_(std::move(uid)) {}

// Items, gates and events are added to what is there, not replaced, hence the need for a new
// model.
void _user::setInfo(const Value& data) {
    profile_ = fromValue<ProfileRecord>(data["playerDB"]);
    headImg = profile_.headImg;
    setTown({profile_.townx, profile_.towny});
    loadItems(data);
    loadMap(data);

    herosData_ = rowsOf<HeroRecord>(data["pcDB"]);
    setTeams(rowsOf<TeamRecord>(data["pteamDB"]));
    setStoryHeroData(rowsOf<HeroStoryProgress>(data["pshDB"]));
    setBrowData(rowsOf<BrowProgress>(data["pbrowDB"]));
    setShopData(rowsOf<ShopOfferRecord>(data["shopData"]));
    doEventCountData(rowsOf<BattleCount>(data["pecDB"]));
}

void _user::setTown(Vec2 point) {
    townx = point.x;
    towny = point.y;
    store().setInt("townx_" + uid_, toInt(townx));
    store().setInt("towny_" + uid_, toInt(towny));
    store().flush();
}

void _user::loadItems(const Value& data) {
    for (const EquipmentRecord& piece : rowsOf<EquipmentRecord>(data["pemDB"])) {
        // addEquipment would give a piece without an id a local one below 0, so such records are
        // dropped first.
        if (piece.playerEquipmentId > 0 && piece.equipmentId > 0) addEquipment(piece);
    }
    for (const auto [resourceId, num, isLock] : rowsOf<ResourceRecord>(data["prDB"])) {
        if (addResource(resourceId, num) && isLock == 1) updateResourceIsLock(resourceId, true);
    }
}

void _user::loadMap(const Value& data) {
    for (const Value& gate : data["pgDB"].values()) {
        if (gate["gateId"].integer() > 0) addGate(gate);
    }
    for (const Value& event : data["peDB"].values()) addEvent(event);
    // Only the records are kept, since the tasks need heroes that don't exist yet; intiTask builds
    // them later.
    taskData_ = rowsOf<TaskRecord>(data["ptDB"]);
    resetRewards(rowsOf<RewardRecord>(data["prwDB"]));
    setExploreReward(rowsOf<ExploreResult>(data["exploreDrop"]));
    setPlayerEventMessageData(rowsOf<TownMessage>(data["pemessDB"]));
}

Ref<_user> createUser(std::string uid) {
    return make<_user>(std::move(uid));
}

}  // namespace tess
