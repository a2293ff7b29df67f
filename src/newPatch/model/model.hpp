// The state of one patch check: the module's names and folders, the server's answer, and what has gone wrong.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/owner.hpp"
#include "newPatch/tools/downloadMod.hpp"
#include "newPatch/tools/netMod.hpp"

namespace newPatch {

/// The saved-version file: full module name to the version last unpacked. One that does not decode is empty.
Json getLocalSaveVerInfo();
void saveVerInfo(const Json& versions);

struct Flags {
    bool isNetError = false;
    bool isUserCancel = false;
    bool isVertifyFailed = false;  ///< the version reply was unusable
    bool isReleaseError = false;   ///< unpacking failed
    bool isNoVersion = false;      ///< the server has no version of this module

    // Set by the loaders.
    bool isNotExistDir = false;
    bool isNotExistFile = false;
    bool isDecryptError = false;
};

/// Its requests end with it.
class Model {
public:
    Model(std::string modName, std::string subModName);

    const std::string& getModName() const { return modName; }
    bool isPatchMod() const;
    /// The name that the patch server knows: "mpatch_s10.10_p1".
    std::string packServerFullModName() const;

    // Relative to the documents directory.
    std::string getModLocalBasePath() const;
    /// The patch folder, which receives the archive's files.
    std::string getModLocalFullPath() const;
    std::string getScriptFullpath() const;
    std::string getFileInfoFullPath() const;

    /// 0 for none.
    double getModLocalVersion() const;
    double getServerVersion() const { return tModServerVerInfo.version; }
    const std::string& getDownloadUrl() const { return tModServerVerInfo.url; }

    void requireModServerVersion(netMod::Listeners listeners);
    /// Downloads and unpacks the archive, and records its version.
    void requireDownLoadMod(downloadMod::Listeners listeners);
    struct Release {
        Fn<void()> unZipCompeleteFunc;
        Fn<void()> errorListener;
        Fn<void(double fraction)> onProgress;  ///< of the unpacking
    };
    /// Unpacks the downloaded archive over some frames and moves its files into the patch folder. The archive goes,
    /// whether that succeeds or fails.
    void releaseData(Release release) const;
    /// Sends the digests of the patched modules for the server to check.
    void requreVerifyPatchScripts(netMod::Listeners listeners) const;

    void setUserCancelStatus(bool isCancelled) { flags.isUserCancel = isCancelled; }

    Flags flags;

private:
    void mapModServerVerInfo(const Json& body);
    void addModLatestVerToLocalFile();

    std::string modName;
    std::string subModName;
    struct {
        double version = 0;
        std::string url;
    } tModServerVerInfo;
    Json tSaveVerInfo = getLocalSaveVerInfo();
    Lifetime life;
};

}
