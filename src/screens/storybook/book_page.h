#pragma once

#include "engine/scene/node.h"

namespace tess {

class Reply;
class Text;
struct HeroRow;

// A screen of the heroes' story book: one layout that covers the screen. Removing the page closes it.
class BookPage : public Node {
protected:
    explicit BookPage(const Ref<Node>& layout);
    explicit BookPage(std::string_view layout);

    Node& root;
};

// The host of the book's screens.
Node& bookHost();

// Whether a reply is a success that brings data; the book acts on no other.
bool bringsData(const Reply& reply);

// "the Quiet Rain·Shun"
std::string titledName(const HeroRow& hero);
// The same, in the colour of the hero's quality.
void showTitledName(Text& label, const HeroRow& hero);

// Green or red.
Colour conditionColour(bool met);

}  // namespace tess
