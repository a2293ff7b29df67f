// Pictures for the picture host, which has none of its own.
#pragma once

#include <string>
#include <string_view>

namespace server {

/// A PNG file of four bytes a pixel, row by row from the top.
std::string encodePng(int width, int height, std::string_view rgba);

/// A PNG file: a gold frame around a field whose colour depends on the name alone.
std::string paintPicture(std::string_view name, int width = 128, int height = 128);

}
