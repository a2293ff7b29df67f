// The gift screen in its three versions: for the game's own accounts, for those of a channel, and overseas.
#include "host/kit/imgMod.hpp"
#include "launch/screen.hpp"
#include "layer/binding/bindingGiftLayer.hpp"
#include "layer/binding/forms.hpp"
#include "layer/binding/giftButtons.hpp"
#include "lib/func/calls.hpp"
#include "modules/navigation/accountRules.hpp"

namespace bindingGiftLayer {
namespace {

using gConfigure::awardPackageState;
using layerModel::AccountReward;
using enum gConfigure::AccountAward;

// From the middle of the screen.
constexpr Point closePlace{318, -448}, figurePlace{-160, 290}, namePlace{-280, -220};
// The footer's controls stand 160 to either side of the middle; the column of captions is centred
// at 150.
constexpr double columnX = 150, footerY = 384, footerSpread = 160;
constexpr auto bindFirst = "账号绑定成功后才可以领取噢~";

/// A picture of the column beside the beauty.
struct Caption {
    const char* file;
    double y;
};

// The first match wins, so the test for both steps must precede the tests for one. With binding
// `claimable` and real name `notDone` the player is asked to register; with both past `notDone`
// the text is empty and the claim goes ahead.
std::string officialRefusal() {
    // The names are bound by position, so they depend on the order in which the struct declares
    // its three states.
    const auto& [binding, realName, combined] = awardPackageState();
    if (combined == claimed) return alreadyClaimed;
    if (binding == notDone && realName == notDone) return "请圣上先进行实名认证和账号绑定!";
    if (binding == notDone) return bindFirst;
    return realName == notDone ? "实名认证成功后才可以领取噢~" : "";
}

std::string channelRefusal() { return awardPackageState().newBindAward == claimed ? alreadyClaimed : ""; }

// Asks for the binding first and then only whether the gift has been claimed; registration plays
// no part.
std::string overseasRefusal() { return awardPackageState().bindingAward == notDone ? bindFirst : channelRefusal(); }

// The common card: mask, pictures, captions and the close button. The footer's controls are added
// afterwards by the derived screens or by `createNotOfficialView`, since the versions differ
// there.
class GiftScreen : public View {
public:
    GiftScreen(Group parent, GiftOptions giftOptions, std::initializer_list<Caption> captions)
        : View(parent), options(std::move(giftOptions)) {
        uiMod::createMaskLayer(root, {.alpha = 0.5});
        // Everything on the card is placed from the middle of the screen, so x runs from -375 to
        // 375.
        card = display::newGroup(root).at(screenMW(), screenMH());
        const Image background = imgMod::newImage(card, giftArt + "bind_bg_new.png");
        imgMod::newImage(card, giftArt + "beauty.png").anchor(0.5, 1).at(figurePlace);
        imgMod::newImage(card, giftArt + "footer.png").at(0, footerY);
        uiMod::createRegularNinePatchImage(
            card, {.imgPath = giftArt + "border.png", .width = background.width(), .height = background.height()});
        imgMod::newImage(card, giftArt + "bind_zhenji_txt.png").at(namePlace);
        for (const auto& [file, y] : captions) imgMod::newImage(card, giftArt + file).at(columnX, y);
        myWidget::newButton(card,
                            {.defaultFile = "assets/unpack/button/btn_close5.png", .onRelease = [this] { close(); }})
            .at(closePlace);
    }

    void addCombinedGift(const CombinedGiftOptions& gift, double x) {
        combinedGift = makeView<CombinedGiftButton>(card, gift);
        combinedGift.root().at(x, footerY);
    }

protected:
    // The stamp takes the very place of the button, and `showFinished` decides which of the two is
    // seen. A screen that calls this must therefore call `showFinished` before it is shown.
    void addToBindButton(const std::string& folder, Fn<void()> onRelease) {
        toBind = myWidget::newButton(card, {.defaultFile = giftArt + folder + "btn_tobind.png", .onRelease = onRelease})
                     .at(-footerSpread, footerY);
        stamp = imgMod::newImage(card, "assets/unpack/stamp/bind_binded.png").at(toBind.position());
    }

    // Needs both `addCombinedGift` and `addToBindButton` to have been called, as it uses what they
    // make.
    void showFinished(bool isFinished) const {
        toBind.setVisible(!isFinished);
        stamp.setVisible(isFinished);
        combinedGift->refresh();
    }

    GiftOptions options;
    Group card;
    Widget<myWidget::Button> toBind;

private:
    // The listeners run first, because removing the root takes the screen down and `options`
    // belongs to it.
    void close() const {
        func::tryCall(options.cancelBindBtnFunc);
        func::tryCall(options.changeGoldNumFunc);
        root.remove();
    }

    Ref<CombinedGiftButton> combinedGift;
    Image stamp;
};

// Has a separate button for each of the two gifts, beside the combined one. All three are
// refreshed when the binding screen closes.
class OfficialScreen : public GiftScreen {
public:
    OfficialScreen(Group parent, const GiftOptions& options)
        : GiftScreen(parent, options,
                     {{"official/text_bind.png", -350},
                      {"official/text_twobind.png", -240},
                      {"official/text_gift.png", -160},
                      {"bind_power.png", -70}}) {
        // The two gifts stand at 150 - 84 = 66 and 150 + 84 = 234, even about the column's middle.
        addGift(AccountReward::binding, columnX - 84);
        addGift(AccountReward::realName, columnX + 84);
        addCombinedGift({.starCount = 3, .refusal = officialRefusal}, footerSpread);
        // The binding screen is made inside `root` and calls its listener before it removes
        // itself, so this screen is still there for the refresh.
        addToBindButton("official/", [this] { createNewBindView(root, [this] { refresh(); }); });
        refresh();
    }

private:
    void addGift(AccountReward type, double x) {
        gifts.emplace_back(makeView<GiftButton>(card, type)).root().at(x, 130);
    }

    void refresh() const {
        // Here a step counts as finished once it is done, claimed or not, since the gifts are
        // claimed on this screen by their own buttons.
        showFinished(awardPackageState().bindingAward != notDone && awardPackageState().realNameAward != notDone);
        for (const Ref<GiftButton>& gift : gifts) gift->refresh();
    }

    std::vector<Ref<GiftButton>> gifts;
};

// The binding and real-name gifts have no buttons of their own here; they are claimed on the tabs
// behind the to-bind button.
class OverseasScreen : public GiftScreen {
public:
    OverseasScreen(Group parent, const GiftOptions& options)
        : GiftScreen(parent, options,
                     {{"overseas/text_bind.png", -300},
                      {"overseas/text_mail.png", -160},
                      {"overseas/text_gift.png", -70},
                      {"overseas/text_power.png", 40}}) {
        addCombinedGift({.isComplex = true, .refusal = overseasRefusal}, footerSpread);
        // The binding screen opens only when the reward info has arrived. The guard covers a
        // player who closes this screen while waiting.
        addToBindButton("overseas/", [this] { layerModel::actionRewardInfo(guard([this] { openBinding(); })); });
        refresh();
    }

private:
    void openBinding() const {
        // Rewards can be claimed on the binding screen, so `changeGoldNumFunc` runs as soon as
        // that closes, and again when this screen does.
        const auto onClosed = [this] {
            refresh();
            func::tryCall(options.changeGoldNumFunc);
        };
        createOverSeasBindView(root, {options.showTabIndex, onClosed});
    }

    void refresh() const {
        // Both gifts must be claimed and not merely due, because this button is the way to claim
        // them and has to stay until then.
        showFinished(awardPackageState().bindingAward == claimed && awardPackageState().realNameAward == claimed);
        // 1 stands for the combined gift alone, which is not claimed behind this button.
        toBind->setRoundNum(logicMod::isDisPlayRedPoint() > 1);
    }
};

}

// The credentials are stored before a screen is made, as the forms send them later. The overseas
// test comes first, so it outweighs the official one. The channel version takes only
// `cancelBindBtnFunc`.
Group autoConvertNewBindView(Group parent, const GiftOptions& options) {
    credentials() = {accountModel::getLoginAccount(), accountModel::getAccountPwd()};
    if (accountModel::checkIsOverseasVs()) return createOverSeasView(parent, options);
    if (accountModel::checkIsOfficial()) return createOfficialView(parent, options);
    return createNotOfficialView(parent, options.cancelBindBtnFunc);
}

Group createOfficialView(Group parent, const GiftOptions& options) {
    return makeView<OfficialScreen>(parent, options).root();
}

Group createNotOfficialView(Group parent, Fn<void()> cancelBindBtnFunc) {
    // The list only refers to an array that lives as long as this variable. The constructor reads
    // it at once and must not keep it.
    const std::initializer_list<Caption> captions = {
        {"channel/text1.png", -300}, {"channel/text2.png", -160}, {"channel/text3.png", -70}, {"bind_power.png", 40}};
    const auto screen = makeView<GiftScreen>(parent, GiftOptions{std::move(cancelBindBtnFunc)}, captions);
    // With no to-bind button beside it, the gift stands in the middle. `showFinished` is not
    // called on this screen, as its button and stamp are never made; the gift sets its own glow
    // when it is built.
    screen->addCombinedGift({.refusal = channelRefusal}, 0);
    return screen.root();
}

Group createOverSeasView(Group parent, const GiftOptions& options) {
    return makeView<OverseasScreen>(parent, options).root();
}

}
