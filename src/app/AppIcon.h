#pragma once
#include <QImage>

namespace wuselix {

// The application icon at size x size with clear corners outside its rounded tile.
QImage appIconImage(int size);

}  // namespace wuselix
