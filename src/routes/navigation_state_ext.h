#pragma once

#include <QCoro/QCoroTask>
#include <QVariant>
#include <memory>

class AppNavigator;
class RoutePage;

// Opening calendar pages as a draggable bottom sheet over the current page.
class NavigationStateExt {
public:
    NavigationStateExt() = delete;

    // The five sheet pages: "/create_appointment", "/detail_appointment", "/create_block",
    // "/checkoutPage", "/appointmentHistory"; another name shows an empty sheet.
    // Completes with the value the sheet is closed with (none when dismissed, or when
    // the argument does not fit and the sheet is refused).
    static QCoro::Task<QVariant> showCupertinoModalNamed(AppNavigator& navigator, QString name,
                                                         QVariant argument);

    // The page of a sheet: the sheet-only names ("/detail_appointment",
    // "/appointmentHistory") from the route table's sheet rows, the others as their routes;
    // an empty page for one not built yet; none when the argument does not fit.
    static std::unique_ptr<RoutePage> sheetPage(const QString& name, const QVariant& argument);

    // The sheet's starting height as a fraction of the window: "/checkoutPage" 0.9;
    // else 0.7 on a tablet and the full height on a phone.
    static double heightFraction(const QString& name, bool isTablet);
    // How far down the sheet can be dragged.
    static constexpr double kMinFraction = 0.5;
};
