/*
 * Builds the booking pages, several of them from loosely typed map arguments. Two small readers
 * take typed entries out of a map and give nothing for a missing or wrongly typed key, which the
 * holder functions then replace by a default or pass on as absent. The detail sheet is the
 * exception, as it can't open without its appointment: its check and its own page builder both
 * insist on it.
 */
#include <QVariantMap>

#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "models/appointment/appointment_model.h"
#include "models/staff/staff_model.h"
#include "routes/route_page.h"
#include "routes/table/route_families.h"
#include "screens/appointment/views/history_appointment_controller.h"
#include "screens/appointment/views/waiting_time.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "screens/create_appointment/cubit/create_appointment_cubit.h"
#include "screens/create_block_time/create_block_time_controller.h"

namespace route_table {

namespace {

namespace args = route_arguments;

// Gives the entry only when the stored type is exactly T; nothing is converted, and a missing key
// counts as absent because map.value() then returns an invalid variant.
template <typename T>
std::optional<T> entry(const QVariantMap& map, const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    if (value.metaType() == QMetaType::fromType<T>()) {
        return value.value<T>();
    }
    return std::nullopt;
}

// Accepts a date with or without a time. A QDate of 5 March becomes the start of 5 March in local
// time; an invalid date, or one given as text, gives nothing.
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

// {"staff", "date", "apt", "isAgenda", "totalTime"}.
RouteHolder createAppointment(const RouteSettings& s) {
    const QVariantMap map = s.argument.toMap();
    CreateAppointmentCubit::Options options;
    options.apt = entry<AppointmentModel>(map, "apt");
    options.isAgenda = map.value(QStringLiteral("isAgenda")).toBool();
    // The key is tested first so that a map without it keeps the default of Options; toInt() would
    // turn the missing value into 0.
    if (map.contains(QStringLiteral("totalTime"))) {
        options.totalTime = map.value(QStringLiteral("totalTime")).toInt();
    }
    return RouteHolder::own(std::make_unique<CreateAppointmentCubit>(
        getIt().get<ReviewApiClient>(), dateEntry(map),
        entry<StaffModel>(map, "staff").value_or(StaffModel{}), std::move(options)));
}

// {"staff", "date", "block", "totalTime"}.
RouteHolder createBlock(const RouteSettings& s) {
    const QVariantMap map = s.argument.toMap();
    CreateBlockTimeController::Options options;
    options.date = dateEntry(map);
    options.block = entry<AppointmentModel>(map, "block");
    // As for an appointment, an absent key leaves the default in place, whereas a present value
    // that can't be read as a number becomes 0.
    if (map.contains(QStringLiteral("totalTime"))) {
        options.totalTime = map.value(QStringLiteral("totalTime")).toInt();
    }
    return RouteHolder::own(std::make_unique<CreateBlockTimeController>(
        entry<StaffModel>(map, "staff").value_or(StaffModel{}), std::move(options)));
}

// {"apt", "customerAptList", "isFromHistory"}; refused without its appointment.
std::unique_ptr<RoutePage> detailAppointment(const RouteRow& row, const RouteSettings& s) {
    const QVariantMap map = s.argument.toMap();
    std::optional<AppointmentModel> apt = entry<AppointmentModel>(map, "apt");
    // generateRoute has already run detailArgument on the same variant, so this stops only a
    // caller that builds the page without the check.
    if (!apt) {
        return nullptr;
    }
    QList<AppointmentModel> others;
    for (const QVariant& v : map.value(QStringLiteral("customerAptList")).toList()) {
        // Entries of other types are dropped without an error: a list of two appointments and a
        // string gives two.
        if (v.metaType() == QMetaType::fromType<AppointmentModel>()) {
            others.append(v.value<AppointmentModel>());
        }
    }
    return pageWith(row, s,
                    RouteHolder::own(std::make_unique<AppointmentDetailModel>(
                        std::move(*apt), std::move(others),
                        map.value(QStringLiteral("isFromHistory")).toBool())));
}

// The detail sheet's map needs its appointment.
QString detailArgument(const QVariant& a) {
    // A check answers with the problem as text, and empty text means the argument fits, so a
    // non-empty answer here is a failed map check.
    if (!args::requiredMap()(a).isEmpty()) {
        return QStringLiteral("a map required");
    }
    return a.toMap().value(QStringLiteral("apt")).metaType() ==
                   QMetaType::fromType<AppointmentModel>()
               ? QString()
               : QStringLiteral("\"apt\" required");
}

// The customer's past appointments, by the customer's id.
RouteHolder appointmentHistory(const RouteSettings& s) {
    return RouteHolder::own(std::make_unique<HistoryAppointmentController>(s.argument.toString()));
}

}  // namespace

std::vector<RouteRow> bookingRows() {
    return {
        {QLatin1String("/choose_service"), args::none(), nullptr,
         QLatin1String("screens/appointment/views/ListServiceDialog.qml")},
        {QLatin1String("/choose_customer"), args::none(), nullptr,
         QLatin1String("screens/appointment/views/ChooseCustomerDialog.qml")},
        {QLatin1String("/create_appointment"), args::requiredMap(), &createAppointment,
         QLatin1String("screens/create_appointment/CreateAppointmentScreen.qml")},
        {QLatin1String("/create_block"), args::requiredMap(), &createBlock,
         QLatin1String("screens/create_block_time/CreateBlockTimeScreen.qml")},
        {QLatin1String("/selectWaitingTime"), args::none(), &newHolder<SelectWaitingTimeController>,
         QLatin1String("screens/appointment/views/SelectWaitingTimeScreen.qml")},
    };
}

std::vector<RouteRow> bookingSheetRows() {
    // The empty braces fill the tablet page, so that the last field can name a page builder; the
    // holder function is null because detailAppointment makes the holder itself.
    return {
        {QLatin1String("/detail_appointment"),
         &detailArgument,
         nullptr,
         AppointmentDetailModel::kPage,
         {},
         &detailAppointment},
        {QLatin1String("/appointmentHistory"), args::required<QString>("a customer id"),
         &appointmentHistory,
         QLatin1String("screens/appointment/views/HistoryAppointmentScreen.qml")},
    };
}

}  // namespace route_table
