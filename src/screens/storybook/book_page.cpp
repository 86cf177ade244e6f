/*
 * Gives the story book's screens a base that stretches over the screen and holds one layout, along
 * with the few helpers they share for finding their host, judging replies and colouring names and
 * conditions.
 */
#include "screens/storybook/book_page.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "data/constants/screen.h"
#include "engine/ui/text.h"
#include "net/request.h"
#include "rules/rows/figure_rows.h"

namespace tess {

// root stays valid because the layout becomes the page's own child.
BookPage::BookPage(const Ref<Node>& layout) : root(*layout) {
    fillScreen();
    addChild(layout);
}

BookPage::BookPage(std::string_view layout) : BookPage(GetNodeTree(layout)) {}

Node& bookHost() {
    return Panel_System->at("Panel_Setting");
}

bool bringsData(const Reply& reply) {
    return reply.succeeded() && reply.data().present();
}

std::string titledName(const HeroRow& hero) {
    return hero.title + "·" + hero.name;
}

void showTitledName(Text& label, const HeroRow& hero) {
    label.setText(titledName(hero));
    label.setTextColour(NAMECOLORS(hero.quality));
}

Colour conditionColour(bool met) {
    return met ? Colour{126, 232, 98} : Colour{255, 104, 88};
}

}  // namespace tess
