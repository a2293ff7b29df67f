// The queue that fetches an activity's pictures one after another, with its progress in a band.
#pragma once

#include "engine/core/basics.hpp"

namespace imgsdownMod {

/// Its file is "<docName><bigType>/<ver>_<name>.png" in the documents directory.
struct Picture {
    std::string url{};
    std::string bigType{};  ///< the activity's id
    std::string name{};
    std::string ver = "0";
    std::string docName = "activity";
    /// That of the latest `loadImg` holds: the batch ends with a notice, and the queue with it.
    bool isShow = false;
};

/// Sets up an empty queue, unless a batch has been started. Call it before `loadImg`.
void init();
/// Cancels what is under way and removes the band.
void cleanUp();

struct Loaded {
    std::string path;
    std::string name;
};
/// Queues the picture when its file is missing, and tells where it is or will be.
Loaded loadImg(const Picture& picture);
/// Whether the picture's file is there. Makes its folder.
bool checkDown(const Picture& picture);

struct Task {
    std::string url;
    std::string pathStr;
};
void addTask(Task task);
/// Starts the next download when none runs. With the result of the last one, it ends the batch.
void networkImg(std::optional<bool> result = {});

/// A notice that rises from the bottom edge and sinks again.
void showMessage(const std::string& message);

}
