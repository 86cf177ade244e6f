/*
 * Draws markup as a single RichText paragraph. CreateRichText sets the alignment and box first,
 * then passes each segment that readMarkup finds to appendSegment, which adds a picture or a run
 * of text. A segment's own size and colour win over those of the caller.
 */
#include "widgets/rich_text.h"

#include "widgets/markup.h"

namespace tess {
namespace {

// Chat can name any picture, and none may bury the conversation.
constexpr double kTallestImageInLines = 3;

// Takes relative paths without "..", wherever the dots stand: "a..b.png" is refused too.
bool staysAmongAssets(std::string_view path) {
    return !path.starts_with('/') && path.find("..") == path.npos;
}

void addImage(RichText& paragraph, std::string_view path, double fontSize) {
    const bool isPicture = path.ends_with(".png") || path.ends_with(".jpg");
    // A path that fails a test is skipped silently, and the paragraph goes on with the next
    // segment. The picture is fetched only once it is known to exist.
    if (!isPicture || !staysAmongAssets(path) || !pictures().exists(path)) return;
    // At a font size of 20 the limit is 60: a picture 200 high is given 60, one 40 high keeps its
    // 40.
    paragraph.addPicture(path, std::min(pictures().get(path).size().height, fontSize * kTallestImageInLines));
}

}  // namespace

void appendSegment(RichText& paragraph, const RichSegment& segment, double fontSize, Colour colour) {
    if (segment.isImage) return addImage(paragraph, segment.text, fontSize);
    if (segment.text.empty()) return;
    paragraph.addText(segment.text, {.size = segment.size ? *segment.size : fontSize,
                                     .colour = segment.colour.value_or(colour),
                                     .font = LABEL_TTFCONFIG_SAY.file});
}

Ref<RichText> CreateRichText(std::string_view markup, double fontSize, std::optional<Size> size, bool ignoreContentSize,
                             Colour colour) {
    const auto paragraph = make<RichText>();
    paragraph->setAlign(HAlign::Left, VAlign::Top);
    if (size && !ignoreContentSize) paragraph->setBox(*size);
    for (const RichSegment& segment : readMarkup(markup)) appendSegment(*paragraph, segment, fontSize, colour);
    return paragraph;
}

}  // namespace tess
