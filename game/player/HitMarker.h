#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
} // namespace engine

/// The mark at the crosshair when a shot or blow lands: a small ring for a hit, its own look
/// for a head shot, and a big one with a word for a kill, each with its sound. A stronger kind
/// is not replaced by a weaker one while it shows, so a killing shot reads as a kill however
/// its hits are reported. Each look pops in a little larger and settles.
class HitMarker : public engine::Component {
public:
    static constexpr const char* kTypeName = "HitMarker";
    static void reflect(engine::TypeBuilder<HitMarker>& t);

    enum class Kind : int { None = -1, Hit = 0, Head = 1, Kill = 2 };

    /// One look for each kind; a missing one falls back to the hit's.
    engine::Ref<engine::GameObject> hitLook, headLook, killLook;
    engine::Ref<engine::AudioSource> sound;
    engine::ClipPtr hitSound, headSound, killSound;
    float hitShown = 0.3f;  // seconds a hit or head mark stays
    float killShown = 0.9f; // seconds a kill mark stays
    float popScale = 1.4f;  // the size a mark starts at, settling to 1
    float popTime = 0.12f;
    /// What shows now, and since when (game time).
    int kind = int(Kind::None);
    float shownAt = -1;

    /// Shows `kind` on the level's marker, when there is one.
    static void report(Kind kind);
    void show(Kind kind);
    Kind showing() const;

    void Start() override;
    void Update() override;

private:
    float shownFor(Kind kind) const;
    engine::GameObject* lookOf(Kind kind) const;
    engine::ClipPtr soundOf(Kind kind) const;
    void refresh();
};
