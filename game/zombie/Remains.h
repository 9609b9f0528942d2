#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <deque>

namespace engine {
class GameObject;
class World;
} // namespace engine

/// Keeps what the fighting leaves on the ground within bounds: only the newest bodies and
/// blood marks stay, the oldest going first, so a horde's hundreds of kills cost no more to
/// draw than a few dozen.
class Remains : public engine::Component {
public:
    static constexpr const char* kTypeName = "Remains";
    static void reflect(engine::TypeBuilder<Remains>& t);

    static constexpr std::size_t kBodiesKept = 24;
    static constexpr std::size_t kMarksKept = 64;

    /// The world's keeper, made on first use.
    static Remains& in(engine::World& world);

    void keepBody(engine::GameObject& body);
    void keepMark(engine::GameObject& mark);
    /// Each mark a little higher than the last few, so overlapping marks never fight for depth.
    int markLayer() const { return marksMade_ % kMarkLayers; }

    std::size_t bodies() const { return alive(bodies_); }
    std::size_t marks() const { return alive(marks_); }

private:
    static constexpr int kMarkLayers = 16;
    using Ring = std::deque<engine::Ref<engine::GameObject>>;
    static void keep(Ring& ring, engine::GameObject& object, std::size_t cap);
    static std::size_t alive(const Ring& ring);

    Ring bodies_, marks_;
    int marksMade_ = 0;
};
