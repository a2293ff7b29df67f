/*
 * Shows the war report as a scrolling list of cards, one for each round, and fetches further pages
 * on demand. load() sets up the list and the next page to ask for, and loadMore() requests it and
 * adds the new rows. Cards are drawn from the model's rows at the time the list asks for them, so
 * the model has to hold a page before the list is told of it. Within a card, addNotice() takes the
 * height reached so far and returns the new one.
 */
#include "scenes/championChinaNew1/hegemonyWarReport/view.hpp"

#include "engine/core/text.hpp"
#include "host/kit/gameUi/board.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "lib/ui/nineSlice.hpp"

namespace championChinaNew1::hegemonyWarReport {
namespace {

constexpr double lineHeight = 36, textSize = 22, cardPadding = 24, bandHeight = 56, tipHeight = 50;
constexpr double left = 30;

std::string damageOf(double damage) { return "造成" + numlib::formatYiWanNZNew(damage) + "伤害"; }

}

WarReportView::WarReportView(Group parent, Delegate<Action> delegate) : ActivityView(parent, delegate) {
    const auto frame = gameUiMod::createNewBoardBgNew(
        root, {.style = 2, .sTitle = "九州战报", .closeListener = action(&Action::goBack)});
    area = frame->area;
    // Frees a strip of 50 at the bottom of the list area; the hint is centred in it, 25 below the
    // shortened area.
    area.height -= tipHeight;
    uiMod::newText(frame->content, {"最后回合有天劫，以天劫前血量作为最后回合血量", 22, "newColor11"})
        .at(screenMW(), area.bottom() + tipHeight / 2);
}

void WarReportView::load(const EnterData& enterData) {
    page = enterData.current.value_or(1);
    // The page that came with the first reply is already shown, so the next one to fetch is one
    // lower: with current 5 that is page 4.
    if (page >= minPageIndex) --page;
    list = ui::newDivisionScrollView(
        {.scrollViewParams = {.parent = root,
                              .left = area.x + (area.width - cardWidth) / 2,
                              .top = area.y + 10,
                              .width = cardWidth,
                              .height = area.height - 10,
                              .totalMember = static_cast<int>(enterData.rows.size()),
                              .addY = 12,
                              .drawViewG = [this](int index) -> Object {
                                  const Model* model = callAction(&Action::model);
                                  // The list counts from 1 and the rows from 0. An empty object is
                                  // returned when the model is gone or the index lies past its
                                  // rows.
                                  if (!model || index > static_cast<int>(model->getEnterData().rows.size())) return {};
                                  return createRoundCard(model->getEnterData().rows[index - 1]);
                              },
                              .isMsg = true},
         .toastTapListener = [this] { loadMore(); }});
    if (page < minPageIndex) list->removeToast();
}

void WarReportView::loadMore() {
    callAction(&Action::addNotice, page, guard([this](int rowsReceived) {
        // The page moves on only after a successful reply, so a request that fails is repeated for
        // the same page at the next tap. The toast goes once no page is left.
        if (page >= minPageIndex) --page;
        list->addNotice({.addItemNum = rowsReceived, .isHideToast = page < minPageIndex});
    }));
}

Object WarReportView::createRoundCard(const Round& round) {
    const Group card = display::newGroup();
    const Group body = display::newGroup(card);
    // The text starts at 56 + 12 = 68, below the title band.
    double y = bandHeight + cardPadding / 2;
    for (const Notice& notice : round.noticeList) y = addNotice(body, y, notice, round.round);
    uiMod::newText(body, {round.strDate, 20, "newColor3"}).anchor(1, 0.5).at(cardWidth - left, y + lineHeight / 2);
    // Known only after all notices are laid out, which is why the background is made last and sent
    // to the back. A round without notices is 68 + 36 + 12 = 116 high.
    const double height = y + lineHeight + cardPadding / 2;
    ui::newSprite9Image({.group = card,
                         .path = "assets/unpack/box_draw/minister_list_box.png",
                         .width = cardWidth,
                         .height = height,
                         .anchorX = 0,
                         .anchorY = 0})
        .toBack();
    imgMod::newImage(card, "assets/unpack/box_new/war_report_band.png").at(cardWidth / 2, bandHeight / 2);
    uiMod::newText(card, {text::cat("第", round.round, "回合"), 26, "newColor2"}).at(cardWidth / 2, bandHeight / 2);
    return card;
}

// Here y is the method's own copy, which the helper below moves down through its reference; the
// caller has to go on from the returned value.
double WarReportView::addNotice(Group card, double y, const Notice& notice, int round) {
    // A line that wraps, as a row of many deaths can, pushes the next one down.
    const auto line = [&card, &y](const Rich& rich) {
        const Group shown = uiMod::richText(card, rich, {.width = cardWidth - 2 * left, .size = textSize});
        // A text 25 high still takes the full 36, while a wrapped one of 60 takes 66.
        const double height = std::max(lineHeight, shown.height() + 6);
        shown.anchor(0, 0.5).at(left, y + height / 2);
        y += height;
    };
    const RichSegment name{.content = notice.name, .color = notice.isMe == 1 ? "newColor7" : "newColor17"};
    const auto hitLine = [&notice](const Hit& hit) {
        return Rich{{.content = "对"},
                    {.content = hit.defender, .color = "newColor17"},
                    {.content = "使用"},
                    {.content = notice.skillName, .color = "newColor2"},
                    {.content = damageOf(hit.damage)}};
    };
    const auto deathLine = [](const Hit& hit) {
        return Rich{{.content = hit.defender, .color = "newColor17"}, {.content = "已阵亡！", .color = "newColor11"}};
    };
    if (notice.isDisaster == 1) {
        uiMod::newText(card, {"天劫降临", 24, "newColor11"}).at(cardWidth / 2, y + lineHeight / 2);
        y += lineHeight;
        imgMod::newImage(card, "assets/unpack/other_new/img_title_line4.png").at(cardWidth / 2, y);
        y += 8;
        // The victim's name is looked up by round through the delegate, not read from this notice.
        line({{.content = "玩家"},
              {.content = callAction(&Action::getDisasterInfo, round), .color = "newColor17"},
              {.content = "阵亡淘汰"}});
        return y;
    }
    // Also true for a notice without the isDisaster field, which therefore adds no line and no
    // height.
    if (notice.isDisaster != 0) return y;
    // Has to precede the random case, which reads the first hit.
    if (notice.requence.empty()) {
        line({name, {.content = "本轮没有进行操作"}});
        return y;
    }
    // Several random targets share one line, with the damage of the first hit standing for all of
    // them; the names of those hit appear only if they died.
    if (notice.targetType == RANDOM && notice.targetValue > 1) {
        line({name});
        line({{.content = "对"},
              {.content = text::cat("随机", notice.targetValue, "名玩家"), .color = "newColor17"},
              {.content = "使用"},
              {.content = notice.skillName, .color = "newColor2"},
              {.content = damageOf(notice.requence.front().damage)}});
        // All deaths go into one rich line with a gap of 12 after each, so they wrap together
        // instead of taking a line each.
        Rich deaths;
        for (const Hit& hit : notice.requence) {
            if (!hit.isDie) continue;
            for (const RichSegment& segment : deathLine(hit)) deaths.push_back(segment);
            deaths.push_back({.xPadding = 12});
        }
        if (!deaths.empty()) line(deaths);
        return y;
    }
    // Several chosen targets each get a line with their own damage, and the deaths follow after
    // the last hit.
    if (notice.targetType == APPOINT && notice.targetValue > 1) {
        line({name});
        for (const Hit& hit : notice.requence) line(hitLine(hit));
        for (const Hit& hit : notice.requence)
            if (hit.isDie) line(deathLine(hit));
        return y;
    }
    // Covers single targets and skills on everyone. The name is repeated for each hit, so three
    // hits with one death give 3 * 2 + 1 = 7 lines.
    for (const Hit& hit : notice.requence) {
        line({name});
        line(hitLine(hit));
        if (hit.isDie) line(deathLine(hit));
    }
    return y;
}

}
