// Plays a script on the real client, off screen and on a virtual clock. docs/driver.md lists the steps.
#include <fstream>
#include <iostream>

#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "net/secrets.hpp"
#include "support/client.hpp"

namespace {

/// The first word of a line, and the rest of it.
std::pair<std::string, std::string> splitWord(std::string_view line) {
    line = text::trim(line);
    const std::size_t end = std::min(line.find(' '), line.size());
    return {std::string(line.substr(0, end)), std::string(text::trim(line.substr(end)))};
}

/// Empty unless every word is a number.
std::vector<double> numbersIn(std::string rest) {
    std::vector<double> numbers;
    while (!rest.empty()) {
        const auto [word, after] = splitWord(rest);
        const auto number = text::toNumber(word);
        if (!number) return {};
        numbers.push_back(*number);
        rest = after;
    }
    return numbers;
}

void replyNext(Client& game, const std::string& rest) {
    const auto [cmd, json] = splitWord(rest);
    const auto envelope = Json::parse(json);
    if (!envelope) game.fail("the reply is not JSON");
    game.server().replyNextEnvelope(cmd, *envelope);
}

void play(Client& game, const std::string& step, const std::string& rest) {
    const std::vector<double> numbers = numbersIn(rest);
    // An empty text is a part of every text, and would be found anywhere.
    if (rest.empty() && (step == "tap" || step == "expect")) game.fail("the step needs a text");
    if (step == "login" && (rest.empty() || rest == "fresh")) {
        game.logIn(rest.empty() ? login::PlayerKind::established : login::PlayerKind::newPlayer);
    } else if (step == "goto" && numbers.size() == 1) {
        game.open(Json(numbers[0]).as(Scene{}));
    } else if (step == "goto") {
        game.open(rest);
    } else if (step == "tap" && numbers.size() == 2) {
        game.tap(Point{numbers[0], numbers[1]});
    } else if (step == "tap") {
        game.tap(rest);
    } else if (step == "drag" && numbers.size() == 4) {
        game.drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    } else if (step == "type") {
        game.type(rest);
    } else if (step == "key") {
        game.press(rest);
    } else if (step == "wait" && numbers.size() == 1) {
        game.wait(numbers[0]);
    } else if (step == "reply") {
        replyNext(game, rest);
    } else if (step == "switch") {
        game.setSwitch(splitWord(rest).first, Json(splitWord(rest).second).integer());
    } else if (step == "expect") {
        game.expect(rest);
    } else if (step == "texts") {
        for (const std::string& visible : game.texts()) std::cout << visible << '\n';
    } else if (step == "sent") {
        for (const Json& command : game.server().sent()) std::cout << secrets::blanked(command) << '\n';
    } else if (step == "shot") {
        game.shot(rest);
    } else {
        game.fail("there is no such step, or its arguments are wrong");
    }
    if (!loop::errors().empty()) game.fail("an error reached the loop: " + loop::errors().front().message);
}

int playAll(std::istream& script, const Json& settings) {
    Client game = Client::launching({.device = readDevice(settings["device"]), .settings = settings});
    game.allowErrors();
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        const auto [step, rest] = splitWord(line);
        if (step.empty() || step.starts_with('#')) continue;
        try {
            play(game, step, rest);
        } catch (const std::exception& failure) {
            std::cerr << "line " << number << ": " << line << '\n' << failure.what() << '\n';
            return 1;
        }
    }
    return 0;
}

}

int main(int argumentCount, char** arguments) {
    const std::string name = argumentCount > 1 ? arguments[1] : "";
    const auto settings = Json::parse(argumentCount > 2 ? arguments[2] : "{}");
    std::ifstream file(name);
    if (!settings || (name != "-" && !file)) {
        std::cerr << "usage: court-drive FILE [SETTINGS_JSON]   (- reads standard input)\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return playAll(name == "-" ? std::cin : file, *settings);
}
