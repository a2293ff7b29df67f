/*
 * Holds small helpers that do not depend on one another: they turn server values into texts and
 * picture numbers, and build boards, boxes and short effects. The builders return the group they
 * made, so the caller can place or remove it. The two flying effects and the map fade clean up
 * after themselves when their last tween completes.
 */
#include "config/desertBossCfg.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/uiMod.hpp"
#include "layer/chatBar.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/navigation/logicMod.hpp"
#include "scenes/desertDungeon/component/component.hpp"

namespace desertDungeon::component {
namespace {

constexpr double stripWidth = 220, stripHeight = 44;
constexpr double bloodRise = 150, itemRise = 180;
constexpr Millis bloodRiseTime = 1500, fadeAfter = 1000, fadeTime = 500, itemRiseTime = 800;
constexpr double itemIcon = 44;
constexpr double rewardBoxOneRow = 350, rewardRowHeight = 80;
constexpr std::size_t rewardsInRow = 4;

}

double rewardBoxHeight(std::size_t rewardCount) {
    // Zero is handled apart because 0 - 1 would wrap around in an unsigned type. One to four
    // rewards give no further row and 350; five give one and 430; nine give two and 510.
    const std::size_t furtherRows = rewardCount == 0 ? 0 : (rewardCount - 1) / rewardsInRow;
    return rewardBoxOneRow + rewardRowHeight * static_cast<double>(furtherRows);
}

Group createGridBg(Group parent, int row, int column) {
    const Group tiles = display::newGroup(parent);
    // The tiles sit in an inner group that is shifted by the centre of its bounds. The outer group
    // keeps its own position free, so a caller can place it without undoing the centring.
    const Group inner = display::newGroup(tiles);
    for (int r = 0; r < row; ++r) {
        for (int c = 0; c < column; ++c) {
            const Image tile = imgMod::newImage(inner, "assets/scene/desert_dungeon/game/grid/base_bg.png");
            tile.at(r * tile.width(), c * tile.height());
        }
    }
    const Rect bounds = inner.contentBounds();
    inner.at(-bounds.center().x, -bounds.center().y);
    return tiles;
}

std::string getRankStr(Count rank, bool isActivityAward) {
    // Zero and negative ranks both count as having no rank.
    if (rank > 0) return text::cat(rank);
    return isActivityAward ? "无" : "未上榜";
}

std::string getScoreStr(double score) { return numlib::formatYiWanNZ(score); }

std::string bossName(int bossIconId) {
    const std::string* name = desertBossCfg::BOSS_NAME().find(bossIconId);
    return name ? *name : std::string();
}

bool isShowCrossBoxView(const Json& localBossData, const Json& crossBossData) {
    // The object checks come first, so an absent or null record gives false before its killData is
    // looked up.
    return localBossData.isObject() && crossBossData.isObject() && localBossData["killData"].exists() &&
           crossBossData["killData"].exists();
}

int getClientBoxIconId(std::optional<int> serverBoxIconId) {
    if (!serverBoxIconId) return 1;
    // A switch chooses which of two tables translates the id. No id, or one that the chosen table
    // lacks, falls back to picture 1, so the result can go straight into a picture path.
    const auto& table = logicMod::getKgState("desertBossKillerCave") == 1 ? desertBossCfg::S2CMAP_BOXICONID()
                                                                          : desertBossCfg::SERVER_BOXICONID_MAP();
    const int* picture = table.find(*serverBoxIconId);
    return picture ? *picture : 1;
}

Group createChatBar(Group parent, const DesertChatBarOptions& data) {
    const bool hasRoom = data.roomId.exists() && data.roomId != Json("");
    // The room id keys the chat only when the switch is 1 and a room is given; in the other cases
    // the matching team id does. Players who should share a chat need the same key.
    const Json key = logicMod::getKgState("optimize9_1") == 1 && hasRoom ? data.roomId : data.matchingTeamId;
    return commonLayer::createChatBar(parent,
                                      {.style = data.style, .schemeType = data.schemeType, .crossWholeRunId = key});
}

Group onFlyBloodEffect(Group parent, const std::string& str, double x, double y, int isGainBuff) {
    const Group effect = display::newGroup(parent).at(x, y);
    uiMod::createFadeBox(effect, {.width = stripWidth, .height = stripHeight});
    uiMod::newText(effect, {str, 26, isGainBuff == 1 ? "newColor7" : "newColor11"});
    // Two tweens run side by side on different properties: the rise lasts 1500 ms, and the fade
    // waits 1000 ms and takes 500. Both end at 1500 ms, so removing the group when the fade
    // completes does not cut the rise short. A change to one time needs a matching change to the
    // others.
    tween::to(effect, {.time = bloodRiseTime, .dy = -bloodRise});
    tween::to(effect,
              {.time = fadeTime, .delay = fadeAfter, .alpha = 0.01, .onComplete = [effect] { effect.remove(); }});
    return effect;
}

Group onFlyItemEffect(Group parent, const AwardTuple& reward, double x, double y) {
    const Group effect = display::newGroup(parent).at(x, y);
    uiMod::createFadeBox(effect, {.width = stripWidth, .height = stripHeight});
    headMod::newAwardItem(effect, {.award = reward,
                                   .width = itemIcon,
                                   .hideSprite = true,
                                   .hideNumber = true,
                                   .touchDisabled = true,
                                   .itemBgType = 0})
        .at(-itemIcon / 2, 0);
    // The icon is placed at -22 and the count starts at 12, growing to the right from its left
    // edge, so a longer number does not run back over the icon.
    uiMod::createNumImage(effect, {.str = text::cat("+", reward.count()), .color = "green1", .gAnchorX = 0})
        .at(itemIcon / 2 - 10, 0);
    // There is no fade here: the group rises 180 in 800 ms and is removed at the top.
    tween::to(effect, {.time = itemRiseTime, .dy = -itemRise, .onComplete = [effect] { effect.remove(); }});
    return effect;
}

Group createTimeEndBox(Group parent, const std::string& title, Fn<void()> onConfirm) {
    return popupMod::createPromptBox(
        {.parent = parent,
         .style = 5,
         .label = {title},
         .height = 300,
         .container = {.text = "今日活动时间已到，请明日再继续挑战", .size = 24, .width = 440},
         .buttonType = popupMod::Buttons::confirm,
         .hideClose = true,
         .okListener = std::move(onConfirm)});
}

void playMapFade(Group parent, Owner owner, Fn<void()> onCovered) {
    constexpr Millis darkening = 250, dark = 100, clearing = 250;
    constexpr double clear = 0.01;
    const Shape mask = uiMod::createMaskLayer(parent, {.alpha = clear});
    tween::to(mask, {.time = darkening, .alpha = 1, .onComplete = [mask] {
                         tween::to(mask, {.time = clearing, .delay = dark, .alpha = clear, .onComplete = [mask] {
                                              mask.remove();
                                          }});
                     }});
    // Runs on a timer of the same 250 ms as the darkening, tied to `owner` rather than to the
    // mask. If the owner goes first, the callback is dropped while the mask still clears and
    // removes itself. Work done in it has about 100 ms of full cover before the clearing begins;
    // the whole fade takes 600 ms.
    timer::after(owner, darkening, std::move(onCovered));
}

}
