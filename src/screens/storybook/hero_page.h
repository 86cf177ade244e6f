#pragma once

#include "screens/storybook/book_page.h"

namespace tess {

class _character;

// One hero's page, which leads to the hero's attributes, story, affection, notebook and expressions.
class _storyHeroChoice : public BookPage {
public:
    // `figure` is null for a hero who has not joined. `closeBook` closes what lies beneath this page.
    _storyHeroChoice(Ref<const HeroRow> hero, const Ref<_character>& figure, std::function<void()> closeBook);

    void setButtonsVisible(bool visible);

private:
    void showHero();
    void showAffection();
    void bindButtons();
    void goBack();
    void closeAll();
    void showAttributes();
    void showStory();
    void askForExpressions();

    const Ref<const HeroRow> hero_;
    const Weak<_character> figure_;
    const std::function<void()> closeBook_;
    // The notebook, while it is open.
    Weak<Node> shouzhangNode_;
};

Ref<Node> createStoryHeroChoice(Ref<const HeroRow> hero, const Ref<_character>& figure,
                                std::function<void()> closeBook);

}  // namespace tess
