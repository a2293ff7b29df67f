// The mail box.
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Json officialMail(int number) {
    // The row number keeps the ids distinct, 665905 for the first mail and 665913 for the ninth.
    // It is also the type, so the nine mails show nine different types.
    return {{"id", 665904 + number},
            {"type", number},
            {"title", cat("title ", number)},
            {"content", cat("content ", number)},
            {"isMandatory", between(0, 1)},
            {"publishedOn", "2023年01月17日"},
            {"rewards", sample("Mail", "#rewards")},
            {"isRead", between(0, 1)}};
}

Reply officialMails() { return ok({{"mails", rows(9, officialMail)}}); }

const Module mail("Mail", {{"Mail.OfficialMails", officialMails}});

}
}
