// Kinds of input that the account system checks.
#pragma once

namespace gEnum {

enum class UserCenter {
    CHKTYPE_IDENTITY = 1,
    CHKTYPE_MAIL = 2,
    CHKTYPE_PHONE = 3,
    CHKTYPE_CODE = 4,
};

}  // namespace gEnum
