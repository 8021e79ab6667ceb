/*
 * Static helpers for QML: two read the service out of a route argument, two reach the catalogue
 * and the navigator.
 */
#include "screens/settings/services/service_detail/service_views.h"

#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "routes/app_navigator.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"

bool ServiceViews::hasService(const QVariant& argument) {
    // A variant of another type converts to an empty argument, which carries no service.
    return argument.value<ServiceDetailOfMobileViewArgument>().service.has_value();
}

QString ServiceViews::serviceName(const QVariant& argument) {
    const auto arg = argument.value<ServiceDetailOfMobileViewArgument>();
    // A stored name wins even when it is empty.
    if (arg.service && arg.service->name) {
        return *arg.service->name;
    }
    return arg.serviceName;
}

void ServiceViews::clearSelection() {
    EventBusManager::eventBus().fire(ClearServiceSelectedEvent{});
}

void ServiceViews::closeSheet() {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->closeSheet();
    }
}
