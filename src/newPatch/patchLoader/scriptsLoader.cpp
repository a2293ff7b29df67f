/*
 * Turns the enciphered files of a patch into plain texts of data modules, and offers them to the
 * module loader. initScriptsLoder empties the shared map and installs the lookup, so it comes
 * before any addScriptContent, whose entries it would wipe. addScriptContent hands each listed
 * file to addScript, which stores the text by dotted name; it is parsed only when the loader asks
 * for that module.
 */
#include "newPatch/patchLoader/scriptsLoader.hpp"

#include "engine/core/dataModules.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"
#include "host/bridge/fileHandle.hpp"
#include "modules/system/storageMod.hpp"
#include "newPatch/patchCfg.hpp"
#include "newPatch/tools/securityMod.hpp"

namespace scriptsLoader {
namespace {

ModuleState<std::map<std::string, std::string>> patchedTexts{"newPatch.scriptsLoader", Until::process};

// A failure and an empty plain text both come out as "", and addScript rejects both.
std::string deciphered(const std::string& cipherText) {
    return newPatch::securityMod::aesDecryptData(cipherText).value_or("");
}

/// False when the name or the text does not decipher.
bool addScript(const std::string& cipherName, const std::string& cipherText) {
    const std::string name = text::replaceAll(deciphered(cipherName), patchCfg::moduleExtension(), "");
    if (name.empty()) return false;
    // Drops the copy already loaded, so that the next use looks the module up again: the name
    // "config.vipCfg" unloads "config/vipCfg". It precedes deciphering because the fallback to the
    // shipped module needs it too.
    dataModules::unload(text::replaceAll(name, ".", "/"));

    // A text that does not decipher leaves the shipped module in use, even over one that an earlier patch gave.
    std::string content = deciphered(cipherText);
    if (content.empty()) {
        patchedTexts->erase(name);
        return false;
    }
    setPatchData(std::move(content), name);
    return true;
}

}

void initScriptsLoder() {
    patchedTexts->clear();
    dataModules::setPatchSource([](std::string_view module) -> std::optional<Json> {
        // The loader names modules with slashes, the map with dots.
        const std::optional<std::string> content = getPatchData(text::replaceAll(module, "/", "."));
        return content ? Json::parse(*content) : std::nullopt;
    });
}

void addScriptContent(const std::string& scriptPath, const std::string& fileInfoPath, newPatch::Flags& flags) {
    const Json scripts = storageMod::readFile(fileInfoPath, Directory::documents)["scripts"];
    const auto addFile = [&](const std::string&, const std::string& storedName, const std::string& content) {
        // One bad file only raises the flag; the remaining files are still registered.
        if (scripts.has(storedName) && !addScript(scripts[storedName].string(), content)) flags.isDecryptError = true;
    };
    fileHandle::iterateDir({.path = scriptPath, .listener = addFile});
}

std::optional<std::string> getPatchData(const std::string& name) {
    const std::string* content = lookUp(*patchedTexts, name);
    return content ? std::optional(*content) : std::nullopt;
}

void setPatchData(std::string content, const std::string& name) { (*patchedTexts)[name] = std::move(content); }

}
