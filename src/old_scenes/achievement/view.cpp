#include "old_scenes/achievement/view.hpp"

#include <random>

#include "engine/core/rng.hpp"
#include "engine/core/search.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/gameUi/badges.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spriteMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/layout.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/media/musicMod.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/achieveJudge.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "net/dataNetMod.hpp"
#include "store/beauty.hpp"
#include "store/gConfigure.hpp"
#include "store/items.hpp"
#include "store/minister.hpp"
#include "store/progress.hpp"
#include "store/settings/achievement.hpp"
#include "store/settings/minister.hpp"
#include "store/settings/treasure.hpp"

namespace achievement {
namespace {

constexpr double rowWidth = 680, rowHeight = 150, rowGap = 5, tierHeight = 120;
constexpr int lockedMinister = 1, ministersToLook = 20, beautiesToPick = 10;
constexpr int treasureMapId = 1, energyDanId = 2, qualityFruitId = 20;
constexpr double pixelsPerSecond = 1200;
const std::string completedStamp = "assets/unpack/stamp/strength_achieve_completed.png";

bool isMinisterDropped() { return logicMod::getKgState("hanlinAchieveMinister") == 1; }

Count counterOf(int number) {
    const Count* value = achieveJudgeMod::counter(achieveJudgeMod::achieveStrOf(number));
    return value ? *value : 0;
}

std::map<int, int>* statesOf(int number) {
    auto& states = gConfigure::achieve1();
    const auto found = states.find(number);
    return found == states.end() ? nullptr : &found->second;
}

int firstLockedMinister() {
    for (int id = 1; id <= ministersToLook; ++id) {
        const auto minister = gConfigure::minister().find(id);
        if (minister != gConfigure::minister().end() && minister->second.isLock) return id;
    }
    return lockedMinister;
}

Count factorAt(const gSetting::AchievementTier& tier, std::size_t index) {
    return index < tier.factor1.size() ? tier.factor1[index] : 0;
}

std::string awardText(const gSetting::AchievementTier& tier) {
    if (!isMinisterDropped()) return tier.award;
    std::string shown = text::replaceAll(tier.award, "，新名臣解锁", "");
    return text::replaceAll(shown, "新名臣解锁，", "");
}

/// Pays a kind of a claim, as the client alone decides it.
void applyKind(const ClaimedKind& claimed) {
    switch (claimed.kind) {
        case 1:
            if (auto minister = gConfigure::minister().find(static_cast<int>(claimed.factor));
                minister != gConfigure::minister().end())
                minister->second.isLock = false;
            break;
        case 2: goodsAwardMod::Award({{3, static_cast<int>(claimed.factor), 1, 1}}); break;
        case 3: goodsAwardMod::Award({{2, static_cast<int>(claimed.factor), 0, 1}}); break;
        case 4: gConfigure::treasure()[energyDanId].number += 1; break;
        case 5: roleRtUtils::addSilverNum(claimed.factor); break;
        case 6: roleRtUtils::addFoodNum(claimed.factor); break;
        case 7: roleRtUtils::addSoldierNum(claimed.factor); break;
        case 8: gConfigure::treasure()[treasureMapId].number += 1; break;
        case 9: gConfigure::treasure()[qualityFruitId].number += claimed.factor; break;
        default: break;
    }
}

}

std::vector<ClaimedKind> claimKinds(const gSetting::AchievementTier& tier) {
    std::vector<ClaimedKind> kinds;
    for (std::size_t index = 0; index < tier.awardType.size(); ++index) {
        const int kind = tier.awardType[index];
        if (kind < 1 || kind > 9) continue;
        const std::string caption(awardIndex[kind - 1]);
        ClaimedKind claimed{.kind = kind};
        switch (kind) {
            case 1:
                if (isMinisterDropped()) continue;
                claimed.factor = firstLockedMinister();
                claimed.line = caption + gSetting::minister().get(claimed.factor).name;
                break;
            case 2: {
                claimed.factor = rng::between(1, beautiesToPick);
                const auto beauty = gConfigure::beauty().find(static_cast<int>(claimed.factor));
                claimed.line = caption + (beauty == gConfigure::beauty().end() ? std::string() : beauty->second.title);
                break;
            }
            case 3: {
                claimed.factor = factorAt(tier, index);
                const auto& treasure = gSetting::treasure().get(claimed.factor);
                claimed.line = text::cat(caption, treasure.title, "  ", treasure.detail1, treasure.factor);
                break;
            }
            case 4:
                claimed.factor = energyDanId;
                claimed.line = caption + gSetting::treasure().get(energyDanId).title;
                break;
            case 8:
                claimed.factor = 1;
                claimed.line = caption + "1";
                break;
            default:
                claimed.factor = factorAt(tier, index);
                claimed.line = text::cat(caption, claimed.factor);
                break;
        }
        kinds.push_back(claimed);
    }
    return kinds;
}

StrengthTab createView(Group page, Fn<void(bool isShown)> setShowBottom, std::optional<int> showAchieveIdx) {
    const auto view = makeView<AchievementView>(page, showAchieveIdx);
    return {view.root(), [setShowBottom] { func::tryCall(setShowBottom, false); }};
}

AchievementView::AchievementView(Group parent, std::optional<int> shownIdx) : View(parent), showAchieveIdx(shownIdx) {
    doAction4011({guard([this] { build(); })});
}

void AchievementView::build() {
    const FilteredTable table = getFilteredAchieveTable();
    pitch = rowHeight + rowGap;
    scroll = makeView<ScrollView>(root, ScrollView::Options{.left = screenMW() - rowWidth / 2,
                                                            .top = EX_T() + 240,
                                                            .width = rowWidth,
                                                            .height = screenH() - EX_T() - 280,
                                                            .horizontalScrollDisabled = true});
    int position = 0;
    const auto& [getedIndex, scope] = table.getedTable;
    for (std::size_t index = 0; index < getedIndex.size(); ++index)
        scroll->insert(addRow(getedIndex[index], ++position, scope[index], 0));
    const auto& [nonGetedIndex, openNum] = table.nonGetedTable;
    for (std::size_t index = 0; index < nonGetedIndex.size(); ++index)
        scroll->insert(addRow(nonGetedIndex[index], ++position, std::nullopt, openNum[index]));
    measuredHeight = position * pitch;
    scroll->setScrollHeight(measuredHeight);
    for (int row = 1; row <= std::ssize(rows); ++row) {
        if (showAchieveIdx && rows[row - 1].number == *showAchieveIdx) spreadScroView(row);
    }
}

Group AchievementView::addRow(int number, int position, std::optional<Scope> scope, int claimed) {
    const gSetting::Achievement& design = gSetting::achieve1().get(number);
    const Group group = display::newGroup(root).at(0, (position - 1) * pitch);
    const auto background = ui::newSprite9Image({.group = group,
                                                 .path = "assets/unpack/box_draw/minister_list_box.png",
                                                 .width = rowWidth,
                                                 .height = rowHeight,
                                                 .anchorX = 0,
                                                 .anchorY = 0});
    uiMod::touchDelegate(background, [this, position] { spreadScroView(position); });
    uiMod::newText(group, {text::cat(number, ". ", design.title), 26, "newColor2"}).anchor(0, 0.5).at(24, 36);
    uiMod::newText(group, {"进度: ", 22, "newColor1"}).anchor(0, 0.5).at(24, 96);
    const auto bar = gameUiMod::createProgressBar(group, {.color = "orange", .width = 320, .height = 26});
    bar.anchor(0, 0.5).at(100, 96);
    const int held = scope ? scope->held : claimed;
    const Count value = counterOf(number);
    if (held < std::ssize(design.text)) {
        const Count threshold = design.text[held].factor;
        bar->setBarScale(threshold > 0 ? std::min(1.0, static_cast<double>(value) / static_cast<double>(threshold))
                                       : 1);
        bar->setText(text::cat(value, "/", threshold));
    } else {
        bar->setBarScale(1);
        bar->setText("已达成");
    }
    Row row{.number = number, .group = group, .bag = display::newGroup(group).at(rowWidth - 80, rowHeight / 2)};
    if (scope) {
        spriteMod::createSprite(row.bag, {.sprName = "award_light_sprite"}).setSize(115, 115).play();
        headMod::newMidPropIcon(row.bag, "award").setSize(100, 100);
        row.count = scope->claimable;
        row.badge = gameUiMod::createRedBallGroup(row.bag, row.count).at(40, -40);
        uiMod::touchDelegate(row.bag, [this, position] { claim(position); });
    } else if (claimed >= std::ssize(design.text) && !design.text.empty()) {
        imgMod::newImage(row.bag, completedStamp);
    } else {
        func::fillGrey(headMod::newMidPropIcon(row.bag, "award").setSize(100, 100));
    }
    rows.push_back(row);
    return group;
}

void AchievementView::addTiers(Row& row) {
    const gSetting::Achievement& design = gSetting::achieve1().get(row.number);
    const auto count = static_cast<double>(design.text.size());
    row.tiers = display::newGroup(root).setVisible(false);
    ui::newSprite9Image({.group = row.tiers,
                         .path = "assets/unpack/box/bg_rect.png",
                         .width = rowWidth,
                         .height = count * tierHeight,
                         .anchorX = 0,
                         .anchorY = 0,
                         .color = Color::black(0.6),
                         .alpha = 0.6});
    const std::map<int, int>* states = statesOf(row.number);
    for (int tier = 1; const gSetting::AchievementTier& shown : design.text) {
        const Group block = display::newGroup(row.tiers).at(0, (tier - 1) * tierHeight);
        const auto state = states ? states->find(tier) : std::map<int, int>::const_iterator();
        const bool hasState = states && state != states->end();
        imgMod::newImage(block, "assets/unpack/other_new/yes_2.png")
            .at(30, 40)
            .setVisible(hasState && state->second >= 1);
        uiMod::newText(block, {shown.title, 24, "newColor2"}).anchor(0, 0.5).at(60, 40);
        uiMod::newText(
            block, {text::replaceAll(design.conditionStr, "%s", numlib::formatWanNZ(shown.factor)), 22, "newColor1"})
            .anchor(1, 0.5)
            .at(rowWidth - 24, 40);
        uiMod::newText(block, {text::cat("奖励: ", awardText(shown)), 22, "newColor7"}).anchor(0, 0.5).at(60, 84);
        if (tier < static_cast<int>(count))
            imgMod::newImage(block, "assets/unpack/other_new/divide_line.png").at(rowWidth / 2, tierHeight);
        if (!hasState) func::fillGrey(block);
        ++tier;
    }
    scroll->insert(row.tiers);
}

/// Brings the row to the top, then opens or closes its tiers there.
void AchievementView::spreadScroView(int position) {
    Row* row = nth(rows, position);
    if (!row || !scroll) return;
    if (!row->tiers) addTiers(*row);
    const double distance = std::abs(row->group.y() + scroll->getContentPosition().y);
    const Millis time = static_cast<Millis>(distance / pixelsPerSecond * 1000);
    tween::to(scroll->getView(), {.time = time, .y = -row->group.y(), .onComplete = guard([this, position] {
                                                                          if (scroll) layOut(position);
                                                                      })});
}

void AchievementView::layOut(int position) {
    Row& row = rows[position - 1];
    const bool closes = isSpread && preID == position;
    if (isSpread && preID != position) {
        if (Row* open = nth(rows, preID)) open->tiers.setVisible(false);
    }
    for (int index = 1; index <= std::ssize(rows); ++index) rows[index - 1].group.setY((index - 1) * pitch);
    if (closes) {
        row.tiers.setVisible(false);
        scroll->setScrollHeight(measuredHeight);
        isSpread = false;
    } else {
        const double tiersHeight = row.tiers.height();
        row.tiers.at(0, position * pitch).setVisible(true).setAlpha(0);
        for (int index = position + 1; index <= std::ssize(rows); ++index)
            rows[index - 1].group.setY((index - 1) * pitch + tiersHeight + rowGap);
        scroll->setScrollHeight(measuredHeight + tiersHeight);
        isSpread = true;
        preID = position;
        tween::to(row.tiers, {.time = 200, .alpha = 1});
    }
    scroll->setContentPosition({0, -row.group.y()});
}

void AchievementView::claim(int position) {
    musicMod::playMusic("common", "award");
    const Row& row = rows[position - 1];
    const gSetting::Achievement& design = gSetting::achieve1().get(row.number);
    std::map<int, int>* states = statesOf(row.number);
    if (!states) return;
    int tier = 0;
    for (const auto& [index, state] : *states) {
        if (state == 1) {
            tier = index;
            break;
        }
    }
    const gSetting::AchievementTier* claimed = nth(design.text, tier);
    if (!claimed) return;
    std::vector<std::string> value, types, factors;
    for (int index = 1; index < tier; ++index)
        value.push_back(text::cat(states->contains(index) ? states->at(index) : 0));
    value.push_back("2");
    const std::vector<ClaimedKind> kinds = claimKinds(*claimed);
    for (const ClaimedKind& kind : kinds) {
        types.push_back(text::cat(kind.kind));
        factors.push_back(text::cat(kind.factor));
    }
    const int number = row.number;
    const Json fields = {{"ListIndex", number},
                         {"Value", text::join(value, ",")},
                         {"awardType", text::join(types, ";")},
                         {"factor1", text::join(factors, ";")}};
    dataNetMod::callFunc({.data = roleCommand("hanlin.GetAchievement", fields),
                          .isSend = true,
                          .isNewServer = true,
                          .funcCallBack = [this, alive = Owner(root), kinds, number, tier, position](const Json&) {
                              std::vector<std::string> lines;
                              std::optional<int> newBeauty;
                              for (const ClaimedKind& kind : kinds) {
                                  lines.push_back(kind.line);
                                  if (kind.kind != 2) continue;
                                  const auto beauty = gConfigure::beauty().find(static_cast<int>(kind.factor));
                                  if (beauty != gConfigure::beauty().end() && beauty->second.intimacy == 0)
                                      newBeauty = static_cast<int>(kind.factor);
                              }
                              const auto toast = [text = text::join(lines, "\n")] {
                                  gameUiMod::showPrompt({.label = {text}});
                              };
                              if (newBeauty) {
                                  gameUiMod::showNewBeautyEffect({.beautyId = *newBeauty, .onClose = toast});
                              } else {
                                  toast();
                              }
                              for (const ClaimedKind& kind : kinds) applyKind(kind);
                              gConfigure::achieve1()[number][tier] = 2;
                              gConfigure::save();
                              if (!alive.isAlive()) return;
                              Row& shown = rows[position - 1];
                              if (--shown.count < 1) {
                                  removeBagBtn(shown);
                              } else {
                                  shown.badge.remove();
                                  shown.badge = gameUiMod::createRedBallGroup(shown.bag, shown.count).at(40, -40);
                              }
                          }});
}

/// The bag goes: the stamp when every tier is claimed, a grey bag otherwise.
void AchievementView::removeBagBtn(Row& row) {
    row.bag.removeChildren();
    uiMod::touchDelegate(row.bag, [] {});
    const std::map<int, int>* states = statesOf(row.number);
    const auto& design = gSetting::achieve1().get(row.number);
    const bool allClaimed = states && std::ranges::all_of(design.text, [&, tier = 0](const auto&) mutable {
                                const auto state = states->find(++tier);
                                return state != states->end() && state->second == 2;
                            });
    if (allClaimed) {
        imgMod::newImage(row.bag, completedStamp);
    } else {
        func::fillGrey(headMod::newMidPropIcon(row.bag, "award").setSize(100, 100));
    }
}

}
