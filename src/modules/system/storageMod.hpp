// Small local data: one table for the device and one for each game server, kept in memory and saved on request.
#pragma once

#include "engine/core/json.hpp"
#include "engine/platform/folders.hpp"

/// Every caller gets the same table, and its reference holds for the whole process. Change it, then ask for a save.
namespace storageMod {

/// None means the current server, under the id that it had before any merge.
using ServerId = std::optional<std::string>;

/// Loads every file, and makes or migrates the device-wide one.
void init();

/// Absent when the file is missing or does not decode. `utf8` drops a byte-order mark.
Json readFile(std::string_view filename, Directory base = Directory::resource, bool utf8 = false);
/// Writes the file and its integrity companion.
bool saveFile(std::string_view filename, const Json& data, Directory base = Directory::documents);

Json& readExtraFile();
/// Saves the device-wide table, and then the current server's.
void saveExtraFile();
/// By default the current area.
void updateDefaultLoginServer(std::optional<int> areaType = {});

/// A server never seen before gets an empty table and its file.
Json& readExtraSidFile(const ServerId& sId = {});
/// Does nothing before there is a route document.
void saveSIdCfgData(const ServerId& sId = {});

void initSIdCfgData();
const Json& getSIdCfgData(const std::string& sId);
void setSIdCfgData(const std::string& sId, Json value);
bool isSIdCfgDataExist(const std::string& sId);
/// Removes those keys from every server's table, resets its legacy version record and saves it.
void cleanSIdCfgData(const std::vector<std::string>& tCleanKey);

}
