// What every callback of the one event loop can count on.
#pragma once

#include <memory>

#include "engine/core/basics.hpp"

namespace loop {

inline constexpr int framesPerSecond = 60;
inline constexpr Millis frameTime = 1000.0 / framesPerSecond;

/// Keeps something in memory until the end of the frame, so that a callback may outlive its own object.
void retire(std::shared_ptr<void> object);
void freeRetired();

/// An exception that reached the loop. It always means a bug.
struct Error {
    std::string message;
    std::string stackTrace;
};

/// Runs a callback, if there is one. An exception ends that callback alone and goes to the error handler.
void protect(const Fn<void()>& callback);
/// An error is written to standard error unless the handler answers that it has dealt with it.
void setErrorHandler(Fn<bool(const Error&)> handler);
/// Every error since the process began, handled or not.
const std::vector<Error>& errors();

}
