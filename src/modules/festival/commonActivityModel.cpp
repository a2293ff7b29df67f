#include "modules/festival/commonActivityModel.hpp"

#include "lib/timelib/intervals.hpp"
#include "lib/timelib/timelib.hpp"
#include "modules/navigation/logicMod.hpp"
#include "store/activities.hpp"

namespace commonActivityModel {

bool isOpenFunction() { return logicMod::getKgState("commonActivity") != 0; }

const Json& getCommonActivity() { return gConfigure::CommonActivity(); }

bool isTime(const Json& activity) {
    return timelib::isFromUntil(timelib::getUTCStamp().seconds, activity["picShowTime"].count(),
                                activity["picHideTime"].count());
}

}
