#pragma once

#include "engine/draw/texture.h"
#include "engine/ui/widget.h"

namespace tess {

// A box whose mark a tap puts on and takes off.
class CheckBox : public Widget {
public:
    explicit CheckBox(std::string_view box = {}, std::string_view mark = {});
    // The mark is centred on the box and grows with it.
    void setPictures(std::string_view box, std::string_view mark);

    bool checked() const { return selected(); }
    // Does not call the handler.
    void setChecked(bool checked) { setSelected(checked); }
    void onChange(std::function<void(bool checked)> handler) { changeHandler_ = std::move(handler); }

    std::string shownText() const override { return checked() ? "checked" : "unchecked"; }

protected:
    void touched(TouchPhase phase, const Touch& touch) override;
    void draw(DrawList& list, const Paint& paint) override;
    Ref<Node> cloneSelf() const override { return make<CheckBox>(*this); }

private:
    Picture box_, mark_;
    Handler<bool> changeHandler_;
};

}  // namespace tess
