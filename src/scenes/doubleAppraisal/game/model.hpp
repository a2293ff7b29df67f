// One visit to the appraisal board: the chapter's boxes, its progress, the keys and prices, the team.
#pragma once

#include <map>

#include "lib/timelib/stamps.hpp"
#include "scenes/frame/activityModel.hpp"
#include "store/award.hpp"

namespace doubleAppraisal::game {

/// How a reveal is paid.
enum UseType { freeKey = 0, byGold = 1, byKeyItem = 2 };

inline constexpr int keyItem = 303;

struct ItemData {
    int type = 1;  ///< the gem, which also names its icon
    Count value = 0;
};

struct Box {
    int posX = 0;
    int posY = 0;                      ///< rows count from 0
    std::optional<ItemData> itemData;  ///< only once it is open
};

struct BoardMember {
    std::string headMark = "1001";
    int headId = 1001;
    int headWearId = 1;
    std::string name;
    Json userId = 1;  ///< 1 marks an empty seat
    bool isCaptain = false;
    bool isMy = false;
    int sortIndex = 1;
    int areaId = 1;
    Count appraised = 0;
    Count awardAppraised = 0;
    Count layer = 0;
};

struct Position {
    int posX = 0;
    int posY = 0;
};

struct ChapterRewards {
    Count score = 0;
    Awards rewards;
    Json suitList = Json::array();  ///< as sent
};

struct RevealResult {
    bool isGetVipCard = false;
    bool isBuyAppraisal = false;
    Count buyAppraisalGold = 0;
    Count itemKeyCost = 1;
    std::optional<ItemData> itemData;
    std::optional<ChapterRewards> chapterRewards;
};

struct UpdateResult {
    bool isGetVipCard = false;
    bool isPass = false;
    ChapterRewards chapterRewards;
    Json body;
};

struct Preview {
    std::vector<ItemData> suitList;
    Count vipCardDailyEndOn = 0;
};

struct RevealParams {
    std::optional<int> posX;
    std::optional<int> posY;
    Count buyAppraisalGold = 0;
    Count itemKeyCost = 1;
    int useType = byGold;
};

class BoardModel : public ActivityModel {
public:
    Json teamId = 0;
    std::string teamName;
    Count chapterId = 1;
    int difficulty = 0;
    Count curProgress = 0;
    Count maxProgress = 1;
    bool vipCard = false;
    std::optional<Position> vipCardPos;
    Count myScore = 0;
    Count myAppraisal = 0;
    Count maxAppraisal = 0;
    Count awardsFriendAppraisal = 0;
    /// Column, then row.
    std::map<int, std::map<int, Box>> appraisalList;
    ChapterRewards chapterRewards;
    Count goldNum = 1;
    Count keyNum = 1;
    std::vector<BoardMember> teamList;

    /// Maps a board reply.
    void init(const Json& body);

    void request_updateGame(bool isUpdate, Outcome<UpdateResult> outcome);
    void request_reveal(const RevealParams& params, Outcome<RevealResult> outcome);
    void request_appraisal(std::optional<int> posX, std::optional<int> posY, Outcome<RevealResult> outcome);
    void request_buyAppraisal(const RevealParams& params, Outcome<RevealResult> outcome);
    void request_appraisalPreview(Outcome<Preview> outcome);
    void request_getFriendsAwardsKeys(Outcome<Count> outcome);

    void request_formTeamInfo(Outcome<Json> outcome);
    void request_inviteUnionMember(Outcome<UnixStamp> outcome);
    void request_dealApply(const Json& userId, int dealResult, Outcome<> outcome);
    void request_changeFreeJoin(int freeJoinState, Outcome<> outcome);
    void request_queryTeamList(Outcome<bool> outcome);
    void request_invite(const Json& userId, int type, Outcome<> outcome);
    const BoardMember* getTeamInfo(bool isCaptain) const;

    void setSecondTipState(bool value) { hideSecondTip = value; }
    bool getSecondTipState() const { return hideSecondTip; }
    void setKeyCostTipState(bool value) { keyCostTip = value; }
    bool getKeyCostTipState() const { return keyCostTip; }
    void setGoldCostTipState(bool value) { goldCostTip = value; }
    bool getGoldCostTipState() const { return goldCostTip; }

    BoardMember* me();

private:
    /// The board's road: a refusal runs the failure at once, and so does a lost connection `withNetError`; the end
    /// runs after any outcome.
    template <class... Results>
    void send(Json data, const Outcome<Results...>& outcome, BodyHandler onReply, bool withNetError,
              bool isUpdate = false) {
        send(std::move(data), outcome.onFail, outcome.onEnd, std::move(onReply), withNetError, isUpdate);
    }
    void send(Json data, Fn<void()> onFail, Fn<void()> onEnd, BodyHandler onReply, bool withNetError, bool isUpdate);
    void sendReveal(const std::string& cmd, const RevealParams& params, bool isFee, Outcome<RevealResult> outcome);
    void readTeam(const Json& list);
    /// The card, and the box it was found in; true when this finds it.
    bool takeVipCard(const Json& body);
    void openBox(int posX, int posY, const Json& itemData);
    void spendFreeKey();

    bool hideSecondTip = false;
    bool keyCostTip = false;
    bool goldCostTip = false;
};

}
