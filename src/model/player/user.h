#pragma once

#include <functional>

#include "base/geometry.h"
#include "base/owner.h"
#include "rules/lookups/progress.h"
#include "rules/records/boss_party.h"
#include "rules/records/map_records.h"
#include "rules/records/profile_record.h"
#include "rules/records/progress_records.h"

namespace tess {

class Item;
class Node;
class _character;
class _equipment;
class _event;
class _gate;
class _resource;
class _reward;
class _shopItem;
class _task;

// All that the client knows of the player who is logged in. It sends no requests: screens do, and apply the replies
// here. A look-up that finds nothing gives null. A list given by reference is the live one, so walk a copy of it when
// the walk may change it.
class _user : public Owner {
public:
    using Stacks = std::vector<Ref<_resource>>;
    using Pieces = std::vector<Ref<_equipment>>;
    using Heroes = std::vector<Ref<_character>>;

    // ---- Identity and set-up (user.cpp)

    explicit _user(std::string uid);
    // Fills a new model from the player record. Heroes and tasks are built later, by the town, the tavern and the map.
    void setInfo(const Value& data);

    // The account's uuid.
    const std::string& getUid() const { return uid_; }
    int getPlayerId() const { return profile_.playerId; }
    const std::string& getNickName() const { return profile_.nickName; }
    void setNickName(std::string name) { profile_.nickName = std::move(name); }
    int getHeadImg() const { return headImg.value_or(kDefaultHeadImg); }
    // 0 without a guild.
    int getGuildId() const { return profile_.guildId; }
    void setGuildId(int guildId) { profile_.guildId = guildId; }

    // The Heros id of the chosen picture.
    std::optional<int> headImg;

    // ---- Items (user_items.cpp). Each change of a count posts EVENT_REFRESH_RESOURCES.

    // Adds to the smallest stack, splitting what overflows; gives the stack touched last.
    Ref<_resource> addResource(int id, int count, const ItemCounts& drops = {});
    Ref<_resource> addResource(const ItemCounts& drops) { return addResource(0, 0, drops); }
    // Takes from the smallest stacks first. An emptied stack leaves the list with a count of 0.
    void decreaseResource(int id, int count);
    void updateResourceIsLock(int id, bool locked);

    // The smallest stack.
    Ref<_resource> getResourceById(int id) const;
    // These count over all the stacks.
    int getResourceNum(int id) const;
    bool isEnough(int id, int count) const { return getResourceNum(id) >= count; }
    bool hasResource(int id, int count = 1) const { return isEnough(id, count); }
    bool isEnoughGold(int count) const { return isEnough(kGoldId, count); }
    int getGold() const { return getResourceNum(kGoldId); }
    int getCoin() const { return getResourceNum(kCoinId); }

    const Stacks& getResources() const { return resources_; }
    // The stacks that pass; with `onePerId` only the largest of each item.
    Stacks getResources(const std::function<bool(const _resource&)>& test, bool onePerId = false) const;
    // Every stack that gives energy; one stack for each gift.
    Stacks getCanUseItemsByType() const;
    Stacks getResourceInFeeling() const;

    // The three items taken into battle, which the device remembers. With none chosen, the first that can be used.
    Stacks getBattleItems();
    // Replaces a chosen item, or with no `oldItem` adds one.
    void setBattleItems(const Ref<_resource>& oldItem, const Ref<_resource>& newItem);

    // The item last picked in a bag or a chooser. Picking moves the mark `Image_Select` to its cell.
    void setSelectItem(Ref<Item> item, Node* cell = nullptr);
    void clearSelectItem();
    const Ref<Item>& getSelectItem() const { return selectItem_; }
    Node* getSelectItemNode() const { return selectItemNode_.get(); }

    // ---- Equipment (user_items.cpp). `id` is a playerEquipmentId.

    const Pieces& getEquipments() const { return equipments_; }
    // A piece without an id gets one below 0, which none of the server's has.
    Ref<_equipment> addEquipment(EquipmentRecord record);
    Ref<_equipment> addEquipment(int equipmentId);
    void deleteEquipment(int id);
    void updateEquipIsLock(int id, bool locked);
    Ref<_equipment> getEquipmentById(int id) const;
    bool isEquipmentEquiped(int id) const;
    Pieces getHeroEquipments(int playerHeroId) const;
    // All that a hero's pieces add, by attribute name.
    std::map<std::string, double> getHeroEquipmentAttrs(int playerHeroId) const;

    // ---- Heroes (user_heroes.cpp)

    // Hired or not, leaving or not.
    Heroes heros;

    // A figure that stays off the roster and wears none of this player's equipment; null for a record without an id.
    Ref<_character> createHero(const HeroRecord& record, std::optional<int> teamIndex = {}) const;
    Ref<_character> addHero(const HeroRecord& record, std::optional<int> teamIndex = {});
    // Frees its equipment, and takes it off the roster if it is leaving.
    void removeHero(int playerHeroId);
    // Sets the level of the active skill or, when that id is 0, of the passive one; false when it has none such.
    bool upHeroSkill(int playerHeroId, int skillId, int passiveSkillId, int level);
    // The records that came with the login.
    const std::vector<HeroRecord>& getAllHerosData() const { return herosData_; }
    // Builds and adds those of them who wait in the tavern; anew on every call.
    Heroes getPotHousHeros();
    int getNextTeamIndex() const;

    // These sort `heros`: named heroes before random ones, then by stars, level and id.
    const Heroes& getAllHeros();
    Heroes getHiredHeros();
    Heroes getHerosByState(HeroTaskState state);
    Heroes getPlayingAndTrainingHeros();

    // These pass over a hero who is leaving.
    Ref<_character> getHeroById(int playerHeroId) const;
    Ref<_character> getHeroByHeroId(int heroId) const;
    Ref<_character> checHeroIsHave(int heroId) const { return getHeroByHeroId(heroId); }

    // These count only hired heroes.
    bool hasHero(int playerHeroId) const;
    int getHeroNum(const std::function<bool(const _character&)>& test = {}) const;
    int getUnHiredHeroNum() const;
    int maxHeroesNum() const;

    // ---- Teams and heroes' stories (user_teams.cpp)

    // Teams 1 to 6, each of at least four playerHeroIds with 0 for an empty slot.
    std::map<int, std::vector<int>>& getTeams() { return teams_; }
    void setTeams(const std::vector<TeamRecord>& rows);
    // The device remembers which team is current.
    int getCurTeamIndex();
    void setCurTeam(int index);
    std::vector<int> getCurTeam();

    // Lent by other players for a world boss.
    const std::vector<LentHero>& getHelpHeros() const { return helpHeros_; }
    void addHelpHeros(LentHero record) { helpHeros_.push_back(std::move(record)); }
    void clearHelpHeros() { helpHeros_.clear(); }

    // What the last choice in a story won, and for whom.
    struct StoryLoyalty {
        double storyLoyalValue = 0;
        int storyLoyalHero = 0;
    };
    void setLoyalFromStory(double value, int playerHeroId) { storyLoyalty_ = {value, playerHeroId}; }
    const std::optional<StoryLoyalty>& getLoyalFromStory() const { return storyLoyalty_; }
    void clearLoyalFromStory() { storyLoyalty_.reset(); }

    void setStoryHeroData(std::vector<HeroStoryProgress> rows) { stroyHeroData_ = std::move(rows); }
    std::vector<HeroStoryProgress> getStoryHeroDataByheroID(int heroId) const;
    // Whether the story of any other hero is under way.
    bool checkStoryHeroStoring(int heroId) const;
    bool checkStoryHeroNodeIsDoing(int heroId, int nodeId) const;
    void setBrowData(std::vector<BrowProgress> rows) { browData_ = std::move(rows); }
    std::vector<BrowProgress>& getBrowData() { return browData_; }

    // ---- The world map (user_map.cpp)

    double townx = 0, towny = 0;
    double getTownX() const { return townx; }
    double getTownY() const { return towny; }
    Vec2 townPoint() const { return {townx, towny}; }

    const std::vector<Ref<_gate>>& getGates() const { return gates_; }
    // Null, and nothing added, for a record whose stage the Gates table lacks.
    Ref<_gate> addGate(const Value& record);
    void deleteGate(int playerGateId);
    Ref<_gate> getGateById(int playerGateId) const;
    Ref<_gate> getGateByPoint(Vec2 point) const;
    void setMineDropPicked(int playerGateId);
    bool hasWorldBossGate() const;
    // The highest chapter among the stories of the events and the story stages; at least 1.
    int getLastChapterId() const;

    // Posts EVENT_REFRESH_FINISHED_GATES.
    void addFinishGate(int gateId, double x, double y);
    bool checkFinishGates(int gateId) const { return profile_.hasFinishedGate(gateId); }
    std::vector<Ref<_gate>> getFinishGates() const;
    void addFinishedStorys(int storyId) { profile_.finishStory(storyId); }
    bool hasFinishedThisStory(int storyId) const { return profile_.hasFinishedStory(storyId); }
    Ref<const StoryRow> getLastMainStory() const { return profile_.lastFinishedStory(true); }
    Ref<const StoryRow> getLastBranchStory() const { return profile_.lastFinishedStory(false); }

    // Null for a record without its ids. A gathering or an expedition's battle is given back but not kept.
    Ref<_event> addEvent(const Value& record);
    void removeEvent(int playerEventId);
    // Removes the event of the hero story under way, and posts REMOVE_EVENT_NODE for it.
    void removeStoryHeroEvent();
    // By time, then by id.
    void sortEvents();
    const std::vector<Ref<_event>>& getEvents();
    Ref<_event> getEvent(int playerEventId) const;
    std::optional<int> getPlayerEventIdByPlayerGateId(int playerGateId) const;
    const std::vector<TownMessage>& getPlayerEventMessageData() const { return playerEventMessageData_; }
    void setPlayerEventMessageData(std::vector<TownMessage> rows) { playerEventMessageData_ = std::move(rows); }

    void resetRewards(const std::vector<RewardRecord>& rows);
    Ref<_reward> addReward(const RewardRecord& row);
    void removeReward(int playerRewardId);
    Ref<_reward> getRewardById(int playerRewardId) const;
    Ref<_reward> getRewardByXY(double x, double y) const;
    std::string getRewardItemInfo(int playerRewardId) const;
    std::vector<Ref<_reward>> getTypeRewards(std::string_view rewardType) const;

    void setExploreReward(std::vector<ExploreResult> rows) { exploreDrop_ = std::move(rows); }
    const std::vector<ExploreResult>& getExploreReward() const { return exploreDrop_; }
    std::vector<ExploreResult> getFinishExploreReward() const;
    void deleteNotFinishExploreReward(int ptaskId);

    // ---- Expeditions (user_tasks.cpp)

    static constexpr int flagnum = 3;
    std::vector<Ref<_task>> tasks;

    // Builds and starts the tasks that came with the login; once, after the town has built the heroes.
    void intiTask();
    // Null for a record without an id or a type.
    Ref<_task> addTask(const TaskRecord& record, bool start = false);
    void addNewTask(Ref<_task> task) { tasks.push_back(std::move(task)); }
    void deleteTask(const _task& task);
    void deleteTaskById(int playerTaskId);
    // Only an attack.
    void deleteTaskByGateId(int playerGateId);

    const std::vector<Ref<_task>>& getTasks() const { return tasks; }
    std::vector<Ref<_task>> getAttackTasks() const;
    Ref<_task> getPlayerTask(int playerTaskId) const;
    Ref<_task> getPlayerTaskByPlayerGateId(int playerGateId) const;
    Ref<_task> getDoingPlayerTaskByPlayerHeroId(int playerHeroId) const;
    Ref<_task> getExploreTaskByHeroId(int playerHeroId) const;
    // A task's `dropsRecode` and `eventRecode`.
    std::pair<Value, Value> getExploreRecode(int playerTaskId) const;
    int getCurrentExploreTaskNumber() const;
    bool canExplore() const { return getCurrentExploreTaskNumber() < getMaxExploreTaskNumber(); }

    // ---- Level and title (user_progress.cpp)

    double getExp() const { return profile_.exp; }
    int getLevel() const;
    void addExp(double gained);
    // How the top bar and the level-up panel hear of addExp.
    std::function<void()> onExpGained, onLevelUp;

    struct LevelProgress {
        double percent = 0;
        // Gained inside the level.
        double exp = 0;
    };
    LevelProgress getCurrentExpPercent() const;
    // "Last" is the level below.
    std::string getTitle() const;
    std::string getLastTitle() const;
    int getMetallurgyLevel() const { return metallurgyGrade(getLevel()); }
    int getLastMetallurgyLevel() const { return metallurgyGrade(getLevel() - 1); }
    std::string getTitleIcon() const;
    int getMaxExploreTaskNumber() const;
    TitleGrants getBloodLevelAndBlastLevel() const;

    // ---- Counters and cool-downs (user_progress.cpp; see ProfileRecord for their meanings)

    // One count for each type of stage that has a daily limit.
    void doEventCountData(const std::vector<BattleCount>& rows);
    const std::map<GateType, BattleCount>& getEventCountData() const { return eventCountData_; }
    void updateEventCountBattleNum(GateType gateType, const std::optional<BattleCount>& row);
    void updateEventCountBuyNum(GateType gateType);
    // Whether one more battle of that type is allowed.
    bool checkBattleNum(GateType gateType) const;

    const std::vector<Ref<_shopItem>>& getShopData() const { return playerShopData_; }
    void setShopData(const std::vector<ShopOfferRecord>& rows);
    // Whether it is time to ask for new offers.
    bool isShopNew() const;
    int getShopRefreshLimit() const { return profile_.shopRefreshLimit; }
    int addShopRefreshLimit(int count) { return profile_.shopRefreshLimit += count; }
    int getCallHeroLimit() const { return profile_.callHeroLimit; }
    int addCallHeroLimit(int count) { return profile_.callHeroLimit += count; }

    // Records a meal.
    void setEat();
    int getLeftEatTime() const;
    // Within the last 24 hours.
    bool haveEatedToday() const;
    double getLastEatTime() const { return profile_.lastEatTime; }
    int getFreeGift() const { return profile_.freeGift; }
    void setFreeGift(int given) { profile_.freeGift = given; }
    double getGiveGiftCD() const { return profile_.giveGiftCD; }
    void setGiveGiftCD(double time) { profile_.giveGiftCD = time; }
    double getExpEssence() const { return profile_.expEssence; }
    void setExpEssence(double essence) { profile_.expEssence = essence; }

    double getTemperature() const { return profile_.temperature; }
    void setTemperature(double temperature) { profile_.temperature = temperature; }
    int getAlchemyBehelpLimit() const { return profile_.alchemyBehelpLimit; }
    void setAlchemyBehelpLimit(int count) { profile_.alchemyBehelpLimit = count; }
    const std::vector<std::string>& getAlchemyhelpNum() const { return profile_.alchemyhelpNum; }
    // Adds one more.
    void setAlchemyhelpNum(std::string uuid) { profile_.alchemyhelpNum.push_back(std::move(uuid)); }

    double getLastTownEventTime() const { return profile_.lastTownEventTime; }
    void setLastTownEventTime(double time) { profile_.lastTownEventTime = time; }
    double getLastMapRewardTime() const { return profile_.lastMapRewardTime; }
    void setLastMapRewardTime(double time) { profile_.lastMapRewardTime = time; }
    int getGuideSetp() const { return profile_.guideStep; }
    void setGuideSetp(int step) { profile_.guideStep = step; }

private:
    void setTown(Vec2 point);
    void loadItems(const Value& data);
    void loadMap(const Value& data);
    Ref<_character> buildHero(const HeroRecord& record, std::optional<int> teamIndex, bool own) const;
    Ref<_resource> addToStacks(ItemCount items);
    void resourcesNumDo(Ref<_resource> stack);

    std::string uid_;
    ProfileRecord profile_;

    Stacks resources_;
    Pieces equipments_;
    int lastLocalEquipmentId_ = 0;
    Ref<Item> selectItem_;
    Weak<Node> selectItemNode_;

    std::vector<HeroRecord> herosData_;
    std::vector<LentHero> helpHeros_;
    std::map<int, std::vector<int>> teams_;
    std::optional<int> curTeamIndex_;
    std::optional<StoryLoyalty> storyLoyalty_;
    std::vector<HeroStoryProgress> stroyHeroData_;
    std::vector<BrowProgress> browData_;

    std::vector<Ref<_gate>> gates_;
    std::vector<Ref<_event>> events_;
    std::vector<Ref<_reward>> rewards_;
    std::vector<TaskRecord> taskData_;
    std::vector<ExploreResult> exploreDrop_;
    std::vector<TownMessage> playerEventMessageData_;

    std::map<GateType, BattleCount> eventCountData_;
    std::vector<Ref<_shopItem>> playerShopData_;
};

// The player who is logged in: null before a login and after the world map has closed. A reply should change the
// player that it was sent for, so capture it: `[user = User]`.
extern Ref<_user> User;

Ref<_user> createUser(std::string uid);

class CharacterHostLayer;
// Sorts the player's heroes on a layer by depth, but for any that is casting.
void ResetLayerZorder(const CharacterHostLayer& layer);

}  // namespace tess
