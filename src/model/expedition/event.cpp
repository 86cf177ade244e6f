/*
 * Turns a record from the server into an event that the map and the notice list can question. The
 * constructor copies the record and looks up the rows for the kind and the story; heroes, stages
 * and the town are looked up through User at each call, so those answers follow the player's
 * present state and cope with there being no User.
 */
#include "model/expedition/event.h"

#include "core/clock.h"
#include "engine/draw/texture.h"
#include "model/expedition/gate.h"
#include "model/player/user.h"

namespace tess {

_event::_event(const EventRecord& record)
    : id_(record.id),
      eventId_(record.eventId),
      row_(findRowOrBlank<EventRow>(record.eventId)),
      position_{record.mapX, record.mapY},
      playerHeroId_(record.playerHeroId),
      happenTime_(record.happenTime),
      playerGateId_(record.playerGateId),
      getResources_(record.dropResources.value_or(ItemCounts())),
      storyHeroId_(record.heroId.value_or(0)) {
    setStory(record.storyId.value_or(0));
}

double _event::getHappenTime() const {
    // Without a time from the server the answer moves on with the clock from call to call.
    return happenTime_.value_or(GetFixedClientTime());
}

bool _event::isInTown() const {
    // An event at the origin counts as in town, even before there is a User to give the town's
    // place.
    return position_ == Vec2{} || (User && position_ == User->townPoint());
}

Ref<_character> _event::getHappenHero() const {
    return User && playerHeroId_ ? User->getHeroById(*playerHeroId_) : nullptr;
}

void _event::setStory(int storyId) {
    // A negative id becomes 0 and leaves the story null. A positive one that the table lacks gives
    // a blank row, not null.
    storyId_ = std::max(0, storyId);
    story_ = storyId_ > 0 ? findRowOrBlank<StoryRow>(storyId_) : nullptr;
}

bool _event::isHeroStoryEvent() const {
    return playsStoryOf(_STORY_TYPE_HERO);
}

bool _event::needShowInList() const {
    return row_->isShowInList && !playsStoryOf(_STORY_TYPE_AREA);
}

std::optional<std::string> _event::eventContent() const {
    // A stage that can no longer be found falls through to the story's title or the kind's own
    // words.
    if (User && row_->eventType == _EVENT_TOWN_ATTACK && playerGateId_ > 0) {
        if (const auto raid = User->getGateById(playerGateId_)) return raid->getGateName();
    }
    return story_ && story_->title ? story_->title : row_->eventContent;
}

std::string _event::getEventIcon() const {
    const std::string own = fmt::format("eventIcon/{}.png", static_cast<int>(row_->eventType));
    // Type 7 asks for "eventIcon/7.png"; a type without a picture of its own shares the first one.
    return pictures().hasFrame(own) ? own : "eventIcon/1.png";
}

Ref<_event> createEvent(const EventRecord& record) {
    return make<_event>(record);
}

}  // namespace tess
