/*
 * Asks for the candidates and opens the vote box only when they arrive, so nothing is drawn before
 * the reply. The box gets a callback that sends each vote through the same model.
 */
#include "scenes/catastrophe/vote.hpp"

#include "lib/func/sceneGroup.hpp"
#include "scenes/catastrophe/component.hpp"
#include "scenes/frame/activityModel.hpp"

namespace catastrophe {
namespace {

class VoteModel : public ActivityModel {
public:
    void request_candidates(Fn<void(const VoteBoxOptions&)> onSuccess) {
        request(roleCommand("Havoc.GetCandidates"), {}, [onSuccess](const Json& body) {
            func::tryCall(
                onSuccess,
                VoteBoxOptions{
                    .voteCountDown = body["voteCountDown"].count(),
                    .remainVotes = body["remainVotes"].count(),
                    .isCanVote = body["isCanVote"].integer(),
                    .joinPerson = body["joinPerson"].count(),
                    .voteInfo = body["voteInfo"].list([](const Json& row) {
                        return VoteEntry{row["areaId"].integer(), row["voteNums"].count(), row["votedNums"].count()};
                    }),
                    .resultAreaId = body["resultAreaId"].optInteger()});
        });
    }

    // Passes on only the new number of participants from the reply; the candidates are not asked
    // for again.
    void request_vote(int areaId, Fn<void(Count joinPerson)> onSuccess) {
        request(roleCommand("Havoc.Vote", {{"areaId", areaId}}), {},
                [onSuccess](const Json& body) { func::tryCall(onSuccess, body["joinPerson"].count()); });
    }
};

}

void openVoteBox(Group parent) {
    const auto model = std::make_shared<VoteModel>();
    // The callback shares ownership of the model, which therefore outlives this function while the
    // request runs.
    model->request_candidates(func::whileOnThisScreen([model, parent](const VoteBoxOptions& given) {
        // The reply's options are const, so a copy is made to take the vote callback.
        VoteBoxOptions options = given;
        // Holding the model here keeps it alive for as long as the box keeps this callback.
        options.funcRelease = [model](int areaId, Fn<void(Count)> onSuccess) {
            model->request_vote(areaId, onSuccess);
        };
        createVoteBox(parent, options);
    }));
}

}
