// Kinds of input that the account system checks: its own table, so that they follow whatever that system holds.
#pragma once

#include "host/account/accountEnum.hpp"

namespace gEnum {

using UserCenter = accountEnum::UserCenter;

}  // namespace gEnum
