/*
 * Opens a prompt box without words or answer buttons, sized to the screen unless the caller gives
 * a size.
 */
#include "host/kit/popupMod.hpp"
#include "launch/screen.hpp"

namespace popupMod {
namespace {

constexpr double margin = 40;
/// Room for the title bar and the foot of the board.
constexpr double frameHeight = 160;

}

Widget<PromptBox> createTutorialBoard(const TutorialBoardOptions& options) {
    // Leaves out `EX_T()`, `EX_B()`, both margins and 60 more. The result is raised to at least
    // 160 below, and the prompt box still caps it at `tallestBox`.
    const double height = options.height > 0 ? options.height : screenH() - EX_T() - EX_B() - 2 * margin - 60;
    return createPromptBox({.parent = options.parent,
                            .style = 4,
                            .label = {options.title},
                            .width = options.width > 0 ? options.width : screenW() - 2 * margin,
                            .height = std::max(height, frameHeight),
                            .alpha = options.alpha,
                            .closeListener = options.onClose});
}

}
