#include "launch/rt.hpp"

#include "engine/platform/environment.hpp"
#include "host/bridge/fileHandle.hpp"

ModuleState<Runtime> rt{"globalConfig", Until::process};

Runtime::Runtime() {
    const Json& switches = setting("rt");
    const auto read = [&switches](std::string_view name, int& value) { value = switches[name].integer(value); };
    read("isCheckPatch", isCheckPatch);
    read("canPrint", canPrint);
    read("testUrl", testUrl);
    read("agentId", agentId);
    read("sdkPlatform", sdkPlatform);
    read("oneKeyPack", oneKeyPack);
    read("isUseThirdFont", isUseThirdFont);
    patchTestVersion = switches["patchTestVersion"].optString();
    isDebugTool = switches["isDebugTool"].boolean();
    isShowMonitor = switches["isShowMonitor"].boolean();
    isGray = switches["isGray"].boolean();
    imgResourceDebugSwitch = switches["imgResourceDebugSwitch"].boolean();
    isAndroid = environment().device.platform == "android";
    isHarmony = environment().device.platform == "harmony";
}

int retailId() {
    if (rt->oneKeyPack == 0) return rt->sdkPlatform;
    const std::string content = fileHandle::readFile("retailId.json", Directory::resource).value_or("");
    return Json::parse(content).value_or(Json())["RetailId"].integer(1);
}
