#include "newPatch/tools/downloadMod.hpp"

#include <algorithm>
#include <deque>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/net/http.hpp"
#include "lib/func/calls.hpp"

namespace newPatch::downloadMod {
namespace {

/// By queue id. The first task of each is being downloaded.
ModuleState<std::map<std::string, std::deque<Task>>> queues{"newPatch.downloadMod", Until::process};

/// A copy, since a listener may replace itself.
Listeners listenersOf(const std::string& queueId) { return (*queues)[queueId].front().listeners; }

void downTask(const std::string& queueId) {
    if ((*queues)[queueId].empty()) {
        queues->erase(queueId);
        return;
    }
    const auto onProgress = [queueId](const HttpProgress& progress) {
        func::tryCall(listenersOf(queueId).onProgress, progress.fraction());
    };
    const auto onEnd = [queueId](const HttpResponse& response) {
        const Listeners listeners = listenersOf(queueId);
        loop::protect([&] {
            if (response.isError) return func::tryCall(listeners.onFail);
            func::tryCall(listeners.onProgress, 1);
            func::tryCall(listeners.onComplete);
        });
        (*queues)[queueId].pop_front();
        downTask(queueId);
    };
    const Task& task = (*queues)[queueId].front();
    http::download(queues,
                   {.url = task.url,
                    .file = task.savePath,
                    .onProgress = onProgress,
                    .accepts = [](const auto& response) { return response.status != HttpResponse::statusNotFound; },
                    .onComplete = onEnd});
}

}

void addTaskAndDownload(Task task) {
    std::deque<Task>& queue = (*queues)[task.queueId];
    if (const auto queued = std::ranges::find(queue, task.savePath, &Task::savePath); queued != queue.end()) {
        queued->listeners = std::move(task.listeners);
        return;
    }
    queue.push_back(task);
    if (queue.size() == 1) downTask(task.queueId);
}

}
