/*
 * Draws the two ways of offering a benefit for an advert, a row for stamina and a pop-up for
 * items, and the congratulation that follows. Both widgets build on one base that owns the button:
 * a tap checks the offer, runs the exchange, and on success counts the use, redraws, tells the
 * caller and congratulates. The offer is shared with the activity, so a use counted here shows
 * wherever it is read. The base takes it as non-null; the two create functions check that.
 */
#include "scenes/advertisingBenefits/component.hpp"

#include "engine/core/text.hpp"
#include "engine/platform/environment.hpp"
#include "host/bridge/libobjc.hpp"
#include "host/kit/gameUi/rewardViews.hpp"
#include "host/kit/headMod.hpp"
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "lib/func/sceneGroup.hpp"

namespace advertisingBenefits {
namespace {

constexpr double iconWidth = 130;

/// What both offers share: a count above a button that runs the exchange.
class OfferView : public View {
protected:
    OfferView(Group parent, Offer offer, Exchange exchange, Fn<void(const Json& body)> onSuccess)
        : View(parent), offer(std::move(offer)), exchange(std::move(exchange)), onSuccess(std::move(onSuccess)) {}

    // First called while addButton runs. A subclass has to call addButton from its own constructor
    // body, when its override is already in force; from the OfferView constructor the call would
    // reach this pure virtual.
    virtual Rich countLine() const = 0;

    void addButton(Group parent, myWidget::ButtonOptions look, Point place) {
        look.onRelease = [this] { watch(); };
        button = myWidget::newButton(parent, look).at(place);
        count = display::newGroup(parent).at(place.x, place.y - 56);
        showCount();
    }

    const Offer offer;

private:
    void showCount() const {
        // Runs again after a granted use, so the old line goes first; otherwise the new number
        // would be drawn on top of it.
        count.removeChildren();
        uiMod::richText(count, countLine(), {.size = 22});
        button->setIsGray(offer->isUsedUp(), true);
    }

    void watch() const {
        // A spent offer ends here with a prompt, and no request goes out.
        if (offer->isUsedUp()) {
            func::prompt("已达上限");
            return;
        }
        // Holds its own pointer to the offer and its own copy of the callback, because the advert
        // can outlast the widget. Only the redraw needs the widget, so that alone is guarded. The
        // count goes up before the redraw, which reads it: with a limit of 3 and 2 used, the line
        // and the gray state already see 3 of 3.
        const auto counted = [offer = offer, redraw = guard([this] { showCount(); }),
                              tellCaller = onSuccess](const Json& body) {
            ++offer->buyCount;
            redraw();
            tellCaller(body);
            createAwardView(*offer);
        };
        request_advertisingEnter(exchange, {.onSuccess = counted});
    }

    Exchange exchange;
    Fn<void(const Json& body)> onSuccess;
    Widget<myWidget::Button> button;
    Group count;
};

class PowerItem : public OfferView {
public:
    PowerItem(Group parent, const PowerItemOptions& options)
        : OfferView(
              parent, options.advertisingGift, {options.activityId, Benefit::stamina},
              [onSuccess = options.onSuccess](const Json& body) { func::tryCall(onSuccess, body["powerDetail"]); }) {
        imgMod::newKitImage(root, "card", {options.width, options.height});
        addIcon(options);
        // Left edge of both texts: half the icon plus a gap of 14 from the icon's centre. The
        // default iconX gives -185 + 65 + 14 = -106.
        const double left = options.iconX + iconWidth / 2 + 14;
        uiMod::newText(root, {"观影恢复", 28, "newColor2"}).anchor(0, 0.5).at(left, -26);
        uiMod::newText(root, {text::cat("观影后体力+", offer->addPower), 22}).anchor(0, 0.5).at(left, 22);
        addButton(root, {.label = {"免 费"}, .iconPath = "assets/unpack/other_new/video.png", .width = 160},
                  {options.btnX, options.btnY});
    }

private:
    void addIcon(const PowerItemOptions& options) const {
        const Group icon = display::newGroup(root).at(options.iconX, 0);
        if (options.item) {
            headMod::newAwardItem(icon, {.award = *options.item, .width = iconWidth, .hideNumber = true});
            return;
        }
        imgMod::newImageRect(icon, "assets/unpack/box_draw/new_item_box.png", iconWidth, iconWidth);
        imgMod::newImage(icon, options.iconPath);
    }

    Rich countLine() const override {
        return {{text::cat(offer->isPerPeriod ? "每期限购" : "每日限购", "：", offer->buyCount, "/", offer->limit)}};
    }
};

class RewardsDetail : public OfferView {
public:
    RewardsDetail(Group parent, const RewardsDetailOptions& options)
        : OfferView(parent, options.advertisingGift, {options.activityId, Benefit::items},
                    [onSuccess = options.onSuccess](const Json& body) {
                        func::tryCall(onSuccess, readAwards(body["rewards"]));
                    }) {
        uiMod::createMaskLayer(root);
        const Group box = display::newGroup(root).at(screenMW(), screenMH());
        const Image picture = imgMod::newImage(box, "assets/unpack/other_new/ad_gift.png");
        if (picture.isStandIn()) addHeading(box, -picture.height() / 2);
        // The line length equals the number of rewards, so they all stand in one row; an empty
        // list still asks for 1, not 0. shrinkToFit then brings a long row within the picture.
        const Group rewards = headMod::newAwardGrid(
            box, offer->rewards, {.item = {.width = iconWidth}, .numOfLine = std::max<int>(1, offer->rewards.size())});
        uiMod::shrinkToFit(rewards.at(0, -10), {picture.width() - 60, 200});
        addButton(box, {.normal = 18, .label = {"领 取"}, .iconPath = "assets/unpack/other_new/video_red.png"},
                  {0, 170});
        myWidget::newButton(box,
                            {.defaultFile = imgMod::newKitImage(box, "close"), .onRelease = [this] { root.remove(); }})
            .at(picture.width() / 2 - 16, 16 - picture.height() / 2);
    }

private:
    /// The real picture brings its own lettering.
    static void addHeading(Group box, double top) {
        uiMod::strokeText(box, {"观影有礼", 44, "newColor2"}).at(0, top + 70);
        uiMod::createLine(box, {.normal = 7, .width = 420}).at(0, top + 122);
    }

    // Counts down where the stamina row counts up: with 2 of 5 used this reads 3/5, the row 2/5.
    Rich countLine() const override {
        return {
            {offer->isPerPeriod ? "每期次数：" : "每日次数："},
            {.content = text::cat(offer->limit - offer->buyCount), .color = offer->isUsedUp() ? "color8" : "color3"},
            {text::cat("/", offer->limit)}};
    }
};

}

bool canPlayAd() { return libobjc::canCreateAd() || environment().device.environment == "simulator"; }

// A missing offer gives an empty group too, so a caller must be ready for one.
Group createAddPowerItem(Group parent, PowerItemOptions options) {
    return canPlayAd() && options.advertisingGift ? makeView<PowerItem>(parent, options).root() : Group();
}

void createAdRewardsDetail(RewardsDetailOptions options) {
    if (options.advertisingGift) makeView<RewardsDetail>(func::getCurrentSceneGroup(), options);
}

// Stamina comes first: an offer with addPower above 0 shows just that amount, and its item list is
// left out.
void createAwardView(const AdvertisingGift& advertisingGift) {
    const auto view = gameUiMod::createCongratulationView({.parent = func::getCurrentSceneGroup(), .height = 300});
    const Group content = view->getView();
    uiMod::newText(content, {"恭喜圣上完成观影任务，已获得观影奖励！", 28}).at(0, -50);
    if (advertisingGift.addPower > 0) {
        uiMod::newText(content, {text::cat("体力：", advertisingGift.addPower), 32, "color3"}).at(0, 40);
        return;
    }
    headMod::newAwardGrid(content, advertisingGift.rewards,
                          {.item = {.width = 100, .touchDisabled = true}, .numOfLine = 6, .align = Align::center})
        .at(0, 50);
}

}
