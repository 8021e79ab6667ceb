/*
 * Builds the single instance on the first call to shared.
 */
#include "core/platform/google_auth_service.h"

GoogleAuthService& GoogleAuthService::shared() {
    static GoogleAuthService instance;
    return instance;
}
