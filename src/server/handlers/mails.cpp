// The mailbox, and the letters that a new role finds in it.
#include <fmt/chrono.h>

#include <algorithm>

#include "data/tables.h"
#include "rules/records/mail_records.h"
#include "server/handlers.h"
#include "server/mailbox.h"
#include "server/player/topics.h"

namespace tess::server {
namespace {

// Keeps a player's mails in the player's state and hands out the rewards in them. Letters come in
// through deliver, whether from the new role's table, a prepared description or sendMail, and get
// their id and time there. The handlers work on that same list through mailsOf, which returns a
// reference, so marking or erasing a mail changes what is stored. deleteReadMails drops the mails
// that count as taken, so rewards must be taken before it runs.
struct Mailbox {
    static constexpr auto kName = "mailbox";
    std::vector<MailRecord> mails;
    TESS_FIELDS(mails)
};

std::vector<MailRecord>& mailsOf(Player& player) {
    return player.state<Mailbox>().mails;
}

void deliver(Player& player, MailRecord mail) {
    // Replaces any id that came with the letter; takeMailsReward finds the mail by this one.
    mail.id = player.nextId("mail");
    // Text to the minute: a now() of 0 becomes "1970-01-01 00:00 UTC".
    mail.create_time = fmt::format("{:%Y-%m-%d %H:%M} UTC", fmt::gmtime(std::time_t{player.call().now()}));
    mailsOf(player).push_back(std::move(mail));
}

void deliverAll(Player& player, const Value& letters) {
    for (const MailRecord& mail : fromValue<std::vector<MailRecord>>(letters)) deliver(player, mail);
}

// A mail gives its rewards once.
void take(Player& player, MailRecord& mail, std::vector<TakenEnclosure>& given) {
    if (mail.taken()) return;
    // Marked even when there is no reward, so that a plain letter can be taken too.
    mail.take = 1;
    for (const auto& [type, id, num] : mail.reward) {
        if (type == EnclosureType::Equipment) given.push_back({type, toValue(player.addEquipment(id))});
        if (type == EnclosureType::Item) {
            player.give(id, num);
            given.push_back({type, toValue(ItemCount{id, num})});
        }
    }
}

Value getAllMails(Call& call) {
    Value listed = Value::list();
    for (const MailRecord& mail : mailsOf(call.player()))
        listed.push(mail.reward.empty() ? toValue(mail).set("reward", "") : toValue(mail));
    return listed;
}

Value takeMailsReward(Call& call) {
    auto& mails = mailsOf(call.player());
    const auto mail = std::ranges::find(mails, call.integer("mailId"), &MailRecord::id);
    // The test against end() must come first, as the type is read through the iterator.
    require(mail != mails.end() && mail->type == call.integer("type"), "Err_NoSuchMail");
    std::vector<TakenEnclosure> given;
    take(call.player(), *mail, given);
    return toValue(given);
}

Value takeAllMailsReward(Call& call) {
    std::vector<TakenEnclosure> given;
    for (MailRecord& mail : mailsOf(call.player())) take(call.player(), mail, given);
    return toValue(given);
}

void deleteReadMails(Call& call) {
    std::erase_if(mailsOf(call.player()), [](const MailRecord& mail) { return mail.taken(); });
}

const Topic kTopic({
    .onNewRole = [](Player& player) { deliverAll(player, GetSystemParVar("NewRoleMails")); },
    .onPrepare = [](Player& player, const Value& description) { deliverAll(player, description["mails"]); },
    .onTownPoll = [](Player& player) { player.call().set("mailsDB", getAllMails(player.call())); },
});

const Handlers kHandlers("Mails", {{"getAllMails", getAllMails},
                                   {"takeMailsReward", takeMailsReward},
                                   {"takeAllMailsReward", takeAllMailsReward},
                                   {"deleteReadMails", deleteReadMails}});

}  // namespace

void sendMail(Player& player, std::string title, std::string content, const Loot& loot) {
    MailRecord mail{.title = std::move(title), .content = std::move(content)};
    for (const auto& [resourceId, num] : loot.items) mail.reward.push_back({EnclosureType::Item, resourceId, num});
    // num keeps its default, since take() gives one piece for an equipment entry and does not read
    // it.
    for (const int equipmentId : loot.equipment) mail.reward.push_back({EnclosureType::Equipment, equipmentId});
    deliver(player, std::move(mail));
}

}  // namespace tess::server
