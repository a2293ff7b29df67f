#include <gtest/gtest.h>

#include "config/gEnum/userCenter.hpp"
#include "host/account/accountModel.hpp"
#include "support/client.hpp"

using namespace accountModel;

TEST(Account, ChecksWhatThePlayerTypes) {
    using enum gEnum::UserCenter;
    const std::tuple<gEnum::UserCenter, const char*, bool> cases[] = {
        {CHKTYPE_IDENTITY, "11010519491231002x", true},
        {CHKTYPE_IDENTITY, "110105194912310021", false},
        {CHKTYPE_IDENTITY, "1101", false},
        {CHKTYPE_MAIL, "li@court.test", true},
        {CHKTYPE_MAIL, "li@court.", false},
        {CHKTYPE_PHONE, "13812345678", true},
        {CHKTYPE_PHONE, "23812345678", false},
        {CHKTYPE_CODE, "12345", false},
    };
    for (const auto& [kind, input, isValid] : cases) EXPECT_EQ(checkInputLawful(kind, input).isValid, isValid) << input;
}

TEST(Account, MasksByCharacter) {
    EXPECT_EQ(getSecurityFormat("13812345678"), "138****5678");
    EXPECT_EQ(getSecurityFormat("李世民"), "李*民");
    EXPECT_EQ(getSecurityFormat("li@court.test"), "l*@court.test");
    EXPECT_EQ(getSecurityFormat(""), "");
}

TEST(Account, OnlyAnAcceptedBindingCallsBackAndIsRemembered) {
    Client game = Client::inMainCity();
    std::string code;
    requestSMS({.phone = "13812345678", .funcCallBack = [&](const Json& reply) { code = reply["message"].string(); }});
    game.wait(100);
    ASSERT_TRUE(code.starts_with("验证码为"));
    int successes = 0;
    const auto bind = [&](const char* code) {
        requestBindAccount({.code = code, .phone = "13812345678", .funcCallBack = [&](const Json&) { ++successes; }});
        game.wait(100);
    };

    bind("000000");
    game.expect("验证码错误");
    EXPECT_EQ(getBindStatus(), BindStatus::none);

    bind(code.substr(std::string_view("验证码为").size()).c_str());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(getBindPhone(), "13812345678");
}
