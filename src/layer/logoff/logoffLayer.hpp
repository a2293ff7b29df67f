// Deleting an account, and getting it back: a chain of boxes, each of which takes the place of the one before.
#pragma once

#include "host/account/accountModel.hpp"

namespace logoffLayer {

/// Where a verification code goes.
using Way = accountModel::BindType;

/// The listener runs when the player has closed the success notice.
void enterLogoff(Fn<void()> logoffSuccessListener = {});

void logoffRuleView();
void checkIdentityView();
void selectLogoffWayView();
void checkLogoffWayView(Way type);
void verificationCodeView(Way type);
/// The one box that lies above the current one.
void logoffConfirmView(Fn<void()> confirmListener);
void logoffSuccessView();

void unableLogoffView();
void notOfficialTipView();

/// For an account that is still protected for so many seconds.
void recoverAccountView(std::optional<Count> surplusTime);

}
