// The bare engine on a virtual clock and a seed, in a documents directory of its own.
#pragma once

#include "engine/core/clocks.hpp"
#include "engine/engine.hpp"

/// A folder that is removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string path;
};

/// Enough for a test of the engine, a library or a formula; `Client` is the whole game. One exists at a time.
class Sandbox {
public:
    /// What the environment leaves open is filled in.
    explicit Sandbox(Environment surroundings = {});
    /// Fails the test if an error reached the loop, unless errors were allowed.
    ~Sandbox();

    void frame();
    /// From now on every frame runs inside `around`, which is handed the frame; empty ends it. A bench times frames so.
    void surroundFrames(Fn<void(const Fn<void()>&)> around) { surrounding = std::move(around); }
    /// Runs frames until that much time has passed.
    void wait(Millis span);
    /// Runs frames until the condition holds; false when it still does not after the limit.
    bool waitUntil(const Fn<bool()>& condition, Millis limit = 5000);

    VirtualClock& clock() { return *virtualClock; }
    /// The lines written to the console so far.
    const std::vector<std::string>& log() const { return lines; }
    void allowErrors() { areErrorsAllowed = true; }

protected:
    /// As if the process were killed and started again; the documents directory and the clock stay.
    void restartEngine();

private:
    void startEngine(Environment surroundings);
    void checkErrors() const;

    TemporaryFolder documents;
    std::shared_ptr<VirtualClock> virtualClock = std::make_shared<VirtualClock>();
    std::vector<std::string> lines;
    bool areErrorsAllowed = false;
    Fn<void(const Fn<void()>&)> surrounding;
    std::optional<Engine> engine;
};
