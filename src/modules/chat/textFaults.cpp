// What the servers accept as the text of a message.
#include "engine/core/text.hpp"
#include "lib/func/textChecks.hpp"
#include "modules/chat/chatMod.hpp"

namespace chatMod {

// Returns the words to show the player, or nothing for an acceptable text. A length of 40 passes
// and 41 is refused. Characters are checked only once the length fits.
std::optional<std::string> findTextFault(std::string_view codeText) {
    constexpr int TEXT_LEN = 40;
    const int length = getCodeLength(codeText);
    if (length == 0) return "输入内容不能为空!";
    if (length > TEXT_LEN) return text::format("输入内容超过{}个字符!", TEXT_LEN);
    const std::optional<std::string> forbidden = func::textCheck(func::replaceFormatChar(codeText));
    return forbidden ? std::optional("输入内容包含特殊字符" + *forbidden) : std::nullopt;
}

}
