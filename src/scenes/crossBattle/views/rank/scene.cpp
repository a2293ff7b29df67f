/*
 * Connects the ranking view to its model and to scene navigation. Each request of the view is
 * handed to the model with the view's callback as the success handler, so lists are drawn by the
 * view itself. Worship is the exception: the scene first shows the reply in a prompt box and then
 * calls the view back. Leaving returns to the scene named in the parameters, or to the hub when
 * none was given.
 */
#include "scenes/crossBattle/views/rank/scene.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/popupMod.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/navigation/params/crossBattle.hpp"
#include "scenes/crossBattle/views/rank/rankView.hpp"

namespace crossBattle::rank {
namespace {

/// The small icon of the three awards that have one; the others are named.
std::optional<std::string> iconOf(const AwardTuple& award) {
    if (award.bigType == 1 && award.smallType == 4) return "assets/unpack/icon/prop_small/gold.png";
    // The small type doubles as the file name, so 20 gives 20.png. A further type can be added to
    // this test only if its picture exists.
    if (award.bigType == 2 && (award.smallType == 20 || award.smallType == 61))
        return text::cat("assets/unpack/icon/prop_small/", award.smallType, ".png");
    return std::nullopt;
}

}

void RankScene::create() {
    // Read before the view is made, because the view's constructor shows its first tab, and a
    // failed request for the personal ranking ends in goBack, which needs this path.
    from = params<CrossBattleFromParams>().from;
    makeView<RankView>(view(), this);
}

void RankScene::personRank(ListReload reloadData) {
    // A failure of this request leaves the screen; the other requests pass an empty failure
    // handler.
    model->request_personRank({std::move(reloadData), guard([this] { goBack(); })});
}
void RankScene::starRank(ListReload reloadData) { model->request_starRank({std::move(reloadData), {}}); }
void RankScene::scoreRank(ListReload reloadData) { model->request_scoreRank({std::move(reloadData), {}}); }
void RankScene::winRank(ListReload reloadData) { model->request_winRank({std::move(reloadData), {}}); }
void RankScene::beforeRank(Fn<void(const std::vector<ReportRow>&)> reloadData) {
    model->request_beforeRank({std::move(reloadData), {}});
}

void RankScene::battleMobai(Fn<void()> updateMobState) {
    model->request_mobai(
        {guard([this, updateMobState](const Worship& worship) {
             // Opened once the reply is there, so a failed request brings up no box from here.
             const auto box = popupMod::createPromptBox(
                 {.parent = view(), .label = {"膜 拜"}, .height = 480, .buttonType = popupMod::Buttons::confirm});
             const Group content = display::newGroup(box->content).at(0, box->room.top());
             // The head is optional in the reply, and a head without headWearId is drawn with 0.
             if (worship.headId)
                 headMod::createRoleHeadWithBox(
                     content, {.headId = *worship.headId, .headWearId = worship.headWearId.value_or(0)})
                     ->root.at(0, 80);
             uiMod::newText(content, {"圣君 " + worship.name, 26, "newColor3"}).at(0, 180);
             // A reply without an award has no award line.
             if (worship.award) {
                 const AwardTuple& award = *worship.award;
                 const auto icon = iconOf(award);
                 Rich line = {{.content = "淡淡地一笑，塞给你"}};
                 if (icon)
                     line.push_back({.imgPath = *icon, .width = 36, .height = 36});
                 else
                     line.push_back({.content = goodsAwardMod::GetGoodsName(award)});
                 line.push_back({.content = "+" + text::cat(award.count()), .color = "newColor7"});
                 uiMod::richText(content, line, {.size = 24}).anchor(0.5, 0.5).at(0, 230);
             }
             // Runs whether or not the reply held a head or an award, so the button turns into the
             // stamp after any success.
             func::tryCall(updateMobState);
         }),
         {}});
}

void RankScene::goBack() {
    const std::string path = from.empty() ? std::string(crossBattleHubPath) : from;
    // With a path that is not registered nothing happens and the player stays on this screen.
    if (sceneManager::isRegistered(path)) sceneManager::gotoScene(path);
}

}
