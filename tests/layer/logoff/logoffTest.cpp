/*
 * Checks the deregistration of an account: the masking and time texts as plain functions, then the
 * whole dialogue through a simulated client. The path runs from the agreement through the proof of
 * identity to a confirmation, with a mailbox code in between on some platforms. Account state and
 * platform are set before the dialogue is entered, because they decide which path is offered.
 */
#include "launch/rt.hpp"
#include "layer/logoff/logoffLayer.hpp"
#include "layer/logoff/texts.hpp"
#include "support/accountPlay.hpp"

using namespace logoffLayer;

namespace {

// The first tap on the next step is refused until the agreement is ticked. The helper stops right
// after sending the identity, leaving the answer to the caller.
void agreeAndProveIdentity(Client& game) {
    game.tap("下一步");
    game.expect("请认真阅读并同意");
    game.tap("我已详细阅读");
    game.tap("下一步");
    typeInto(game, "请输入真实姓名", "李世民");
    typeInto(game, "请输入身份证号码", lawfulIdentity);
    game.tap("验  证");
}

}

TEST(Deregistration, MasksContactsAndWritesTheTimeLeft) {
    EXPECT_EQ(encryptionPhone("13812345678"), "138****5678");
    EXPECT_EQ(encryptionPhone(""), "****");
    // Characters are counted, not bytes. Names of five or more keep two at either end, so 张三丰李四
    // becomes 张三*李四; shorter ones lose their last character, so abcd becomes abc*. Text without an
    // "@" gives an empty string.
    const std::pair<const char*, const char*> mailboxes[] = {{"abcdefg@x.cn", "ab***fg@x.cn"},
                                                             {"abcd@x.cn", "abc*@x.cn"},
                                                             {"a@x.cn", "*@x.cn"},
                                                             {"@x", "@x"},
                                                             {"abc", ""},
                                                             {"张三丰李四@x.cn", "张三*李四@x.cn"},
                                                             {"皇帝@x.cn", "皇*@x.cn"}};
    for (const auto& [mailbox, masked] : mailboxes) EXPECT_EQ(encryptionEamil(mailbox), masked);
    // No value gives no text, and a negative one still reads as one minute. From a day upwards the
    // minutes appear when they are not zero: 86400 leaves them out, 86460 adds 1分钟.
    const std::pair<std::optional<Count>, const char*> times[] = {
        {{}, ""}, {-5, "1分钟"}, {120, "2分钟"}, {3600, "1小时0分钟"}, {86400, "1天0小时"}, {86460, "1天0小时1分钟"}};
    for (const auto& [seconds, shown] : times) EXPECT_EQ(cdTimeFormat(seconds), shown);
}

TEST(Deregistration, ByIdentityAndThenRecovery) {
    Client game = Client::inMainCity();
    enterDoor(game, "注销账号");
    agreeAndProveIdentity(game);
    // Cancelling returns to the form with its fields still filled, so the identity can be sent
    // again without retyping.
    game.tap("取  消");
    game.tap("验  证");
    game.tap("确认注销账号");
    game.expect("申请提交成功");
    EXPECT_TRUE(game.server().player()["account"].has("isLeaving"));

    game.tap("确  认");
    game.expect("保护期倒计时：7天0小时");
    game.tap("恢复账号");
    game.expect("恢复账号成功");
    EXPECT_FALSE(game.server().player()["account"].has("isLeaving"));
}

TEST(Deregistration, TraditionalBuildsNeedAMailboxAndItsCode) {
    Client game = Client::inMainCity();
    rt->sdkPlatform = 11001;
    enterLogoff();
    game.expect("尚未绑定手机号或邮箱");
    accountModel::account().mailbox = "emperor@court.test";
    enterLogoff();
    agreeAndProveIdentity(game);
    game.expect("em***or@court.test，是否确认？");
    game.tap("确  认");
    game.tap("发 送");
    // Kept for later: the first submission goes out without a code and fails, and this same code
    // is accepted after the dialogue has been reopened.
    const std::string code = sentCode(game);
    game.expect("58s后重发");
    game.tap("提交申请");
    game.tap("确认注销账号");
    game.expect("*验证码错误，请重新输入");

    selectLogoffWayView();
    game.tap("邮箱验证");
    game.tap("确  认");
    EXPECT_TRUE(game.sees("s后重发"));
    // The button gets its caption back when the countdown ends, hence the long limit. The next
    // step needs it as an anchor, since the code field is reached by its distance from it.
    game.expect("发 送", 61'000);
    typeAt(game, game.locate("发 送").center() - Point{300, 0}, code);
    game.tap("提交申请");
    game.tap("确认注销账号");
    game.expect("申请提交成功");
}

TEST(Deregistration, IsNotForChannelOrFrozenAccounts) {
    Client game = Client::inMainCity();
    accountModel::account().name = "frozen";
    enterLogoff();
    // A frozen account is turned away after the identity step, whereas a channel account below is
    // stopped on entry.
    agreeAndProveIdentity(game);
    game.expect("账号已冻结");
    EXPECT_FALSE(game.sees("确认注销账号"));

    accountModel::account().thirdPlatformUid = "7";
    enterLogoff();
    game.expect("非官方版");
}
