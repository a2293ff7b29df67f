#include "lib/ui/button.hpp"

#include <gtest/gtest.h>

#include "engine/widgets/scrollView.hpp"
#include "support/phone.hpp"

namespace {

class PictureButton : public testing::Test {
protected:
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

    phone.drag(center, {375, 600});
    EXPECT_TRUE(normal.isVisible());
    button->setEnabled(false);
    phone.tap(center);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(ui::newButton({}, {}));
}

TEST_F(PictureButton, StaysDisabledWhenItsListenerSaysSo) {
    Widget<ui::Button> button;
    button = add({.onRelease = [&](const Touch&) {
        if (++releases == 2) button->setEnabled(false);
        return true;
    }});
    for (int tap = 0; tap < 3; ++tap) phone.tap(center);
    EXPECT_EQ(releases, 2);
}

TEST_F(PictureButton, WithoutTheFocusGivesUpAPressThatStraysRight) {
    add({.focus = true});
    phone.drag(center, center + Point{41, 0});
    EXPECT_EQ(releases, 0);
    phone.drag(center, center - Point{41, 0});
    EXPECT_EQ(releases, 1);
}

TEST_F(PictureButton, HandsADragToItsList) {
    const auto list = makeView<ScrollView>(
        {}, ScrollView::Options{.left = 0, .top = 0, .width = 750, .height = 800, .scrollHeight = 3000});
    add({}, list->getView())->view = list.root();
    phone.drag(center, center - Point{0, 5});
    EXPECT_EQ(releases, 1);
    phone.drag(center, center - Point{0, 40});
    EXPECT_EQ(releases, 1);
    EXPECT_LT(list->getContentPosition().y, -20);
    EXPECT_TRUE(normal.isVisible());
}

}
