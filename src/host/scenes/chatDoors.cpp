/*
 * Both shares go through one helper that opens the share layer on a fixed reference, while the
 * bars are laid out on a board over the current scene.
 */
#include "host/scenes/chatDoors.hpp"

#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/board.hpp"
#include "layer/chatBar.hpp"
#include "layer/shareRefLayer.hpp"
#include "lib/func/prompt.hpp"

namespace mainCity {
namespace {

using gEnum::Chat::Reference;

constexpr int barStyles = 7;

void share(const chatMod::RefRecord& reference) {
    commonLayer::createShareRefLayer(
        {.ref = reference, .onSuccess = [](gEnum::Chat::Channel) { func::prompt("分享成功"); }});
}

}

void shareFeast() { share({Reference::REFERENCE_FEAST, {"1"}}); }

void sharePrince() { share({Reference::REFERENCE_PRINCE, {"2", "2", "501"}}); }

void showChatBars() {
    const auto board = gameUiMod::createNewBoardBgNew(sceneManager::currentScene()->view(), {.sTitle = "传话条"});
    const double pitch = board->area.height / barStyles;
    // Each bar is centred in its own equal band: style 1 lies 0.5 pitches from the top and style 7
    // lies 6.5, half a pitch short of the far edge.
    for (int style = 1; style <= barStyles; ++style) {
        commonLayer::createChatBar(board->content,
                                   {.style = style,
                                    .y = board->area.top() + (style - 0.5) * pitch,
                                    .heightStyle = style == barStyles ? ChatHeight::half : ChatHeight::full});
    }
}

}
