/*
 * Loads JSON modules by name and keeps them in two caches, one that a restart clears and one that
 * lasts as long as the process. `dataModule` applies a replacement name and then goes through
 * `load`, which searches both caches and falls back on `read`; `read` asks the patch source before
 * it parses the shipped file.
 */
#include "engine/core/dataModules.hpp"

#include <algorithm>
#include <filesystem>

#include "engine/core/dataModuleCache.hpp"
#include "engine/core/files.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/text.hpp"

namespace fs = std::filesystem;

namespace {

using Cache = std::map<std::string, std::shared_ptr<Json>, std::less<>>;
ModuleState<Cache> tracked{"engine.dataModules", Until::restart};
ModuleState<Cache> untracked{"engine.dataModules.untracked", Until::process};
ModuleState<std::map<std::string, std::string, std::less<>>> tModPathMap{"engine.dataModules.replacements",
                                                                         Until::process};
ModuleState<dataModules::PatchSource> patchSource{"engine.dataModules.patchSource", Until::process};

fs::path dataFolder() { return fs::path(dataModules::installFolder()) / "data"; }
/// Nothing when the name leads out of the data folder.
std::optional<fs::path> fileOf(std::string_view name) { return files::inside(dataFolder(), text::cat(name, ".json")); }

// Both caches are searched whatever `home` is, so a name lives in one of them only; `home` just
// decides where a new module goes. When `read` throws, nothing is stored, while a name that is not
// shipped is cached as a default Json.
const Json& load(std::string_view name, Cache& home) {
    for (const Cache* cache : {&*tracked, &*untracked}) {
        if (const auto* loaded = lookUp(*cache, name)) return **loaded;
    }
    return *home.emplace(name, std::make_shared<Json>(dataModules::read(name))).first->second;
}

std::vector<std::string> namesOf(const Cache& cache) {
    std::vector<std::string> names;
    for (const auto& [name, module] : cache) names.push_back(name);
    return names;
}

}

const Json& dataModule(std::string_view name) {
    // One step only: with a replaced by b and b by c, asking for a gives b.
    if (const auto* replacement = lookUp(*tModPathMap, name)) name = *replacement;
    return load(name, *tracked);
}

namespace dataModules {

const std::string& installFolder() {
    static const std::string folder = [] {
        // From /opt/app/bin/client this tries /opt/app/bin, then /opt/app, and stops at the first
        // with data/settings below it, or at the root when there is none.
        fs::path above = fs::read_symlink("/proc/self/exe").parent_path();
        while (above.has_relative_path() && !fs::is_directory(above / "data" / "settings")) above = above.parent_path();
        return above.string();
    }();
    return folder;
}

bool isShipped(std::string_view name) {
    const auto file = fileOf(name);
    return file && files::isFile(*file);
}

std::vector<std::string> namesIn(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dataFolder() / folder, error)) {
        const fs::path& file = entry.path();
        if (file.extension() == ".json") names.push_back(text::cat(folder, "/", file.stem().string()));
    }
    std::ranges::sort(names);
    return names;
}

void setPatchSource(PatchSource source) { *patchSource = std::move(source); }

Json read(std::string_view name) {
    if (!isShipped(name)) return {};
    if (*patchSource) {
        if (auto patched = (*patchSource)(name)) return std::move(*patched);
    }
    auto shipped = Json::parse(files::read(*fileOf(name)).value_or(""));
    if (!shipped) throw std::runtime_error(text::cat("the data module ", name, " is not valid JSON"));
    return std::move(*shipped);
}

void replace(std::string_view name, std::string_view replacement) { (*tModPathMap)[std::string(name)] = replacement; }

void unload(std::string_view name) {
    for (Cache* cache : {&*tracked, &*untracked}) {
        // The entry leaves the cache now, but its Json goes to `loop::retire`, because callers may
        // still hold the reference that `dataModule` gave them. The name is the cached one: for a
        // replaced module, that of the replacement.
        if (auto entry = cache->extract(std::string(name))) loop::retire(std::move(entry.mapped()));
    }
}

std::vector<std::string> trackedNames() { return namesOf(*tracked); }
std::vector<std::string> untrackedNames() { return namesOf(*untracked); }
const Json& loadUntracked(std::string_view name) { return load(name, *untracked); }
// `merge` moves the map nodes without copying a module, so references handed out earlier stay
// valid.
void untrackLoaded() { untracked->merge(*tracked); }

}
