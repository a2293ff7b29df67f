// The single-server lighting board: the totem's points, power and score, and the six requests of the board.
#pragma once

#include "scenes/advertisingBenefits/model.hpp"
#include "scenes/dragonVeinLocal/game/variant.hpp"
#include "scenes/dragonVeinTeam/main/records.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace dragonVeinLocal {

struct Point2 {
    double x = 0;
    double y = 0;
};

struct MapRecord {
    /// [point index, result] in lighting order; a result above 0 is the colour shown.
    std::vector<std::pair<int, int>> tactic;
    /// Polylines of positions in `tactic`, from 1.
    std::vector<std::vector<int>> tacticLine;
    Count pointScore = 0;
    Count passScore = 0;
    int godAnimal = 1;
    /// Only for the map passed last: the points that the reply lit.
    Count surplusLight = 0;
};

MapRecord readMap(const Json& map);

struct LitPoint {
    int index = 1;  ///< its place in the `tactic` of the map it was lit on
    int answer = 1;
    int solution = 1;
    Awards rewards;
    Count curScore = 0;
    Count curPower = 0;
};

struct LightingResult {
    bool isNext = false;
    std::optional<MapRecord> lastMap;
    Awards passRewards;
    std::vector<LitPoint> lightingResult;
};

struct RankRecord {
    Count myRank = 0;
    Count limitRank = 0;
    Count myScore = 0;
    struct Row {
        std::string name;
        Count score = 0;
        int title = 0;
        int vip = 0;
    };
    std::vector<Row> ranks;
};

struct RewardsPreview {
    Awards passRewards;
    Awards lightingRewards;
};

/// One lighting costs this much power, and a right answer gives this much back.
inline constexpr Count skillPower = 10, wrongReturnPower = 5;

class BoardModel : public ActivityModel {
public:
    explicit BoardModel(const Variant& variant = localBoard) : variant(variant) {}

    const Variant variant;
    MapRecord map;
    Count power = 0;
    Count maxPower = 1;
    Count myScore = 0;
    Count myPassed = 0;  ///< the team board's passed maps
    int curStrategy = 0;
    advertisingBenefits::Offer advertisingGift;
    std::optional<MapRecord> lastMap;
    Json recordTotal;
    Count recordNowPage = 1;
    /// The rows of the last page of the reward record, each its `time` and its `award`; a page holds no more than
    /// this, and one of fewer is the last.
    static constexpr std::size_t recordPageSize = 30;
    Json recordNowPageList = Json::array();

    void init(const Json& data);
    /// 13 rows of 15, 34 apart; index 1 is (0, 0).
    static Point2 getPointsXY(int index);
    /// A point for each cell of the grid, 13 rows of 15, at most.
    static constexpr std::size_t mostPoints = 15 * 13;
    void addPower(Count value) { power += value; }
    static Count getSkillPower() { return skillPower; }
    static Count getWrongReturnPower() { return wrongReturnPower; }
    static std::string getGodAnimalName(int index);
    /// The one-key rewards, like goods merged.
    Awards getStrategyLightingItemList() const;

    void request_selectStrategy(int strategy, Outcome<> outcome);
    void request_enterRank(Outcome<RankRecord> outcome);
    /// The team board's ranking: players by maps passed, and the teams.
    void request_enterTeamRank(Outcome<dragonVeinTeam::RankRecord> outcome);
    void request_rewardHistory(std::optional<Count> pageIndex, Outcome<> outcome);
    void request_rewardsPreview(Outcome<RewardsPreview> outcome);
    void request_strategyLighting(Outcome<LightingResult> outcome);
    void request_lighting(int answer, Outcome<LightingResult> outcome);

private:
    /// The board's command, with the player's guid and the given fields. Every reply reaches `onReply`, one without
    /// `Body` as an empty one.
    template <class... Results>
    void send(const std::string& cmd, Json fields, const Outcome<Results...>& outcome, BodyHandler onReply) {
        request({.data = roleCommand(cmd, std::move(fields)),
                 .funcCallBack = [onReply = std::move(onReply)](const Json& reply) { onReply(reply["Body"]); }},
                outcome);
    }
    LightingResult mapLighting(const Json& body, bool isOneKey);

    Awards oneKeyItems;
};

}
