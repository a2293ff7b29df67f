// The queen's settings for the harem.
#include "lib/common/debugLog.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Reply save() {
    const Reply saved = reply(sample("Queen", "Queen.save"));
    DLog(saved.response);
    return saved;
}

const Module queen("Queen", {{"Queen.save", save}});

}
}
