/*
 * Turns numbered reply codes into notices, with one handler for guild replies and one for
 * world-boss replies.
 */
#include "net/reply_codes.h"

#include "core/events.h"
#include "data/texts.h"
#include "rules/records/boss_party.h"
#include "widgets/notices.h"

namespace tess {
namespace {

// The texts are those of the codes from 1 up.
void showNumberedCode(const Reply& reply, std::initializer_list<const char*> texts) {
    // A text's position is its code: code 2 shows the second key. Reordering a list changes the
    // meanings, and a code past its end shows nothing.
    int code = 0;
    for (const char* key : texts)
        if (reply.code() == ++code) ShowSystemInfo(L(key));
}

}  // namespace

void UnionStateHandler(const Reply& reply, const std::function<void()>& success) {
    if (reply.succeeded() && success) success();
    showNumberedCode(reply, {"Txt_NotInUnion", "Txt_NotInThisUnion", "Txt_PlayerInOtherUnion", "Txt_AlreadyInUnion",
                             "Txt_ResignPresidentFirst"});
}

void WorldBossStateHandler(const Reply& reply, const std::function<void()>& success) {
    if (reply.succeeded() && success) success();
    // The event comes in addition to the numbered notice below.
    if (reply.code() == kBossIsGone) SendEventDispatcher(EVENT_CLEAR_GATE);
    showNumberedCode(reply, {"Txt_OnlyOneBoss", "Txt_wb_noexist"});
}

}  // namespace tess
