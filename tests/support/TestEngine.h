#pragma once

#include "engine/core/World.h"
#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace testing_support {

/// A fresh data directory that is removed again when the test ends.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("zedfall-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A test with its own engine on the virtual clock.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    EngineTest() : engine_(std::make_unique<engine::Engine>(engine::EngineOptions{dir_.path()})) {}

    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine_->step(kFrame);
    }
    /// One frame of the engine, as the script driver steps it.
    std::function<void(double)> stepper() {
        return [this](double seconds) { engine_->step(seconds); };
    }
    /// Steps whole frames until `seconds` of real time have passed.
    void advance(double seconds) {
        double target = engine_->time().realtime + seconds - 1e-9;
        while (engine_->time().realtime < target)
            engine_->step(kFrame);
    }
    /// Drops the engine and makes a new one on the same data directory.
    void restart() {
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{dir_.path()});
    }

    TempDir dir_;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace testing_support
