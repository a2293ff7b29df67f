// The account system's own constants, which the client takes over as they stand.
#pragma once

namespace accountEnum {

/// Kinds of input that the account system checks.
enum class UserCenter {
    CHKTYPE_IDENTITY = 1,
    CHKTYPE_MAIL = 2,
    CHKTYPE_PHONE = 3,
    CHKTYPE_CODE = 4,
};

}  // namespace accountEnum
