// Real-name registration, binding a phone or a mailbox to the account, and the gifts that reward both.
#pragma once

#include "engine/core/json.hpp"
#include "engine/display/object.hpp"

namespace bindingGiftLayer {

struct RealNameOptions {
    int nCoolTime = 3;  ///< seconds before it can be closed
    /// With it the caller removes the pop-up, after a successful submission too.
    Fn<void()> closeListener{};
    Fn<void(const Json& reply)> submitListener{};
    double alpha = 0.6;
    bool isRecharge = false;
    bool isHideCloseBtn = false;
    bool isAutoLogic = false;  ///< a verification follows the registration
    std::optional<std::string> uid{};
};

/// It is centred on its position, which the caller sets.
Group createBindRealNameView(Group parent, const RealNameOptions& options = {});

// ---- The screens below have the screen's coordinates, and remove themselves when they are closed.

struct GiftOptions {
    Fn<void()> cancelBindBtnFunc{};
    Fn<void()> changeGoldNumFunc{};
    int showTabIndex = 1;  ///< of the overseas binding screen
};

/// The gift screen that suits the build and the account.
Group autoConvertNewBindView(Group parent, const GiftOptions& options = {});
Group createOfficialView(Group parent, const GiftOptions& options);
Group createNotOfficialView(Group parent, Fn<void()> cancelBindBtnFunc);
Group createOverSeasView(Group parent, const GiftOptions& options);

Group createNewBindView(Group parent, Fn<void()> closeListener);

struct OverseasBindOptions {
    int showTabIndex = 1;
    Fn<void()> closeListener{};
};
Group createOverSeasBindView(Group parent, const OverseasBindOptions& options);

}
