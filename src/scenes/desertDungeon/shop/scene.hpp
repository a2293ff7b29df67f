// The desert's exchange mall. It is built once the zombie war's entry has answered, which decides its second tab.
#pragma once

#include "engine/scene/sceneBase.hpp"
#include "scenes/desertDungeon/shop/action.hpp"
#include "scenes/desertDungeon/shop/model.hpp"

namespace desertDungeon::shop {

class ShopScene : public SceneBase, public Action {
public:
    void create() override;

    void goBack() override;
    void exchangeProp(const Json& id, const Json& costType, Count num, const AwardTuple& buyItem,
                      Fn<void()> funcCallBack) override;
    void zombieExchangeProp(Count number, Count needExchange, int id, Fn<void()> funcCallBack) override;

private:
    void createFrame();

    std::shared_ptr<Model> model = std::make_shared<Model>();
};

}
