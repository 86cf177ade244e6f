#pragma once

#include "data/tables.h"
#include "engine/skeleton/skeleton.h"
#include "model/figure/character.h"
#include "model/figure/rig.h"
#include "tests/support/user_test.h"

namespace tess {

// A floor for figures that answers nothing but what kind of place it is.
class BareHost : public CharacterHostLayer {
public:
    explicit BareHost(Node& parent, LayerName kind = LayerName::None) : name(kind), floor_(make<Node>()) {
        parent.addChild(floor_);
    }
    LayerName layerName() const override { return name; }
    Node* getCharacterLayer() override { return floor_.get(); }
    PartyLists getJobsSexElements() const override { return party; }

    LayerName name;
    PartyLists party;

private:
    Ref<Node> floor_;
};

// A UserTest with somewhere for figures to stand.
class FigureTest : public UserTest {
protected:
    // Built, placed and fully in view.
    _character& place(const FigureRecipe& recipe, Vec2 position = {900, 300}) {
        _character& figure = *figures.emplace_back(createPlayerCharacter(recipe));
        figure.buildAttributes();
        figure.putInLayer(host, position, true);
        return figure;
    }
    static std::string animationOf(const _character& figure) {
        return std::string(figure.getArmature()->animationName());
    }

    BareHost host{root()};
    Figures figures;
};

}  // namespace tess
