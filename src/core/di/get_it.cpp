/*
 * Holds the process's one locator, built on the first call.
 */
#include "core/di/get_it.h"

GetIt& getIt() {
    static GetIt instance;
    return instance;
}
