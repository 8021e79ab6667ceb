#pragma once

// Haptic feedback. Desktops have none, so the impacts only count (tests read the count).
class Haptics {
public:
    Haptics() = delete;
    static void heavyImpact();
    static int heavyImpactCount();
    static void lightImpact();
    static int lightImpactCount();
};
