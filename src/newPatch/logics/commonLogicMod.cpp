/*
 * Each function answers from the connection state, the launch settings or the extra storage file,
 * and holds no state of its own.
 */
#include "newPatch/logics/commonLogicMod.hpp"

#include "engine/net/http.hpp"
#include "launch/rt.hpp"
#include "modules/system/storageMod.hpp"

namespace commonLogicMod {

bool isInWifi() {
    const ConnectionStatus connection = http::connectionStatus();
    return !(connection.isConnected && connection.isMobile);
}

std::string getSoftwareNowVersion() { return rt->patchTestVersion.value_or(rt->updateFields.version); }

std::string getSoftwareLastVersion() { return storageMod::readExtraFile()["lastVersion"].string("0"); }

// Any difference counts, a downgrade too; on a first start the recorded "0" differs from a real
// version.
bool isForceUpdate() { return getSoftwareNowVersion() != getSoftwareLastVersion(); }

}
