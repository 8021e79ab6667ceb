/*
 * Counts impacts in function-local statics that start at 0 and last for the program's run; nothing
 * resets them.
 */
#include "utils/haptics.h"

namespace {

int& impacts() {
    static int count = 0;
    return count;
}

int& lightImpacts() {
    static int count = 0;
    return count;
}

}  // namespace

void Haptics::heavyImpact() {
    ++impacts();
}

int Haptics::heavyImpactCount() {
    return impacts();
}

void Haptics::lightImpact() {
    ++lightImpacts();
}

int Haptics::lightImpactCount() {
    return lightImpacts();
}
