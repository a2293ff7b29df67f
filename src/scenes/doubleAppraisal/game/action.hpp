// The appraisal board: the team opens the chapter's boxes one by one, each reveal paid with a free key, gold or
// the key item, until the chapter's goal is reached.
#pragma once

#include "scenes/doubleAppraisal/component/teamAction.hpp"
#include "scenes/doubleAppraisal/game/model.hpp"

namespace doubleAppraisal::game {

/// All that the board's views and the team dialogs opened from it may ask of the board scene.
struct Action : TeamAction {
    virtual void goBack() = 0;
    virtual Json getChatId() = 0;
    /// A tap on a closed box.
    virtual void appraisal(int posX, int posY) = 0;
    virtual void reveal(int posX, int posY, std::optional<int> useType) = 0;
    virtual void showBuyAppraisalView(int posX, int posY) = 0;
    /// The paid reveal, without a confirmation.
    virtual void buyAppraisal(int posX, int posY, int useType) = 0;
    virtual void showAppraisalPreviewView() = 0;
    virtual void getVipCardEffect() = 0;
    /// The keys that the teammate gave; `onSuccess` gets how many.
    virtual void awardsFriendKeys(Fn<void(Count keysNum)> onSuccess) = 0;
    virtual void enterKeysShop() = 0;
    virtual void formTeamInfo(int tabIndex, Fn<void()> listener) = 0;
    virtual std::string getTeamInfo(bool isCaptain) = 0;
    /// The payment flags, which live as long as the visit.
    virtual void setSecondTipState(bool value) = 0;
    virtual void setKeyCostTipState(bool value) = 0;
    virtual void setGoldCostTipState(bool value) = 0;
};

}
