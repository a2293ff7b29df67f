// What the puzzles are built from: the reminder box, stretched boxes, check marks and a choice of one.
#pragma once

#include "host/kit/gameUi/controls.hpp"
#include "layer/verify/report.hpp"

namespace verify {

inline const std::string opening = "检测到您的账号存在异常，";
inline const std::string keyBox = "assets/unpack/box_new/dialog_box_bg.png";

struct FrameOptions {
    Rich instruction{};
    double roomHeight = 0;  ///< what the puzzle needs below the instruction
    double width = 620;
    double raisedBy = 0;
    std::string boxPath = "assets/unpack/box/remind_box.png";
};

/// A mask, and a box in the middle of the screen with the title and the instruction.
struct Frame {
    Frame(Group parent, const FrameOptions& options);

    void addButton(const std::string& caption, double y, Fn<void()> onRelease) const;

    Group root;
    Group backstage;  ///< behind the box; its origin is the middle of the box's top edge
    Image box;
    Group room;  ///< its origin is centred below the instruction
};

Image newStretched(Group parent, const std::string& path, Size size);
/// Hidden at first.
Image newCheckMark(Group parent);

/// Check boxes of which at most one is selected.
class Choice : public View {
public:
    explicit Choice(Group parent) : View(parent) {}

    Group addOption(const Label& label = {});
    /// Counts from 1; 0 while nothing is chosen.
    int chosen() const { return choice; }

private:
    void choose(int option);

    std::vector<Widget<gameUiMod::CheckBox>> boxes;
    int choice = 0;
};

}
