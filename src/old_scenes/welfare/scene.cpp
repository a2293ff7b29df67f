/*
 * Connects the posters to their destinations and to the red-point data. create builds the view
 * from the model's list; each showing then requests the red dots, and the reply only refreshes the
 * marks on the existing rows. A pressed poster comes back through gotoAct, which opens a scene or
 * an overlay according to the destinations table.
 */
#include "old_scenes/welfare/scene.hpp"

#include "modules/festival/entrance.hpp"
#include "modules/navigation/convertMod.hpp"
#include "store/viewState.hpp"

namespace welfare {
namespace {

using enum Scene;

struct Destination {
    Scene id;
    bool isOverlay = false;
};

// Types absent here lead nowhere, except the server-configured activities, which gotoAct opens by
// id before it looks here. Overlays need the flag, since they are opened by a different call.
const std::map<enumType, Destination> destinations = {
    {enumType::Festival, {SCENE_FESTIVAL}},
    {enumType::Chess, {SCENE_CHESS}},
    {enumType::LimitAward, {OVERLAY_LIMITAWARD, true}},
    {enumType::DragonBoat, {OVERLAY_DRANGONBOAT, true}},
    {enumType::Hunting, {SCENE_HUNTING}},
    {enumType::Lottery, {SCENE_LOTTERY}},
    {enumType::watchDragonVein, {SCENE_WATCHDRAGONVEIN}},
    {enumType::OfficeFeast, {OVERLAY_OFFICEFEAST, true}},
    {enumType::PrizeWheel, {SCENE_PRIZE_WHEEL}},
    {enumType::ZhengJunZhiGuo, {SCENE_PASS}},
    {enumType::CollectWord, {SCENE_COLLECTWORD}},
};

/// Only the festival and the official feasts take options.
SceneParams optionsOf(enumType type, const PosterParams& params) {
    if (type == enumType::Festival && params.id) return HostParams{{{"id", *params.id}}};
    if (type == enumType::OfficeFeast && params.index) return HostParams{{{"index", *params.index}}};
    return {};
}

}

// The view must exist before the first resume, whose reply uses it.
void WelfareScene::create() {
    welfareView = makeView<WelfareView>(view(), this);
    welfareView->init(model.getShownActivityDatas());
}

void WelfareScene::willShow() { resume(); }

void WelfareScene::resume() {
    Model::requireRedDot(guard([this](const Json&) { welfareView->updateRedPoint(); }));
}

void WelfareScene::gotoAct(enumType type, const PosterParams& params) {
    if (type == enumType::CommonActivity) {
        // Without an id there is nothing to open, and the press does nothing.
        if (params.commonActivityId) commonActivity::open(*params.commonActivityId);
        return;
    }
    const auto destination = destinations.find(type);
    if (destination == destinations.end()) return;
    const auto& [id, isOverlay] = destination->second;
    if (isOverlay) {
        convertMod::showOverlay(id, optionsOf(type, params));
    } else {
        convertMod::gotoScene(id, optionsOf(type, params));
    }
}

/// Until the city has been shown nothing says where the hall was entered from.
void WelfareScene::goBack() {
    const std::optional<int> cameFrom = gConfigure::lastThroneRoomOrMainMapSceneId();
    convertMod::gotoScene(cameFrom ? Scene(*cameFrom) : SCENE_MAIN_CITY);
}

bool WelfareScene::getRedPointState(enumType type, std::optional<int> commonActivityId) {
    return Model::getRedPointState(type, commonActivityId);
}

}
