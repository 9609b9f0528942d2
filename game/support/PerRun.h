#pragma once

#include "engine/core/EngineSystem.h"

/// Class-wide state that lives exactly as long as the running engine. A shipped build runs one
/// engine, so this is plain static state there; every test's engine starts from fresh state.
/// Each user keys it with a state type of its own.
template <class State>
class PerRun {
public:
    static State& get() { return engine::currentSystem<Holder>().value; }

private:
    struct Holder : engine::EngineSystem {
        State value;
    };
};
