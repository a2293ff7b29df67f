// The ranking screen's model: the personal lists, the unions, the contribution block and a union's members.
#pragma once

#include "scenes/frame/activityModel.hpp"

namespace drillGround::rank {

struct UnionRow {
    Count rank = 1;
    std::string unionName;
    Json unionId = 0;
    int areaId = 0;
    Count score = 0;
};

struct UnionRanking {
    std::string myUnion;
    int areaId = 0;
    Count myScore = 0;
    std::vector<UnionRow> rankList;
};

struct Member {
    std::string name;
    int position = 1;
    Count score = 0;
};

class Model : public ActivityModel {
public:
    void request_enterRankNew(Outcome<> outcome);
    /// The members, highest score first.
    void request_rankSearch(const Json& unionId, int areaId, Outcome<std::vector<Member>> outcome);

    bool isSignUp = false;
    /// Shared with the view, which reads them as they came.
    std::shared_ptr<const UnionRanking> tUnion = std::make_shared<const UnionRanking>();
    /// The personal ranking as it came, for the two-list view: `myRank`, `myScore`, `onRankValue`, `rankList`,
    /// `rankLazy`.
    std::shared_ptr<const Json> tPerson = std::make_shared<const Json>(Json::object());
    std::optional<Json> unionContributeRank;
    int seasonChoice = 0;
};

}
