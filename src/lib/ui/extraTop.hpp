// The picture that fills the room behind a notch.
#pragma once

#include "engine/display/image.hpp"

namespace ui {

struct ExtraTopOptions {
    Group group{};
    std::string style = "no_text";  ///< or "text"
};

/// Empty unless the top inset is one of the three that have a picture.
Image createExtraTopBg(const ExtraTopOptions& options = {});

}
