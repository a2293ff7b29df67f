// The real-name form and the binding form. Each is centred on x and starts with its first field on its position.
#pragma once

#include "host/account/accountModel.hpp"
#include "host/kit/myWidget.hpp"

namespace bindingGiftLayer {

struct Credentials {
    std::string account;
    std::string password;
};
/// What the binding screens send: the gift screen's entry takes it from the account system.
Credentials& credentials();

/// Where a form lives.
struct FormHost {
    Group screen{};  ///< gets the notice for guests
    Group lifted{};  ///< stands higher while a field is edited, clear of the keyboard
    double lift = 0;
};

inline constexpr double fieldPitch = 76;
inline constexpr const char* nameLabel = "姓　　名：";
inline constexpr const char* identityLabel = "身份证号：";

/// A framed field that starts at `left`.
TextField addField(Group form, const FormHost& host, Point left, double width, const std::string& holder = {});
void showTouristNotice(const FormHost& host);

/// The values go into the telemetry.
enum class RealNameForm { official = 1, overseas = 2, popup = 3 };

struct RealNameFormOptions {
    RealNameForm form = RealNameForm::popup;
    FormHost host{};
    /// The input is lawful and confirmed. The request lacks only the credentials and its callback.
    Fn<void(accountModel::IdentityRequest request)> onConfirmed{};
};

Group createRealNameForm(Group parent, const RealNameFormOptions& options);
Group createRegisteredDisplay(Group parent);

struct BindFormOptions {
    bool isMailOnly = false;
    FormHost host{};
    Fn<void()> onBound{};  ///< called even when the form has gone
};

Group createBindForm(Group parent, const BindFormOptions& options);
Group createBoundDisplay(Group parent);

}
