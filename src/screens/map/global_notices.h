#pragma once

#include "data/value.h"
#include "engine/scene/node.h"

namespace tess {

// The bar across the top of the screen that the server's announcements scroll through. It hangs under the top bar, and
// drops straight down below the items of a reward chest while they are out.
class GlobalNotices {
public:
    explicit GlobalNotices(Node& bar);

    // A list of {content, num}: each markup crosses that many times. A list that comes while another scrolls is
    // dropped.
    void showGlobalNotice(const Value& notices);
    bool anelGlobalNoticeShow() const { return bar_.visible(); }

private:
    Node& bar_;
};

}  // namespace tess
