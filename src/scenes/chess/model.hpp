// The board game's requests and the state of the visit, shared by the board and its three overlays.
#pragma once

#include <deque>

#include "scenes/chess/records.hpp"
#include "scenes/frame/activityModel.hpp"

namespace chess {

/// What a reply grants is in the store before its callback runs. Only a landing waits until it is presented, so that
/// no counter gives it away while the piece is still walking.
class Model : public ActivityModel {
public:
    /// Enter.
    void request_6500(Outcome<> outcome);
    /// Throws the die.
    void request_6501(Outcome<ThrowResult> outcome);
    /// The notices after `id`, or the newest for 0.
    void request_6502(NoticeType type, const Json& id, Outcome<NoticePage> outcome);
    /// The award history.
    void request_6503(Outcome<std::vector<PersonalRecord>> outcome);
    /// The achievements and the rank award.
    void request_6504(Outcome<> outcome);
    /// Claims the level at that position of an achievement.
    void request_6505(int id, int position, Outcome<Awards> outcome);
    /// Moves up to the next board.
    void request_6506(Outcome<Count> outcome);
    /// Opens the chosen chests. `onFail` runs at once, without waiting for the error pop-up.
    void request_6507(const std::vector<int>& tIndex, Outcome<Prize> outcome);
    /// The ranking.
    void request_6508(Outcome<> outcome);
    /// What the chest on a cell can give.
    void request_6509(Place place, Outcome<Awards> outcome);
    /// Claims the rank award.
    void request_6510(Outcome<Awards> outcome);
    void oneKeyGetAward(AchieveType getType, Outcome<Awards> outcome);

    /// Pays the landing that is about to be presented.
    void payNextLanding();
    /// Nothing will be presented any more: what is owed is paid now, and a throw in flight when its reply comes.
    void endVisit();

    /// The theme that the store names, or else the default one.
    static chessCfg::Theme getChessCfg();
    const Rank& getRankData() const { return chess->rank; }
    /// The same, for a list that reads its rows as they come into sight.
    std::shared_ptr<const Rank> shareRankData() const { return {chess, &chess->rank}; }
    const Achievements& achievements(AchieveType type) const;
    Achievement* getAchieveItemData(int id) const;
    bool isPersonAchieveReward() const { return isAnyClaimable(chess->personList); }
    bool isServerAchieveReward() const { return isAnyClaimable(chess->serverList); }
    /// Brings `isCanGet` in line with the achievement lists.
    void checkIsAchieveReward() { chess->isCanGet = {isPersonAchieveReward(), isServerAchieveReward()}; }

    const std::shared_ptr<Visit> chess = std::make_shared<Visit>();

private:
    Achievement::Level* findLevel(int id, int position) const;
    /// `request` for what fills a whole page: it waits under the other kind of loading view.
    template <class... Results>
    void requestPage(Json data, const Outcome<Results...>& outcome, BodyHandler onReply) {
        request({.data = std::move(data), .nLoadingType = 1, .funcCallBack = onBody(std::move(onReply))}, outcome);
    }
    /// Settles what an interrupted throw has left, and notes these. A chest is not among them: it pays when opened.
    void owe(const std::vector<Prize>& landings);
    void payAllLandings();

    std::deque<Prize> owed;
    bool hasLeft = false;
};

}
