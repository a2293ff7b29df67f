#include "scenes/banquet/noticeBoard.hpp"

#include "engine/core/text.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/uiMod.hpp"
#include "lib/ui/nineSlice.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"

namespace banquet {
namespace {

constexpr Millis pollEvery = 5000;
constexpr double panelWidth = 300, panelHeight = 120, panelAboveBottom = 220;
constexpr double containerWidth = 600, containerLeftOfPanel = 5;
constexpr double itemWidth = 240, itemSize = 18, prefixLeft = 15, twoLines = 30, prefixRaise = 12;
constexpr Point itemStart{40, -26};
constexpr double push = 60, removedBelow = 40;
constexpr Millis pushTime = 200, fadeTime = 350, foldTime = 300;
constexpr double foldBy = 275, stripWidth = 30;
const std::string prefixPath = "assets/scene/prize_wheel/prize_wheel_1/notice_prefix.png";

std::string withHeat(const Delegate<Action>& delegate, const Notice& notice, std::string text) {
    if (delegate.callAction(&Action::getBanquetData).isSprint || notice.popularity > 0)
        text += text::cat("，热度+", notice.popularity);
    return text;
}

}

std::string getNoticeStr(const Delegate<Action>& delegate, const Notice& notice) {
    switch (notice.noticeType) {
        case 1: {
            const BanquetCfg cfg = delegate.callAction(&Action::getBanquetCfgById, notice.subId);
            return cfg.id == 0 ? "" : "开启 " + cfg.name + "，欢迎诸位圣上入席";
        }
        case 2: {
            const auto gift = delegate.callAction(&Action::getGiftCfgById, notice.subId);
            return gift ? withHeat(delegate, notice, "入席，随" + gift->name + "一份") : "";
        }
        case 3: {
            const auto cfg = delegate.callAction(&Action::getDisturbSingleCfg, notice.subId);
            return cfg ? cfg->eventName + "，急需圣上解决" : "";
        }
        case 4: {
            const auto cfg = delegate.callAction(&Action::getSingleSupportCfgByType, notice.subId);
            return cfg ? withHeat(delegate, notice, text::cat(cfg->eventName, " ", notice.count, "次，普天同庆")) : "";
        }
        case 5: return withHeat(delegate, notice, "首通随机事件");
        case 6: {
            const auto cfg = delegate.callAction(&Action::getDisturbSingleCfg, notice.subId);
            if (!cfg) return "";
            if (notice.popularity > 0) return text::cat("解决", cfg->eventName, "事件，热度+", notice.popularity);
            return text::cat(cfg->eventName, "事件未能及时解决，热度", notice.popularity);
        }
        case 7: return withHeat(delegate, notice, "燃放了烟花");
        default: return "";
    }
}

// ---- The ticker

NoticeBoard::NoticeBoard(Group parent, Delegate<Action> delegate, const NewNotices& first, Fn<void()> onTap)
    : ActivityView(parent, delegate), queue(first.newList), noticeId(first.noticeId) {
    const double y = screenH() - panelAboveBottom;
    panel = display::newGroup(root).at(panelWidth / 2, y);
    ui::newSprite9Image({.group = panel, .path = "assets/unpack/box_new/box_notice_board.png", .width = panelWidth,
                         .height = panelHeight});
    uiMod::touchDelegate(panel, [onTap] { func::tryCall(onTap); });
    container = display::newContainer(root, containerWidth, panelHeight).at(-containerLeftOfPanel, y);
    strip = display::newRect(root, stripWidth, panelHeight).setFillColor(Color::black()).setAlpha(0.01).at(panelWidth - stripWidth / 2, y);
    arrow = imgMod::newImage(root, "assets/unpack/button/btn_fold_arrow.png").at(panelWidth - stripWidth / 2, y);
    arrow.setXScale(-1);
    uiMod::touchDelegate(strip, [this] { toggleFold(); });

    if (!first.newList.empty()) noticeId = first.newList.back().noticeId;
    if (!queue.empty()) showNotice(0);
    poll = timer::every(root, pollEvery, [this] {
        callAction(&Action::getLastNotice, noticeId, guard([this](const NewNotices& reply) { onLastNotice(reply); }));
    });
}

void NoticeBoard::onLastNotice(const NewNotices& reply) {
    noticeId = reply.noticeId;
    if (!queue.empty()) {
        queue.insert(queue.end(), reply.newList.begin(), reply.newList.end());
    } else if (!reply.newList.empty()) {
        queue = reply.newList;
        showNotice(0);
    }
}

void NoticeBoard::showNotice(std::size_t i) {
    if (!container) return;
    std::erase_if(items, [](const Group& item) { return !item; });
    if (items.empty()) return addItem(i);
    for (const Group& item : items) {
        if (const Object prefix = item.children().front()) prefix.setAlpha(0.5);
        const double after = item.y() + push;
        tween::to(item, {.time = pushTime, .y = after, .onComplete = [item, after] {
                             if (after > removedBelow) item.remove();
                         }});
    }
    tween::wait(root, pushTime, guard([this, i] { addItem(i); }));
}

void NoticeBoard::addItem(std::size_t i) {
    if (!container || i >= queue.size()) return;
    const Notice& notice = queue[i];
    const Group item = display::newGroup(container).at(itemStart);
    const Image prefix = imgMod::newImage(item, prefixPath);
    const Text words = uiMod::newText(item, {notice.name + getNoticeStr(delegate, notice), itemSize, "newColor1", itemWidth})
                           .anchor(0, 0.5);
    prefix.at(-prefixLeft, words.height() > twoLines ? -prefixRaise : 0);
    items.push_back(item);
    item.setAlpha(0.2);
    tween::to(item, {.time = fadeTime, .alpha = 1, .onComplete = guard([this, i] {
                         if (queue.size() > i + 1)
                             showNotice(i + 1);
                         else
                             queue.clear();
                     })});
}

void NoticeBoard::toggleFold() {
    foldState = 1 - foldState;
    const double by = foldState == 1 ? -foldBy : foldBy;
    arrow.setXScale(-1);
    for (const Object part : {Object(panel), Object(container), Object(arrow), strip})
        tween::to(part, {.time = foldTime, .dx = by});
    tween::wait(root, foldTime, guard([this] { arrow.setXScale(foldState == 1 ? 1 : -1); }));
}

}
