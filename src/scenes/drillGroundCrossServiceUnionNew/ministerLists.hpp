// The temporary attribute shop of a send, and the two minister lists from which the player picks who goes out.
// They send nothing: the player's choice goes to the caller's callback.
#pragma once

#include <limits>

#include "host/kit/popupMod.hpp"
#include "scenes/drillGroundCrossServiceUnionNew/commonModel.hpp"
#include "store/award.hpp"

namespace drillGround::component {

struct TempAttr {
    std::optional<int> id;  ///< 1 attack, 2 critical rate, 3 critical damage, 4 blood refill
    int lv = 1;
    double value = 0;
    int buyLimit = -1;  ///< 1 bought, 0 on sale
    std::optional<AwardTuple> consume;
    Json index;
};

struct AttrMinister {
    double currentBlood = 0, maxBlood = 0;
    double combatAddValue = 0, critHurtAddValue = 0, critPercentAddValue = 0;
};

struct TempAttrData {
    std::vector<TempAttr> tempAttr;
    AttrMinister fightMinister;
};

/// An offer that says nothing of its limit has `unsaidLimit`; the first `most` offers are read.
std::vector<TempAttr> readTempAttrs(const Json& rows, int unsaidLimit = -1,
                                    std::size_t most = std::numeric_limits<std::size_t>::max());
AttrMinister readAttrMinister(const Json& block);

class TempAttrView : public View {
public:
    TempAttrView(Group parent, TempAttrData data, Fn<void(const Json& index)> onRelease);

    /// Reads the counts and the minister again; without new data it keeps the last.
    void updateView(const std::optional<TempAttrData>& newData = {});

private:
    void draw();
    void tryBuy(const TempAttr& buff);

    TempAttrData data;
    Fn<void(const Json&)> onRelease;
    Widget<popupMod::PromptBox> box;
    Group page;
};

Widget<TempAttrView> createTempAttrView(Group parent, const TempAttrData& data, Fn<void(const Json& index)> onRelease);

/// One of the caller's ministers.
struct ListMinister {
    int id = 0;
    double strong = 0;  ///< a record without strength counts as 0
    double combat = 0, currentBlood = 0;
    int state = -1;  ///< 0 free to go
    std::optional<int> challengeState;
    int officeLv = 0;
    Count curExp = 0;
};

/// A reply's ministers, in its order; missing values count as 0, a missing state as none.
std::vector<ListMinister> readListMinisters(const Json& rows);

struct MinisterListOptions {
    std::vector<ListMinister> data{};
    Fn<void(int ministerId)> onRelease{};
    int nFightType = 1;
    std::optional<double> topMaxStrong{};
    Count maxMinister = 0;
};

/// Lays the fetched values over a screen's ministers, by id, through the shared merge.
void mergeMinisterUpdates(std::vector<ListMinister>& ministers,
                          const std::vector<commonModel::MinisterUpdate>& updates);

/// The weakest free minister who still matches the enemy, else the strongest free one.
std::optional<ListMinister> recommend(std::vector<ListMinister> ministers, double topMaxStrong);
/// By strength in the stored order, stably, the free first; in challenge mode one without a challenge state is left
/// out. With an office level, that level's ministers come first.
std::vector<ListMinister> sortMinisters(std::vector<ListMinister> ministers, int sortType, bool isChallenge,
                                        std::optional<int> officeLv = {});
/// The merit that the next office needs; 0 when the table does not say.
Count neededMerit(int officeLv);

class MinisterListView : public View {
public:
    MinisterListView(Group parent, MinisterListOptions options, bool isNewer);

    void sortView();

private:
    Group drawRow(const ListMinister& minister, bool isRecommended) const;

    MinisterListOptions options;
    bool isNewer;
    std::optional<ListMinister> recommended;
    Widget<popupMod::PromptBox> box;
    Group listGroup;
    Rect listArea;
    Widget<myWidget::Button> sortButton;
};

/// An empty handle, and a toast, when there is nobody to send.
Widget<MinisterListView> createMinisterListView(Group parent, const MinisterListOptions& options);
Widget<MinisterListView> createMinisterListViewNew(Group parent, const MinisterListOptions& options);

}
