// The pop-up for a failed command, and the errors that end the session.
#include <algorithm>
#include <memory>

#include "engine/core/moduleState.hpp"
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
/// What a box shows of a message at most, however much the server wrote: several screens of words, which scroll.
constexpr int longestMessage = 1500;
constexpr std::size_t mostLines = 100;
constexpr double fontSize = 24, lineHeight = 35, textWidth = 500;

struct BoxStyle {
    int promptStyle;
    const char* color;
    double baseHeight;
    double minHeight;
};
constexpr BoxStyle localStyle{5, "newColor4", 200, 311};
constexpr BoxStyle serverStyle{6, "newColor1", 192, 297};

/// A box on the screen, and every failure that it stands for: requests that fail together, as all that are in flight
/// do when the server stops answering, share one box with the same words, and its button answers each of them.
struct OpenBox {
    Group box;
    std::vector<std::string> lines;
    bool isServerMsg = false;
    std::shared_ptr<std::vector<NetError>> errors;
};
ModuleState<std::vector<OpenBox>> openBoxes{"net.dataNetworkedMod.errorBoxes", Until::restart};

bool needsFreshServerData(std::optional<Stat> code) {
    return code == Stat::connectionLost || code == Stat::serverListStale;
}

/// The words of a message, its lines parted by "&" where it holds one, and no more of them than a box can scroll.
std::vector<std::string> linesOf(const NetError& error) {
    const std::optional<std::string> text =
        error.text ? std::optional{common::clipped(*error.text, longestMessage)} : std::nullopt;
    if (needsFreshServerData(error.code)) {
        if (text && !text->empty()) return {*text};
        return {"服务器连接失败!", "请重新连接！"};
    }
    if (!text) return {"数据异常! illegality! "};
    std::vector<std::string> lines =
        text->find('&') != std::string::npos ? common::split(*text, "&") : common::cut(*text, lineWidth);
    if (lines.size() > mostLines) {
        lines.resize(mostLines);
        lines.back() += "…";
    }
    return lines;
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

/// Leaving the game and fetching the server list again are done once, however many failures asked for them.
void confirmAll(const std::vector<NetError>& errors) {
    for (const NetError& error : errors) {
        confirm(error);
        if (needsFreshServerData(error.code) || judgeForcedOffline(error.code)) return;
    }
}

/// The box that already says what this failure would say.
OpenBox* boxSaying(const NetError& error) {
    std::erase_if(*openBoxes, [](const OpenBox& open) { return !open.box; });
    const std::vector<std::string> lines = linesOf(error);
    const auto open = std::ranges::find_if(*openBoxes, [&](const OpenBox& candidate) {
        return !candidate.errors->empty() && candidate.isServerMsg == error.isServerMsg &&
               candidate.errors->front().code == error.code && candidate.lines == lines;
    });
    return open == openBoxes->end() ? nullptr : &*open;
}

void showBox(const NetError& error) {
    const BoxStyle& style = error.isServerMsg ? serverStyle : localStyle;
    const auto lines = linesOf(error);
    const auto errors = std::make_shared<std::vector<NetError>>(std::vector{error});
    const auto box = popupMod::createPromptBox(
        {.parent = mainGroup(),
         .style = style.promptStyle,
         .height = std::max(static_cast<double>(lines.size()) * lineHeight + style.baseHeight, style.minHeight),
         .buttonType = popupMod::Buttons::confirm,
         .hideClose = true,
         .okListener = [errors] { confirmAll(std::exchange(*errors, {})); }});
    box->addContainer(newMessage(box->content, lines, style));
    mainSlots().errorG = box;
    openBoxes->push_back({.box = box, .lines = lines, .isServerMsg = error.isServerMsg, .errors = errors});
}

}

bool judgeForcedOffline(std::optional<Stat> code) { return code == Stat::forcedOffline || code == Stat::sessionLost; }

bool isErrorViewShown() {
    return std::ranges::any_of(*openBoxes, [](const OpenBox& open) { return open.box && !open.errors->empty(); });
}

bool createNetErrorView(NetError error) {
    // Every failure counts, also one that joins a box already saying its words; the tenth ends the session, and its
    // box, whose button leads to the login, is its own.
    if (++rt->timeOutCount >= maxErrorTimes && !t_timeOutUnlimitedCmd.contains(error.cmd)) {
        error.code = Stat::forcedOffline;
        rt->timeOutCount = 0;
    }
    if (judgeForcedOffline(error.code)) {
        playTimeController::clearTimer();
        pushServiceMod::clean();
    }
    if (!tab_Error.contains(error.cmd)) {
        if (OpenBox* open = boxSaying(error)) {
            open->errors->push_back(std::move(error));
        } else {
            showBox(error);
        }
        return true;
    }
    if (error.text) func::prompt(*error.text);
    func::tryCall(error.errorAfter, error.code);
    return false;
}

}
