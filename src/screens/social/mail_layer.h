#pragma once

#include "engine/scene/node.h"
#include "net/request.h"
#include "rules/records/mail_records.h"

namespace tess {

class ListView;

// The mailbox: the mails on the right, the newest first, and one of them open on the left.
class MailLayer : public Node {
public:
    MailLayer();

private:
    void receive(std::vector<MailRecord> mails, int shownIndex);
    void showList();
    void addCell(const MailRecord& mail, int index);
    void showMail(int index);
    void showRewards(const std::vector<Enclosure>& rewards);

    // Takes that mail, or all.
    void take(std::string_view button, Request request, std::optional<MailRecord> only);
    void deleteTaken();

    Node& root;
    ListView& list_;
    std::vector<MailRecord> serverMailsData;
    // From 0.
    int nowShowMailIdx = 0;
};

Ref<MailLayer> createMailLayer();

}  // namespace tess
