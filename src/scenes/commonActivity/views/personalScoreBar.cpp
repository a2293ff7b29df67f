// The player's own score, on a scrolling track with a chest for each threshold.
#include "engine/core/text.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/ui/awards.hpp"
#include "lib/ui/stack.hpp"
#include "scenes/commonActivity/views/chestTrack.hpp"
#include "scenes/commonActivity/views/scoreBar.hpp"

namespace commonActivity {
namespace {

constexpr double chestScale = 0.38;
/// The score's medal, 84 high, and its label under it, with a margin.
constexpr double bandHeight = 116;

/// The position, from 1, of the last chest that the score has reached; 0 for none.
int reachedCount(const model::PersonAwardList& awards) {
    // Takes the last match instead of stopping at the first miss, so the result is a true count
    // when thresholds ascend. With 100, 300 and 600, a score of 350 gives 2.
    int reached = 0;
    for (int position = 1; const model::ScoreReward& band : awards.scoreList) {
        if (band.score <= awards.currentPersonScore) reached = position;
        ++position;
    }
    return reached;
}

// Returns the text so that a caller with a changing score can rewrite it; the chests leave theirs
// as it is.
Text addScoreLabel(Group parent, Point place, Count score) {
    imgMod::newImageRect(parent, "assets/unpack/box_bar/wk_city_bar.png", 104, 28).at(place);
    return uiMod::newText(parent, {text::cat(score), 22}).at(place);
}

// Shows one threshold with its awards, four to a row, in a box that grows with the rows up to
// three. Beyond that the awards scroll inside the box.
void createPersonPopupView(Group parent, const model::ScoreReward& band) {
    constexpr int iconsInRow = 4, mostRows = 3;
    constexpr double iconPitch = 112, firstRowY = 132;
    // Rounds up: 9 awards need (9 + 3) / 4 = 3 rows and 13 need 4. An empty list still gets one
    // row's room.
    const int allRows = std::max(1, (static_cast<int>(band.award.size()) + iconsInRow - 1) / iconsInRow);
    const int rows = std::min(allRows, mostRows);
    // One pitch below the last visible row. Three rows give 132 + 336 = 468, so the box is 528
    // high, or 608 when it must also hold the stamp.
    const double stampY = firstRowY + rows * iconPitch;
    const auto box = popupMod::createPromptBox(
        {.parent = parent, .style = 5, .label = {"个人奖励"}, .height = stampY + (band.isGet ? 140 : 60)});
    const Group page = display::newGroup(box->content).at(0, box->room.top());
    newFact(page, "分数达到 : ", text::cat(band.score), 28).at(0, 24);
    uiMod::createPointLine(page, box->room.width).at(0, 60);
    const auto newIcon = [](Group group, const AwardTuple& award) -> Object {
        return ui::newAwardItem(group, {.params = award, .width = 90, .isNumBg = true, .numType = ui::NumType::text});
    };
    // Places are counted from the page's origin, which lies at the middle of the box.
    const uiMod::GridOptions places{
        .numOfLine = iconsInRow, .y = firstRowY, .xPadding = iconPitch, .yPadding = iconPitch, .align = Align::center};
    if (allRows <= mostRows) {
        std::vector<Object> icons;
        for (const AwardTuple& award : band.award) icons.push_back(newIcon(page, award));
        uiMod::gridLayout(icons, places);
    } else {
        // Rows beyond the box's most scroll in their place, made as they come near the window.
        const auto window = makeView<ScrollView>(page, ScrollView::Options{.left = -box->room.width / 2,
                                                                           .top = firstRowY - iconPitch / 2,
                                                                           .width = box->room.width,
                                                                           .height = mostRows * iconPitch,
                                                                           .horizontalScrollDisabled = true});
        // Inside the window places count from its top left corner, so the grid's origin moves to
        // half the width and half a pitch down. The window starts at 132 - 56 = 76, which puts the
        // first row at 132 again, as in the short layout.
        uiMod::GridOptions inWindow = places;
        inWindow.x = box->room.width / 2;
        inWindow.y = iconPitch / 2;
        // The awards are copied into the callback, since it makes icons after `band` may be gone.
        ui::gridInReach(window, {.totalMember = static_cast<int>(band.award.size()),
                                 .createCell = [newIcon, awards = band.award](
                                                   Group row, int index) { return newIcon(row, awards[index - 1]); },
                                 .grid = inWindow});
    }
    if (band.isGet) imgMod::newImage(page, claimedStampPath).at(0, stampY);
}

// One threshold's chest, drawn as a closed and an open button in the same place, both leading to
// `press`. It keeps only its position and looks up its band and the score in the model each time,
// so `update` and `press` follow the model's present state.
class Chest : public ActivityView<Action> {
public:
    /// `dialog` takes its pop-ups.
    Chest(Group parent, Delegate<Action> delegate, Group dialog, int position)
        : ActivityView(parent, delegate), dialog(dialog), position(position) {
        const auto addButton = [this](const char* path) {
            return myWidget::newButton(root, {.defaultFile = path, .onRelease = [this] { press(); }})
                .setScale(chestScale);
        };
        closed = addButton("assets/scene/guardymy/box/box2.png");
        open = addButton("assets/scene/guardymy/box/box2_open.png");
        stars = effectMod::createStars(root, 4, closed.size() * (chestScale * 0.8));
        addScoreLabel(root, {0, 50}, band().score);
    }

    // Gives one of three looks: closed and grey while out of reach, closed with stars when it can
    // be claimed, and open without stars once claimed.
    void update() const {
        const bool isClaimed = band().isGet;
        open.setVisible(isClaimed);
        closed.setVisible(!isClaimed)->setIsGray(!isReached(), true);
        stars.setVisible(isReached() && !isClaimed);
    }

private:
    // A position outside the list yields a default band instead of a null to be tested by the
    // callers.
    model::ScoreReward band() const {
        const model::ScoreReward* listed = nth(model::personAwardList().scoreList, position);
        return listed ? *listed : model::ScoreReward{};
    }

    bool isReached() const { return position <= reachedCount(model::personAwardList()); }

    void press() const {
        // Only a chest that is reached and not yet claimed sends the action; the others just show
        // what they hold.
        if (band().isGet || !isReached()) return createPersonPopupView(dialog, band());
        // The claim names the chest by its threshold score, not by its position.
        callAction(&Action::actionGetPersonScoreReward, band().score, guard([this](const Awards& reward) {
            // The chest changes its look when the congratulation is dismissed, not while it is
            // still shown.
            gameUiMod::createCongratulationView(
                {.parent = dialog, .tAward = reward, .alpha = 0.8, .maskListener = guard([this] { update(); })});
        }));
    }

    Group dialog;
    int position;
    Widget<myWidget::Button> closed;
    Widget<myWidget::Button> open;
    Group stars;
};

// Puts the medal and score on the left and the track on the right, and refreshes both from the
// model. The track is centred on 70 and 450 wide, so it spans -155 to 295, clear of the medal at
// -272.
class PersonalScoreBar : public ScoreBar {
public:
    PersonalScoreBar(Group parent, Delegate<Action> delegate) : ScoreBar(parent, delegate) {
        constexpr double scoreX = -272, trackX = 70;
        uiMod::createFadeBox(root, {.width = 740, .height = bandHeight});
        imgMod::newImage(root, "assets/unpack/box_new/person_score.png").at(scoreX, -14);
        score = addScoreLabel(root, {scoreX, 42}, 0);
        // Chests can be made after the constructor has ended, so the delegate is read from the
        // member. Their pop-ups go to `parent`, outside the bar. Each chest made is kept in
        // `chests`, for `showChestsAndScore` to redraw.
        const auto addChest = [this, parent](Group row, int position) {
            return chests.emplace_back(makeView<Chest>(row, this->delegate, parent, position)).root();
        };
        const model::PersonAwardList& awards = model::personAwardList();
        // `trackFill` already yields a share from 0 to 1, which suits the default maximum of 1.
        track = createCrosswiseScrollAward(root, {.numberMember = static_cast<int>(awards.scoreList.size()),
                                                  .progress = reachedCount(awards),
                                                  .createItem = addChest,
                                                  .curScore = trackFill(awards)});
        track.at(trackX, 0);
        showChestsAndScore();
    }

    void updateAccumulate() final {
        showChestsAndScore();
        track->updateProgressBar(trackFill(model::personAwardList()));
    }

private:
    void showChestsAndScore() const {
        for (const Ref<Chest>& chest : chests) chest->update();
        score.setText(text::cat(model::personAwardList().currentPersonScore));
    }

    Text score;
    Widget<ChestTrack> track;
    std::vector<Ref<Chest>> chests;
};

}

// Turns the score into a share of a bar whose segments are equal although the thresholds are not.
// With 100, 300 and 600, a score of 200 has one segment full and half of the next: 1/3 + 0.5/3 =
// 0.5.
double trackFill(const model::PersonAwardList& awards) {
    const int reached = reachedCount(awards);
    const model::ScoreReward* next = nth(awards.scoreList, reached + 1);
    // Covers both a score past the last threshold and an empty list, so `segments` is at least 1
    // below.
    if (!next) return awards.currentPersonScore > 0 ? 1 : 0;
    const model::ScoreReward* last = nth(awards.scoreList, reached);
    // The first segment starts from a score of 0: 50 on the way to 100 fills half of it.
    const double from = last ? last->score : 0;
    const double segments = awards.scoreList.size();
    // The test keeps the divisor above zero, whatever thresholds the list holds.
    const double covered = next->score > from ? (awards.currentPersonScore - from) / (next->score - from) : 0;
    return reached / segments + covered / segments;
}

Ref<ScoreBar> createNewTopAccumulate(Group parent, Delegate<Action> delegate) {
    // Without thresholds there would be no chests and no segments, so the other score bar takes
    // the place.
    if (model::personAwardList().scoreList.empty()) return createTopAccumulate(parent, delegate);
    return makeView<PersonalScoreBar>(parent, delegate);
}

}
