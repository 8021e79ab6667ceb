#pragma once

#include <vector>

#include "routes/route_table.h"

// The rows of each screen family; route_table joins them into the one table.
namespace route_table {

std::vector<RouteRow> shellRows();
std::vector<RouteRow> authRows();
std::vector<RouteRow> bookingRows();
std::vector<RouteRow> checkoutRows();
std::vector<RouteRow> reportRows();
std::vector<RouteRow> staffRows();
std::vector<RouteRow> catalogueRows();
std::vector<RouteRow> customerRows();
std::vector<RouteRow> kioskRows();
std::vector<RouteRow> settingsRows();
std::vector<RouteRow> activityRows();

// The booking pages that open only as a sheet.
std::vector<RouteRow> bookingSheetRows();

}  // namespace route_table
