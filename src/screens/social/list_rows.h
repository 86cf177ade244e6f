#pragma once

#include "engine/ui/list_view.h"
#include "widgets/layout_widget.h"

namespace tess {

// A row's widget out of its layout, as wide as a list of the style "socialList" has room for.
inline Ref<Widget> createRowFor(const ListView& list, std::string_view layout, std::string_view path) {
    constexpr double kListPadding = 12;
    const auto row = loadLayoutWidget(layout, path);
    row->setSize({list.width() - 2 * kListPadding, row->height()});
    return row;
}

// The picture behind a row of mails or of people.
inline const char* rowGround(bool chosen) {
    return chosen ? "newRes/mail/bg_mail_check.png" : "newRes/mail/bg_mail.png";
}

}  // namespace tess
