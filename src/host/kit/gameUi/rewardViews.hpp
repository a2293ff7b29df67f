// Pop-ups that announce an outcome. They only show awards, those of one kind, id and attribute once with their counts
// summed: the caller applies them. Without a `parent` they open in
// `mainGroup`.
#pragma once

#include "engine/display/text.hpp"
#include "host/kit/popupMod.hpp"
#include "store/award.hpp"

namespace gameUiMod {

struct RewardViewOptions {
    Group parent{};
    int style = 1;
    std::string title{};  ///< In place of the usual heading.
    bool isNoBg = false;  ///< The heading without its plaque.
    Label label{};        ///< A line above the awards.
    Rich rich{};          ///< More lines below it.
    Awards tAward{};
    double awardWidth = 110;
    bool isShowAwardName = true;
    bool hideSprite = false;
    double height = 0;    ///< The least height of the band, to make room for what the caller adds.
    double alpha = 0.78;  ///< Of the mask.
    /// The player has dismissed it, and it is gone.
    Fn<void()> maskListener{};
};

/// A band across the screen under a heading, with the hint to tap along its bottom. A tap anywhere closes it.
class RewardView : public View {
public:
    RewardView(Group parent, const RewardViewOptions& options, bool isDefeat);

    /// For what the caller adds. Its origin is the middle of the band.
    Group getView() const { return content; }
    /// From now on only code closes it.
    void setMaskNotTouchable();
    /// Removes it and calls `maskListener`.
    void close();

    /// The band, in the coordinates of `getView`.
    Rect band;

private:
    Group content;
    Group touchLayer;
    Text hint;
    double maskAlpha;
    Fn<void()> maskListener;
};

Widget<RewardView> createCongratulationView(const RewardViewOptions& options);
Widget<RewardView> createFailedView(const RewardViewOptions& options);
/// An empty one, for the caller to fill.
Widget<RewardView> createAwardView(RewardViewOptions options = {});

struct SettlementOptions {
    Group parent{};
    std::vector<std::string> titles{};  ///< A line each, above the awards.
    Rich rich{};
    Awards awardT{};
    bool hideSprite = false;
    double height = 0;
    Fn<void()> maskListener{};
};

Widget<RewardView> createSettlementBox(const SettlementOptions& options);

struct SimpleSettlementOptions {
    Group parent{};
    int titleStyle = 1;  ///< 1 the congratulation heading, 2 the defeat heading, 3 a plain "结算" on its plaque
    int style = 1;       ///< 1 a tap closes it; 2 only its caller does
    Rich rich{};         ///< Lines above what the caller adds.
    double height = 0;
    Fn<void()> maskListener{};
};

/// A settlement band without awards of its own: the caller fills `getView`.
Widget<RewardView> createSimpleSettlementBox(const SimpleSettlementOptions& options);

struct LevelUpOptions {
    Group parent{};
    int preLv = 0;
    int curLv = 0;
    Awards tAward{};
    Fn<void()> onClose{};
};

/// The emperor, or his VIP rank, has gone up.
Widget<RewardView> createLvUpBox(const LevelUpOptions& options);
Widget<RewardView> createVipUpgradeNew(const LevelUpOptions& options);

/// Shows what a gift holds.
Widget<popupMod::PromptBox> createGiftPreview(const std::string& title, const Awards& awards, Group parent = {});

struct NewBeautyOptions {
    Group parent{};
    int beautyId = 0;
    Fn<void()> onClose{};
};

Widget<RewardView> showNewBeautyEffect(const NewBeautyOptions& options);

struct AwardBoxOptions {
    Group parent{};
    Awards tAward{};
    int lineNum = 5;
    int pickCount = 3;
    /// Only shows the awards, until a tap; nothing is chosen.
    bool isShowOnly = false;
    /// The positions, from 1, of the chests that the player chose, in that order. The view is gone by then.
    Fn<void(const std::vector<int>& choice)> onComplete{};
};

/// Shows the awards, shuts them into chests, shuffles those, and lets the player pick; or only shows them.
Group showAwardBoxEffectView(const AwardBoxOptions& options);

}
