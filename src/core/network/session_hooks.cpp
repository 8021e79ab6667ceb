/*
 * Keeps two replaceable callbacks in function-local statics, built on first use, so setting one
 * does not depend on the order of static initialisation. forceSignOut ends the client's session
 * before it runs the hooks, and skips a hook that is empty.
 */
#include "core/network/session_hooks.h"

#include "core/network/dio_client.h"

namespace {

std::function<void()>& signOutHook() {
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& dismissLoadingHook() {
    static std::function<void()> hook;
    return hook;
}

}  // namespace

void SessionHooks::setSignOut(std::function<void()> hook) {
    signOutHook() = std::move(hook);
}

void SessionHooks::setDismissLoading(std::function<void()> hook) {
    dismissLoadingHook() = std::move(hook);
}

void SessionHooks::forceSignOut() {
    DioClient::endSession();
    if (const auto& dismiss = dismissLoadingHook()) {
        dismiss();
    }
    if (const auto& signOut = signOutHook()) {
        signOut();
    }
}
