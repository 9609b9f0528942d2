#pragma once

#include <string>

namespace engine {

class World;
class Component;

/// One-line JSON views of a running game for the script driver's `dump`.
class StateDump {
public:
    /// The class, object name and reflected fields of a component. References show as
    /// "Class 'object'" (or null) and are not followed, so references in a loop cannot recurse.
    static std::string component(World& world, Component& component);
    /// The scene, the time scale, the real time of the run and how many live components of
    /// each class there are.
    static std::string summary(double elapsed);
};

} // namespace engine
