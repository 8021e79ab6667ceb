#pragma once

#include <memory>

#include "routes/routes_manager.h"

class RoutePage;

// The pages of each screen family. Each builder makes the page of a route it owns and
// gives nothing for any other name; the route table asks them in this order once a
// route's argument has passed its check.
namespace route_groups {

std::unique_ptr<RoutePage> buildAuthRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildCalendarRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildBookingRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildCheckoutRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildStaffRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildCatalogueRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildCustomerRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildKioskRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildSettingsRoute(const RouteSettings& settings);
std::unique_ptr<RoutePage> buildActivityRoute(const RouteSettings& settings);

}  // namespace route_groups
