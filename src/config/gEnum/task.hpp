// Task kinds.
#pragma once

namespace gEnum {

enum class Task {
    TASKTYPE_BEAUTY = 2,
    TASKTYPE_MINISTER = 3,
    TASKTYPE_DAILY = 4,
    TASKTYPE_MAINLINE = 7,
};

}  // namespace gEnum
