#include "newPatch/views/patchView.hpp"

#include <cmath>

#include "engine/core/text.hpp"
#include "engine/core/timer.hpp"
#include "engine/display/view.hpp"
#include "host/sdk/sdkFunc.hpp"
#include "launch/rt.hpp"
#include "lib/func/calls.hpp"
#include "newPatch/logics/commonLogicMod.hpp"
#include "newPatch/logics/sceneLogicMod.hpp"
#include "newPatch/patchLoader/resLoader.hpp"
#include "newPatch/patchLoader/scriptsLoader.hpp"
#include "newPatch/views/patchUiMod.hpp"

namespace patchView {
namespace {

using newPatch::Flags;

constexpr std::string_view startUpModName = "patch";

/// A failure that the player is told of, unless the module is the bug-fix one.
struct Failure {
    bool Flags::*flag;
    const char* alert;
    const char* errorInfo;
};
constexpr Failure failures[] = {
    {&Flags::isNetError, "网络连接失败，请稍后重试！", "[C]网络错误,非bug修复模块"},
    {&Flags::isVertifyFailed, "网络连接失败。请稍后重试！", "[C]校验失败"},
    {&Flags::isReleaseError, "网络连接失败。请稍后重试。", "[C]网络错误,非bug修复模块(解压失败)"},
};

/// Something wrong with the patch on the device. The check succeeds all the same.
struct Defect {
    bool Flags::*flag;
    const char* patchVersion;
    const char* errorInfo;
};
constexpr Defect defects[] = {
    {&Flags::isNotExistDir, "-1", "[C]热更文件夹不存在"},
    {&Flags::isNotExistFile, "-2", "[C]热更文件不存在"},
    {&Flags::isDecryptError, "-3", "[C]解密文件名失败"},
};

sdkFunc::TelemetryEvent hotfixFail(const char* errorInfo) { return {"HotfixFail", {{"errorInfo", errorInfo}}}; }

class PatchView : public View {
public:
    PatchView(Group parent, assertsManager::Check given)
        : View(parent),
          check(std::move(given)),
          model(check.modName, check.subModName),
          form(model.getModName() == startUpModName ? patchUiMod::Form::startUp(root)
                                                    : patchUiMod::Form::activity(root)) {
        form.setNoticeText("获取数据.");
        form.setScale(0, 1);
        queryVersion();
    }

private:
    void queryVersion() {
        model.requireModServerVersion({.funcCallBack = guard([this](const Json&) { decide(); }),
                                       .errorListener = guard([this](const Json&) { finish(); }),
                                       .netErrorListener = guard([this] { offerToQueryAgain(); })});
    }

    void offerToQueryAgain() {
        sdkFunc::adextension(hotfixFail("[C]获取系统更新失败"));
        patchUiMod::createAlertBox({.tipStr = "获取系统更新失败，是否重试？",
                                    .okListener = guard([this] { queryVersion(); }),
                                    .cancelListener = guard([this] { finish(); })});
    }

    void decide() {
        if (sceneLogicMod::isModIllegal(model) || sceneLogicMod::isServerAndLocalVerMatch(model)) return finish();
        if (model.isPatchMod() || commonLogicMod::isInWifi()) return download("数据加载中");
        patchUiMod::createAlertBox({.tipStr = "当前没有连接wifi，是否继续下载？",
                                    .okListener = guard([this] { download("数据加载中"); }),
                                    .cancelListener = guard([this] { cancel(); })});
    }

    void download(std::string_view notice) {
        form.setNoticeText(notice);
        const auto showProgress = [form = form](double fraction) {
            form.setNoticeText(text::cat("更新进度", std::floor(fraction * 100), "%"));
        };
        model.requireDownLoadMod({.onComplete = guard([this] { finish(); }),
                                  .onFail = guard([this] { onDownloadFailed(); }),
                                  .onProgress = showProgress});
    }

    void onDownloadFailed() {
        if (model.isPatchMod() || model.flags.isReleaseError) {
            form.setNoticeText(model.isPatchMod() ? "数据加载中." : "数据加载中..");
            return finish();
        }
        // The queue must be done with the failed task before the same file is asked for again.
        timer::after(root, 1, [this] {
            patchUiMod::createAlertBox({.tipStr = "网络连接失败！",
                                        .okLabel = "重试",
                                        .okListener = guard([this] { download("数据加载中!"); }),
                                        .cancelListener = guard([this] { cancel(); })});
        });
    }

    void cancel() {
        model.setUserCancelStatus(true);
        finish();
    }

    void finish() {
        form.setNoticeText("数据加载中...");
        if (model.flags.isUserCancel) return fail(hotfixFail("[C]用户取消热更"));
        for (const Failure& failure : failures) {
            if (model.flags.*failure.flag) return model.isPatchMod() ? failSilently() : failAfterAlert(failure);
        }
        apply();
    }

    void failAfterAlert(const Failure& failure) {
        patchUiMod::createAlertBox(
            {.tipStr = failure.alert, .okListener = guard([this, failure] { fail(hotfixFail(failure.errorInfo)); })});
    }

    void failSilently() const {
        fail(model.flags.isNoVersion ? sdkFunc::TelemetryEvent{"HotfixSuccess"}
                                     : hotfixFail("[C]网络错误,bug修复模块"));
    }

    void fail(const sdkFunc::TelemetryEvent& report) const {
        root.remove();
        func::tryCall(check.errorListener);
        sdkFunc::adextension(report);
    }

    void apply() {
        resLoader::addResourceContent(model.getModLocalFullPath(), model.getFileInfoFullPath(), model.flags);
        scriptsLoader::addScriptContent(model.getScriptFullpath(), model.getFileInfoFullPath(), model.flags);
        root.remove();
        func::tryCall(check.funcCallBack);
        reportApplied();
    }

    void reportApplied() const {
        for (const Defect& defect : defects) {
            if (!(model.flags.*defect.flag)) continue;
            rt->patchVersion = defect.patchVersion;
            return sdkFunc::adextension(hotfixFail(defect.errorInfo));
        }
        rt->patchVersion = text::number(model.getServerVersion());
        sdkFunc::adextension({"HotfixSuccess", {{"patchVersion", model.getServerVersion()}}});
    }

    const assertsManager::Check check;
    newPatch::Model model;
    const patchUiMod::Form form;
};

}

Group newView(assertsManager::Check check) { return makeView<PatchView>(display::stage(), std::move(check)).root(); }

}
