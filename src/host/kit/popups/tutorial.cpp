// The illustrated rules of a feature: a tab for each topic, a page for each picture.
#include <algorithm>

#include "config/tutorialCfg.hpp"
#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "host/kit/popupMod.hpp"
#include "host/kit/tabPanel.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"

namespace popupMod {
namespace {

// Rebuilds the whole sheet for page `number`, counted from 1. There are as many pages as the
// longer of the two lists: 2 pictures and 5 texts make 5 pages, and pages 3 to 5 repeat picture 2.
void showPage(Group sheet, Rect area, const tutorialCfg::PageSet& pages, int number) {
    sheet.removeChildren();
    const int count = static_cast<int>(std::max(pages.tImg.size(), pages.tText.size()));
    // Texts beyond the last picture share that one.
    const std::string* path = nth(pages.tImg, std::min<Count>(number, std::ssize(pages.tImg)));
    const Image picture = imgMod::newImage(sheet, path ? *path : "").anchor(0.5, 0).at(screenMW(), area.top() + 20);
    // The picture starts 20 below the top and may take 58% of the height, so the words, starting
    // at 58% plus 40, stay at least 20 clear of it.
    uiMod::shrinkToFit(picture, {area.width - 40, area.height * 0.58});

    Rich words;
    // A page beyond the last text shows its picture without words.
    if (const auto* pieces = nth(pages.tText, number))
        for (const auto& piece : *pieces) words.push_back({piece.content, piece.size});
    uiMod::richText(sheet, words, {.width = area.width - 80})
        .anchor(0.5, 0)
        .at(screenMW(), area.top() + area.height * 0.58 + 40);

    // The button handlers capture copies of the sheet, the area and the pages, as they run after
    // this call has returned. On page 1 of 3 the back button is grey, because 1 - 1 is below 1.
    const double y = area.bottom() - 56;
    uiMod::newText(sheet, {text::cat(number, "/", count)}).at(screenMW(), y);
    for (const int step : {-1, 1})
        myWidget::newButton(sheet, {.label = {step < 0 ? "上一页" : "下一页"},
                                    .isGray = number + step < 1 || number + step > count,
                                    .onRelease = [=] { showPage(sheet, area, pages, number + step); }})
            .at(screenMW() + step * 190, y);
}

}

Group createTutorialView(const TutorialOptions& options) {
    const tutorialCfg::Tutorial* tutorial = lookUp(tutorialCfg::tutorial(), options.key);
    // An unknown key gives an empty group, and `onClose` is not called.
    if (!tutorial) return {};
    const Group view = display::newGroup(display::parentOr(options.parent, mainGroup()));
    // Removes the view before telling the caller, who may then open something else in its place.
    const auto close = [view, onClose = options.onClose] {
        view.remove();
        func::tryCall(onClose);
    };
    const auto panel = tabPanel::createTabPanelNew(
        view, {.board = {.sTitle = tutorial->sTitle, .isBlackRoundRect = true, .closeListener = close},
               .tabCfg = tutorial->tabCfg});
    // Tabs are numbered from 1 in the order of `tutorial->path`. Each creator keeps its own copy
    // of its pages and starts at the first.
    int tab = 0;
    for (const tutorialCfg::PageSet& pages : tutorial->path)
        panel->tabPanelGroup->addCreateFunc(
            ++tab, [area = panel->area, pages](Group page) { showPage(page, area, pages, 1); });
    // Comes after the loop, so that the first tab already has its creator when it is shown.
    panel->tabPanelGroup->showTabContent(1);
    return view;
}

}
