/*
 * Passes a close request from QML to the navigator, looked up anew on each call.
 */
#include "components/app_route.h"

#include "routes/app_navigator.h"

void AppRoute::pop() {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pop();
    }
}
