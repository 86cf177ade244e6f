/*
 * Checks that each segment's text stands unbroken somewhere in the input.
 */
#include "widgets/markup.h"

#include "fuzzer.h"

void tess::fuzz(std::string_view bytes) {
    for (const RichSegment& segment : readMarkup(bytes)) require(bytes.find(segment.text) != bytes.npos);
    HexToC3B(bytes);
}
