/*
 * Chains the picture preload, the model's entry request and the scene change, so that the scene
 * opens only after actionEnter has made the festival current.
 */
#include "modules/festival/entrance.hpp"

#include "modules/festival/commonActivityModel.hpp"
#include "modules/media/imgDownloadMod.hpp"
#include "modules/navigation/convertMod.hpp"

namespace commonActivity {

void open(int activityId, Fn<void()> onFail) {
    namespace model = commonActivityModel;
    const auto readFile = [](const Json& listed) {
        const model::ImageEntry entry = model::readImageEntry(listed);
        return imgDownloadMod::ImageData{.pathUrl = entry.path, .downloadUrl = entry.download};
    };
    // Holds copies of the id and onFail, as it can run after open() has returned.
    const auto enter = [activityId, onFail] {
        model::actionEnter(
            activityId, {.onSuccess = [] { convertMod::gotoScene(Scene::SCENE_COMMON_ACTIVITY); }, .onFail = onFail});
    };
    imgDownloadMod::preloadImageList({model::getCommonActivity(activityId)["downloadList"].list(readFile), enter});
}

}
