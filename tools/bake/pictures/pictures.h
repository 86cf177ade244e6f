#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/pictures/bitmap.h"
#include "bake/step.h"

namespace tess::bake {

// One <picture> of an art file, drawn.
struct Picture {
    std::vector<std::string> paths;
    Bitmap bitmap;
    std::vector<int> slice;  // nine-slice insets (left, top, right, bottom), or none
    std::string sheet;       // the ".plist" that it is a frame of, if any
    bool isLoose = true;     // whether it is also a file of its own
};

// The pictures of an art file; with a filter, only those that have it in a path.
std::vector<Picture> drawPictures(const Content& content, const Source& source, std::string_view filter = "");

// For checks of the whole content: whether the game will find a picture by this name, as a file or as a frame.
class PictureNames {
public:
    explicit PictureNames(const Baked& baked);
    bool contains(std::string_view name) const;

private:
    const Baked& baked_;
    std::vector<std::string> frames_;
};

// All the pictures side by side with their names, for an artist to look over.
Bitmap contactSheet(const std::vector<Picture>& pictures);

}  // namespace tess::bake
