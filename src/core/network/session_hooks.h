#pragma once

#include <functional>

// What the HTTP client does to the rest of the application when a session cannot be
// renewed: hide the global loading overlay and sign the user out. The application
// installs both at start; until then they do nothing.
class SessionHooks {
public:
    SessionHooks() = delete;

    // Starts the sign-out (it is not waited for).
    static void setSignOut(std::function<void()> hook);
    // Hides the global loading overlay.
    static void setDismissLoading(std::function<void()> hook);

    // Ends the session for the HTTP client (requests in flight are aborted, a refresh
    // still running stores nothing), hides the overlay and starts the sign-out.
    static void forceSignOut();
};
