/*
 * Shows one carousel page per VIP level, from 0 to the highest, with two arrows that name the
 * neighbouring levels. init builds all the pages, then the slide view over them, then the arrows,
 * whose state showArrows sets on each page change. Each page carries its privileges in a scrolling
 * text, which shares touches with the carousel, and from level 1 on an award box kept in `boxes`.
 * A claim goes to the scene, and its success comes back to setState, which redraws the box's
 * button.
 */
#include "old_scenes/recharge/views/privilegesView.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/ui/stack.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace recharge {
namespace {

/// The carousel's middle is counted from the top of the safe area, so that its pages stay on the backdrop.
constexpr double pageSpacing = 430, pageWidth = 400, pageHeight = 860, slideTop = 700;
constexpr double textWidth = 350, textHeight = 330;
/// How far the envoy button's middle stands out of the page's right edge.
constexpr double envoyOut = 4;
/// From the screen's side to the arrows and the labels under them, which stay inside the backdrop's frame.
constexpr double arrowInset = 60;
constexpr int awardsInRow = 4;
constexpr double awardPitch = 85, awardWidth = 75;
constexpr int mostAwardRows = 2;
// A drag goes to the carousel when it has moved more than 10 sideways and less than 5 up or down.
constexpr double dragAside = 10, dragAlong = 5;
/// As far as a finger goes sideways on the text before the carousel would take it for a drag of its own.
constexpr double sidewaysHold = 5;
constexpr auto claimCaption = "领取奖励";

bool isSwitchOn(const char* name) { return logicMod::getKgState(name) != 0; }

}

std::string levelLabel(int level) { return level == 0 ? "普通" : text::cat("VIP", level); }

PrivilegesView::PrivilegesView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {}

void PrivilegesView::afterShowTab() {
    const int vip = roleRtUtils::getRoleVipLv();
    // addPage reads this level for the envoy button, and uses the role's current level if the tab
    // has not reported yet.
    if (!recordedVip || vip > *recordedVip) recordedVip = vip;
}

// Builds the whole tab from the server's reply. Levels run from 0 to `top` inclusive, so there are
// `top` + 1 pages.
void PrivilegesView::init(const rechargeModel::Privileges& data, int envoyVip) {
    const int top = logicMod::getVIPMax();
    std::vector<Object> pages;
    for (int level = 0; level <= top; ++level) pages.push_back(addPage(level, data, envoyVip));
    // Pages count from 1 and levels from 0. With a top of 12, level 4 opens page 5, while -1 is
    // held to page 1 and 20 to page 13.
    const int first = std::min(std::max(data.vipLv, 0), top) + 1;
    const double slideY = EX_T() + slideTop;
    slide = myWidget::newSlideView(root,
                                   {.y = slideY,
                                    .height = pageHeight,
                                    .pageSpacing = pageSpacing,
                                    .places = {.scales = {1, 0.6, 1}, .alphas = {1, 0.8, 0.5}},
                                    .tag = "rechargeSlideView",
                                    .firstPage = first,
                                    .onPageShown = [this](int page) { showArrows(page); }},
                                   pages);
    // The arrows stand 60 below the pages' upper edge: 700 - 430 + 60 = 330 under EX_T(), with
    // their labels at 376.
    const double arrowY = slideY - pageHeight / 2 + 60;
    leftArrow = display::newGroup(root).at(arrowInset, arrowY);
    imgMod::newImage(leftArrow, "assets/unpack/arrow/arrow_page.png");
    uiMod::touchDelegate(leftArrow, [this] { slide->prevPage(); });
    leftLabel = uiMod::newText(root, {"", 22, "newColor2"}).at(arrowInset, arrowY + 46);
    rightArrow = display::newGroup(root).at(screenW() - arrowInset, arrowY);
    imgMod::newImage(rightArrow, "assets/unpack/arrow/arrow_page.png").setRotation(180);
    uiMod::touchDelegate(rightArrow, [this] { slide->nextPage(); });
    rightLabel = uiMod::newText(root, {"", 22, "newColor2"}).at(screenW() - arrowInset, arrowY + 46);
    // The arrows and labels are made after the slide view, so the opening page is set here, once
    // they exist.
    showArrows(first);
}

/// On page p (level p - 1) the arrows name levels p - 2 and p.
void PrivilegesView::showArrows(int page) {
    const int top = logicMod::getVIPMax();
    // With a top of 12, page 1 has no left arrow and page 13 no right one.
    const bool hasLeft = page > 1, hasRight = page < top + 1;
    for (const Object part : {Object(leftArrow), Object(leftLabel)}) part.setVisible(hasLeft);
    for (const Object part : {Object(rightArrow), Object(rightLabel)}) part.setVisible(hasRight);
    // On page 1 the level would be -1; it is held at 0, and the label is hidden there anyway.
    leftLabel.setText(levelLabel(std::max(0, page - 2)));
    rightLabel.setText(levelLabel(page));
}

// Positions count from the page's middle, so its upper edge is at -430 and its lower edge at 430.
Object PrivilegesView::addPage(int level, const rechargeModel::Privileges& data, int envoyVip) {
    const Group page = display::newGroup(root);
    imgMod::newKitImage(page, "panel", {pageWidth, pageHeight});
    headMod::newVIPIcon(page, level, 1.2).at(0, -pageHeight / 2 + 60);
    uiMod::strokeText(page, {text::cat("VIP", level), 32, "newColor2"}).at(0, -pageHeight / 2 + 120);
    // A level without a text gets an empty one, so its page still stands in the carousel and page
    // numbers keep matching levels.
    const auto text = data.vipInfo.find(level);
    addPrivileges(page, text == data.vipInfo.end() ? Rich{} : text->second);
    if (level > 0) {
        const auto record = data.awards.find(level);
        addAwardBox(page, level, record == data.awards.end() ? rechargeModel::VipAward{} : record->second);
    }
    // Both the page's level and the player's must reach `envoyVip`. With 6 and a player at 7, the
    // pages from 6 up carry the button; a player at 5 sees it on none.
    if (level >= envoyVip && recordedVip.value_or(roleRtUtils::getRoleVipLv()) >= envoyVip) {
        const auto envoy = myWidget::newButton(
            page, {.defaultFile = "assets/unpack/button/btn_envoy.png", .onRelease = action(&Action::goEnvoy)});
        // On the page's right edge, like a bookmark, clear of the longest privileges line.
        envoy.at(pageWidth / 2 + envoyOut, -pageHeight / 2 + 110);
        uiMod::verticalText(envoy, {"Orvane特使", 20, "newColor2"});
        envoy.setVisible(isSwitchOn("envoy"));
    }
    return page;
}

/// A touch that moves mostly sideways on the text turns the page instead.
void PrivilegesView::addPrivileges(Group page, const Rich& text) {
    const auto scroll = makeView<ScrollView>(page, ScrollView::Options{.left = -textWidth / 2,
                                                                       .top = -pageHeight / 2 + 160,
                                                                       .width = textWidth,
                                                                       .height = textHeight,
                                                                       .horizontalScrollDisabled = true});
    // Each line is made as it comes near the window, where the whole text would have set it.
    const uiMod::RichOptions style{.width = textWidth, .size = 22, .color = "newColor1"};
    struct Paragraph {
        Rich segments;
        double gapBelow = 0;
    };
    // Starts with one empty paragraph, so that back() is valid from the first segment on.
    auto paragraphs = std::make_shared<std::vector<Paragraph>>(1);
    for (const RichSegment& segment : text) {
        // A vertical padding closes the paragraph before it and comes ahead of its own segment's
        // content. The segments A, a padding of 8 and B give A with a gap of 8 below it, then B.
        if (segment.yPadding) {
            paragraphs->back().gapBelow = *segment.yPadding;
            paragraphs->emplace_back();
        }
        const bool isBreakAlone =
            segment.content.empty() && !segment.object && segment.imgPath.empty() && segment.xPadding == 0;
        if (isBreakAlone) continue;
        // The padding is already counted as the gap, so it is dropped from the copy; otherwise the
        // rich text would break the line a second time.
        RichSegment rest = segment;
        rest.yPadding.reset();
        paragraphs->back().segments.push_back(std::move(rest));
    }
    // The text ends at the foot of its last line.
    if (paragraphs->size() > 1 && paragraphs->back().segments.empty()) paragraphs->pop_back();
    // createItem leaves the height of the words it has just made here, and heightOf reads it
    // whatever its index. The two must therefore run in turn for each item.
    const auto lastHeight = std::make_shared<double>(0);
    ui::stackInReach(
        scroll, {.totalMember = static_cast<int>(paragraphs->size()),
                 .createItem =
                     [scroll, paragraphs, lastHeight, style](int index) {
                         const Group words =
                             uiMod::richText(scroll->getView(), (*paragraphs)[index - 1].segments, style).anchor(0, 0);
                         *lastHeight = words.height();
                         return Object(words);
                     },
                 .heightOf = [paragraphs, lastHeight, style](int index) -> std::optional<double> {
                     const double height = *lastHeight;
                     // The last paragraph has nothing below it, so neither line spacing nor gap is
                     // added.
                     if (index == std::ssize(*paragraphs)) return height;
                     // Words 30 high, with a line spacing of 6 and a gap of 10, take 46; a
                     // paragraph of height 0 takes its gap alone.
                     return height + (height > 0 ? style.lineSpacing : 0) + (*paragraphs)[index - 1].gapBelow;
                 }});
    // The text hands a touch to the carousel by its own rule, measured from the touch's first move; until then it
    // keeps even a sideways move, which it does not scroll, from the carousel.
    const auto start = std::make_shared<std::optional<Point>>();
    /// True once the carousel has the touch.
    const auto handOff = [this, start](Point finger) {
        // The first move only sets the starting point. From (100, 200), a finger at (112, 203)
        // hands the touch over, while (108, 201) is too short and (112, 206) too steep.
        if (!*start) {
            *start = finger;
            return false;
        }
        const Point from = **start;
        // The pages are built before `slide` is assigned, so it is tested here.
        if (!slide || std::abs(finger.x - from.x) <= dragAside || std::abs(finger.y - from.y) >= dragAlong)
            return false;
        // The carousel is given the first move's point as the start, so its drag covers the
        // distance already gone.
        slide->takeFocus(
            {.phase = Touch::Phase::moved, .x = finger.x, .y = finger.y, .xStart = from.x, .yStart = from.y});
        start->reset();
        return true;
    };
    const Group around = scroll.root();
    // A new touch clears the point left by the last one. Moves are claimed from 5 sideways, below
    // the 10 that handOff asks for, so the text can hold a drag first and pass it on later.
    around.addTouchWatcher([scroll, start, handOff](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) start->reset();
        if (touch.phase != Touch::Phase::moved || !scroll || scroll->isDragging() || handOff(touch.position()))
            return false;
        const Point travel = touch.position() - touch.start();
        return std::abs(travel.x) > std::abs(travel.y) && std::abs(travel.x) > sidewaysHold;
    });
    around.addTouchListener([handOff](const Touch& touch) {
        if (touch.phase == Touch::Phase::moved) handOff(touch.position());
        return true;
    });
    // While the scroll view is dragging, the watcher above steps aside, and the moves reach
    // handOff through this listener.
    scroll->setListener([handOff](const ScrollEvent& event) {
        if (event.phase == ScrollEvent::Phase::moved) handOff(event.finger);
    });
}

void PrivilegesView::addAwardBox(Group page, int level, const rechargeModel::VipAward& record) {
    AwardBox box{.root = display::newGroup(page).at(0, pageHeight / 2 - 230)};
    Awards shown;
    // The awards come from the scene; `record` serves only to tell whether the box has been
    // claimed.
    for (const AwardTuple& award : callAction(&Action::getAwardData, level)) {
        if (award.bigType != AwardKind::resource && award.bigType != AwardKind::headWear) shown.push_back(award);
    }
    // Rows beyond those above the button scroll in their place.
    const double first = -(std::min<double>(awardsInRow, static_cast<double>(shown.size())) - 1) / 2 * awardPitch;
    // `first` centres the top row: three awards start at -(3 - 1) / 2 * 85 = -85, four or more at
    // -127.5. The gap is 85 - 75 = 10.
    headMod::newAwardGrid(box.root, shown,
                          {.item = {.width = awardWidth, .hideSprite = true},
                           .numOfLine = awardsInRow,
                           .gap = awardPitch - awardWidth,
                           .rowGap = awardPitch - awardWidth,
                           .mostRows = mostAwardRows})
        .setAnchorChildren(false)
        .at(first, -60);
    const Point place{0, 130};
    box.claim = gameUiMod::newClaimButton(
        box.root, place, {.normal = 17, .label = {claimCaption}, .onRelease = [this, level] {
                              // The guard ties the reply to this view, which may be gone by the
                              // time the claim is answered.
                              callAction(&Action::getVIPAward, level,
                                         guard([this, level] { setState(level, BoxState::justClaimed); }));
                          }});
    box.root.setVisible(isSwitchOn("vipAward"));
    // Has to come before setState, which finds the box in this map.
    boxes[level] = box;
    // A level above the player's own is locked whatever its record says.
    if (roleRtUtils::getRoleVipLv() < level) {
        setState(level, BoxState::locked);
    } else {
        setState(level, record.isGet == 0 ? BoxState::claimable : BoxState::claimed);
    }
}

void PrivilegesView::setState(int level, BoxState state) {
    const auto box = boxes.find(level);
    // Level 0 has no box, so an unknown level is passed over.
    if (box == boxes.end()) return;
    const bool isClaimed = state == BoxState::claimed || state == BoxState::justClaimed;
    // The two calls together make the button's look: locked is grey, claimable is neither grey nor
    // claimed, and both claimed states look the same.
    box->second.claim.showClaimed(isClaimed);
    box->second.claim.button->setIsGray(state == BoxState::locked);
}

}
