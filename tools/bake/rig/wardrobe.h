#pragma once

#include "bake/rig/design.h"

namespace tess::bake {

// Every picture that the slots of one rig can show, drawn and packed on a page.
class Wardrobe {
public:
    struct Attachment {
        std::string region;
        Rect area;  // in the bone's space, y down
    };

    Wardrobe(const RigFile& file, const Design& design);

    // By name. The usual drawing is named after its slot.
    const ByName<Attachment>& attachmentsOf(int slot) const { return attachments_[slot]; }
    const Bitmap& page() const { return atlas_.page; }
    std::string atlasText(std::string_view pageFile) const;

private:
    void addSet(const Design& rig, pugi::xml_node set);
    void add(Design design, int slot, const std::string& name, const std::string& as);
    Attachment draw(const Design& design, const std::string& markup);

    const RigFile& file_;
    double density_;
    std::vector<ByName<Attachment>> attachments_;
    std::map<std::pair<std::string, Parameters>, Attachment> drawn_;
    std::vector<Bitmap> bitmaps_;
    Atlas atlas_;
};

}  // namespace tess::bake
