// Everything that a screen draws with.
#pragma once

#include "engine/display/image.hpp"
#include "engine/display/object.hpp"
#include "engine/display/screen.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/display/touch.hpp"
