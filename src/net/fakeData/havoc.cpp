// The catastrophe event. Its replies are all stored; these are the ones that also go to the debug log.
#include "lib/common/debugLog.hpp"
#include "net/fakeData/vocabulary.hpp"

namespace fakeData {
namespace {

Reply storedAndLogged(const Json& request) {
    const Reply stored = reply(sample("Havoc", request["cmd"].string()));
    DLog(stored.response);
    return stored;
}

const Module havoc("Havoc", {
                                {"Havoc.Locking", storedAndLogged},
                                {"Havoc.GetMinisterList", storedAndLogged},
                                {"Havoc.Fight", storedAndLogged},
                                {"Havoc.Revive", storedAndLogged},
                                {"Havoc.GetCandidates", storedAndLogged},
                            });

}
}
