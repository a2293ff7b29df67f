#include "newPatch/model/model.hpp"

#include <algorithm>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "host/bridge/fileHandle.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "modules/system/storageMod.hpp"
#include "newPatch/logics/commonLogicMod.hpp"
#include "newPatch/patchCfg.hpp"
#include "newPatch/tools/securityMod.hpp"

namespace newPatch {
namespace {

/// So many files are placed in a frame, so that an archive of thousands holds none for long.
constexpr std::size_t movesPerFrame = 256;

/// The patch folder's next set, gathered beside it: the files that it holds now (an update replaces those that it
/// brings and keeps the others), then the unpacked entries; once all are there, the set takes the folder's place at
/// once. Whoever ends it, no staging folder stays.
class Installation {
public:
    Installation(std::string folder, fileHandle::Unpacked unpacked)
        : folder(std::move(folder)), staging(fileHandle::stagingDirOf(this->folder)), unpacked(std::move(unpacked)) {
        const auto keep = [this](const std::string& parent, const std::string& name, const std::string&) {
            kept.push_back((parent + "/" + name).substr(this->folder.size() + 1));
        };
        fileHandle::iterateDir({.path = this->folder, .listener = keep, .notReadFileContent = true});
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation() { clear(); }

    /// Takes the next step: a fresh staging folder, a file or folder of the set, or at last the exchange. False when
    /// it could not be taken.
    bool step() {
        const std::size_t at = next++;
        if (at == 0) return fileHandle::deleteAllFile(staging) && fileHandle::createDir(staging);
        if (at <= kept.size()) {
            const std::string& file = kept[at - 1];
            return fileHandle::linkFile({folder + "/" + file, staging + "/" + file});
        }
        if (at <= kept.size() + unpacked.response.size()) {
            const std::string& entry = unpacked.response[at - 1 - kept.size()];
            const std::string target = staging + "/" + entry;
            // An entry listed twice has gone by its second turn, and the set is refused.
            return entry.ends_with('/') ? fileHandle::createDir(target)
                                        : fileHandle::moveFile({unpacked.folder + "/" + entry, target});
        }
        isInPlace = fileHandle::replaceDir(folder);
        return isInPlace;
    }

    bool isInstalled() const { return isInPlace; }

    void clear() const {
        if (!isInPlace) fileHandle::deleteAllFile(staging);
        fileHandle::deleteAllFile(unpacked.folder);
    }

private:
    const std::string folder;
    const std::string staging;
    const fileHandle::Unpacked unpacked;
    std::vector<std::string> kept;
    std::size_t next = 0;
    bool isInPlace = false;
};

/// Installs the unpacked entries over some frames, whole or not at all: the folder keeps what it held until the new
/// set stands complete beside it. Tells whether it did.
void install(Owner owner, const std::string& folder, const fileHandle::Unpacked& unpacked, Fn<void(bool)> onDone) {
    const auto installation = std::make_shared<Installation>(folder, unpacked);
    const auto frames = std::make_shared<Timer>();
    *frames = timer::everyFrame(owner, [=] {
        bool isTaken = true;
        for (std::size_t steps = 0; isTaken && !installation->isInstalled() && steps < movesPerFrame; ++steps)
            isTaken = installation->step();
        if (isTaken && !installation->isInstalled()) return;
        frames->cancel();
        installation->clear();
        onDone(installation->isInstalled());
    });
}

}

Json getLocalSaveVerInfo() {
    const Json versions = storageMod::readFile(patchCfg::saveVerInfoPath(), Directory::documents);
    return versions.isObject() ? versions : Json::object();
}

void saveVerInfo(const Json& versions) {
    fileHandle::writeFile({.fileName = patchCfg::saveVerInfoPath(), .fileContent = versions});
}

Model::Model(std::string modName, std::string subModName)
    : modName(std::move(modName)), subModName(std::move(subModName)) {}

bool Model::isPatchMod() const { return modName == patchCfg::bugPatchModName(); }

std::string Model::packServerFullModName() const {
    const std::string sub = isPatchMod() ? commonLogicMod::getSoftwareNowVersion() : subModName;
    return text::cat("m", modName, sub.empty() ? "" : "_s", sub, "_p", patchCfg::platformId(retailId()));
}

std::string Model::getModLocalBasePath() const { return patchCfg::patchBaseDir() + "/" + modName; }

std::string Model::getModLocalFullPath() const {
    return subModName.empty() ? getModLocalBasePath() : getModLocalBasePath() + "/" + subModName;
}

std::string Model::getScriptFullpath() const { return getModLocalFullPath() + "/" + patchCfg::scriptDir(); }

std::string Model::getFileInfoFullPath() const { return getModLocalFullPath() + "/" + patchCfg::infoFileName(); }

double Model::getModLocalVersion() const { return tSaveVerInfo[packServerFullModName()].number(); }

void Model::addModLatestVerToLocalFile() { saveVerInfo(tSaveVerInfo.set(packServerFullModName(), getServerVersion())); }

void Model::mapModServerVerInfo(const Json& body) {
    tModServerVerInfo = {.version = body["version"].number(), .url = body["url"].string()};
}

void Model::requireModServerVersion(netMod::Listeners listeners) {
    // Whatever a server answers, it was reached: a transport failure of an earlier attempt no longer counts.
    const auto onReply = [this, listeners](const Json& reply) {
        flags.isNetError = false;
        const Json& body = reply["Body"];
        if (body["version"] == Json(0) || body["url"] == Json("")) flags.isNoVersion = true;
        if (!body.exists() || flags.isNoVersion) {
            flags.isVertifyFailed = true;
            return func::tryCall(listeners.errorListener, reply);
        }
        mapModServerVerInfo(body);
        func::tryCall(listeners.funcCallBack, reply);
    };
    const auto onNetError = [this, listeners] {
        flags.isNetError = true;
        func::tryCall(listeners.netErrorListener);
    };
    // A refusal, or a reply that does not decode: the check then applies what the device already holds.
    const auto onRefused = [this, listeners](const Json& reply) {
        flags.isNetError = false;
        func::tryCall(listeners.errorListener, reply);
    };
    netMod::request(life, {.data = {{"cmd", "MobileUpgrade.GetVersion"}, {"ModName", packServerFullModName()}},
                           .listeners = {onReply, onRefused, onNetError}});
}

void Model::requireDownLoadMod(downloadMod::Listeners listeners) {
    const auto onComplete = [this, listeners] {
        flags.isNetError = false;
        releaseData({.unZipCompeleteFunc =
                         [this, listeners] {
                             addModLatestVerToLocalFile();
                             func::tryCall(listeners.onComplete);
                         },
                     .errorListener =
                         [this, listeners] {
                             flags.isReleaseError = true;
                             func::tryCall(listeners.onFail);
                         },
                     .onProgress = listeners.onProgress});
    };
    const auto onFail = [this, listeners] {
        flags.isNetError = true;
        func::tryCall(listeners.onFail);
    };
    const auto onProgress = [listeners](double fraction) { func::tryCall(listeners.onProgress, fraction); };
    downloadMod::addTaskAndDownload(
        {.queueId = packServerFullModName(),
         .url = getDownloadUrl(),
         .savePath = patchCfg::zipName(),
         .listeners = {guard(life, onComplete), guard(life, onFail), guard(life, onProgress)}});
}

void Model::releaseData(Release release) const {
    // An archive that did not unpack serves nothing: the saved version is unchanged, so the next check fetches it
    // again.
    const auto onFailed = [release] {
        fileHandle::deleteFile(patchCfg::zipName());
        func::tryCall(release.errorListener);
    };
    const auto onMoved = [release, onFailed](bool isMoved) {
        if (!isMoved) return onFailed();
        func::tryCall(release.unZipCompeleteFunc);
        fileHandle::deleteFile(patchCfg::zipName());
    };
    const auto onUnpacked = [this, onMoved](const fileHandle::Unpacked& unpacked) {
        install(life, getModLocalFullPath(), unpacked, onMoved);
    };
    fileHandle::unZipData(life, {.fileName = patchCfg::zipName(),
                                 .funcCallBack = onUnpacked,
                                 .errorListener = onFailed,
                                 .onProgress = release.onProgress});
}

void Model::requreVerifyPatchScripts(netMod::Listeners listeners) const {
    Json digests = Json::object();
    const auto addDigest = [&digests](const std::string&, const std::string& fileName, const std::string& content) {
        digests.set(fileName, securityMod::createDigest(content));
    };
    fileHandle::iterateDir({.path = getScriptFullpath(), .listener = addDigest});
    netMod::request(life, {.data = {{"cmd", "MobileUpgrade.ValidFile"},
                                    {"ModName", packServerFullModName()},
                                    {"modVer", getModLocalVersion()},
                                    {"TScriptHash", digests}},
                           .listeners = std::move(listeners)});
}

}
