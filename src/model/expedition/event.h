#pragma once

#include "base/geometry.h"
#include "base/owner.h"
#include "rules/records/map_records.h"
#include "rules/rows/event_row.h"
#include "rules/rows/story_row.h"

namespace tess {

class _character;

// One happening that the server reports: a story to play, a stage found, a hero met, monsters at the gate.
class _event : public Owner {
public:
    explicit _event(const EventRecord& record);

    int getPlayerEventId() const { return id_; }
    // Its kind, and that kind's row, which is blank when the table lacks it.
    EventId getEventId() const { return eventId_; }
    const EventRow& row() const { return *row_; }
    // Now, when the server named no time.
    double getHappenTime() const;
    double getX() const { return position_.x; }
    double getY() const { return position_.y; }
    Vec2 position() const { return position_; }
    bool isInTown() const;
    const ItemCounts& getEventGetResources() const { return getResources_; }
    // Null when it names no hero, or one who has left.
    Ref<_character> getHappenHero() const;
    // 0 for no stage, and below 0 for the event of a hero story under way.
    int getPlayerGateId() const { return playerGateId_; }
    void setGate(int playerGateId) { playerGateId_ = playerGateId; }

    // The story that it plays: 0 and null without one. createStory(getStoryId()) makes it playable.
    int getStoryId() const { return storyId_; }
    const Ref<const StoryRow>& story() const { return story_; }
    void setStory(int storyId);
    int getStoryheroId() const { return storyHeroId_; }
    void setStoryheroId(int heroId) { storyHeroId_ = heroId; }
    bool isStoryEvent() const { return eventId_ == _EVENT_ID_STORY; }
    bool isHeroStoryEvent() const;
    bool isAutoPlay() const { return story_ && story_->autoPlay; }

    // A notice in the list, rather than a marker on the map.
    bool needShowInList() const;
    // What its notice says: the name of the raiders' stage, else the story's title, else its kind's own words.
    std::optional<std::string> eventContent() const;
    // The sprite frame of its notice.
    std::string getEventIcon() const;

private:
    bool playsStoryOf(StoryType type) const { return isStoryEvent() && story_ && story_->storyType == type; }

    int id_;
    EventId eventId_;
    Ref<const EventRow> row_;
    Vec2 position_;
    std::optional<int> playerHeroId_;
    std::optional<double> happenTime_;
    int playerGateId_;
    ItemCounts getResources_;
    int storyId_ = 0;
    Ref<const StoryRow> story_;
    int storyHeroId_ = 0;
};

Ref<_event> createEvent(const EventRecord& record);

}  // namespace tess
