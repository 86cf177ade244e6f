/*
 * Builds the node for a layout element. `makeNodeOfKind` finds a maker by the element's kind; the
 * maker creates the node and sets it up from the attributes, and widgets then get the attributes
 * they have in common. Most setters go through `apply`, so an absent attribute leaves the node's
 * own default alone. Asking for an attribute also marks it as read, so a maker should ask for each
 * one it supports, even where the value ends up unused.
 */
#include "engine/layout/kinds.h"

#include "engine/draw/sprite.h"
#include "engine/layout/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/check_box.h"
#include "engine/ui/image.h"
#include "engine/ui/page_view.h"
#include "engine/ui/painted_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"

namespace tess {
namespace {

// Used while nodes are made. A node gets the finished wording, so a later translator does not
// change it. While this is empty, keys are shown as they are.
std::function<std::string(const std::string&)> translator;

// Calls a setter if the attribute was there.
template <class Target, class Setter, class T>
void apply(Target& target, Setter setter, const std::optional<T>& value) {
    if (value) (target.*setter)(*value);
}

// An absent attribute stays absent rather than becoming an empty text, so callers can fall back to
// something else.
std::optional<std::string> translated(Attributes& attributes, std::string_view name) {
    const auto key = attributes.text(name);
    return key && translator ? translator(*key) : key;
}

// A "key" wins over a "text". The fallback is an argument and so is evaluated either way, which
// marks "text" as read even when the key is used.
std::string wording(Attributes& attributes) {
    return translated(attributes, "key").value_or(attributes.text("text").value_or(""));
}

std::string pictureName(Attributes& attributes, std::string_view name = "image") {
    return attributes.text(name).value_or("");
}

// The style passed in supplies what the element leaves out. Glow and shadow differ: they are
// assigned even when absent, and so replace what that style had.
TextStyle textStyle(Attributes& attributes, TextStyle style) {
    style.size = attributes.number("font").value_or(style.size);
    style.colour = attributes.colour("colour").value_or(style.colour);
    style.outline = attributes.number("outline").value_or(style.outline);
    style.outlineColour = attributes.colour("outlineColour").value_or(style.outlineColour);
    style.glow = attributes.colour("glow");
    style.shadow = attributes.colour("shadow");
    style.bold = attributes.flag("bold").value_or(style.bold);
    style.italic = attributes.flag("italic").value_or(style.italic);
    return style;
}

std::optional<HAlign> alignment(Attributes& attributes) {
    // `choice` casts the word's place to the enumerator, so "right" becomes the value 2. The words
    // must keep the order of the enum, here and in the other choices below.
    return attributes.choice<HAlign>("align", {"left", "centre", "right"});
}

Ref<Node> makeSprite(Attributes& attributes) {
    auto sprite = make<Sprite>(pictureName(attributes));
    sprite->setFlipped(attributes.flag("flip").value_or(false));
    apply(*sprite, &Sprite::setBlend, attributes.choice<Blend>("blend", {"normal", "additive"}));
    return sprite;
}

Ref<Node> makeImage(Attributes& attributes) {
    auto image = make<Image>(pictureName(attributes));
    image->setFlipped(attributes.flag("flip").value_or(false));
    apply(*image, &Image::setKeepsAspect, attributes.flag("keepAspect"));
    return image;
}

// Gives a Ref to the exact type, so that `makeScroller` and `makeList` can go on with setters that
// a Panel lacks. T must derive from Panel.
template <class T>
Ref<T> makePanel(Attributes& attributes) {
    auto panel = make<T>();
    apply(*panel, &Panel::setGroundColour, attributes.colour("ground"));
    panel->setGroundPicture(pictureName(attributes));
    return panel;
}

Ref<Node> makeText(Attributes& attributes) {
    auto text = make<Text>(wording(attributes), textStyle(attributes, {}));
    // Text pinned to one edge reads from that edge.
    const bool left = attributes.text("left").has_value(), right = attributes.text("right").has_value();
    // With only "left" set the text aligns left, with only "right" it aligns right. With both or
    // neither it is centred. An explicit "align" overrides this.
    const HAlign natural = left == right ? HAlign::Centre : left ? HAlign::Left : HAlign::Right;
    text->setAlign(alignment(attributes).value_or(natural),
                   attributes.choice<VAlign>("valign", {"top", "centre", "bottom"}).value_or(VAlign::Centre));
    // Shrinking is on unless the layout says "false".
    text->setShrinksToFit(attributes.flag("shrink").value_or(true));
    apply(*text, &Text::setMaxWidth, attributes.number("maxWidth"));
    apply(*text, &Text::setLineHeight, attributes.number("lineHeight"));
    return text;
}

Ref<Node> makeButton(Attributes& attributes) {
    auto button =
        make<Button>(pictureName(attributes), pictureName(attributes, "pressed"), pictureName(attributes, "dimmed"));
    // Starts from the style that the button already gave its title, so a layout need name only the
    // differences.
    button->titleText().setStyle(textStyle(attributes, button->titleText().style()));
    button->setTitle(wording(attributes));
    // A single number moves the title by the same amount both ways: "4" gives 4 and 4.
    if (const auto xy = attributes.numbers("titleOffset", 2); !xy.empty()) button->setTitleOffset({xy[0], xy[1]});
    return button;
}

Ref<Node> makeCheckBox(Attributes& attributes) {
    return make<CheckBox>(pictureName(attributes), pictureName(attributes, "mark"));
}

Ref<Node> makeSlider(Attributes& attributes) {
    auto slider = make<Slider>();
    slider->setPictures(pictureName(attributes), pictureName(attributes, "fill"), pictureName(attributes, "thumb"));
    apply(*slider, &Slider::setPercent, attributes.number("percent"));
    return slider;
}

Ref<Node> makeBar(Attributes& attributes) {
    auto bar = make<LoadingBar>(pictureName(attributes));
    apply(*bar, &LoadingBar::setPercent, attributes.number("percent"));
    // Left alone when "grows" is absent or is none of the four words; the latter is also logged.
    apply(*bar, &LoadingBar::setDirection,
          attributes.choice<LoadingBar::Direction>("grows", {"right", "left", "up", "down"}));
    return bar;
}

Ref<Node> makeField(Attributes& attributes) {
    auto field = make<TextField>();
    field->setStyle(textStyle(attributes, field->style()));
    apply(*field, &TextField::setPlaceholder, translated(attributes, "hint"));
    apply(*field, &TextField::setAlign, alignment(attributes));
    apply(*field, &TextField::setWraps, attributes.flag("wraps"));
    apply(*field, &TextField::setMasked, attributes.flag("masked"));
    // Clamped while still a double, because converting one that does not fit into an int is
    // undefined. Without the attribute the setter gets 0.
    field->setMaxLength(static_cast<int>(std::clamp(attributes.number("maxLength").value_or(0), 0.0, 1e6)));
    // Comes last, when style, masking and length limit are already set.
    field->setText(wording(attributes));
    return field;
}

// Shared by "scroll", "list" and "pages". It builds on `makePanel`, so all three also take a
// ground colour and picture.
template <class T>
Ref<T> makeScroller(Attributes& attributes) {
    auto view = makePanel<T>(attributes);
    apply(*view, &ScrollView::setAxis, attributes.choice<Axis>("axis", {"vertical", "horizontal"}));
    apply(*view, &ScrollView::setBounces, attributes.flag("bounces"));
    apply(*view, &ScrollView::setScrollBar, attributes.flag("scrollBar"));
    // Both sizes are set together or not at all: "600 2000" gives two, "600" a square, and an
    // absent or malformed value leaves the size as it was.
    if (const auto inner = attributes.numbers("inner", 2); !inner.empty()) view->setInnerSize({inner[0], inner[1]});
    return view;
}

Ref<Node> makeList(Attributes& attributes) {
    auto list = makeScroller<ListView>(attributes);
    apply(*list, &ListView::setItemMargin, attributes.number("gap"));
    apply(*list, &ListView::setGravity, attributes.choice<ListView::Gravity>("gravity", {"start", "centre", "end"}));
    // Four numbers are handed on in the order written, and a single "10" pads all sides by 10.
    if (const auto sides = attributes.numbers("padding", 4); !sides.empty()) {
        list->setPadding({sides[0], sides[1], sides[2], sides[3]});
    }
    return list;
}

Ref<Node> makeBitmapText(Attributes& attributes) {
    return make<BitmapText>(attributes.text("file").value_or(""), wording(attributes));
}

Ref<Node> makeDigits(Attributes& attributes) {
    auto digits = make<DigitText>();
    // Without "characters" the picture is taken to hold the ten digits.
    digits->setAtlas(pictureName(attributes), attributes.text("characters").value_or("0123456789"));
    digits->setText(wording(attributes));
    return digits;
}

// Runs after the maker, so a value given here overrides what the maker or the widget's constructor
// set.
void applyWidgetAttributes(Widget& widget, Attributes& attributes) {
    apply(widget, &Widget::setTouchEnabled, attributes.flag("touch"));
    apply(widget, &Widget::setSwallowsTouches, attributes.flag("swallows"));
    apply(widget, &Widget::setTouchMargin, attributes.number("touchMargin"));
    apply(widget, &Widget::setPressZoom, attributes.number("zoom"));
    apply(widget, &Widget::setAvailable, attributes.flag("available"));
    apply(widget, &Widget::setSelected, attributes.flag("selected"));
}

}  // namespace

// Must be called before the layouts that need it are built. An empty function turns translation
// off.
void setLayoutTranslator(std::function<std::string(const std::string&)> translate) {
    translator = std::move(translate);
}

// Gives null for an unknown kind and leaves it to the caller to deal with that.
Ref<Node> makeNodeOfKind(std::string_view kind, Attributes& attributes) {
    // Built at the first call and kept. The keys only view their text, which is fine for literals,
    // as these last for the whole run.
    static const std::map<std::string_view, std::function<Ref<Node>(Attributes&)>> makers = {
        {"node", [](Attributes&) { return make<Node>(); }},
        {"sprite", makeSprite},
        {"image", makeImage},
        {"panel", makePanel<Panel>},
        {"text", makeText},
        {"button", makeButton},
        {"check", makeCheckBox},
        {"slider", makeSlider},
        {"bar", makeBar},
        {"field", makeField},
        {"scroll", makeScroller<ScrollView>},
        {"list", makeList},
        {"pages", makeScroller<PageView>},
        {"bitmapText", makeBitmapText},
        {"digits", makeDigits},
    };
    const auto maker = makers.find(kind);
    if (maker == makers.end()) return nullptr;
    Ref<Node> node = maker->second(attributes);
    // A node that is no Widget skips these, so a "touch" on it stays unread and `complainOfUnread`
    // can report it.
    if (auto* widget = dynamic_cast<Widget*>(node.get())) applyWidgetAttributes(*widget, attributes);
    return node;
}

}  // namespace tess
