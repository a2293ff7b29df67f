#include "newPatch/tools/downloadMod.hpp"

#include <algorithm>
#include <deque>

#include "engine/core/loop.hpp"
#include "engine/core/moduleState.hpp"
#include "engine/core/timer.hpp"
#include "engine/net/http.hpp"
#include "lib/func/calls.hpp"

namespace newPatch::downloadMod {
namespace {

struct Queue {
    std::deque<Task> tasks;  ///< The first is being downloaded.
    Lifetime attempt;        ///< Of the first task's download and its deadline, which end together.
};

/// By queue id.
ModuleState<std::map<std::string, Queue>> queues{"newPatch.downloadMod", Until::process};

void downTask(const std::string& queueId);

/// Ends the first task of the queue, as its response or its deadline says, and starts the next.
void endTask(const std::string& queueId, bool isComplete) {
    (*queues)[queueId].attempt.renew();
    // A copy, since a listener may replace itself.
    const Listeners listeners = (*queues)[queueId].tasks.front().listeners;
    loop::protect([&] {
        if (!isComplete) return func::tryCall(listeners.onFail);
        func::tryCall(listeners.onProgress, 1);
        func::tryCall(listeners.onComplete);
    });
    (*queues)[queueId].tasks.pop_front();
    downTask(queueId);
}

void downTask(const std::string& queueId) {
    Queue& queue = (*queues)[queueId];
    if (queue.tasks.empty()) {
        queues->erase(queueId);
        return;
    }
    const auto onProgress = [queueId](const HttpProgress& progress) {
        const auto listener = (*queues)[queueId].tasks.front().listeners.onProgress;
        func::tryCall(listener, progress.fraction());
    };
    const Task& task = queue.tasks.front();
    http::download(queue.attempt,
                   {.url = task.url,
                    .file = task.savePath,
                    .largestResponse = largestFile,
                    .onProgress = onProgress,
                    .accepts = [](const auto& response) { return response.status != HttpResponse::statusNotFound; },
                    .onComplete = [queueId](const HttpResponse& response) { endTask(queueId, !response.isError); }});
    timer::after(queue.attempt, taskDeadline, [queueId] { endTask(queueId, false); });
}

}

void addTaskAndDownload(Task task) {
    std::deque<Task>& tasks = (*queues)[task.queueId].tasks;
    if (const auto queued = std::ranges::find(tasks, task.savePath, &Task::savePath); queued != tasks.end()) {
        queued->listeners = std::move(task.listeners);
        return;
    }
    tasks.push_back(task);
    if (tasks.size() == 1) downTask(task.queueId);
}

}
