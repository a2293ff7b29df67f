/*
 * Turns replacement texts and assets into a zip archive and offers it to clients through the
 * world's shared state. A folder is read into a `Patch`, packed into archive bytes, then stored
 * among the world's files with its version and address. Only publishing changes the world.
 */
#include "server/patches.hpp"

#include "engine/core/digest.hpp"
#include "engine/core/files.hpp"
#include "engine/core/text.hpp"
#include "engine/core/zipArchive.hpp"

namespace server {

std::string packPatch(const Patch& patch, const aes::Key& key) {
    const auto sealed = [&key](std::string_view plain) { return aes::encrypt(plain, key).value_or(""); };
    std::vector<zipArchive::Entry> entries{{"scripts/"}, {"res/"}};
    Json fileInfo = {{"tAssets", Json::object()}, {"scripts", Json::object()}};
    for (const auto& [module, content] : patch.modules) {
        const std::string storedName = digest::md5(module);
        // The name is hashed with its slashes but listed dotted and enciphered: "config/vipCfg" is
        // listed as "config.vipCfg.json".
        fileInfo.edit("scripts").set(storedName, sealed(text::replaceAll(module, "/", ".") + ".json"));
        entries.push_back({"scripts/" + storedName, sealed(content)});
    }
    for (const auto& [path, content] : patch.assets) {
        const std::string storedName = digest::md5(path) + files::Path(path).extension().string();
        fileInfo.edit("tAssets").set(storedName, path);
        entries.push_back({"res/" + storedName, content});
    }
    entries.push_back({"fileInfo.json", fileInfo.dump()});
    return zipArchive::pack(entries);
}

void publishPatch(World& world, std::string_view fullModName, Count version, std::string archive) {
    // The version is part of the name, so publishing a new one leaves the earlier archive in
    // place.
    const std::string file = text::cat("patches/", fullModName, "_", version, ".zip");
    world.files[file] = std::move(archive);
    world.shared.edit("patches").set(fullModName, {{"version", version}, {"url", world.url("/files/" + file)}});
}

Patch readPatchFolder(const std::string& folder) {
    const files::Path data = files::Path(folder) / "data", assets = files::Path(folder) / "assets";
    Patch patch;
    for (const std::string& file : files::listFilesBelow(data)) {
        // Modules are keyed without their extension, so of two files that differ only in it, the
        // later one read wins.
        patch.modules[files::Path(file).replace_extension()] = files::read(data / file).value_or("");
    }
    for (const std::string& file : files::listFilesBelow(assets)) {
        patch.assets["assets/" + file] = files::read(assets / file).value_or("");
    }
    return patch;
}

}
