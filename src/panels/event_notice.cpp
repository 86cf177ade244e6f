/*
 * Puts an event's text, icon and id on a notice's button.
 */
#include "panels/event_notice.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/expedition/event.h"

namespace tess {

void setNoticeUI(const _event& event, Node& notice, std::function<void(int playerEventId)> onTap) {
    Widget& button = notice.at<Widget>("Button_Show");
    // An event without content leaves the text as it was.
    if (const auto content = event.eventContent()) button.at<Text>("Text_EventInfo").setText(*content);
    button.at<Image>("Image_Icon").setPicture(event.getEventIcon());
    button.setTag(event.getPlayerEventId());
    // The handler holds a copy of the id, so it does not need the event to outlive this call.
    button.onTap([id = event.getPlayerEventId(), onTap = std::move(onTap)] { onTap(id); });
}

}  // namespace tess
