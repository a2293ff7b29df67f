// The notice row that the battle pass, the prize wheel and the fortune activity share.
#pragma once

#include "net/fakeData/vocabulary.hpp"

namespace fakeData {

inline constexpr int prizeNoticeTotal = 666;
/// A history is opened without a page, and walked down from this one.
inline constexpr int newestPrizePage = 3;

inline Json prizeNotice() {
    return {
        {"name", randomName()}, {"award", randomItems(1)}, {"time", randomDateText()}, {"noticeId", "6666666666666"}};
}

}
