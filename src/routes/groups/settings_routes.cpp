#include "routes/route_groups.h"
#include "routes/route_page.h"

namespace route_groups {

std::unique_ptr<RoutePage> buildSettingsRoute(const RouteSettings&) {
    return nullptr;
}

}  // namespace route_groups
