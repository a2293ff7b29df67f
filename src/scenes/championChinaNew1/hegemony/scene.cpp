/*
 * Creates the model and the view, asks the model for the enter data, loads the view once that
 * arrives, and then polls on a timer, updating the view after a good reply. The view reaches back
 * through the delegate, which is this scene itself, so a tap becomes a model request here and its
 * success refreshes the panel it touched. A failed enter or a failed poll leaves for the map. The
 * timer and the view's calls share one model, which lives from create() to destroy().
 */
#include "scenes/championChinaNew1/hegemony/scene.hpp"

#include "engine/core/text.hpp"
#include "engine/scene/sceneManager.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "lib/func/prompt.hpp"
#include "lib/numlib/numlib.hpp"
#include "modules/media/musicMod.hpp"
#include "scenes/championChinaNew1/component.hpp"
#include "scenes/championChinaNew1/paths.hpp"
#include "scenes/frame/polls.hpp"

namespace championChinaNew1::hegemony {

void HegemonyScene::create() {
    // The model comes before the view, because the view is handed this scene as its delegate and
    // most of the delegate's methods go straight to the model without a null check.
    model = std::make_shared<Model>();
    mainView = makeView<HegemonyView>(view(), this);
    enter();
}

void HegemonyScene::destroy() {
    // Stopped before the model is dropped: a tick calls model->request_loop() and would otherwise
    // meet a null pointer.
    tmrLoop.stop();
    model.reset();
    component::unload();
}

void HegemonyScene::enter() {
    const auto back = guard([this] { goBack(); });
    model->request_enter({.onSuccess = guard([this] {
                              mainView->load();
                              // A reply without a state counts as 0 here. A battle that has
                              // already ended is drawn once and never polled.
                              if (model->getEnterData().readyState.value_or(0) < ENDED) loopEnter();
                          }),
                          .onFail = back});
}

void HegemonyScene::loopEnter() {
    rememberedState = model->getEnterData().readyState;
    // The model's interval is scaled by 1000 for the timer, so an interval of 3 starts it with
    // 3000.
    tmrLoop.start(view(), model->getRequestInterval() * 1000, [this] {
        model->request_loop(tmrLoop.turn<>(
            [this] {
                mainView->update();
                const std::optional<int> readyState = model->getEnterData().readyState;
                // On a new state up to ROUNDS the full enter data is asked for again. This request
                // has no callback, so its result shows with a later update(). The state is
                // remembered on sending, not on the reply, so one change causes one request even
                // if that request fails.
                if (readyState != rememberedState && readyState.value_or(0) <= ROUNDS) {
                    model->request_enter({});
                    rememberedState = readyState;
                }
                // The stop comes after update(), so the ended state is still drawn from this last
                // reply.
                if (readyState == ENDED) tmrLoop.stop();
                return Poll::rest;
            },
            [this] {
                goBack();
                return Poll::rest;
            }));
    });
}

void HegemonyScene::goBack() { sceneManager::gotoScene(std::string(mapPath)); }

void HegemonyScene::goWarReport() { sceneManager::gotoScene(std::string(warReportPath)); }

void HegemonyScene::useSkill(int skillStyle, int roundIndex, Count costValue, std::optional<int> tripodId,
                             double multiples) {
    // The request takes the target before the cost and the round, unlike this method's own order.
    // On success the widgets are set at once: the chosen one is lit and unbanned, and the others
    // lose their light and get the ban look.
    model->request_selectSkill(skillStyle, tripodId, costValue, roundIndex, multiples, {guard([this, skillStyle] {
                                   if (mainView->gRole) mainView->gRole->updateAura();
                                   for (const auto& [style, skill] : mainView->tSkill) {
                                       if (!skill) continue;
                                       if (style == skillStyle) {
                                           skill->hideBan();
                                           skill->showSelectLight();
                                       } else {
                                           skill->showBan();
                                           skill->hideSelectLight();
                                       }
                                   }
                               })});
}

void HegemonyScene::cure(int roundIndex, int listIndex, Fn<void()> onSuccess) {
    model->request_buyCure(
        roundIndex, listIndex, {guard([this, onSuccess](Count effectValue) {
            // The prompt stands at the centre of the screen, and its words at the prompt's centre.
            const Group prompt = gameUiMod::showPrompt({.parent = view(), .style = 4, .label = {"", 26}});
            uiMod::richText(prompt,
                            {{.content = "使用九霄玉露"},
                             {.content = "血量+", .yPadding = 8},
                             {.content = numlib::formatYiWanNZNew(static_cast<double>(effectValue))}},
                            {.align = Align::center, .size = 28});
            musicMod::playMusic("loulanLandmark", "box_open");
            if (mainView->gRole) {
                mainView->gRole->updateItemNum();
                mainView->gRole->updateBlood();
            }
            // The caller's callback runs last, when the item count and the blood in the own panel
            // are already up to date.
            func::tryCall(onSuccess);
        })});
}

void HegemonyScene::buyAura(int index, Count addValue, int continuedRounds, Fn<void()> onSuccess) {
    // Only the index goes to the model; addValue and continuedRounds serve the message. With
    // addValue 20, three continued rounds announce 20 aura in each round, and 0 rounds announce a
    // single gain of 20.
    model->request_buyAure(index, {guard([this, addValue, continuedRounds, onSuccess] {
                               if (mainView->gRole) mainView->gRole->updateAura();
                               func::prompt(continuedRounds > 0 ? text::cat("每回合增加", addValue, "点灵气")
                                                                : text::cat("获得", addValue, "点灵气"));
                               func::tryCall(onSuccess);
                           })});
}

}
