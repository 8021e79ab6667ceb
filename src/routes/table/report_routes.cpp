/*
 * Describes the report pages, their pickers and the rewards page. Payroll and daily are two pages
 * over the same cubit class, told apart by a flag, so a change to PayrollCubit reaches both. The
 * time picker starts from the range it is handed, or from a default.
 */
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/settings/point_and_reward/point_and_reward_cubit.h"
#include "screens/settings/report/payroll_cubit.h"
#include "screens/settings/report/select_staff_cubit.h"
#include "screens/settings/report/select_time_page_model.h"

namespace route_table {

namespace {

RouteHolder payroll(const RouteSettings&) {
    // False selects the payroll report; the daily route passes true to the same class.
    return RouteHolder::own(std::make_unique<PayrollCubit>(false));
}

RouteHolder daily(const RouteSettings&) {
    // True makes the same cubit serve the daily page; an argument passed to the route is ignored.
    return RouteHolder::own(std::make_unique<PayrollCubit>(true));
}

// The range shown when the picker opens; the default range without one.
RouteHolder selectTime(const RouteSettings& s) {
    // canConvert is tested first, so a missing argument or an unrelated type gives the default
    // range; unlike an exact type comparison it also lets through types with a registered
    // conversion.
    const SelectTimeArgs current = s.argument.canConvert<SelectTimeArgs>()
                                       ? s.argument.value<SelectTimeArgs>()
                                       : SelectTimeArgs{};
    return RouteHolder::own(std::make_unique<SelectTimePageModel>(current));
}

}  // namespace

// The reports, their pickers and the loyalty rules.
std::vector<RouteRow> reportRows() {
    namespace args = route_arguments;
    return {
        {QLatin1String("/pointsAndReward"), args::none(), &newHolder<PointAndRewardCubit>,
         QLatin1String("screens/settings/point_and_reward/PointsAndRewardPage.qml")},
        {QLatin1String("/report"), args::none(), nullptr,
         QLatin1String("screens/settings/report/ReportScreen.qml")},
        {QLatin1String("/payroll"), args::none(), &payroll,
         QLatin1String("screens/settings/report/PayrollScreen.qml")},
        {QLatin1String("/daily"), args::none(), &daily,
         QLatin1String("screens/settings/report/DailyScreen.qml")},
        // Its picker's argument class is read by the route itself.
        {QLatin1String("/selectTimePage"), args::none(), &selectTime,
         QLatin1String("screens/settings/report/SelectTimePage.qml")},
        {QLatin1String("/selectStaffPage"), args::none(), &newHolder<SelectStaffCubit>,
         QLatin1String("screens/settings/report/SelectStaffPage.qml")},
    };
}

}  // namespace route_table
