// Plays a script on the real client, off screen and on a virtual clock. docs/driver.md lists the steps.
#include <fstream>
#include <iostream>

#include "support/client.hpp"
#include "support/script.hpp"

int main(int argumentCount, char** arguments) {
    const std::string name = argumentCount > 1 ? arguments[1] : "";
    const auto settings = Json::parse(argumentCount > 2 ? arguments[2] : "{}");
    std::ifstream file(name);
    if (!settings || (name != "-" && !file)) {
        std::cerr << "usage: court-drive FILE [SETTINGS_JSON]   (- reads standard input)\n";
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Client game = Client::launching({.device = readDevice((*settings)["device"]), .settings = *settings});
    game.allowErrors();
    return script::play(game, name == "-" ? std::cin : file, std::cout, std::cerr);
}
