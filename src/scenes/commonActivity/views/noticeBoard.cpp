/*
 * Shows the latest notice on a bar and, once that is opened, a list that grows page by page.
 * `NoticeList` asks for page 0 first, then works down from the model's page number as the player
 * taps for more. Arriving pages are appended to `rows`, from which the list draws its rows by
 * number. The first page also makes the bar refresh itself.
 */
#include "scenes/commonActivity/views/noticeBoard.hpp"

#include "engine/core/text.hpp"
#include "host/kit/imgMod.hpp"
#include "lib/func/prompt.hpp"
#include "lib/ui/lists.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "scenes/commonActivity/component.hpp"

namespace commonActivity {
namespace {

// A page with fewer notices than this counts as the last one.
constexpr std::size_t fullPage = 30;
constexpr double rowWidth = 700, textLeft = 80, textWidth = 600, listTop = 60;

// Shared by the bar and the list; only the list's rows ask for the break after the player's name.
Rich wordsOf(const Notice& notice, bool breaksAfterName) {
    // The item's own data names it; the general goods name steps in when that is empty.
    std::string itemName = model::getItemData(notice.useItem.smallType).name;
    if (itemName.empty()) itemName = goodsAwardMod::GetGoodsName(notice.useItem);
    return {{"君主："},
            {.content = notice.name, .color = "newColor2"},
            {.content = "使用了 ", .yPadding = breaksAfterName ? std::optional(0.0) : std::nullopt},
            {.content = itemName, .color = "newColor13"},
            {" 得到了 "},
            {.content = describe(notice.item), .color = "newColor7"}};
}

// The height follows from the text, so the words and time are placed first and the backing is made
// afterwards, then sent behind them. Words 58 high put the time at 14 + 58 + 6 = 78; a time 20
// high ends at 98, and the row is 112 high.
Group newRow(Group parent, int number, const Notice& notice) {
    constexpr double margin = 14;
    const Group row = display::newGroup(parent);
    const Group words =
        uiMod::richText(row, wordsOf(notice, true), {.width = textWidth, .size = 24}).anchor(0, 0).at(textLeft, margin);
    const Text time = uiMod::newText(row, {"时间：" + notice.time, 20, "newColor19"});
    time.anchor(0, 0).at(textLeft, margin + words.height() + 6);
    const double height = time.boundsInParent().bottom() + margin;
    imgMod::newKitImage(row, "inset", {rowWidth, height}).anchor(0, 0).toBack();
    imgMod::newImageRect(row, "assets/unpack/other/circle_new.png", 52, 52).at(textLeft / 2, height / 2);
    uiMod::newText(row, {text::cat(number), 22, "newColor2"}).at(textLeft / 2, height / 2);
    return row;
}

// Page numbers run down to 1, so at 1 nothing older is left. On page 4, 30 notices mean that more
// may follow, while 12 end the list.
bool isLastPage(const std::vector<Notice>& page) { return model::getNoticePage() <= 1 || page.size() < fullPage; }

/// The opened board. It stays empty until the first page has arrived.
class NoticeList : public ActivityView<Action> {
public:
    NoticeList(Group parent, Delegate<Action> delegate, Size size, Fn<void()> onFirstPage)
        : ActivityView(parent, delegate) {
        callAction(&Action::actionGetNotices, 0, guard([this, size, onFirstPage](const std::vector<Notice>& page) {
            showFirstPage(page, size);
            onFirstPage();
        }));
    }

private:
    void showFirstPage(const std::vector<Notice>& page, Size size) {
        // Filled before the list is made, because `drawRow` looks its notice up here. It reads the
        // member, not the page, so it also finds notices appended later.
        rows = page;
        const auto drawRow = [this](int number) { return newRow(root, number, rows[number - 1]); };
        list = ui::newDivisionScrollView({.scrollViewParams = {.parent = root,
                                                               .x = size.width / 2,
                                                               .top = listTop,
                                                               .width = rowWidth,
                                                               .height = size.height - listTop,
                                                               .totalMember = static_cast<int>(rows.size()),
                                                               .addY = 8,
                                                               .drawViewG = drawRow},
                                          .toastTapListener = [this] { loadMore(); }});
        if (isLastPage(page)) list->removeToast();
    }

    void loadMore() {
        // The next older page has the next lower number: after page 4 comes 3, and after page 1
        // the result is 0, which only brings the prompt.
        const int wanted = model::getNoticePage() - 1;
        if (wanted <= 0) {
            func::prompt("已到最后一页");
            return;
        }
        callAction(&Action::actionGetNotices, wanted, guard([this](const std::vector<Notice>& page) {
            // The notices must be in `rows` before the list hears of them, or drawing a new row
            // would read past the end.
            rows.insert(rows.end(), page.begin(), page.end());
            list->addNotice({.addItemNum = static_cast<int>(page.size()), .isHideToast = isLastPage(page)});
        }));
    }

    std::vector<Notice> rows;
    Ref<ui::PagedList> list;
};

void addLatestNotice(Group line) {
    // With no notice yet, the line is left empty.
    if (const Notice* latest = nth(model::getCurrentNotice(), 1))
        uiMod::richText(line, wordsOf(*latest, false), {.size = 26});
}

}

Widget<gameUiMod::Billboard> createBottomNotice(Group parent, Delegate<Action> delegate) {
    // The opening callback needs the billboard, which does not exist until `createBillboard` has
    // returned. The shared holder bridges this: the callback keeps the holder, and the return
    // statement fills it.
    const auto board = std::make_shared<Widget<gameUiMod::Billboard>>();
    const auto expand = [board, delegate](Group page, Size size) {
        makeView<NoticeList>(page, delegate, size, [board] { (*board)->refreshBottomNotice(); });
    };
    return *board = gameUiMod::createBillboard(
               parent, {.style = 2, .planText = "无信息", .onBottomNotice = addLatestNotice, .onExpand = expand});
}

}
