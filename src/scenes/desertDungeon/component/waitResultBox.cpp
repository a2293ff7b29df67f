#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/system/timeMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::component {
namespace {

constexpr Count defaultWait = 3;
constexpr Millis tickTime = 1000;
constexpr int running = 1, stopped = 2;
constexpr int halfScreen = 2;
constexpr double boxHeight = 620, bottomGap = 60, rewardsHeight = 160;
constexpr double memberPitch = 200, membersY = -110;
constexpr double buttonsY = 130, tipY = 215, ownedX = 262;

/// Only true or 1: the others' entries carry 0.
bool isCaptainFlag(const Json& flag) { return flag.optBoolean().value_or(false) || flag.optInteger() == 1; }

}

WaitResultBox::WaitResultBox(Group parent, WaitResultOptions given) : View(parent), options(std::move(given)) {
    isEnable = options.continueMapInfo["isEnable"].integer();
    isLastMap = isSet(options.continueMapInfo["isLastMap"]);
    const bool hasRewards = options.frameStyle != halfScreen && !options.rewards.empty();
    auto frame = popupMod::createPromptBox(
        {.parent = root,
         .style = 4,
         .label = {"队伍信息"},
         .height = boxHeight + (hasRewards ? rewardsHeight : 0),
         .y = options.frameStyle == halfScreen ? std::optional(screenH() - boxHeight / 2 - bottomGap) : std::nullopt,
         .hideClose = true});
    box = frame->content;
    if (hasRewards) {
        box = display::newGroup(frame->content).at(0, rewardsHeight / 2);
        uiMod::newText(box, {"击败首领怪获得奖励", 24, "newColor7"}).at(0, membersY - rewardsHeight);
        std::vector<Object> icons;
        for (const AwardTuple& award : options.rewards)
            icons.push_back(headMod::newAwardItem(box, {.award = award, .width = 80, .hideSprite = true}));
        const double pitch = 100;
        uiMod::gridLayout(icons, {.numOfLine = 4,
                                  .x = -pitch * (std::min<double>(4, static_cast<double>(icons.size())) - 1) / 2,
                                  .y = membersY - rewardsHeight + 60,
                                  .xPadding = pitch,
                                  .yPadding = pitch});
    }
    members = display::newGroup(box);
    addMembers();
    addButtons();
    timeTip = uiMod::newText(box, {"", 24, "newColor3"}).at(0, tipY);
}

bool WaitResultBox::isContinuing() const { return isEnable == running && !isLastMap; }

void WaitResultBox::addMembers() {
    members.removeChildren();
    const auto& list = options.teamInfo.items();
    const double firstX = -memberPitch * (static_cast<double>(list.size()) - 1) / 2;
    for (int index = 0; const Json& member : list) {
        const double x = firstX + memberPitch * index++;
        headMod::createRoleHeadWithBox(
            members, {.headId = member["headId"].integer(1001), .headWearId = member["headWearId"].integer()})
            .at(x, membersY)
            .setScale(0.7);
        const bool isMy = isSet(member["isMy"]);
        uiMod::newText(members, {member["name"].string(), 24, isMy ? "newColor3" : "newColor1"}).at(x, membersY + 72);
        if (isSet(member["isExit"])) uiMod::newText(members, {"已离开", 22, "newColor11"}).at(x, membersY + 104);
    }
}

void WaitResultBox::addButtons() {
    if (options.isObserve) {
        myWidget::newButton(
            box, {.normal = 17, .label = {"退出观战"}, .onRelease = [this] { func::tryCall(options.onObserveExit); }})
            .at(0, buttonsY);
        return;
    }
    if (isContinuing()) {
        uiMod::newText(box, {"已开启自动续图，正在进入下一张图", 24, "newColor7"}).at(0, buttonsY);
        return;
    }
    if (isEnable == stopped) return;
    bool isCaptain = false;
    for (const Json& member : options.teamInfo) {
        if (isSet(member["isMy"]) && isCaptainFlag(member["isCaptain"])) isCaptain = true;
    }
    myWidget::newButton(box,
                        {.normal = 18, .label = {"离  开"}, .onRelease = [this] { func::tryCall(options.onExit); }})
        .at(isCaptain ? -130 : 0, buttonsY);
    if (!isCaptain) return;
    btnContinue = myWidget::newButton(box, {.label = {"继续开启"}, .onRelease = [this] {
                                                if (isEnable == stopped)
                                                    return void(func::prompt("有队员离开,队伍解散"));
                                                func::tryCall(options.onContinueMapSetting);
                                            }});
    btnContinue.at(130, buttonsY);
    const AwardTuple mapProp = options.continueMapInfo.has("mapProp") ? readAward(options.continueMapInfo["mapProp"])
                                                                      : AwardTuple{2, 237, 0, 0};
    headMod::newAwardItem(box, {.award = mapProp, .width = 50, .hideNumber = true, .itemBgType = 0})
        .at(ownedX, buttonsY - 12);
    uiMod::newText(box, {text::cat("x", goodsAwardMod::GetGoodsNum(mapProp)), 20}).at(ownedX, buttonsY + 26);
}

void WaitResultBox::createTimeTip() {
    endStamp = timeMod::getTime() + options.serverWaitTime.value_or(defaultWait);
    countdown.cancel();
    countdown = timer::every(timeTip, tickTime, [this] { tick(); });
    tick();
}

void WaitResultBox::tick() {
    const Count left = std::max<Count>(0, endStamp - timeMod::getTime());
    timeTip.setText(text::cat(left, "秒后自动关闭"));
    if (left <= 0) return finish();
    if (!isContinuing()) poll();
}

void WaitResultBox::poll() {
    if (isPolling || !options.onLoop) return;
    isPolling = true;
    options.onLoop({guard([this](const WaitState& wait) { onPolled(wait); }), guard([this] { root.remove(); }),
                    guard([this] { isPolling = false; })});
}

void WaitResultBox::onPolled(const WaitState& wait) {
    for (const Json& member : wait.teamDataList) {
        for (Json& shown : options.teamInfo.editItems()) {
            if (shown["userId"] == member["userId"]) shown.set("isExit", member["isExit"]);
        }
    }
    if (!wait.teamDataList.empty()) addMembers();
    isEnable = wait.isEnable;
    if (isEnable == running) return continueGame();
    if (isEnable == stopped && btnContinue) btnContinue->setIsGray(true, true);
    if (wait.waitCd <= 0) finish();
}

void WaitResultBox::finish() {
    countdown.cancel();
    timeTip.setText("0秒后自动关闭");
    if (isEnable == running && !isLastMap) return continueGame();
    const Fn<void()> onExit = options.onExit;
    root.remove();
    func::tryCall(onExit);
}

void WaitResultBox::continueGame() {
    if (hasContinued) return;
    hasContinued = true;
    countdown.cancel();
    timeTip.setText("地图数据加载中...");
    func::tryCall(options.onContinueGame);
}

Ref<WaitResultBox> createWaitResultBox(WaitResultOptions options) {
    const Group parent = options.parent;
    return makeView<WaitResultBox>(parent, std::move(options));
}

}
