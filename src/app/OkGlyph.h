#pragma once
// The glyph of an OK button: a green check mark left of the caption.
#include <QIcon>

namespace wuselix {

QIcon okGlyph();

}  // namespace wuselix
