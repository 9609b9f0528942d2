#pragma once

#include "frontend/ui/UiBatch.h"

namespace frontend {

enum class Icon {
    Circle,
    Ring,
    Play,
    Pause,
    Lock,
    Coin,
    Gear,
    SpeakerOn,
    SpeakerOff,
    Star,
    Heart,
    Crosshair,
    Info,
    Share,
    Exit,
    Home,
    Restart,
    Next,
    Video,
    // The weapons, side on and pointing right, and the melee blade.
    WeaponAk47,
    WeaponM4,
    WeaponSniper,
    WeaponShotgun,
    WeaponMp5,
    Melee,
    Rifle,
    Trophy,
    Camera,
};

/// Single-colour icons built from the batch's shapes, polygons and strokes; parts that read as
/// holes (keyhole, coin rim) are a darker shade of the colour.
class IconPainter {
public:
    /// Draws `icon` filling a square of `size` pixels around `centre`.
    static void paint(UiBatch& batch, Icon icon, engine::Vec2 centre, float size,
                      engine::Color color);
};

} // namespace frontend
