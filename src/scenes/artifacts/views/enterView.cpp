/*
 * Shows the yearly draw and carries it out. The constructor builds what stays, and each load
 * empties the content group and fills it from the entrance's data. A draw goes from draw through
 * the opening clip and the wager to showResult and endDraw, or on failure straight to endDraw;
 * meanwhile isLottery bars another and the ticker's poll is paused. times and isFull come from the
 * last load, and times is then counted down here after each result.
 */
#include "scenes/artifacts/views/enterView.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/motion/tween.hpp"
#include "engine/widgets/scrollView.hpp"
#include "host/kit/gameUiMod.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/spineMod.hpp"
#include "launch/screen.hpp"
#include "lib/animations/loops.hpp"
#include "lib/common/bounded.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"
#include "lib/ui/stack.hpp"

namespace artifacts {
namespace {

// Used by the screen and again by a draw's overlay, where the same picture covers the floating
// artifacts and buttons while the opening plays.
const std::string backdrop = "assets/unpack/bg/artifact_wager_bg.png";
constexpr int ruleBook = 157;
// How long after the opening starts the wager is sent. It is a timer of its own and does not wait
// for the clip's end.
constexpr Millis wagerAfter = 3500;
/// The six places of the floating artifacts, from the screen's centre.
constexpr Point places[] = {{-210, -280}, {210, -280}, {-300, -90}, {300, -90}, {-140, 80}, {140, 80}};

std::string iconOf(int id) { return text::cat("assets/unpack/icon/artifact/", id, ".png"); }

/// -1 or +1 with equal chance.
double randomSign() {
    // The range also yields 0, which is drawn again: 12 * 0 would leave an artifact without any
    // swing.
    int sign = 0;
    while (sign == 0) sign = rng::between(-1, 1);
    return sign;
}

}

EnterView::EnterView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    imgMod::newImage(root, backdrop).at(screenMW(), screenMH());
    // The backdrop skeleton loops, as its design has it, so the draw never rests; the rest check knows.
    spineMod::create(root, {.spineName = "ndsq", .animationName = "animation", .isLoop = true})
        .at(screenMW(), screenMH())
        .play();
    // Made after the backdrop and before the two buttons below, so whatever a load puts into it
    // lies over the one and under the others.
    content = display::newGroup(root);
    myWidget::newButton(
        root, {.defaultFile = "assets/unpack/button/btn_close7.png", .onRelease = action(&Action::goObservatory)})
        .at(screenW() - 50, EX_T() + 50);
    gameUiMod::createRuleBookView(root,
                                  {.ruleIndex = ruleBook, .path = "assets/unpack/button/btn_rule_new_default.png"})
        .at(50, EX_T() + 50);
}

// May run again on the same view: the content is emptied first and all of it rebuilt. The notice
// board is a child of the root and survives that, so addNotices replaces it itself.
void EnterView::load(const EnterData& data) {
    content.removeChildren();
    times = data.times;
    isFull = data.isFull;
    // Without exactly two thresholds both count as 0; then no missing score is shown.
    const Count first = data.scoreList.size() == 2 ? data.scoreList[0] : 0;
    const Count second = data.scoreList.size() == 2 ? data.scoreList[1] : 0;
    imgMod::newImage(content, "assets/scene/artifact/enter_title.png").at(screenMW(), EX_T() + 140);
    addArtifacts(data.artifactsList);
    addButtons();
    addDrawBlock(data, first, second);
    addProgress(data, first, second);
    addNotices();
}

/// A seventh and later artifact have no place of their own: they pile up at the origin, where the last one lies on top.
void EnterView::addArtifacts(const std::vector<Artifact>& list) {
    for (const std::size_t index : common::shownOfPile(list.size(), std::size(places))) {
        const Group icon = display::newGroup(content);
        imgMod::newImage(icon, "assets/unpack/other_new/prop_circle_box_2.png").setScale(0.9);
        imgMod::newImage(icon, iconOf(list[index].id)).setScale(0.5);
        const Point place =
            index < std::size(places) ? Point{screenMW() + places[index].x, screenMH() + places[index].y} : Point{0, 0};
        icon.at(place);
        // Each bobs for as long as it stands, as its design has it; the rest check knows.
        animations::apply19({.target = icon, .time = 1600, .ySpan = 12 * randomSign()});
    }
}

void EnterView::addButtons() {
    const double y = screenH() - EX_B() - 420;
    myWidget::newButton(
        content, {.defaultFile = "assets/unpack/button/btn_prereward_1.png",
                  .onRelease =
                      [this] {
                          // The pop-up opens only when the reply has come; the guard drops a reply
                          // that arrives after this view is gone.
                          callAction(&Action::preview,
                                     guard([this](const std::vector<PreviewItem>& items) { openPreview(items); }));
                      }})
        .at(100, y);
    myWidget::newButton(content, {.defaultFile = "assets/unpack/button/btn_award_history.png",
                                  .onRelease = action(&Action::getHistory)})
        .at(screenW() - 100, y);
    myWidget::newButton(
        content, {.defaultFile = "assets/unpack/button/btn_treasure.png", .onRelease = action(&Action::goTreasureBook)})
        .at(screenW() - 60, EX_T() + 160);
}

// Builds the draw button with the remaining draws over it, and the box with the year's score. The
// remaining draws are kept in timesText, since showResult rewrites them without a new load.
void EnterView::addDrawBlock(const EnterData& data, Count first, Count second) {
    const double y = screenH() - EX_B() - 420;
    myWidget::newButton(
        content, {.defaultFile = "assets/unpack/button/btn_lottery_artifact.png", .onRelease = [this] { draw(); }})
        .at(screenMW(), y);
    uiMod::createFadeBox(content, {.normal = 3, .width = 260, .height = 36}).at(screenMW(), y - 75);
    timesText = uiMod::newText(content, {text::cat("剩余次数：", times), 22, "newColor1"}).at(screenMW(), y - 75);

    const Group box = display::newGroup(content);
    box.at(screenMW(), y + 150);
    imgMod::newImageRect(box, "assets/unpack/box_new/score_box.png", 680, 150);
    gameUiMod::createTitleWithLine(
        box, {.style = 14, .label = {text::cat("霸榜值", first, "和", second, "可各抽取1次"), 24, "newColor3"}})
        .at(0, -45);
    uiMod::richText(box, {{.content = "今年霸榜值："}, {.content = text::cat(data.score), .color = "newColor7"}},
                    {.size = 22})
        .anchor(0, 0.5)
        .at(-310, 5);
    // The distance to the next threshold not yet reached. With thresholds 100 and 300, a score of
    // 60 lacks 40, one of 150 lacks 150, and from 300 on nothing is missing and the line is left
    // out.
    const Count missing = data.score < first ? first - data.score : data.score < second ? second - data.score : 0;
    if (missing > 0) {
        uiMod::richText(box,
                        {{.content = "*还差"},
                         {.content = text::cat(missing), .color = "newColor11"},
                         {.content = "霸榜值可抽取1次"}},
                        {.size = 22})
            .anchor(1, 0.5)
            .at(310, 5);
    }
}

// Shows the score as a part of the second threshold, with the first marked at the bar's middle and
// the second at its end, whatever their values.
void EnterView::addProgress(const EnterData& data, Count first, Count second) {
    const double y = screenH() - EX_B() - 220;
    const double width = screenW() - 100;
    // The larger of the two is the full length, so the bar never passes its end: with a second
    // threshold of 300, a score of 150 fills half and one of 400 fills it exactly.
    const Count maximum = std::max(second, data.score);
    const Widget<gameUiMod::ProgressBar> bar =
        gameUiMod::createProgressBarNew(content, {.color = "yellow", .width = width, .maxValue = 1});
    bar.at(screenMW(), y);
    // With no thresholds and no score the maximum is 0, and the bar stays empty instead of
    // dividing by it.
    bar->setBarScale(maximum > 0 ? static_cast<double>(data.score) / static_cast<double>(maximum) : 0);
    display::newRect(content, 2, 20).setFillColor(Color::white()).at(screenMW(), y);
    // Reads the score through a reference to the entrance's data, so it must not be kept beyond
    // this call. A threshold counts as reached when the score equals it.
    const auto colorOf = [&data](Count threshold) { return threshold <= data.score ? "newColor2" : "newColor1"; };
    uiMod::newText(content, {text::cat(first), 22, colorOf(first)}).at(screenMW(), y + 30);
    uiMod::newText(content, {text::cat(second), 22, colorOf(second)}).at(screenMW() + width / 2, y + 30);
}

// Asks once without a marker for the first notices, then makes the board with them and their
// marker, from where its own poll goes on. No board is made until that answer comes.
void EnterView::addNotices() {
    callAction(&Action::getLastNotice, Json(), guard([this](const artifactsComponent::NoticeReply& reply) {
        // A second load would otherwise leave the old board under the new one, with its poll still
        // running.
        gBillboard.remove();
        gBillboard = artifactsComponent::createNoticeBoard(
            root, {.noticeId = reply.noticeId, .newList = reply.newList}, guard([this] {
                // A tap on the board asks for the notices without naming a page and opens the list
                // with the answer.
                callAction(&Action::notice, guard([this](const artifactsComponent::NoticePage& page) {
                    // The listener for more pages needs the view that is only now being made. It
                    // captures this shared holder instead, which is filled when the view is
                    // returned, well before a row can be tapped.
                    auto list = std::make_shared<Ref<artifactsComponent::LotteryNoticeView>>();
                    *list = artifactsComponent::createLotteryNoticeView(
                        root, {.noticeList = page.list,
                               .curPage = page.currentPage,
                               .moreListener = [this, list](int pageNumber) {
                                   callAction(&Action::loadingMoreNotice, pageNumber,
                                              [list](const artifactsComponent::NoticePage& more) {
                                                  // The page may arrive after the list was closed,
                                                  // when the reference is empty and there is nothing
                                                  // to fill.
                                                  if (*list) (*list)->insertData(more);
                                              });
                               }});
                }));
            }));
    }));
}

// Refuses quietly while a draw runs, and with a prompt when no draws are left or all artifacts are
// drawn; these checks use the data of the last load and ask the server nothing.
void EnterView::draw() {
    if (isLottery) return;
    if (times <= 0) return void(func::prompt("剩余次数不足"));
    if (isFull) return void(func::prompt("所有神器已抽取"));
    // From here on endDraw has to follow on every path, as it alone clears the flag and lets the
    // ticker poll again.
    isLottery = true;
    artifactsComponent::pauseTimer();
    overlay.remove();
    // A fresh group for each draw. The clip, the timer and the result's icon hang on it, so
    // removing it in endDraw clears them together.
    overlay = display::newGroup(root);
    uiMod::createMaskLayer(overlay, {.alpha = 0.01});
    imgMod::newImage(overlay, backdrop).at(screenMW(), screenMH());
    spineMod::create(overlay, {.spineName = "ndsq", .animationName = "kaishi"})
        .at(screenMW(), screenMH())
        // The opening only hides the overlay; the draw stays running until its result or its failure.
        .onComplete([this](const SkeletonClip&) { overlay.setVisible(false); })
        .play();
    // The timer belongs to the overlay, and at 3500 ms the wager is sent. The remaining draws are
    // untouched until a result is back, so a failed wager costs none on this screen.
    timer::after(overlay, wagerAfter, [this] {
        callAction(&Action::wager, guard([this](const WagerResult& result) {
            const Image icon = imgMod::newImage(overlay, iconOf(result.id)).at(screenMW(), screenMH());
            // The icon grows to 1.3 and shrinks to 0.8, 250 ms each, so the pop-up follows half a
            // second after the reply.
            tween::to(icon, {.time = 250, .scale = 1.3, .alpha = 1, .onComplete = [this, icon, result] {
                                 tween::to(icon, {.time = 250, .scale = 0.8, .onComplete = guard([this, result] {
                                                                                 showResult(result);
                                                                             })});
                             }});
        }),
                   guard([this] { endDraw(); }));
    });
}

// Shows the drawn artifact in a pop-up that hangs on the root rather than the overlay, because
// endDraw removes the overlay at the end of this method while the pop-up has to stay.
void EnterView::showResult(const WagerResult& result) {
    overlay.setVisible(false);
    const Widget<gameUiMod::RewardView> popup =
        gameUiMod::createCongratulationView({.parent = root, .title = "获得神器", .height = 440});
    const Group view = popup->getView();
    imgMod::newImage(view, "assets/scene/artifact/bg_artifact.png").setScale(0.7).at(0, -60);
    imgMod::newImage(view, iconOf(result.id)).at(0, -60);
    imgMod::newImageRect(view, "assets/unpack/box_bar/artifact_award_box.png", 280, 40).at(0, 70);
    uiMod::newText(view, {result.name, 24, "newColor3"}).at(0, 70);
    // 0 means newly gained; a repeated artifact shows the grade after its star level, so starLv 1
    // is shown as grade 2 and starLv 3 as grade 4.
    if (result.starLv > 0) {
        const Group grade = display::newGroup(view);
        imgMod::newImage(grade, "assets/unpack/box_new/box_grade_horizontal.png");
        uiMod::newText(grade, {text::cat(numlib::numToCH(result.starLv + 1), "阶"), 24, "newColor7"});
        imgMod::newImage(grade, "assets/unpack/other_new/arrow14.png").at(80, 0);
        grade.at(0, 125);
    } else {
        uiMod::newText(view, {"新获得", 24, "newColor7"}).at(0, 125);
    }
    // The entrance is not asked again after a draw, so the count is lowered here, and draw checks
    // this same number the next time.
    times -= 1;
    timesText.setText(text::cat("剩余次数：", times));
    endDraw();
}

// The common end of a draw, reached from showResult and from the wager's failure. Skipping it
// would leave isLottery set, so that every later tap on the draw button does nothing, and the
// ticker without new notices.
void EnterView::endDraw() {
    isLottery = false;
    overlay.remove();
    artifactsComponent::resumeTimer();
}

// Lists the pool's artifacts in a pop-up under a fixed header band. The rows scroll, the band does
// not.
void EnterView::openPreview(const std::vector<PreviewItem>& items) {
    const Widget<popupMod::PromptBox> box =
        popupMod::createPromptBox({.parent = root, .style = 5, .label = {"奖励预览"}, .width = 640, .height = 900});
    // The header band, and the rows under it in what the title leaves free.
    const Rect room = box->room;
    // The band is 44 high and centred 26 below the room's top, so it covers 4 to 48 of it. The
    // rows begin 30 below its centre, at 56, which leaves 8 between them.
    const double bandY = room.top() + 26;
    uiMod::createFadeBox(box->content, {.normal = 1, .width = 580, .height = 44}).at(0, bandY);
    display::newText(box->content, {.text = "重复获得可自动升阶",
                                    .size = 24,
                                    .color = palette::color("newColor3"),
                                    .font = display::systemFontBold})
        .at(0, bandY);
    const double listTop = bandY + 30;
    // The window is 788 high at most, and less when the room under the band is smaller, so the
    // rows do not run over the box's lower edge.
    const Ref<ScrollView> list =
        makeView<ScrollView>(box->content, ScrollView::Options{.x = 0,
                                                               .top = listTop,
                                                               .width = 580,
                                                               .height = std::min(788.0, room.bottom() - listTop),
                                                               .horizontalScrollDisabled = true});
    // The rows are made as they come near the window.
    ui::stackInReach(
        list,
        {.totalMember = static_cast<int>(items.size()),
         .createItem =
             [list, shown = std::make_shared<const std::vector<PreviewItem>>(items)](int index) {
                 // Rows count from 1, the vector from 0. The items are a shared copy because rows
                 // are still made while the player scrolls, long after the reply that brought them
                 // has been released.
                 const PreviewItem& item = (*shown)[index - 1];
                 const Group row = display::newGroup(list->getView());
                 // The frame hangs from its top left corner, so the positions below count from
                 // there. It is 165 high and the rows follow each other every 175, which leaves 10
                 // between two of them.
                 ui::newSprite9Image({.group = row,
                                      .path = "assets/scene/artifact/item_preview.png",
                                      .width = 568,
                                      .height = 165,
                                      .anchorX = 0,
                                      .anchorY = 0});
                 uiMod::newText(row, {item.name, 26, "newColor3"}).anchor(0, 0.5).at(150, 30);
                 uiMod::createLine(row, {.width = 380}).at(340, 52);
                 uiMod::newText(row, {text::cat("剩余：", item.remain), 22, "newColor1"}).anchor(1, 0.5).at(550, 30);
                 // Only the state 1 marks an owned artifact; any other value leaves the row
                 // without a stamp.
                 if (item.unlockState == 1) imgMod::newImage(row, "assets/unpack/stamp/had.png").at(500, 110);
                 uiMod::newText(row, {item.detail, 20, "newColor1", 380}).anchor(0, 0).at(150, 65);
                 imgMod::newImage(row, iconOf(item.id)).setScale(0.52).at(70, 70);
                 uiMod::newText(row, {text::cat("概率:", item.probability), 18, "newColor7"}).at(70, 140);
                 return Object(row);
             },
         .pitch = 165 + 10,
         .x = 6});
}

}
