// How an item is used.
#pragma once

namespace gEnum {

enum class Prop {
    USETYPE_USE = 0,
    USETYPE_NONE = 1,
    USETYPE_SEND = 2,
    USETYPE_MULTIPLECHOICE = 3,
    USETYPE_SINGLE = 4,
};

}  // namespace gEnum
