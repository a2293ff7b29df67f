// The word-collecting scene: it runs the flows that join the model, the view, the pop-ups and the animations.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/collectWord/action.hpp"
#include "scenes/collectWord/component.hpp"

namespace collectWord {

class MainView;

class WordScene : public SceneBase, public Action {
public:
    void create() override;
    void destroy() override;

    void goBack() override;
    void loopEnter() override;
    void openEgg(bool isUseOneKey, Ref<EggBox> target) override;
    void buyEgg(Ref<EggBox> target) override;
    void showComposePop(const Formula& formula, Ref<FormulaRow> target) override;
    Json getWordProbability(int itemId) override { return model->getWordProbability(itemId); }

private:
    void enter();
    Outcome<EnterData> refill();
    void breakEggs(Count num, bool isUseOneKey, Ref<EggBox> target);
    void showWonItems(const Awards& won, bool isUseOneKey, Ref<EggBox> target) const;
    void exchange(const Formula& formula, Count count, Ref<FormulaRow> target);
    void loop_exchange(const std::string& id, Count count, Ref<FormulaRow> target);
    void showSynthesis(const Synthesis& result, Ref<FormulaRow> target) const;
    /// What a loop does at its time limit.
    Fn<void()> giveUp(const std::string& why);
    Fn<void()> leave();

    std::shared_ptr<Model> model = std::make_shared<Model>();
    Ref<MainView> mainView;
    Ref<Component> component;
    /// Over the scene while the hammer plays.
    Object maskLayer;
};

}
