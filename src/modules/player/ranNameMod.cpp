/*
 * Puts random names together from word lists in the data modules. A person's name is redrawn while
 * the sensitive word check objects, up to a fixed number of draws; role, union and king names join
 * one word from each of their lists in a single draw.
 */
#include "modules/player/ranNameMod.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text.hpp"
#include "lib/func/textChecks.hpp"

namespace ranNameMod {
namespace {

// The list of characters is cut by bytes, so it must hold only characters of three UTF-8 bytes and
// no separators. One shorter character would shift the cuts after it.
constexpr int bytesPerCharacter = 3;
/// A first name that is objectionable by itself must not hang the client.
constexpr int mostDraws = 100;

std::string drawWord(const Json& list) { return list.empty() ? "" : rng::pick(list.items()).string(); }

std::string drawGivenName(const std::string& characters) {
    // 300 bytes hold 100 characters, so the last index is 99; drawing index 4 cuts bytes 12 to 14.
    const Count last = std::ssize(characters) / bytesPerCharacter - 1;
    std::string name;
    for (int left = rng::between(1, 2); left > 0; --left) {
        name += characters.substr(rng::countBetween(0, last) * bytesPerCharacter, bytesPerCharacter);
    }
    return name;
}

std::string drawPhrase(std::string_view module, std::initializer_list<std::string_view> lists) {
    std::string phrase;
    for (const std::string_view list : lists) phrase += drawWord(dataModule(module)[list]);
    return phrase;
}

}

std::string getName(const std::optional<std::string>& firstName) {
    const Json& parts = dataModule("config/randomName");
    for (int draw = 1;; ++draw) {
        std::string name = firstName ? *firstName : rng::pick(text::split(parts["surname"].string(), ","));
        name += drawGivenName(parts["charname"].string());
        // The last draw is returned whatever the check says. A given first name stays the same in
        // each draw.
        if (!func::checkSensitive(name) || draw == mostDraws) return name;
    }
}

std::string getRandomRoleName() {
    return drawPhrase("config/randomPlayerName", {"adjectiveList", "middleList", "nounList"});
}

std::string getRandomBuildingName() { return drawPhrase("config/randomUnionName", {"adjectiveList", "nounList"}); }

std::string getRandomKingName() { return drawPhrase("config/randomKingName", {"adjectiveList"}); }

}
