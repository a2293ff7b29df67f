/*
 * Shows one treasure box as a closed and an opened picture in the same place, with a panel for the
 * boxes left and a countdown. The constructor draws the state the server gave; afterwards
 * setLeftNum and showOpen change it, and a timer redraws the countdown until drawCd cancels it.
 */
#include "scenes/desertDungeon/bossTheme/views/boxWidget.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/common/timeTexts.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/system/timeMod.hpp"
#include "net/mappings/readers.hpp"
#include "scenes/desertDungeon/bossTheme/bossTexts.hpp"
#include "scenes/desertDungeon/main/model.hpp"

namespace desertDungeon::boss {
namespace {

constexpr Millis cdTick = 1000;
constexpr double panelY = 150;

}

BoxWidget::BoxWidget(Group parent, const Json& box, double scale, Fn<void()> onOpen) : View(parent) {
    const bool isOpen = mappings::readFlag(box["isOpen"]);
    closed = imgMod::newImage(root, boxPicture(box["boxIconId"])).setScale(scale);
    opened = imgMod::newImage(root, boxPicture(box["boxIconId"], true)).setScale(scale);
    closed.setVisible(!isOpen);
    opened.setVisible(isOpen);
    uiMod::touchDelegate(closed, std::move(onOpen));
    uiMod::touchDelegate(opened, [] { func::prompt("圣上已领取过宝箱！"); });
    ui::newSprite9Image({.group = root, .path = "assets/unpack/box_new/tip_box.png", .width = 300, .height = 90})
        ->root.at(0, panelY);
    leftNum = box["leftNum"].count();
    totalNum = box["totalNum"].count();
    firstLine = uiMod::newText(root, {"", 24, "newColor1"}).anchor(0.5, 0.5).at(0, panelY - 20);
    cdLine = uiMod::newText(root, {"", 24, "newColor1"}).anchor(0.5, 0.5).at(0, panelY + 20);
    setLeftNum(leftNum);
    // A fixed end time, not a counter, so late ticks do not add up: at time 1000 a cdTime of 90
    // ends at 1090, and a draw at 1030 has 60 left.
    endStamp = timeMod::getTime() + box["cdTime"].count();
    drawCd();
    if (leftNum > 0 && endStamp > timeMod::getTime()) tmrCd = timer::every(cdLine, cdTick, [this] { drawCd(); });
}

// Changes the first line only; at 0 the second line follows on the next tick of a running timer.
void BoxWidget::setLeftNum(Count left) {
    leftNum = left;
    firstLine.setText(text::cat("剩余数量:", leftNum, "/", totalNum));
}

void BoxWidget::showOpen() {
    closed.setVisible(false);
    opened.setVisible(true);
}

void BoxWidget::drawCd() {
    // An empty stock goes before the time left. The constructor can get here too, before tmrCd is
    // set.
    if (leftNum <= 0) {
        cdLine.setText("已全部领取完");
        return tmrCd.cancel();
    }
    const Count left = endStamp - timeMod::getTime();
    cdLine.setText(text::cat("剩余时间：", common::formatTime(std::max<Count>(0, left))));
    if (left <= 0) tmrCd.cancel();
}

}
