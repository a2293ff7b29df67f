// What every drill-ground screen shows alike: the seven grades, portraits with a grade, numbers, last month's
// ranking award and the office-level filter of the minister list.
#pragma once

#include <map>

#include "host/kit/uiMod.hpp"
#include "host/kit/widget.hpp"
#include "store/award.hpp"

namespace drillGround::component {

/// Grade 1 is the highest, "七段"; 7, the lowest, is what a record without grade counts as.
inline constexpr int lowestGrade = 7;
std::string getGradeText(std::optional<int> gradeId = {});
Group createGradeView(Group parent, int gradeId, double offset = 0);

struct HeadViewOptions {
    int headId = 1001;
    std::optional<int> gradeId{};
    bool isMinister = false;
    int headWearId = 0;
};
Group createHeadView(Group parent, const HeadViewOptions& options);

/// The shared short number display; the decimals change nothing.
std::string formatNum(double number, int decimals = 2);

struct MonthSettlement {
    Count rankNum = 1;
    Count score = 0;
    Awards award;
};
MonthSettlement readMonthSettlement(const Json& block);
/// In the pop-up group above the scenes; it stays until its button is pressed.
void showWeekAward(const MonthSettlement& info);

/// The office levels of the filter: -1 all, 0 none yet, 1 to 8 from the seventh rank up to the special one.
inline constexpr int allOffices = -1;
/// The level stored on the device; 0 when none is.
int getMySelectOfficeLv();
void setMySelectOfficeLv(int officeLv);

/// How many of the records stand at each office level.
std::map<int, int> setMinisterNums(const std::vector<int>& officeLvs);

class OfficeFilter : public View {
public:
    /// `officeLvs` are those of the list's ministers. Calls `onRelease` at once with the level shown.
    OfficeFilter(Group parent, const std::vector<int>& officeLvs, Fn<void(int officeLv)> onRelease);

    /// The entries offered, in their order: all, then each level that some minister holds.
    const std::vector<int>& entries() const { return offered; }
    int current() const { return chosen; }

private:
    void toggle();
    void createOfficeList();
    void choose(int officeLv);

    std::vector<int> offered;
    int chosen = allOffices;
    Fn<void(int)> onRelease;
    Group closedBox, list;
    Shape outside;
    Image arrow;
    Text shownText;
};

Widget<OfficeFilter> createTabListExpandDown(Group parent, const std::vector<int>& info,
                                             Fn<void(int officeLv)> onRelease);

}
