/*
 * Draws the challengers as cards and turns taps into calls on the scene. The constructor builds
 * the frame, which stays; `load` empties the inner group and fills it again with header, cards and
 * refresh button, so a second load simply replaces the first. The number of books kept from the
 * load decides where a tapped card leads: to the fight when there is one, otherwise to the box
 * where books are combined. Combining changes that number and redraws the header alone.
 */
#include "scenes/crossBattle/views/challenge/challengeView.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/motion/tween.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "layer/combineTreasure.hpp"
#include "modules/navigation/logicMod.hpp"
#include "modules/player/propMod.hpp"
#include "modules/player/roleRtUtils.hpp"

namespace crossBattle::challenge {
namespace {

const std::string goldIcon = "assets/unpack/icon/prop_small/gold2.png";
const std::string bookIcon = "assets/unpack/icon/prop_small/82.png";
constexpr Millis popTime = 200, smokeDelay = 1000;

/// Where the cards stand, from the top of the board's room, for one to five challengers. A card reaches about 165
/// above its place (the grade badge) and 140 below it (name and points), and about 105 to either side.
const std::vector<std::vector<Point>> arrangements = {
    {{375, 560}},
    {{220, 340}, {530, 760}},
    {{375, 300}, {190, 700}, {560, 700}},
    {{200, 260}, {550, 440}, {200, 700}, {550, 880}},
    {{375, 250}, {170, 560}, {580, 560}, {170, 880}, {580, 880}},
};

}

ChallengeView::ChallengeView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) { addFrame(); }

void ChallengeView::addFrame() {
    board = gameUiMod::createNewBoardBgNew(root, {.sTitle = "挑  战",
                                                  .bgPath = "assets/unpack/bg/crossbattle_bg2.jpg",
                                                  .ruleIndex = 56,
                                                  .rankListener = action(&Action::goRank),
                                                  .closeListener = action(&Action::goBack)});
    tween::from(board->gPanelBg, {.time = popTime, .scale = 1.5});
    const Group content = board->getOnBgGroup();
    const auto smoke = [content](double y) {
        // The smoke loops, as its design has it, so the screen never rests; the rest check knows.
        return spineMod::create(content, {.spineName = "crossbattle_yan", .animationName = "animation", .isLoop = true})
            .show({.animationName = "animation", .isLoop = true})
            .play()
            .at(screenMW(), y);
    };
    smoke(board->area.top() + 300);
    // The lower smoke starts unseen and fades in a second after the upper one, so the two loops do
    // not start together.
    tween::from(smoke(board->area.bottom() - 300), {.time = 1000, .delay = smokeDelay, .alpha = 0});
    // Holds all that `load` replaces; the board and the smoke lie outside it and survive a reload.
    gContent = display::newGroup(content);
}

void ChallengeView::load(const ChallengeData& data) {
    // Set before `addHeader`, which draws this member and not the record.
    challengeBookNum = data.challengeBookNum;
    gContent.removeChildren();
    addHeader();
    // The number of cards picks the arrangement: three challengers use entry 2, whose first place
    // is {375, 300}. Of seven, the first five are shown. With an empty list the loop does not run,
    // so `count - 1` is never used as an index.
    const std::size_t count = std::min<std::size_t>(data.fightList.size(), arrangements.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Point place = arrangements[count - 1][i];
        const Group card = addCard(data.fightList[i], {place.x, board->area.top() + place.y});
        // Each card starts at a hundredth of its size and grows after its own random wait of 1 to
        // 500 ms, so the cards pop up one by one and all stand within about 0.7 seconds.
        card.setScale(0.01);
        tween::to(card, {.time = popTime, .delay = static_cast<Millis>(rng::between(1, 500)), .scale = 1});
    }
    const Group refresh = display::newGroup(gContent).at(screenW() - 90, board->area.bottom() - 120);
    // Copied out, because the button's handler runs long after the reference `data` has ended.
    const Count price = data.updateGold;
    myWidget::newButton(refresh, {.defaultFile = "assets/unpack/button/btn_change.png", .onRelease = [this, price] {
                                      popupMod::createCostGoldBox({.sTitle = "刷  新",
                                                                   .sContent = "刷新挑战大臣?",
                                                                   .needGold = price,
                                                                   .okListener = action(&Action::updateChallenge)});
                                  }});
    uiMod::richText(refresh, {{.imgPath = goldIcon, .width = 28, .height = 28}, {.content = text::cat(price)}},
                    {.size = 20})
        .anchor(0.5, 0.5)
        .at(0, 56);
}

void ChallengeView::addHeader() {
    // Removed first, because a combination calls this again without clearing `gContent`.
    header.remove();
    header = display::newGroup(gContent).at(screenMW(), board->area.top() + 40);
    imgMod::newKitImage(header, "inset", {420, 50});
    uiMod::richText(header,
                    {{.imgPath = goldIcon, .width = 34, .height = 34},
                     {.content = " " + text::cat(roleRtUtils::getGoldNum()) + "      "},
                     {.imgPath = bookIcon, .width = 34, .height = 34},
                     {.content = " " + text::cat(challengeBookNum)}},
                    {.size = 24})
        .anchor(0.5, 0.5);
}

Group ChallengeView::addCard(const Challenger& challenger, Point place) {
    const Group card = display::newGroup(gContent).at(place);
    if (challenger.gradeId) {
        // The pictures are numbered the other way round: grade 1 takes picture 4 and grade 4 takes
        // picture 1.
        const int picture = 5 - *challenger.gradeId;
        const Group badge = display::newGroup(card).at(0, -120);
        imgMod::newImage(badge, text::cat("assets/scene/cross_battle/cross_battle1/grade", picture, ".png"));
        imgMod::newImage(badge, "assets/unpack/box_new/grade_box.png");
        imgMod::newImage(badge, text::cat("assets/unpack/text/grade_text", picture, ".png"));
    }
    if (challenger.headId) headMod::createRoleHeadWithBox(card, {.headId = *challenger.headId});
    // With the switch off the model has stored 0 for each score, so the line is left empty instead
    // of showing 0 points.
    const bool hasScores = logicMod::getKgState("optimize6_4") == 1;
    gameUiMod::createTitleFadeBox(
        card,
        {.label = {challenger.name}, .subLabel = {hasScores ? "积分：" + text::cat(challenger.score) : std::string()}})
        .at(0, 100);
    // The tap keeps its own copy of the id, as the challenger belongs to the record passed to
    // `load`.
    uiMod::touchDelegate(card, [this, id = challenger.id] { askChallenge(id); });
    return card;
}

// `hasBook` is settled when the box opens and governs all of it: the buttons, the label, the
// colour of the count and what confirming does. Without a book the single button leads to
// combining, and the card has to be tapped again to fight.
void ChallengeView::askChallenge(const Json& id) {
    const bool hasBook = challengeBookNum > 0;
    const auto box = popupMod::createPromptBox(
        {.parent = root,
         .label = {"挑  战"},
         .height = 420,
         .buttonType = hasBook ? popupMod::Buttons::confirmAndCancel : popupMod::Buttons::confirm,
         .confirmLabel = {.text = hasBook ? "确  定" : "前往合成"},
         .okListener = [this, id, hasBook] {
             if (hasBook) return callAction(&Action::goFight, id);
             // After each combination the books are counted from the player's own items.
             commonLayer::onCombineTreasure(
                 {.itemId = challengeBook, .funcUpdate = guard([this] {
                                               // A missing count is taken as 0. The number is set
                                               // before the header is redrawn from it; the cards
                                               // stay as they are and read it at the next tap.
                                               challengeBookNum = propMod::getPropNumber(challengeBook).value_or(0);
                                               addHeader();
                                           })});
         }});
    const Group page = display::newGroup(box->content).at(0, box->room.top() + 90);
    headMod::newAwardItem(page, {.award = {.bigType = 2, .smallType = challengeBook, .num = 1}, .hideNumber = true});
    uiMod::richText(page,
                    {{.content = "是否消耗挑战书："},
                     {.content = "1/"},
                     {.content = text::cat(challengeBookNum), .color = hasBook ? "newColor7" : "newColor11"}},
                    {.size = 26})
        .anchor(0.5, 0.5)
        .at(0, 110);
}

}
