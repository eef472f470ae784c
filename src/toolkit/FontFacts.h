#pragma once
// A font's properties as the headless runner reads them: the design's name, its height in
// pixels as a positive number, its colour and style.
#include <optional>
#include <string_view>

#include "toolkit/Font.h"
#include "toolkit/Value.h"

namespace wuselix {

// prop is what follows "Font.": Name, Height, Color, Bold or Italic.
std::optional<Value> fontProperty(const Font& font, std::string_view prop);

}  // namespace wuselix
