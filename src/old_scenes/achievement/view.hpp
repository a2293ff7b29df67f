// The achievement list, a tab of the strength screen: each achievement's progress and tiers, and the claim of the
// lowest reached tier, whose award the client works out and reports.
#pragma once

#include "engine/widgets/scrollView.hpp"
#include "host/kit/myWidget.hpp"
#include "host/scenes/strengthScene.hpp"
#include "old_scenes/achievement/model.hpp"
#include "store/settings/achievement.hpp"

namespace achievement {

/// One award kind of a claim: what is sent for it and the line shown.
struct ClaimedKind {
    int kind = 0;
    Count factor = 0;
    std::string line;
};
/// The kinds of a tier, as a claim reports them; kind 1 is left out while "hanlinAchieveMinister" is 1.
std::vector<ClaimedKind> claimKinds(const gSetting::AchievementTier& tier);

StrengthTab createView(Group page, Fn<void(bool isShown)> setShowBottom, std::optional<int> showAchieveIdx);

class AchievementView : public View {
public:
    AchievementView(Group parent, std::optional<int> showAchieveIdx);

    void spreadScroView(int row);

private:
    struct Row {
        int number = 0;
        Group group;
        Group tiers;
        Group bag;
        Group badge;
        int count = 0;
    };

    void build();
    Group addRow(int number, int position, std::optional<Scope> scope, int claimed);
    void addTiers(Row& row);
    void layOut(int position);
    void claim(int position);
    void removeBagBtn(Row& row);

    std::optional<int> showAchieveIdx;
    Ref<ScrollView> scroll;
    std::vector<Row> rows;
    double pitch = 0;
    double measuredHeight = 0;
    int preID = 0;
    bool isSpread = false;
};

}
