#pragma once
// The drawing kit the pictures are made with: text grids with a palette, pixel plotting,
// mirroring and rotating, and a lit round body.
#include <initializer_list>
#include <string_view>
#include <utility>

#include "forms/Art.h"

namespace wuselix::forms {

// Character -> colour of one picture. '.' is never in a palette: it means "leave as is".
using Palette = std::initializer_list<std::pair<char, Pixel>>;
using Grid = std::initializer_list<std::string_view>;

// A width x height picture with nothing drawn yet.
Art blankArt(int width, int height);
// A picture made of a grid, one character per pixel, '.' transparent.
// Throws std::logic_error for ragged rows or a character the palette lacks.
Art gridArt(Grid rows, Palette palette);
// Draws a grid's non-'.' characters onto a with its top-left at (x, y).
void drawGrid(Art& a, int x, int y, Grid rows, Palette palette);

// Draws one opaque pixel; a position outside the picture is ignored.
void plot(Art& a, int x, int y, Pixel p);
// Fills a half-open rectangle with opaque pixels.
void fillRect(Art& a, int left, int top, int right, int bottom, Pixel p);
bool isDrawn(const Art& a, int x, int y);
// Draws src's opaque pixels onto dst with src's top-left at (x, y).
void stamp(Art& dst, const Art& src, int x, int y);
// Every transparent pixel becomes opaque in the given colour.
void fillBackground(Art& a, Pixel p);

Art mirrored(const Art& a);          // left <-> right
Art flipped(const Art& a);           // top <-> bottom
Art rotatedClockwise(const Art& a);  // a quarter turn, the top becomes the right side

// Five tones of one material, darkest first, for bodies lit from the top left.
struct Tones {
    Pixel outline, shadow, body, light, shine;
};
// A disc of radius r around (cx, cy) in pixel units (pixel centres at +0.5), with a one
// pixel outline, a shadow towards the bottom right and a shine towards the top left.
void shadedDisc(Art& a, double cx, double cy, double r, const Tones& t);
// The tone for a point of a lit round body: nx, ny is the offset from the centre divided
// by the radius (inside the unit circle).
Pixel litTone(double nx, double ny, const Tones& t);
// Outlines the drawn area: each drawn pixel with a transparent 4-neighbour (or the picture
// edge when edgeCounts) takes the outline colour.
void outlineShape(Art& a, Pixel outline, bool edgeCounts);

}  // namespace wuselix::forms
