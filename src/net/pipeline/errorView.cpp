// The pop-up for a failed command, and the errors that end the session.
#include "host/controllers/playTimeController.hpp"
#include "host/kit/popupMod.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "launch/screen.hpp"
#include "lib/common/characters.hpp"
#include "lib/common/strings.hpp"
#include "lib/func/calls.hpp"
#include "lib/func/prompt.hpp"
#include "modules/navigation/convertMod.hpp"
#include "modules/system/pushServiceMod.hpp"
#include "net/pipeline/commandSets.hpp"
#include "net/pipeline/exchange.hpp"

namespace dataNetMod {
namespace {

constexpr int maxErrorTimes = 10;
constexpr int lineWidth = 30;
constexpr double fontSize = 24, lineHeight = 35, textWidth = 500;

struct BoxStyle {
    int promptStyle;
    const char* color;
    double baseHeight;
    double minHeight;
};
constexpr BoxStyle localStyle{5, "newColor4", 200, 311};
constexpr BoxStyle serverStyle{6, "newColor1", 192, 297};

bool needsFreshServerData(std::optional<Stat> code) {
    return code == Stat::connectionLost || code == Stat::serverListStale;
}

int unitsOf(const std::string& character) { return character.size() == 1 ? 1 : 2; }

/// Latin letters, digits and the marks within a word, such as the dot of a command name.
bool isInWord(const std::string& character) { return character.size() == 1 && character[0] > ' '; }

/// Lines of `width` units, as `common::cut` gives them, but a Latin word that would be cut goes whole onto the next
/// line, unless it is all that the line holds. The blanks where a line breaks are dropped.
std::vector<std::string> cutBetweenWords(std::string_view text, int width) {
    const std::vector<std::string> characters = common::ustring(text);
    std::vector<std::string> lines;
    for (std::size_t begin = 0; begin < characters.size();) {
        std::size_t end = begin;
        for (int filled = 0; end < characters.size() && (end == begin || filled < width); ++end) {
            filled += unitsOf(characters[end]);
        }
        if (end < characters.size() && isInWord(characters[end - 1]) && isInWord(characters[end])) {
            std::size_t wordStart = end - 1;
            while (wordStart > begin && isInWord(characters[wordStart - 1])) --wordStart;
            if (wordStart > begin) end = wordStart;
        }
        std::size_t last = end;
        if (end < characters.size()) {
            while (last > begin && characters[last - 1] == " ") --last;
        }
        std::string line;
        for (std::size_t index = begin; index < last; ++index) line += characters[index];
        if (!line.empty()) lines.push_back(std::move(line));
        for (begin = end; begin < characters.size() && characters[begin] == " ";) ++begin;
    }
    return lines;
}

std::vector<std::string> linesOf(const NetError& error) {
    if (needsFreshServerData(error.code)) {
        if (error.text && !error.text->empty()) return {*error.text};
        return {"服务器连接失败!", "请重新连接！"};
    }
    if (!error.text) return {"数据异常! illegality! "};
    return error.text->find('&') != std::string::npos ? common::split(*error.text, "&")
                                                      : cutBetweenWords(*error.text, lineWidth);
}

void confirm(const NetError& error) {
    if (needsFreshServerData(error.code)) {
        sdkFunc::getServerData(
            guard(pipelineOwner(), [] { convertMod::gotoLoginScene(LoginParams{.from = "globalFunction"}); }));
    } else if (judgeForcedOffline(error.code)) {
        mainSlots().alertG.remove();
        convertMod::gotoLoginScene(LoginParams{.from = "dataNetworkedMod",
                                               .accountView = error.code == Stat::sessionLost ? "generalLogin" : ""});
    } else {
        func::tryCall(error.errorAfter, error.code);
    }
}

Group newMessage(Group parent, const std::vector<std::string>& lines, const BoxStyle& style) {
    Rich content;
    for (const std::string& line : lines) {
        content.push_back({.content = line, .size = fontSize, .color = style.color});
        content.push_back({.yPadding = lineHeight - fontSize});
    }
    // The box grows by `lineHeight` a line, so the font's own leading must not come on top of the gap.
    const double leading = display::measureText({.text = "国", .size = fontSize}).height - fontSize;
    return uiMod::richText(parent, content, {.width = textWidth, .align = Align::center, .lineSpacing = -leading});
}

void showBox(const NetError& error) {
    const BoxStyle& style = error.isServerMsg ? serverStyle : localStyle;
    const auto lines = linesOf(error);
    const auto box = popupMod::createPromptBox(
        {.parent = mainGroup(),
         .style = style.promptStyle,
         .height = std::max(static_cast<double>(lines.size()) * lineHeight + style.baseHeight, style.minHeight),
         .buttonType = popupMod::Buttons::confirm,
         .hideClose = true,
         .okListener = [error] { confirm(error); }});
    box->addContainer(newMessage(box->content, lines, style));
    mainSlots().errorG = box;
}

}

bool judgeForcedOffline(std::optional<Stat> code) { return code == Stat::forcedOffline || code == Stat::sessionLost; }

void createNetErrorView(NetError error) {
    if (++rt->timeOutCount >= maxErrorTimes && !t_timeOutUnlimitedCmd.contains(error.cmd)) {
        error.code = Stat::forcedOffline;
        rt->timeOutCount = 0;
    }
    if (judgeForcedOffline(error.code)) {
        playTimeController::clearTimer();
        pushServiceMod::clean();
    }
    if (!tab_Error.contains(error.cmd)) return showBox(error);
    if (error.text) func::prompt(*error.text);
    func::tryCall(error.errorAfter, error.code);
}

}
