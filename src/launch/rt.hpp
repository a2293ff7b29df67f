// The runtime table: build switches, platform flags, and the values that outlast a restart.
#pragma once

#include "engine/core/json.hpp"
#include "engine/core/moduleState.hpp"

struct Runtime {
    /// Takes the switches from the "rt" block of the settings, and the platform flags from the device.
    Runtime();

    struct UpdateFields {
        std::string version = "10.10";      ///< names the patch; as a number it reads 10.1
        int giftVersion = 101000;           ///< sent with every command
        std::string versionStr = "10.1.0";  ///< shown to players
    };

    // Build switches.
    int isCheckPatch = 1;
    std::optional<std::string> patchTestVersion;
    int canPrint = 2;  ///< 2 silences the log and turns the simulated server off
    int testUrl = 2;   ///< 1 test servers, 2 live servers
    int agentId = 1;
    int sdkPlatform = 1;
    int oneKeyPack = 1;  ///< 0: the retail id is `sdkPlatform`
    int isUseThirdFont = 1;
    bool isDebugTool = false;
    bool isShowMonitor = false;
    bool isGray = false;
    bool isAndroid = false;
    bool isHarmony = false;
    UpdateFields updateFields;

    bool isSilenced() const { return canPrint == 2; }

    // Written while the game runs.
    Count netTotalSeconds = 0;  ///< server seconds since 2010, less the whole seconds of uptime, at the last sync
    Count netTotalDay = 0;
    Count suspendTime = 0;  ///< seconds away at the last resume
    int timeOutCount = 0;   ///< error pop-ups since the last success
    Json routeData;
    std::optional<int> routeId;
    std::optional<int> originRouteId;
    std::map<int, std::string> areaNameCfg;
    std::optional<std::string> Session;
    Fn<void()> countTimeOut;  ///< ends the session; run once on the way back to the login scene
    Json integralExchange;
    Json nobilitys;
    std::optional<std::string> dataNotice;
    std::string patchVersion;
    Json debugRunTimeData;
    bool isDownPic = true;  ///< whether missing photos of beauties may be fetched

    // Kept for the app around the client.
    int rechargeExchange = 1;
    int noticeStatus = 1;
    bool btnStatus = true;
    bool isForceUpdate = false;
    Json worship_ranGold = Json::object();
    Json Mark, sdkMark, sdkUrlMark, agentList, myCard;
    int isFestivalHotUpdate = 0;
    std::string routeSuffix;
    bool isAndroidAudit = false;
    bool imgResourceDebugSwitch = false;
    int testRecharge = 2;
    bool isShowUnbind = false;
    Json miracleData = Json::object();
};

extern ModuleState<Runtime> rt;

/// The sales channel of this build.
int retailId();
