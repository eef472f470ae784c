#pragma once
// The drawn part of a side window (help, cheat console, highscore list), for the shells that make
// buttons, edit lines and tabs the platform's own controls and draw everything else: the
// background, panels and bevels, labels and pictures, each clipped by the panels and pages
// that hold it. The runner shows the same picture as the window's snapshot.
#include "toolkit/Surface.h"

namespace wuselix {

class Control;
class Form;

// A button, an edit line, a page control or one of its pages: the platform draws these.
bool drawnByPlatform(const Control& c);
// The window's client area as the core draws it, the platform's controls left out.
Surface sideScene(const Form& form);

}  // namespace wuselix
