#pragma once

#include "engine/ui/text_widget.h"

namespace tess {

// Text in mixed styles with pictures in its lines, wrapped as one paragraph (see setWrapWidth).
class RichText : public TextWidget {
public:
    void addText(std::string_view text, const TextStyle& style);
    // At this height, or at its own for 0.
    void addPicture(std::string_view name, double height = 0);
    void clear() { setRuns({}); }

    // The texts, without the pictures.
    std::string shownText() const override;

protected:
    Ref<Node> cloneSelf() const override { return make<RichText>(*this); }

private:
    void append(TextRun run);
};

}  // namespace tess
