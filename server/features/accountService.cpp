// The account service. It sends no messages, so the one code that it accepts is named in its reply.
#include "server/feature.hpp"

namespace server {
namespace {

constexpr std::string_view theCode = "123456";

Json accepted(World&, const Json&) { return {{"result", 0}}; }
Json rejected(std::string_view message) { return {{"result", 1}, {"message", message}}; }

Json sendCode(World&, const Json&) { return {{"result", 0}, {"message", "验证码为" + std::string(theCode)}}; }

Json checkCode(World& world, const Json& fields) {
    return fields["code"].string() == theCode ? accepted(world, fields) : rejected("验证码错误");
}

Json registerIdentity(World&, const Json& fields) {
    if (fields["realName"].string().empty() || fields["IDCard"].string().empty()) return rejected("实名信息不完整");
    return {{"result", 0}, {"checkState", 1}};
}

const Feature accountService([] {
    for (const char* path : {"/account/identity", "/account/identityAgain", "/account/uidIdentity"}) {
        onEnciphered(path, registerIdentity);
    }
    onEnciphered("/account/sms", sendCode);
    onEnciphered("/account/mail", sendCode);
    onEnciphered("/account/bind", checkCode);
    onEnciphered("/account/logoffIdentity", accepted);
    onEnciphered("/account/logoff", checkCode);
    onEnciphered("/account/recover", accepted);
    onClientSettings(
        [](const World& world, Json& settings) { settings.set("accountUrls", Json::array({world.url("/account/")})); });
});

}
}
