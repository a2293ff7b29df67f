/*
 * Reads a script line by line, splits each line into a step and its arguments, and plays the step
 * on the client. A step fails by an exception, which ends the script with the number and text of
 * its line. Errors that merely reached the loop are turned into such a failure after the step.
 */
#include "support/script.hpp"

#include <istream>
#include <ostream>

#include "engine/core/loop.hpp"
#include "engine/core/text.hpp"
#include "net/secrets.hpp"
#include "support/client.hpp"

namespace {

/// The first word of a line, and the rest of it.
std::pair<std::string, std::string> splitWord(std::string_view line) {
    line = text::trim(line);
    // Without a space, find gives npos, which the minimum turns into the whole line. "tap  Sign up
    // " becomes "tap" and "Sign up", so later words keep their spaces.
    const std::size_t end = std::min(line.find(' '), line.size());
    return {std::string(line.substr(0, end)), std::string(text::trim(line.substr(end)))};
}

/// Empty unless every word is a number.
std::vector<double> numbersIn(std::string rest) {
    std::vector<double> numbers;
    while (!rest.empty()) {
        const auto [word, after] = splitWord(rest);
        const auto number = text::toNumber(word);
        // One word that is no number discards the numbers before it too. "tap 10 20" therefore
        // taps a point, while "tap Room 12" yields no numbers and taps the text.
        if (!number) return {};
        numbers.push_back(*number);
        rest = after;
    }
    return numbers;
}

void replyNext(Client& game, const std::string& rest) {
    const auto [cmd, json] = splitWord(rest);
    const auto envelope = Json::parse(json);
    // The dereference below relies on fail not returning.
    if (!envelope) game.fail("the reply is not JSON");
    game.server().replyNextEnvelope(cmd, *envelope);
}

void setSwitch(Client& game, const std::string& rest) {
    const auto [name, value] = splitWord(rest);
    const std::vector<double> numbers = numbersIn(value);
    if (name.empty() || numbers.size() != 1) game.fail("a switch needs a name and a number");
    game.setSwitch(name, static_cast<int>(numbers[0]));
}

// The order of the branches decides: the numeric forms of goto and tap come before the forms with
// text, so a text of exactly two numbers is tapped as a point. A known step with unfitting
// arguments, such as "wait soon", matches no branch and ends in the last one.
void playStep(Client& game, const std::string& step, const std::string& rest, std::ostream& out) {
    const std::vector<double> numbers = numbersIn(rest);
    // An empty text is a part of every text, and would be found anywhere.
    if (rest.empty() && (step == "tap" || step == "expect")) game.fail("the step needs a text");
    if (step == "login" && (rest.empty() || rest == "fresh")) {
        game.logIn(rest.empty() ? login::PlayerKind::established : login::PlayerKind::newPlayer);
    } else if (step == "goto" && numbers.size() == 1) {
        game.open(Json(numbers[0]).as(Scene{}));
    } else if (step == "goto" && !rest.empty()) {
        game.open(rest);
    } else if (step == "tap" && numbers.size() == 2) {
        game.tap(Point{numbers[0], numbers[1]});
    } else if (step == "tap") {
        game.tap(rest);
    } else if (step == "drag" && numbers.size() == 4) {
        game.drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    } else if (step == "type") {
        game.type(rest);
    } else if (step == "key" && !rest.empty()) {
        game.press(rest);
    } else if (step == "wait" && numbers.size() == 1) {
        game.wait(numbers[0]);
    } else if (step == "away" && numbers.size() == 1) {
        game.suspendFor(numbers[0]);
    } else if (step == "reply") {
        replyNext(game, rest);
    } else if (step == "switch") {
        setSwitch(game, rest);
    } else if (step == "expect") {
        game.expect(rest);
    } else if (step == "texts") {
        for (const std::string& visible : game.texts()) out << visible << '\n';
    } else if (step == "sent") {
        for (const Json& command : game.server().sent()) out << secrets::blanked(command) << '\n';
    } else if (step == "shot" && !rest.empty()) {
        game.shot(rest);
    } else {
        game.fail("there is no such step, or its arguments are wrong");
    }
    // Checked after each step, so that the failure is pinned to the step during which the error
    // arose, even if the step itself succeeded.
    if (!loop::errors().empty()) game.fail("an error reached the loop: " + loop::errors().front().message);
}

}

namespace script {

int play(Client& game, std::istream& steps, std::ostream& out, std::ostream& errors) {
    std::string line;
    // Blank lines and comments are counted as well, so that the number matches the line in the
    // script.
    for (int number = 1; std::getline(steps, line); ++number) {
        const auto [step, rest] = splitWord(line);
        if (step.empty() || step.starts_with('#')) continue;
        try {
            playStep(game, step, rest, out);
        } catch (const std::exception& failure) {
            // Flushed first, so that what earlier steps printed comes before the failure when both
            // streams share a terminal.
            out.flush();
            errors << "line " << number << ": " << line << '\n' << failure.what() << '\n';
            return 1;
        }
    }
    return 0;
}

}
