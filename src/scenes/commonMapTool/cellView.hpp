// One painted cell: its terrain, its position and its brush's caption.
#pragma once

#include "engine/display/display.hpp"
#include "engine/display/view.hpp"
#include "scenes/commonMapTool/model.hpp"

namespace commonMapTool {

class CellView : public View {
public:
    CellView(Group parent, Position position, Size size);

    void updateSkin(const Brush& brush, const std::string& picture) const;

private:
    Shape terrain;
    Text caption;
};

}
