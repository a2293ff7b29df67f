// Beside the seats: the chat, the notice board, and the pause for the mini-game.
#include "host/kit/gameUi/rewardViews.hpp"
#include "launch/screen.hpp"
#include "layer/chatBar.hpp"
#include "scenes/banquet/edges.hpp"
#include "scenes/banquet/noticeBoard.hpp"
#include "scenes/banquet/views/feastView.hpp"

namespace banquet {
namespace {

constexpr int chatScheme = 24;
/// Low enough to leave the next button clear.
constexpr double chatBarX = 120, chatBarAboveBottom = 36;
constexpr double boardRaisedByChat = 50;
/// Between the ticker and the names of the guests above it.
constexpr double boardBelowNames = 4;

}

void FeastView::createSideParts() {
    createEventBtns();
    const BanquetData& enter = callAction(&Action::getBanquetData);
    chatBar = commonLayer::createChatBar(layers[notices], {.style = 7,
                                                           .schemeType = chatScheme,
                                                           .t_folder = {"宴 会"},
                                                           .pubChatId = enter.chatId,
                                                           .leftPos = 20,
                                                           .isBottomWood = false,
                                                           .x = chatBarX,
                                                           .y = usableBottom() - chatBarAboveBottom});
    chatBar.setVisible(isSprint);
    refreshNotice();
    createRollingAndBarrage();
}

void FeastView::refreshNotice() {
    callAction(&Action::getLastNotice, Json(), guard([this](const NewNotices& first) {
        if (noticeBoard) noticeBoard->root.remove();
        if (!layers[notices]) return;
        noticeBoard = createNoticeBoard(layers[notices], delegate, first, [this] {
            callAction(&Action::notice, guard([this](const NoticePage& page) { openNoticeList(page); }));
        });
        // The chat bar lifts the ticker, but never onto the names of the lower row of guests.
        const double room = noticeBoardTop() - lowerGuestNamesBottom() - boardBelowNames;
        noticeBoard->root.at(0, -std::min(chatBar.isVisible() ? boardRaisedByChat : 0.0, room));
    }));
}

}
