// The player feast: one feast at a time on the whole server, hosted with a feast prop, whose seats pay each guest
// the feast type's award. The model keeps the feast shown and the union-or-public choices of the hosting list.
#pragma once

#include <map>

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/activities.hpp"

namespace playerFeast {

inline constexpr auto defaultTxt = "诚邀诸位圣上前来赴宴，席位有限，敬请速速入席";

struct PartyInfo {
    std::string partyID;
    Json uid = 0;
    std::string uname;
    Count attendNum = 0;
    UnixStamp createTime;
    std::string introduction;
    std::optional<int> pType;  ///< absent while no feast runs
    std::string headMark = "1001";
    int headId = 1001;
    std::optional<bool> isCanJoin;
    std::string unionName;  ///< empty for a public feast
    std::optional<bool> isJoin;
    UnixStamp endTime;  ///< set by the views
};
PartyInfo mappingPartyInfo(const Json& record);

/// A feast type without an entry lasts no time, has no seats and pays nothing: it shows as ended.
gConfigure::PlayerFeast::Banquet feastType(std::optional<int> pType);
/// Of a prop of either kind.
Count heldCount(int propId);
/// The feast types, most held first, equal counts by id.
std::vector<gConfigure::PlayerFeast::Banquet> sortedFeastTypes();

struct RankEntry {
    int rank = 1;
    std::string name;
    Count feastTimes = 0;
};

/// Seat statuses of a join.
enum class JoinStatus { gone = 1, full = 2, seated = 3, claimed = 4 };
struct JoinResult {
    int status = 0;
    Count attendNum = 0;
};

enum class Target { ownUnion = 1, everyone = 2 };

struct OpenParams {
    std::string introduction;
    int pType = 0;
    int propId = 0;  ///< whose held count goes down by one
    std::optional<Target> useTarget;
    Fn<void()> funcCallBack;
    Fn<void()> errorAfter;
};

class Model : public ActivityModel {
public:
    PartyInfo partyInfo;

    std::optional<int> getFeastTypeList(int pType) const;
    void setFeastTypeList(int pType, int option) { feastTypeList[pType] = option; }

    void request_enter(Outcome<> outcome);
    void request_rank(Outcome<std::vector<RankEntry>> outcome);
    /// A feast that has ended is told with a toast, and calls nothing back.
    void request_goFeast(Outcome<> outcome);
    void reguest_openFeast(const OpenParams& params);
    void request_joinFeast(Outcome<JoinResult> outcome);

private:
    std::map<int, int> feastTypeList;
};

}
