/*
 * Runs the engine one frame at a time with time under the test's control: a frame settles
 * background work, moves the virtual clock and steps the engine, and both waits are built from
 * such frames. Errors that reached the loop are reported as test failures on restart and on
 * destruction.
 */
#include "support/sandbox.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/logging.hpp"
#include "engine/core/loop.hpp"
#include "engine/core/work.hpp"

namespace {

std::string makeTemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "imperial-court-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

}

TemporaryFolder::TemporaryFolder() : path(makeTemporaryFolder()) {}

// The error code overload keeps a failed removal from throwing out of the destructor. In a sandbox
// the folder is declared before the engine, so it goes after the engine does.
TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

Sandbox::Sandbox(Environment surroundings) {
    surroundings.clock = virtualClock;
    if (!surroundings.seed) surroundings.seed = 1;
    if (surroundings.documentsFolder.empty()) surroundings.documentsFolder = documents.path;
    startEngine(std::move(surroundings));
}

Sandbox::~Sandbox() { checkErrors(); }

void Sandbox::startEngine(Environment surroundings) {
    engine.emplace(std::move(surroundings));
    logging::setSink([this, isEchoed = std::getenv("COURT_LOG") != nullptr](std::string_view line) {
        lines.emplace_back(line);
        if (isEchoed) fmt::print(stderr, "{}\n", line);
    });
}

void Sandbox::restartEngine() {
    checkErrors();
    // The environment arrives by value, so it outlives the old engine that emplace destroys.
    startEngine(environment());
}

void Sandbox::checkErrors() const {
    if (areErrorsAllowed) return;
    for (const loop::Error& error : loop::errors()) {
        ADD_FAILURE() << "An error reached the loop: " << error.message << '\n' << error.stackTrace;
    }
}

void Sandbox::frame() {
    // What runs beside the loop has finished by the frame after it began, as it would at a frame's pace.
    work::settle();
    const auto step = [this] {
        virtualClock->advance(loop::frameTime);
        engine->step();
    };
    if (!surrounding) return step();
    surrounding(step);
}

void Sandbox::wait(Millis span) {
    waitUntil([] { return false; }, span);
}

bool Sandbox::waitUntil(const Fn<bool()>& condition, Millis limit) {
    for (int frames = 0; !condition(); ++frames) {
        // The limit counts frames: 5000 at 60 a second allows 300. The condition is checked first,
        // so it gets a last look after the final frame, and one look even when the limit is zero.
        if (frames * 1000.0 >= limit * loop::framesPerSecond) return false;
        frame();
    }
    return true;
}
