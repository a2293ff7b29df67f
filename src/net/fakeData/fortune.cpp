// The notices of the fortune activity.
#include "net/fakeData/prizeNotice.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

/// Here the award is one tuple, not a list.
Json noticeRow() { return with(prizeNotice(), {{"award", randomItem()}, {"type", between(1, 3)}}); }

Reply notice(const Json& request) {
    const NoticePage page{.listKey = "rows", .total = prizeNoticeTotal, .defaultPage = newestPrizePage};
    return ok(noticePage(request, noticeRow, page));
}

Reply newNotice(const Json& request) {
    return ok(newNotices(request, noticeRow, {.listKey = "messageList", .fewest = 1}));
}

const Module fortune("Fortune", {{"Fortune.Notice", notice}, {"Fortune.NewNotice", newNotice}});

}
}
