/*
 * Draws the tabbed reward panel and turns button presses into Action calls. load keeps a copy of
 * the record, rebuilds the panel and registers a create function for each tab, which reads that
 * copy when it draws. A claim goes out through callAction with a listener; the scene stores the
 * marked record through setData before it runs that listener, so the listeners here can redraw
 * from cache. Dots on the first three tabs follow updateRedPoint, while the score tab and the
 * union page's inner tabs are looked after here.
 */
#include "scenes/drillGroundCrossServiceUnionNew/crossReward/view.hpp"

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/lists.hpp"

namespace drillGround::crossReward {
namespace {

// footRoom is the strip kept free under the lists; the claim buttons sit at half of it, 60 above
// the panel's bottom. iconPitch runs from one icon's start to the next, so icons 90 wide leave a
// gap of 20.
constexpr double footRoom = 120, iconPitch = 110;
/// Of one member's rewards in a line of a band's card.
constexpr int memberLineIcons = 5;
// Indexed by MemberReward::position minus 1, so the order must match that field's numbering.
const char* positionNames[] = {"盟主", "副盟主", "精英", "成员", "无"};

// A band of one rank shows a single number: 1 and 1 give "1", 4 and 10 give "4-10".
std::string bandText(int first, int last) { return first == last ? text::cat(first) : text::cat(first, "-", last); }

}

// Starts with one tab, so that the board and its close button are there before the data arrives;
// load then replaces this frame.
RewardView::RewardView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    makeFrame({"个人奖励"});
}

// Removes the former panel first, since both the constructor and each load build one. Whatever was
// drawn on the old panel has to be added again afterwards.
void RewardView::makeFrame(const std::vector<std::string>& tabs) {
    panel.remove();
    panel = tabPanel::createTabPanelNew(
        root, {.board = {.style = 2, .sTitle = "跨服奖励", .closeListener = action(&Action::goBack)}, .tabCfg = tabs});
}

void RewardView::load(const Cache& data) {
    if (!root) return;
    cache = data;
    // The order must match the Tab enum, whose values count from 1. The score tab is optional and
    // comes last, so leaving it out does not shift the numbers of the others.
    std::vector<std::string> tabs = {"个人奖励", "成就奖励", "联盟奖励"};
    if (cache.achievement) tabs.push_back("积分成就");
    makeFrame(tabs);
    addTopLine();
    const auto& menu = panel->tabPanelGroup;
    menu->addCreateFunc(personTab, [this](Group page) {
        const auto& person = cache.personReward;
        // Without a personal record the kit's view gets an empty object. It takes the raw form,
        // while drawPersonPage, which it calls back for the details, reads the decoded fields.
        Json record = person ? person->raw : Json::object();
        gameUiMod::createDoubleRewardsView(
            {.gParent = page,
             .area = {panel->area.left(), panel->area.top() + 50, panel->area.width, panel->area.height - 50},
             .rankReward = record,
             .seasonChoice = cache.seasonChoice,
             .createRankRewardDetail = [this](const gameUiMod::RankPage& rankPage) { drawPersonPage(rankPage); }});
    });
    menu->addCreateFunc(achieveTab, [this](Group page) { addAchievements(page); });
    // The older form wins if both are present; with neither, the page stays empty.
    menu->addCreateFunc(unionTab, [this](Group page) {
        if (cache.rankReward)
            addOlderUnion(page);
        else if (cache.newUnion)
            addNewerUnion(page);
    });
    if (cache.achievement) menu->addCreateFunc(scoreTab, [this](Group page) { addScoreAchievements(page); });
    // These dots start off and wait for updateRedPoint, which the scene calls right after load.
    for (const int tab : {personTab, achieveTab, unionTab}) menu->setRoundNum(tab, false);
    // updateRedPoint has no flag for this tab, so its first state is worked out here: one entry
    // with state 1 is enough to light it.
    if (cache.achievement) {
        menu->setRoundNum(
            scoreTab, std::ranges::any_of(cache.achievement->list, [](const auto& entry) { return entry.state == 1; }));
    }
    // Shown last, when the create functions and dots are in place.
    menu->showTabContent(personTab);
}

// Sets the first three tabs only. The rank flag belongs to the union tab, not to the personal one.
void RewardView::updateRedPoint(bool person, bool rank, bool achievement) {
    if (!root || !panel) return;
    panel->tabPanelGroup->setRoundNum(personTab, person);
    panel->tabPanelGroup->setRoundNum(achieveTab, achievement);
    panel->tabPanelGroup->setRoundNum(unionTab, rank);
}

// Sign-up is tested first, then whether claiming has started, and only then is a rank shown. A
// rank of 0 or less reads as unranked. The text goes on the panel's content, not on a tab's page,
// so it must be added after makeFrame.
void RewardView::addTopLine() {
    std::string line;
    if (!cache.isSignUp)
        line = "未报名";
    else if (!cache.userSignUpState)
        line = "未开始领奖";
    else
        line = cache.curRank <= 0 ? "联盟当前排名:未上榜" : text::cat("联盟当前排名:", cache.curRank);
    uiMod::newText(panel->content, {line, 24, "newColor3"}).at(screenMW(), panel->area.top() + 24);
}

gameUiMod::ClaimButton RewardView::addClaim(Group parent, Point place, const std::string& label, Fn<void()> onRelease) {
    return gameUiMod::newClaimButton(parent, place, {.label = {label}, .onRelease = std::move(onRelease)});
}

// Draws one page of the personal ranks, called by the kit's double view. Only the second page of a
// double view reads rewardsLazy; a single view and the first page read reward.
void RewardView::drawPersonPage(const gameUiMod::RankPage& page) {
    const auto& person = cache.personReward;
    // A missing record becomes a default one: rank 0, state 0 and no bands.
    const PersonReward record = person.value_or(PersonReward{});
    const Json& bands = page.isDouble && page.tabIndex == 2 ? record.rewardsLazy : record.reward;
    // seasonChoice counts from 0 and tabIndex from 1, so choice 0 owns page 1 and choice 1 owns
    // page 2. A single view always belongs to the player.
    const bool isMine = !page.isDouble || cache.seasonChoice == page.tabIndex - 1;
    const Group group = page.group;
    double y = page.posY + 30;
    if (isMine) {
        uiMod::richText(
            group,
            {{.content = "我的排名："},
             {.content = record.myRank == 0 ? std::string("未上榜") : text::cat(record.myRank), .color = "newColor7"},
             {.content = "    当前分数："},
             {.content = text::cat(record.myScore), .color = "newColor7"}},
            {.size = 24})
            .anchor(0.5, 0.5)
            .at(screenMW(), y);
    } else {
        uiMod::newText(group, {"圣上未参与此榜单", 24, "newColor19"}).at(screenMW(), y);
    }
    // The condition line moves what follows down by 36: the list starts at posY + 96 with it and
    // at posY + 60 without.
    if (record.onRankValue > 0) {
        y += 36;
        uiMod::newText(group, {text::cat("上榜条件 : 个人积分≥", record.onRankValue), 22}).at(screenMW(), y);
    }
    std::vector<gameUiMod::RankReward> rewards;
    for (const Json& band : bands)
        rewards.push_back({.firstRank = band["firstRank"].integer(1),
                           .lastRank = band["lastRank"].integer(1),
                           .award = readAwards(band["award"])});
    // The list's height is what remains between y + 30 and the button strip, so it shrinks when
    // the condition line is shown.
    const double bottom = panel->area.bottom() - footRoom;
    gameUiMod::createRankRewardView(
        group, {.area = {page.area.left(), y + 30, page.area.width, bottom - y - 30}, .rankList = rewards});
    const auto claim = addClaim(group, {screenMW(), panel->area.bottom() - footRoom / 2}, "领取奖励", {});
    // Set after addClaim because the handler needs the button that addClaim returns.
    claim.button->setOnRelease(
        [this, claim] { callAction(&Action::getPersonReward, guard([claim] { claim.showClaimed(); })); });
    claim.showClaimed(record.state == 2);
    // Hides both the button and the stamp on the list the player did not join, whatever state
    // says. It follows showClaimed so that the hiding has the last word.
    if (!isMine) {
        claim.button.setVisible(false);
        claim.stamp.setVisible(false);
    }
    if (record.state != 1) claim.button->setIsGray(true);
}

// Builds the achievement cards from cache. It also runs again after a one-key claim, which may
// change many levels at once, so it empties the page first.
void RewardView::addAchievements(Group page) {
    page.removeChildren();
    std::vector<gameUiMod::Achieve> cards;
    for (const AchieveGroup& group : cache.achievementReward) {
        gameUiMod::Achieve card{.title = group.strTitle,
                                .detail = group.levels.empty() ? std::string() : group.levels.front().detail,
                                .imgPath = group.iconPath,
                                .imgAward = group.iconAward,
                                .current = group.currentProgress};
        for (const AchieveLevel& level : group.levels)
            card.stages.push_back({.progress = level.progress,
                                   .awards = level.rewards,
                                   .isClaimed = level.isGet == 1,
                                   .detail = level.detail});
        cards.push_back(card);
    }
    Rect area = panel->area;
    // Leaves 50 above for the top line and footRoom below for the button. An area with y 100 and
    // height 900 becomes y 150 and height 730, ending at 880, which is 120 above the old bottom.
    area.y += 50;
    area.height -= 50 + footRoom;
    achieveList = gameUiMod::createAchieveScrollView(
        page,
        {.area = area, .tAchieve = cards, .onGetAwardListener = [this](int achievement, int stage, Count progress) {
             // Looked up when pressed, not when drawn, because setData may have replaced the cache
             // since. An index with no group ends the press without a request.
             const AchieveGroup* group = nth(cache.achievementReward, achievement);
             if (!group) return;
             callAction(&Action::getAchievementReward, false, progress, group->id, guard([this, achievement, stage] {
                 // A single claim updates just its own stage and leaves the rest of the list
                 // standing. The list is tested again since the answer comes later.
                 if (achieveList) achieveList->getAwardView(achievement, stage);
                 refreshOneKey();
             }));
         }});
    oneKey = addClaim(page, {screenMW(), panel->area.bottom() - footRoom / 2}, "一键领奖", [this, page] {
        callAction(&Action::getAchievementReward, true, Count(0), 0, guard([this, page] { addAchievements(page); }));
    });
    refreshOneKey();
}

// Relies on cache holding the marked record, so after a claim it must follow setData. Does nothing
// until addAchievements has made the button.
void RewardView::refreshOneKey() {
    if (!oneKey.button) return;
    oneKey.showClaimed(cache.isGetAchievementReward);
    // Gray unless all three hold: the union signed up, claiming has started, and some level is
    // waiting.
    oneKey.button->setIsGray(!cache.isSignUp || !cache.userSignUpState || !hasClaimableLevel(cache));
}

// Needs cache.rankReward to be set, which the union tab's create function checks before the call.
void RewardView::addOlderUnion(Group page) {
    // A copy, which the draw callback captures as well, so cards do not depend on cache after this
    // call.
    const auto bands = *cache.rankReward;
    const Rect area = panel->area;
    ui::drawScrollList(
        {.parent = page,
         .x = screenMW(),
         .top = area.top() + 50,
         .width = screenW(),
         .height = area.height - 50 - footRoom,
         .totalMember = static_cast<int>(bands.size()),
         .addY = 16,
         .drawViewG = [bands](int index) -> Object {
             // The list counts its members from 1.
             const RankBand& band = bands[static_cast<std::size_t>(index - 1)];
             const Group card = display::newGroup(Group());
             // 70 for the title and 130 for each member line, the same steps that y takes below:
             // two members give 330. Change them together.
             const double height = 70 + band.memberReward.size() * 130.0;
             imgMod::newKitImage(card, "card", {700, height}).anchor(0.5, 0).at(screenMW(), 0);
             gameUiMod::createTitleWithBox(card,
                                           {.label = {"第" + bandText(band.firstIndex, band.lastIndex) + "名", 26}})
                 .at(screenMW(), 34);
             double y = 70;
             for (const MemberReward& member : band.memberReward) {
                 // Keeps the lookup within the five names: a position of 0 reads as 1, and 7 as 5.
                 const int position = std::clamp(member.position, 1, 5);
                 uiMod::verticalText(card, {positionNames[position - 1], 22, "newColor3"}).at(70, y + 60);
                 // One line; more than it holds scroll across in its place.
                 const headMod::AwardItemOptions icon{.width = 90, .hideSprite = true};
                 // numOfLine equals the number of rewards, so they never wrap; eight rewards make
                 // one line of eight, of which mostColumns shows five. The max keeps it at 1 for a
                 // member with no rewards.
                 headMod::newAwardGrid(card, member.rewards,
                                       {.item = icon,
                                        .numOfLine = std::max(1, static_cast<int>(member.rewards.size())),
                                        .gap = iconPitch - icon.width,
                                        .mostColumns = memberLineIcons})
                     .setAnchorChildren(false)
                     .at(150, y + 60);
                 uiMod::createLine(card, {.width = 640}).at(screenMW(), y + 126);
                 y += 130;
             }
             return card;
         }});
    const auto claim = addClaim(page, {screenMW(), area.bottom() - footRoom / 2}, "领 奖", {});
    claim.button->setOnRelease(
        [this, claim] { callAction(&Action::getRankReward, guard([claim] { claim.showClaimed(); })); });
    const int state = cache.getRankRewardState;
    claim.showClaimed(state == rankClaimed);
    // Gray both before the reward can be claimed and after it has been.
    if (state != rankClaimable) claim.button->setIsGray(true);
}

// Needs cache.newUnion to be set. Lays out the rank line, then an inner menu with the personal
// part and, if there are bands to show, the union's part.
void RewardView::addNewerUnion(Group page) {
    const NewUnion& newUnion = *cache.newUnion;
    const Rect area = panel->area;
    // Tested once and used for both the tab's title and its create function, so that the two
    // agree. Union rewards with an empty rank list count as none.
    const bool hasUnionPart = newUnion.unionRewards && !newUnion.unionRewards->rankList.empty();
    std::vector<std::string> tabs = {"个人贡献"};
    if (hasUnionPart) tabs.push_back("联盟奖励");
    const double top = area.top() + 50;
    uiMod::richText(
        page,
        {{.content = "联盟排名："},
         newUnion.unionRank > 0 ? RichSegment{.content = text::cat(newUnion.unionRank), .color = "newColor7"}
                                : RichSegment{.content = "未上榜", .color = "newColor11"},
         {.content = "    个人贡献排名："},
         newUnion.myContributionRank != 0
             ? RichSegment{.content = text::cat(newUnion.myContributionRank), .color = "newColor7"}
             : RichSegment{.content = "未上榜", .color = "newColor11"}},
        {.size = 22})
        .anchor(0.5, 0.5)
        .at(screenMW(), top + 10);
    unionMenu =
        tabPanel::createTabMenu(page, {.tabCfg = tabs, .x = area.left() + 110, .y = top + 60, .tabSize = {170, 56}});
    const double btnY = area.bottom() - footRoom / 2;
    // The height is chosen so that the area ends exactly at btnY, the centre of the button.
    const Rect pageArea{area.left(), top + 100, area.width, btnY - top - 100};
    // Makes the claim callback for one inner tab. On success it clears that tab's dot, then asks
    // the scene to refresh the outer ones, which receiveUnionReward does not do by itself, and
    // last tells the kit's page.
    const auto claimFor = [this](int tab) {
        return [this, tab](int getType, Fn<void()> onSuccess) {
            callAction(&Action::receiveUnionReward, getType, guard([this, tab, onSuccess] {
                unionMenu->setRoundNum(tab, false);
                callAction(&Action::updateRedPoint);
                func::tryCall(onSuccess);
            }));
        };
    };
    // newUnion is a reference, but capturing it by value copies the record. The page therefore
    // draws from the values of this call, not from what a later setData stores.
    unionMenu->addCreateFunc(1, [this, newUnion, pageArea, btnY, claimFor](Group sub) {
        unionRewardMod::createPersonalRewards({.parent = sub,
                                               .area = pageArea,
                                               .person = newUnion.person,
                                               .rankBoxDetails = newUnion.rankBoxDetails,
                                               .checkParent = root,
                                               .btnY = btnY,
                                               .onGet = claimFor(1)});
    });
    if (hasUnionPart) {
        unionMenu->addCreateFunc(2, [newUnion, pageArea, btnY, claimFor](Group sub) {
            unionRewardMod::createUnionRewards({.parent = sub,
                                                .area = pageArea,
                                                .unionRewards = *newUnion.unionRewards,
                                                .unionState = newUnion.unionRewards->unionState,
                                                .btnY = btnY,
                                                .onGet = claimFor(2)});
        });
        // Stays within the check, as the menu has a second tab only then.
        unionMenu->setRoundNum(2, newUnion.unionRewards->unionState == unionRewardMod::claimable);
    }
    unionMenu->setRoundNum(1, newUnion.person.personState == unionRewardMod::claimable);
    unionMenu->showTabContent(1);
}

// Reached only through the score tab, which load registers only when cache.achievement is set.
void RewardView::addScoreAchievements(Group page) {
    const Rect area = panel->area;
    gameUiMod::createAchievementRewardView(
        page, {.area = {area.left(), area.top() + 50, area.width, area.height - 50},
               .achievement = *cache.achievement,
               .btnY = area.bottom() - footRoom / 2,
               .getListener =
                   [this](Count maxProgress, gameUiMod::AchievementUpdate updateListener) {
                       // A single claim names its progress. Other entries may still be waiting, so
                       // the dot is worked out again from the updated list.
                       callAction(&Action::getHybridAchievementReward, std::optional<Count>(maxProgress),
                                  guard([this, updateListener](const gameUiMod::ScoreAchievement& updated) {
                                      func::tryCall(updateListener, updated);
                                      panel->tabPanelGroup->setRoundNum(
                                          scoreTab, std::ranges::any_of(updated.list, [](const auto& entry) {
                                              return entry.state == 1;
                                          }));
                                  }));
                   },
               .oneKeyGetListener =
                   [this](gameUiMod::AchievementUpdate updateListener) {
                       // The one-key claim sends no progress, and on success turns the dot off
                       // without going through the list.
                       callAction(&Action::getHybridAchievementReward, std::optional<Count>(),
                                  guard([this, updateListener](const gameUiMod::ScoreAchievement& updated) {
                                      func::tryCall(updateListener, updated);
                                      panel->tabPanelGroup->setRoundNum(scoreTab, false);
                                  }));
                   }});
}

}
