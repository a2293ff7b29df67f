/*
 * Drives picture buttons with a simulated phone and reads the outcome from a release counter and
 * from whether the normal picture shows again. The fixture's add() builds a 300 by 100 button
 * centred at (375, 400), which is where the tests tap or start their drags. The tests go from
 * plain release and disabling to dragging off, sharing a touch with a scroll view, event listeners
 * and embossed labels. A last test, without the fixture, covers groups whose parent was removed.
 */
#include "lib/ui/button.hpp"

#include <gtest/gtest.h>

#include "engine/widgets/scrollView.hpp"
#include "lib/ui/images.hpp"
#include "support/phone.hpp"

namespace {

class PictureButton : public testing::Test {
protected:
    // The counting listener is put in only when the options bring none, and it always answers true
    // because the counter has just been raised. Each call overwrites normal, so it refers to the
    // picture of the latest button.
    Widget<ui::Button> add(ui::ButtonOptions options = {}, Group parent = {}) {
        options.defaultFile = normal = display::newRect({}, 300, 100);
        options.over = display::newRect({}, 300, 100);
        if (!options.onRelease) options.onRelease = [this](const Touch&) { return ++releases > 0; };
        return ui::newButton(parent, options).at(center);
    }

    Phone phone;
    const Point center{375, 400};
    Object normal;
    int releases = 0;
};

TEST_F(PictureButton, IsReleasedOnlyInsideAndWhileEnabled) {
    const auto button = add();
    phone.tap(center);
    EXPECT_EQ(releases, 1);

    // The drag ends 200 below the centre while the button reaches only 50 down, so lifting there
    // must not count and must bring the normal picture back.
    phone.drag(center, {375, 600});
    EXPECT_TRUE(normal.isVisible());
    button->setEnabled(false);
    phone.tap(center);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(ui::newButton({}, {}));
}

TEST_F(PictureButton, StaysDisabledWhenItsListenerSaysSo) {
    // Declared before it is filled because the listener captures it by reference and uses it on
    // the second tap.
    Widget<ui::Button> button;
    button = add({.onRelease = [&](const Touch&) {
        if (++releases == 2) button->setEnabled(false);
        return true;
    }});
    for (int tap = 0; tap < 3; ++tap) phone.tap(center);
    EXPECT_EQ(releases, 2);
    EXPECT_TRUE(button->_onRelease(Touch{}));
    EXPECT_EQ(releases, 2) << "a disabled button does nothing, also when its release is called by code";

    button->setEnabled(true);
    button->_onRelease(Touch{});
    EXPECT_EQ(releases, 3);
    EXPECT_EQ(button->enabled, true);
    EXPECT_FALSE(button->_onPress);
}

TEST_F(PictureButton, WithoutTheFocusGivesUpAPressThatStraysRight) {
    add({.focus = true});
    // Both drags end inside the button, whose half width is 150, so only the direction of the 41
    // units decides between giving up and releasing.
    phone.drag(center, center + Point{41, 0});
    EXPECT_EQ(releases, 0);
    phone.drag(center, center - Point{41, 0});
    EXPECT_EQ(releases, 1);
}

TEST_F(PictureButton, HandsADragToItsList) {
    const auto list = makeView<ScrollView>(
        {}, ScrollView::Options{.left = 0, .top = 0, .width = 750, .height = 800, .scrollHeight = 3000});
    add({}, list->getView())->view = list.root();
    // A move of 5 still counts as a tap; one of 40 goes to the list, which scrolls while the
    // counter stays at 1.
    phone.drag(center, center - Point{0, 5});
    EXPECT_EQ(releases, 1);
    phone.drag(center, center - Point{0, 40});
    EXPECT_EQ(releases, 1);
    EXPECT_LT(list->getContentPosition().y, -20);
    EXPECT_TRUE(normal.isVisible());
}

TEST_F(PictureButton, AnEventListenerHearsBothPhasesWithTheButtonsId) {
    std::vector<std::pair<std::string, ui::ButtonEvent::Phase>> heard;
    add({.onEvent =
             [&](const ui::ButtonEvent& event) {
                 heard.emplace_back(event.id, event.phase);
                 return true;
             },
         .id = "levy"});
    phone.tap(center);
    using enum ui::ButtonEvent::Phase;
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, ui::ButtonEvent::Phase>>{{"levy", press}, {"levy", release}}));
    // add() has put in its counting onRelease here too, so zero shows that onEvent is heard in its
    // place.
    EXPECT_EQ(releases, 0);
}

TEST_F(PictureButton, EmbossesEveryLabelAsADarkOne) {
    // Brightness is weighed against 127 although components run from 0 to 1, so even white gets the dark look.
    for (const Color color : {Color::white(), Color::black()}) {
        const auto button = add({.text = "征收", .textColor = color, .offset = 4, .emboss = true});
        EXPECT_EQ(button->highlight.y(), 5.5);
        EXPECT_EQ(button->shadow.y(), 3);
        EXPECT_NEAR(button->highlight.fillColor().a, 140.0 / 255, 1e-9);
        EXPECT_NEAR(button->shadow.fillColor().a, 20.0 / 255, 1e-9);
        button->setText("再征");
        EXPECT_EQ(button->text.text(), "再征");
        // The two pictures, the label, its highlight and its shadow make five, and setText leaves
        // that count as it was.
        EXPECT_EQ(button.numChildren(), 5);
    }
}

TEST(Groups, StandOnTheStageWhenTheirParentHasGone) {
    Phone phone;
    const Group parent = ui::newGroup({});
    parent.remove();
    const Group orphan = ui::newGroup(parent);
    EXPECT_TRUE(orphan);
    EXPECT_EQ(orphan.parent(), display::stage());
}

}
