#pragma once
// The builders of the pictures, one subject per source file; the catalogue in Art.cpp
// names them.
#include "forms/Art.h"
#include "forms/ArtKit.h"

namespace wuselix::forms {

// Wuselix's yellow skin, shared by the sprites, the title and the icon.
constexpr Tones kWuselixSkin{0x7A4600, 0xE0A000, 0xFFDC00, 0xFFF040, 0xFFFFC8};

// Which way a figure looks.
enum class Gaze { Front, Left, Right };

// art_figures.cpp: Wuselix, the intro walker and the flying saucer.
Art playerPicture(bool sick, Gaze gaze);
Art walkerPicture(bool odd);
Art saucerPicture(Gaze gaze);
// A large smiling Wuselix face of radius r around (cx, cy), for the title and the icon.
void drawBigFace(Art& a, double cx, double cy, double r);

// art_hazards.cpp: the crocodile (pose 0 or 1) and the snake heading up (pose 0 to 2).
Art crocPicture(int pose);
Art snakePicture(int pose);

// art_items.cpp
Art bombPicture();
Art gatePicture();
Art keyPicture();
Art exitPicture();
// The extra-life letter L in colouring 1 (red) to 4 (yellow).
Art lifeLetterPicture(int colouring);

// art_title.cpp
Art titlePicture();

}  // namespace wuselix::forms
