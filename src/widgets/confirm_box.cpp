/*
 * Builds the confirmation box from its layout, unless InformationData already holds the question's
 * key. That set is shared by all questions, so two that use the same key are silenced together.
 * The box is wired before it is handed over, and askToConfirm() only attaches it.
 */
#include "widgets/confirm_box.h"

#include "core/node_tree.h"
#include "core/run_state.h"
#include "engine/ui/text.h"
#include "widgets/buttons.h"

namespace tess {
namespace {

// The tick counts from the moment it is set, whatever the answer.
void offerToRemember(Node& box, const std::string& key) {
    for (const char* part : {"Image_record", "Text_mess"}) box.at(part).setVisible(!key.empty());
    Node& tick = box.at("Image_gou");
    tick.setVisible(false);
    const auto toggle = [&tick, key] {
        // erase() gives 0 when the key was not there, so one tap adds it and the next takes it out
        // again.
        if (InformationData.erase(key) == 0) InformationData.insert(key);
        tick.setVisible(InformationData.contains(key));
    };
    onClick(box, "Image_record", toggle);
    onClick(box, "Text_mess", toggle);
}

}  // namespace

Ref<Node> createInformationLayer(ConfirmQuestion question) {
    if (InformationData.contains(question.rememberKey)) {
        // The remembered answer counts as yes: onCancel is not called, and no box is built.
        if (question.onSure) question.onSure();
        return nullptr;
    }

    const Ref<Node> box = GetNodeTree(RES.LayerInformation);
    if (!question.title.empty()) box->at<Text>("Text_title").setText(question.title);
    box->at<Text>("Text_content").setText(question.content);
    offerToRemember(*box, question.rememberKey);

    Node& sure = onClickClose(*box, "Button_sure", std::move(question.onSure));
    onClickClose(*box, "Button_canel", std::move(question.onCancel)).setVisible(!question.hideCancel);
    // The sure button, left alone, moves to the middle of the box.
    if (question.hideCancel) sure.setX(box->at("Image_bg").width() / 2);
    return box;
}

void askToConfirm(Node& parent, ConfirmQuestion question) {
    if (const auto box = createInformationLayer(std::move(question))) parent.addChild(box);
}

}  // namespace tess
