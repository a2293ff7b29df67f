/*
 * Lets the player pick a flower, a number and a greeting to give, and plays the scene of a gift
 * between two people. `handselFlower` puts a `FlowerForm` in a prompt box and, on confirming,
 * checks its `gift` against the flowers owned before calling back. It does not take the flowers
 * away itself. `showFlowerEffect` stands apart and needs only the names, heads and flower.
 */
#include "host/kit/gameUi/flowers.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "host/kit/effectMod.hpp"
#include "host/kit/gameUi/controls.hpp"
#include "host/kit/gameUi/notes.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/marks.hpp"
#include "modules/award/goodsAwardMod.hpp"
#include "modules/player/propMod.hpp"

namespace gameUiMod {
namespace {

constexpr char usualGreeting[] = "赠君鲜花，愿两邦永结同好";

Count ownedFlowers(int flowerId) { return propMod::getPropNumber(flowerId).value_or(0); }

// `choose` ties the form together: it moves the frame to the tapped icon and replaces the slider,
// whose upper end is the number owned of that flower.
class FlowerForm : public View {
public:
    FlowerForm(Group parent, const std::vector<int>& flowerIds) : View(parent) {
        std::vector<Object> icons;
        for (const int id : flowerIds) {
            const Group icon = display::newGroup(root);
            headMod::newAwardItem(icon, {.award = {AwardKind::item, id, 0, static_cast<double>(ownedFlowers(id))},
                                         .hideSprite = true,
                                         .isShowName = true,
                                         .onRelease = [this, id, icon] { choose(id, icon); }});
            icons.push_back(icon);
        }
        uiMod::gridLayout(
            icons, {.numOfLine = static_cast<int>(icons.size()), .y = -180, .xPadding = 136, .align = Align::center});
        mark = imgMod::newKitImage(root, "frame", {116, 116}).setVisible(!icons.empty());
        amount = uiMod::newText(root, {}).at(0, -50);
        createInputBox(root, 1, 520, 60).at(0, 110);
        greeting = myWidget::newTextField(root, {.width = 490, .holder = usualGreeting, .maxLength = 30}).at(0, 110);
        // Comes last, since `choose` needs the icons laid out and `mark` and `amount` made.
        if (!icons.empty()) choose(flowerIds.front(), icons.front());
    }

    // Without any flower to choose there is no slider, and the number is 0, which the sender
    // refuses.
    FlowerGift gift() const {
        return {flowerId, slider ? slider->getValue() : 0, greeting.text().empty() ? usualGreeting : greeting.text()};
    }

private:
    void choose(int id, Object icon) {
        flowerId = id;
        mark.at(icon.position());
        // The old slider goes first, or two would lie on the same spot.
        slider.remove();
        slider = createValueSlider(
                     root, {.range = {.max = ownedFlowers(id)},
                            .onValueChanged = [this](Count num) { amount.setText(text::cat("赠送数量：", num)); }})
                     .at(0, 14);
        // A new slider does not report its start, so this call is what writes the amount. With
        // none owned, the slider still stands at 1, and the check on sending turns that down.
        slider->setValue(1);
    }

    int flowerId = 0;
    Image mark;
    Text amount;
    Widget<ValueSlider> slider;
    TextField greeting;
};

void addPerson(Group view, const std::string& headMark, const std::string& name, double x) {
    // A head mark that gives no id falls back to the default head.
    headMod::createRoleHeadWithBox(view, {func::getHeadIdByHeadMark(headMark).id.value_or(func::defaultHeadId)})
        .at(x, screenMH());
    uiMod::strokeText(view, {name, 28, "newColor2"}).at(x, screenMH() + 100);
}

}

Widget<popupMod::PromptBox> handselFlower(const HandselFlowerOptions& options) {
    // Made without a parent, because the box's listener needs the form before the box exists; it
    // is put into the content afterwards.
    const Ref<FlowerForm> form = makeView<FlowerForm>({}, options.flowerList);
    const auto send = [form, callBack = options.callBack] {
        const FlowerGift gift = form->gift();
        // The flowers are counted again here, as their number may have changed since the slider
        // was made.
        const bool hasEnough = gift.num > 0 && gift.num <= ownedFlowers(gift.flowerId);
        if (hasEnough)
            func::tryCall(callBack, gift);
        else
            showPrompt({.label = {"鲜花数量不足"}});
        return hasEnough;
    };
    const auto box = popupMod::createPromptBox({.parent = options.parent,
                                                .label = {"赠送鲜花"},
                                                .height = 620,
                                                .buttonType = popupMod::Buttons::confirm,
                                                .confirmLabel = {.text = "赠  送"},
                                                .okListener = send});
    box->content.insert(form.root());
    return box;
}

Group showFlowerEffect(const FlowerEffectOptions& options) {
    const Group view = display::newGroup(display::parentOr(options.parent, mainGroup()));
    // Shared by the tap and the timer, so the scene ends at whichever comes first.
    const auto close = [view] { view.remove(); };
    uiMod::createTouchLayer(view, {.alpha = 0.75, .onRelease = close});
    imgMod::newKitImage(view, "glow").at(screenMW(), screenMH());
    addPerson(view, options.myHeadMark, options.myName, 150);
    addPerson(view, options.friendHeadMark, options.friendName, screenW() - 150);
    const Group flower =
        goodsAwardMod::loadImg(view, {AwardKind::item, options.flowerId, 0, 1}, {.width = 130, .itemBgType = 0});
    // The flower is placed at its goal, and the tween brings it there from x 150, where the
    // giver's head stands, growing from 0.3 of its size.
    tween::from(flower.at(screenMW(), screenMH()), {.time = 700, .x = 150, .scale = 0.3, .easing = Easing::outBack});
    effectMod::createDropDecorationGroup(view, "assets/kit/petal.png", 24);
    tween::wait(view, 5000, close);
    return view;
}

}
