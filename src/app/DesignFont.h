#pragma once
// The font of the side windows' buttons, tabs and input lines: the windows' default
// "MS Sans Serif" 11 px, from the same bitmap face the core's texts are baked from.
namespace wuselix {

// Registers the face and makes it the application's font; without it, Qt's default stays.
void useDesignFont();

}  // namespace wuselix
