/*
 * Keeps the local tables in memory and writes them as JSON files. The device-wide table is loaded
 * on first use or by `init`; the server tables are read from their folder and keyed by the file
 * name without its suffix. Callers change a table through its reference, and the change reaches
 * the disk with a save. Saving the device-wide table also saves the current server's, once there
 * is a route document.
 */
#include "modules/system/storageMod.hpp"

#include "engine/core/digest.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "engine/platform/environment.hpp"
#include "host/bridge/fileHandle.hpp"
#include "host/bridge/security.hpp"
#include "net/routeRtUtils.hpp"

namespace storageMod {
namespace {

constexpr std::string_view extraFile = "ExtraData.json";
constexpr std::string_view oldRouteFile = "route.json";
constexpr std::string_view serverFolder = "sIdCfgDatas";
constexpr std::string_view serverFileSuffix = ".json";
constexpr std::string_view companionSuffix = "hash";

struct State {
    std::optional<Json> extraData;
    std::map<std::string, Json> serverTables;
};
ModuleState<State> state{"modules.storageMod", Until::process};

// SHA-1 over the JSON text set between separators, a salt and three other digests, with keys and
// words from the settings. The order of the pieces is part of the result: changing it gives
// another digest for the same text.
std::string integrityDigest(std::string_view jsonText) {
    const Json& recipe = setting("storageDigest");
    const auto separator = [&](int position) { return recipe["separators"].nth(position).string(); };
    const auto keyOf = [](const Json& part) {
        return part["word"].string() + security::Decrypt(part["digits"].string());
    };
    const Json& head = recipe["head"];
    const Json& tail = recipe["tail"];
    return digest::sha1(text::cat(separator(1), digest::hmacSha256(keyOf(head), head["text"].string()), separator(2),
                                  jsonText, "<", recipe["salt"].string(), ">",
                                  digest::hmacSha512(keyOf(tail), tail["text"].string()), separator(3),
                                  digest::sha384(recipe["closingWord"].string())));
}

/// A server id comes from the downloaded route document, and must not be able to name another folder.
bool isFitForFileName(std::string_view sId) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero character in the set; a plain C string would end before it.
    return sId.find_first_of("/\\\0"sv) == std::string_view::npos;
}

ServerId orCurrent(const ServerId& sId) { return sId ? sId : routeRtUtils::getOldServerId(); }

void writeServerFile(const std::string& sId) {
    if (!isFitForFileName(sId)) return;
    fileHandle::writeFile({.fileName = text::cat(serverFolder, "/", sId, serverFileSuffix),
                           .fileContent = valueOr(state->serverTables, sId, Json::object()),
                           .isIgnore = true});
}

void createExtraFile() {
    const Json oldRoute = readFile(oldRouteFile, Directory::documents);
    const Json freshRoute = {{"urlId", ""}, {"btnStatus", true}};
    state->extraData = Json{{"route", oldRoute.isObject() ? oldRoute : freshRoute}};
    // The old route file is deleted only after its content has been saved in the new one, so a
    // failed write loses nothing.
    if (saveFile(extraFile, *state->extraData)) fileHandle::deleteFile(oldRouteFile);
    saveSIdCfgData();
}

void loadExtraFile() {
    state->extraData = readFile(extraFile, Directory::documents);
    // A missing file, undecodable text and JSON other than an object all lead to a new table.
    if (!state->extraData->isObject()) createExtraFile();
}

}

void init() {
    // The server tables come first, because creating the device-wide file also saves the current
    // server's table. If that were not loaded yet, an empty object would overwrite its file.
    initSIdCfgData();
    loadExtraFile();
}

Json readFile(std::string_view filename, Directory base, bool utf8) {
    const std::string content = fileHandle::readFile(filename, base).value_or("");
    return Json::parse(utf8 ? files::withoutByteOrderMark(content) : content).value_or(Json());
}

bool saveFile(std::string_view filename, const Json& data, Directory base) {
    const std::optional<files::Path> path = folders::pathForFile(filename, base);
    if (!path) return false;
    // Dumped once, so that the digest and the file are made from the same bytes.
    const std::string jsonText = data.dump();
    // The suffix is joined without a dot: `ExtraData.json` gets the companion
    // `ExtraData.jsonhash`.
    files::write(files::Path(*path).concat(companionSuffix), Json(integrityDigest(jsonText)).dump());
    return files::write(*path, jsonText);
}

Json& readExtraFile() {
    if (!state->extraData) loadExtraFile();
    return *state->extraData;
}

void saveExtraFile() {
    saveFile(extraFile, readExtraFile());
    saveSIdCfgData();
}

void updateDefaultLoginServer(std::optional<int> areaType) {
    const int areaId = areaType.value_or(routeRtUtils::getCurAreaId());
    // Goes from the area to its route and on to the old server id. If there is none, `urlId` keeps
    // its value and the save still takes place.
    if (const ServerId sId = routeRtUtils::getOldServerId(routeRtUtils::getRouteIdByAreaType(areaId))) {
        readExtraFile().edit("route").set("urlId", *sId);
    }
    saveExtraFile();
}

Json& readExtraSidFile(const ServerId& sId) {
    const ServerId id = orCurrent(sId);
    // An existing table is left as it is. While the current server is unknown, callers share the
    // table under the empty key, which is not written to a file.
    const auto [table, isNew] = state->serverTables.try_emplace(id.value_or(""), Json::object());
    if (isNew) saveSIdCfgData(id);
    return table->second;
}

void saveSIdCfgData(const ServerId& sId) {
    if (!routeRtUtils::isRouteDataExist()) return;
    if (const ServerId id = orCurrent(sId)) writeServerFile(*id);
}

void initSIdCfgData() {
    if (!fileHandle::isDirExist(serverFolder)) fileHandle::createDir(serverFolder);
    const auto load = [](const std::string&, const std::string& fileName, const std::string& content) {
        const Json table = Json::parse(content).value_or(Json());
        // `12.json` becomes the table of server 12. A file that holds no object is skipped.
        if (table.isObject()) setSIdCfgData(fileName.substr(0, fileName.rfind(serverFileSuffix)), table);
    };
    fileHandle::iterateDir({.path = std::string(serverFolder), .listener = load});
}

const Json& getSIdCfgData(const std::string& sId) {
    // Lives for the whole process, so a reference to it can be returned. Unlike
    // `readExtraSidFile`, a look-up here creates no table.
    static const Json absent;
    const Json* table = lookUp(state->serverTables, sId);
    return table ? *table : absent;
}

// Assigns into the existing entry, so references handed out before stay valid and see the new
// content.
void setSIdCfgData(const std::string& sId, Json value) { state->serverTables[sId] = std::move(value); }

bool isSIdCfgDataExist(const std::string& sId) { return state->serverTables.contains(sId); }

void cleanSIdCfgData(const std::vector<std::string>& tCleanKey) {
    for (auto& [sId, table] : state->serverTables) {
        for (const std::string& key : tCleanKey) table.erase(key);
        table.set("config", Json::array({0, Json::object()}));
        if (!sId.empty()) writeServerFile(sId);
    }
}

}
