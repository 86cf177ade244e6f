#pragma once

#include <string_view>

#include "base/owner.h"

namespace tess {

class LoginScene;
class Node;
class Reply;
class Text;
class TextField;

// The login scene's panel for coming back with one tap, with its menu of saved accounts and its bind panel.
class SavedAccountPanel {
public:
    explicit SavedAccountPanel(LoginScene& scene) : scene_(scene) {}

    void setUp();
    void open();

private:
    void showCurrent();
    void buildList();
    void fillRow(Node& row, int index);
    void choose(int index);
    void wireDelete(Text& label, int index, bool deletes);
    void remove(int index);
    void leaveForLoginPanel();

    TextField& addEditBox(std::string_view name, double height, std::string_view placeholder);
    void bind();
    void onBindReply(const Reply& reply);
    void closeBindPanel();

    LoginScene& scene_;
    Ref<Node> rowTemplate_;
    Weak<TextField> bindName_, bindPassword_;
};

}  // namespace tess
