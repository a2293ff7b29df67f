/*
 * Plays the account-binding and real-name popups through a simulated client and its test server. A
 * test starts in the main city, opens a popup by its door in the interface or by creating the view
 * directly, then types, taps and reads the outcome. Outcomes are checked in what the screen shows,
 * in the commands the server received and in the shared account and award state. Since that state
 * decides what a popup offers, it is set before the popup opens, and server replies are queued
 * before the tap that asks for them.
 */
#include "host/account/accountModel.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/screen.hpp"
#include "layer/binding/bindingGiftLayer.hpp"
#include "modules/player/roleRtUtils.hpp"
#include "store/recharge.hpp"
#include "support/accountPlay.hpp"
#include "support/awards.hpp"

using gConfigure::AccountAward;
using gConfigure::awardPackageState;

namespace {

// Takes the last telemetry entry of this kind, so it needs at least one refusal to have been
// logged before the call.
std::string latestRefusal() {
    return sdkFunc::telemetryLog("SubmitAuthFail").back().extProcedureData["errorInfo"].string();
}

}

TEST(RealNamePopup, RefusesWhatIsUnlawfulWithoutEchoingIt) {
    // A row breaks one rule at a time: the tourist has a lawful name and identity, the next two
    // names are 1 and 16 characters long, and the last identity has four digits. The expected
    // texts are fixed, so a typed value that leaked into the telemetry would fail the comparison.
    const struct {
        bool isTourist;
        const char *name, *identity, *toast, *errorInfo;
    } cases[] = {
        {true, "李世民", lawfulIdentity, "游客不能进行实名绑定", "[C]游客不允许实名绑定3(bindingGiftLayer)"},
        {false, "李", lawfulIdentity, "您输入的姓名有误", "[C]您输入的姓名有误3！(bindingGiftLayer)"},
        {false, "abcdefghijklmnop", lawfulIdentity, "您输入的姓名有误", "[C]您输入的姓名有误3！(bindingGiftLayer)"},
        {false, "李治", "1234", "请输入正确的身份证号", "[C]请输入正确的身份证号3(bindingGiftLayer)"},
    };
    Client game = Client::inMainCity();
    for (const auto& [isTourist, name, identity, toast, errorInfo] : cases) {
        // Set on every pass, before the popup is created, so that the first row's tourist flag
        // does not decide the later rows.
        accountModel::account().isTourist = isTourist;
        const Group popup = bindingGiftLayer::createBindRealNameView(mainPopupGroup()).at(screenMW(), screenMH());
        submitRealName(game, name, identity);
        EXPECT_TRUE(game.sees(toast)) << name;
        EXPECT_EQ(latestRefusal(), errorInfo);
        popup.remove();
        // Gives the toast time to go. The second and third rows expect the same words, so a toast
        // left over from one could pass for the other's.
        game.wait(3000);
    }
}

TEST(RealNamePopup, CannotBeClosedUntilItsCountdownEnds) {
    Client game = Client::inMainCity();
    enterDoor(game, "实名登记");
    // This early tap has to be ignored: had it closed the popup, the countdown's "1s" below would
    // never come into sight.
    game.tap("btn_close6");
    game.expect("1s");
    game.expectGone("1s");
    game.tap("btn_close6");
    EXPECT_FALSE(game.sees("身份证："));
}

TEST(RealNamePopup, LeavesItsRemovalToTheCallerAndThenChecksThePlayTime) {
    const struct {
        bool isRecharge;
        Json tipType;
        bool showsLimit;
    } cases[] = {{true, 2, true}, {false, "2", false}, {false, 0, false}};
    for (const auto& [isRecharge, tipType, showsLimit] : cases) {
        Client game = Client::inMainCity();
        // Queued before the submission that triggers the check. The number 2 on a recharge is the
        // row that shows the limit; the text "2" and the number 0, both without a recharge, let
        // the player go on.
        game.server().replyNext("AntiAddiction.Verify", {{"tipType", tipType}});
        std::string calls;
        const Group popup = bindingGiftLayer::createBindRealNameView(
                                mainPopupGroup(), {.closeListener = [&] { calls += "close "; },
                                                   .submitListener = [&](const Json&) { calls += "submit"; },
                                                   .isRecharge = isRecharge,
                                                   .isHideCloseBtn = true,
                                                   .uid = "7"})
                                .at(screenMW(), screenMH());
        EXPECT_FALSE(game.sees("btn_close6"));
        submitRealName(game, "李世民", lawfulIdentity);
        game.tap("确");
        game.expect("登记成功");
        game.wait(500);
        // One string records order and number together: a listener called twice, or submit before
        // close, would give different text.
        EXPECT_EQ(calls, "close submit");
        // The popup outlives its own close listener, because taking it down is left to whoever
        // created it.
        EXPECT_TRUE(popup);
        EXPECT_EQ(game.sees("防沉迷提示"), showsLimit);
        EXPECT_TRUE(game.server().sent("Basic.SmurfVerify").empty());
    }
}

TEST(BindingGift, APhoneAndANameEarnBothGiftsAndTheBeauty) {
    Client game = Client::inMainCity();
    const auto goldBefore = roleRtUtils::getGoldNum();
    enterDoor(game, "绑定有礼");
    // Asking for the gift before anything is bound brings a prompt and no reward, which the count
    // of two claims at the end confirms.
    game.tap("btn_get_bg");
    game.expect("请圣上先进行实名认证和账号绑定!");
    game.tap("btn_bind.png");
    game.expect("绑定账号礼包预览");
    game.tap("close");

    game.tap("前往绑定");
    const Rect title = game.locate("绑  定");
    typeInto(game, "请输入手机号码或邮箱", "13812345678");
    EXPECT_EQ(game.locate("绑  定"), title) << "the screen stays where it is while a field is edited";
    game.tap("发送验证码");
    const std::string code = sentCode(game);
    game.expect("58s后发送");
    // Closing and reopening shows that the countdown does not belong to the screen. The second
    // look leaves out the number, which has moved on by then, and the code sent earlier is still
    // accepted.
    game.tap("close");
    game.tap("前往绑定");
    EXPECT_TRUE(game.sees("s后发送"));
    typeInto(game, "请输入手机号码或邮箱", "13812345678");
    typeInto(game, "请输入验证码", code);
    game.tap("确  定");
    game.expect("138****5678");
    // The phone alone does not earn this award; the real name submitted next is the other half.
    EXPECT_EQ(awardPackageState().newBindAward, AccountAward::notDone);
    submitRealName(game, "李世民", lawfulIdentity);
    game.tap("确");
    game.expect("110***********002X");
    game.tap("close");
    game.expect("bind_binded");

    game.tap("btn_bind.png");
    dismissRewards(game);
    EXPECT_EQ(roleRtUtils::getGoldNum(), goldBefore + 100);
    EXPECT_EQ(game.count("btn_effect"), 2);
    game.tap("btn_get_bg");
    dismissRewards(game, "喜得佳人");
    // A third tap on a claimed gift is answered with words alone, so the server still counts two
    // claims.
    game.tap("txt_geted");
    game.expect("圣上您已领取该奖励~");
    EXPECT_EQ(game.server().sent("Account.GetReward").size(), 2);

    // A new login shows that the phone number comes back with the session and was not merely kept
    // by the screen.
    convertMod::gotoLoginScene();
    game.logIn();
    EXPECT_EQ(accountModel::getBindPhone(), "13812345678");
}

TEST(BindingGift, AWrongAddressIsAnsweredByWhatItLooksLike) {
    // The wording follows the shape of the input: digits are taken for a phone number, an "@" for
    // a mailbox, and "li", being neither, gets the general message.
    const std::pair<const char*, const char*> cases[] = {
        {"138", "请输入正确的手机号"}, {"li@", "请输入正确的邮箱地址"}, {"li", "您输入的手机号码或邮箱有误"}};
    Client game = Client::inMainCity();
    for (const auto& [typed, toast] : cases) {
        const Group screen = bindingGiftLayer::createNewBindView(mainPopupGroup(), {});
        typeInto(game, "请输入手机号码或邮箱", typed);
        game.tap("发送验证码");
        EXPECT_TRUE(game.sees(toast)) << typed;
        // Removed so that the next row finds one address field, its own.
        screen.remove();
    }
}

TEST(BindingGift, OverseasAMailboxIsEnough) {
    Client game = Client::inMainCity();
    game.setSwitch("certificationOpen", 1);
    enterDoor(game, "账号类型");
    game.tap("海外账号");
    game.tap("绑定有礼");
    game.tap("前往綁定");
    // Tapped too early on purpose: with no mailbox bound, the claim must not even reach the
    // server.
    game.tap("领  取");
    EXPECT_TRUE(game.server().sent("Account.GetReward").empty());

    typeInto(game, "请输入邮箱", "li@court.test");
    game.tap("发送验证码");
    typeInto(game, "请输入验证码", sentCode(game));
    game.tap("确  定");
    game.tap("领  取");
    dismissRewards(game);
    game.expect("stamp/geted");
    // The two awards are tracked apart: the mailbox gift is already taken while the other has just
    // become claimable.
    EXPECT_EQ(awardPackageState().bindingAward, AccountAward::claimed);
    EXPECT_EQ(awardPackageState().newBindAward, AccountAward::claimable);
    game.tap("实名有礼");
    game.expect("实名奖励");
}

TEST(BindingGift, AChannelAccountLeavesTheDecisionToTheServer) {
    Client game = Client::inMainCity();
    accountModel::account().thirdPlatformUid = "7";
    enterDoor(game, "绑定有礼");
    EXPECT_FALSE(game.sees("btn_tobind"));
    // No binding button is offered here, yet the claim can still be tapped, and the refusal is
    // shown to the player.
    game.tap("btn_get_bg");
    game.expect("奖励不可领取");
}
