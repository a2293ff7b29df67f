// A prince's sex and the states of a marriage proposal.
#pragma once

namespace gEnum {

enum class Prince {
    SEX_MALE = 1,
    SEX_FEMALE = 2,
};

enum class Marriage {
    STATE_FREE = 1,
    STATE_APPOINT_USER = 2,
    STATE_APPOINT_ALL = 3,
    STATE_MARRIED = 4,
    STATE_APPOINT_USER_STOP = 5,
    STATE_APPOINT_ALL_STOP = 6,
    STATE_APPOINT_USER_REFUSE = 7,
};

}  // namespace gEnum
