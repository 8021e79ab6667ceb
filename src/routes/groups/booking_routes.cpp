/*
 * Builds the pages for making, viewing and blocking appointments, and for picking a waiting time,
 * a service or a customer. The builder picks by route name; the larger routes take a QVariantMap,
 * which the helpers read key by key into typed options before the page's holder is made. A missing
 * or wrongly typed entry is treated as not given, so most pages still open with defaults. The
 * detail page is the exception, since it cannot be built without its appointment.
 */
#include <QVariantMap>

#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"
#include "routes/route_groups.h"
#include "routes/route_page.h"
#include "screens/appointment/views/history_appointment_controller.h"
#include "screens/appointment/views/waiting_time.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "screens/create_block_time/create_block_time_controller.h"

namespace route_groups {

namespace {

// Reads one entry only if it holds exactly T. No conversion is tried, and a missing key gives an
// invalid QVariant, whose type matches no T, so both cases end as nullopt.
template <typename T>
std::optional<T> entry(const QVariantMap& map, const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    if (value.metaType() == QMetaType::fromType<T>()) {
        return value.value<T>();
    }
    return std::nullopt;
}

// Callers may give the date with or without a time. A QDateTime keeps its time, while a QDate of 4
// March becomes the start of 4 March in local time; invalid dates count as not given.
std::optional<QDateTime> dateEntry(const QVariantMap& map) {
    const QVariant value = map.value(QStringLiteral("date"));
    if (value.typeId() == QMetaType::QDateTime && value.toDateTime().isValid()) {
        return value.toDateTime();
    }
    if (value.typeId() == QMetaType::QDate && value.toDate().isValid()) {
        return value.toDate().startOfDay();
    }
    return std::nullopt;
}

// "/create_appointment" with {"staff", "date", "apt", "isAgenda", "totalTime"}.
std::unique_ptr<RoutePage> createAppointment(const RouteSettings& s) {
    // An argument that is not a map turns into an empty one, so the page then opens as if no entry
    // had been passed.
    const QVariantMap map = s.argument.toMap();
    CreateAppointmentCubit::Options options;
    options.apt = entry<AppointmentModel>(map, "apt");
    options.isAgenda = map.value(QStringLiteral("isAgenda")).toBool();
    // The key is checked first because a missing entry would read as 0 and overwrite the default
    // in Options. A present value that is not a number still becomes 0.
    if (map.contains(QStringLiteral("totalTime"))) {
        options.totalTime = map.value(QStringLiteral("totalTime")).toInt();
    }
    // The staff is passed by value and not as an optional, so a missing entry becomes an empty
    // StaffModel.
    auto* cubit = new CreateAppointmentCubit(getIt().get<ReviewApiClient>(), dateEntry(map),
                                             entry<StaffModel>(map, "staff").value_or(StaffModel{}),
                                             std::move(options));
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(
            QStringLiteral("screens/create_appointment/CreateAppointmentScreen.qml")),
        cubit);
}

// "/create_block" with {"staff", "date", "block", "totalTime"}.
std::unique_ptr<RoutePage> createBlock(const RouteSettings& s) {
    const QVariantMap map = s.argument.toMap();
    CreateBlockTimeController::Options options;
    // Uses the same date rules as a new appointment, so one caller's map entry means the same
    // moment on both pages.
    options.date = dateEntry(map);
    options.block = entry<AppointmentModel>(map, "block");
    // As with a new appointment, the default total time survives only while the key is absent:
    // {"totalTime": 45} sets 45, an empty map leaves the default.
    if (map.contains(QStringLiteral("totalTime"))) {
        options.totalTime = map.value(QStringLiteral("totalTime")).toInt();
    }
    auto* controller = new CreateBlockTimeController(
        entry<StaffModel>(map, "staff").value_or(StaffModel{}), std::move(options));
    return std::make_unique<RoutePage>(s.name, s.argument,
                                       RoutesManager::pageUrl(QStringLiteral(
                                           "screens/create_block_time/CreateBlockTimeScreen.qml")),
                                       controller);
}

// "/detail_appointment" with {"apt", "customerAptList", "isFromHistory"}.
std::unique_ptr<RoutePage> detailAppointment(const RouteSettings& s) {
    const QVariantMap map = s.argument.toMap();
    const std::optional<AppointmentModel> apt = entry<AppointmentModel>(map, "apt");
    // Without an appointment there is nothing to show, so no page is made. The caller gets the
    // same null as for an unknown name.
    if (!apt) {
        return nullptr;
    }
    QList<AppointmentModel> others;
    // Entries of another type are skipped one by one, so a single odd element does not lose the
    // rest, and the order of the others is kept. A missing list gives an empty one.
    for (const QVariant& v : map.value(QStringLiteral("customerAptList")).toList()) {
        if (v.metaType() == QMetaType::fromType<AppointmentModel>()) {
            others.append(v.value<AppointmentModel>());
        }
    }
    // The model's own page() makes the route page here, so holder and QML path are chosen there
    // and not in this group.
    return AppointmentDetailModel::page(s.name, s.argument, *apt, std::move(others),
                                        map.value(QStringLiteral("isFromHistory")).toBool());
}

// Gives a page from the appointment views folder that gets no holder from its route; the file name
// is appended to the folder, so it must have no leading slash.
std::unique_ptr<RoutePage> samplePage(const RouteSettings& s, const char* file) {
    return std::make_unique<RoutePage>(
        s.name, s.argument,
        RoutesManager::pageUrl(QStringLiteral("screens/appointment/views/") +
                               QString::fromLatin1(file)));
}

}  // namespace

std::unique_ptr<RoutePage> buildBookingRoute(const RouteSettings& s) {
    if (s.name == QStringLiteral("/create_appointment")) {
        return createAppointment(s);
    }
    if (s.name == QStringLiteral("/create_block")) {
        return createBlock(s);
    }
    if (s.name == QStringLiteral("/selectWaitingTime")) {
        return std::make_unique<RoutePage>(
            s.name, s.argument,
            RoutesManager::pageUrl(
                QStringLiteral("screens/appointment/views/SelectWaitingTimeScreen.qml")),
            new SelectWaitingTimeController());
    }
    if (s.name == QStringLiteral("/detail_appointment")) {
        return detailAppointment(s);
    }
    if (s.name == QStringLiteral("/appointmentHistory")) {
        // The argument is passed on as text; one that cannot be converted to a string arrives as
        // an empty string.
        return std::make_unique<RoutePage>(
            s.name, s.argument,
            RoutesManager::pageUrl(
                QStringLiteral("screens/appointment/views/HistoryAppointmentScreen.qml")),
            new HistoryAppointmentController(s.argument.toString()));
    }
    if (s.name == QStringLiteral("/choose_service")) {
        return samplePage(s, "ListServiceDialog.qml");
    }
    if (s.name == QStringLiteral("/choose_customer")) {
        return samplePage(s, "ChooseCustomerDialog.qml");
    }
    // Null means that the name is not one of this group's routes.
    return nullptr;
}

}  // namespace route_groups
