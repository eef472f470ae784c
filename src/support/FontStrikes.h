#pragma once
// Glyph bitmaps of every font the windows use, rendered once at build time (by
// resources/fonts/make_fonts) so that every shell draws the same pixels.
#include <cstddef>
#include <cstdint>

namespace wuselix::fontdata {

// One character: a monochrome bitmap, rows packed most significant bit first.
struct Glyph {
    int16_t left;  // from the pen position to the bitmap's first column
    int16_t top;   // from the cell's top to the bitmap's first row
    uint16_t width, height;
    int32_t advance;  // in 1/64 px; the pen moves on by this much
    uint32_t offset;  // into the strike's bits
};

// A character beyond the first 256, in a font that shows players' names.
struct Extra {
    uint32_t codePoint;
    Glyph glyph;
};

// One font at one size, as the designer names it, with glyphs for the code points 0 to 255
// and, where it shows names, for further characters (sorted by code point).
struct Strike {
    const char* name;
    int32_t height;  // the design's Font.Height
    bool bold, italic;
    int32_t ascent;                            // from the cell's top to the baseline
    int32_t cellHeight;                        // characters plus internal leading
    int32_t underlineTop, underlineThickness;  // from the cell's top
    const Glyph* glyphs;                       // 256 of them
    const unsigned char* bits;
    const Extra* extras;
    size_t extraCount;
};

extern const Strike kStrikes[];
extern const size_t kStrikeCount;

}  // namespace wuselix::fontdata
