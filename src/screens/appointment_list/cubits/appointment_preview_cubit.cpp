/*
 * Builds preview appointments from a customer, a start time and a list of services, and holds them
 * as the cubit's state. compose lays the services end to end, lets previewOf fill a record for
 * each, then folds the later ones of the first provider into one main appointment. Services of
 * other providers stay separate records beside it. Adding replaces the previous preview as a
 * whole, and clearing returns to an empty state.
 */
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"

#include <QUuid>
#include <algorithm>

#include "models/base/record_shop_time.h"
#include "utils/app_clock.h"

namespace {

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString providerNameOf(const StaffModel& staff) {
    // Falls back to the first and last name when the full name is missing or empty. Joining only
    // the parts that are set avoids a stray space.
    if (staff.fullName && !staff.fullName->isEmpty()) {
        return *staff.fullName;
    }
    QStringList parts;
    if (staff.firstName) {
        parts.append(*staff.firstName);
    }
    if (staff.lastName) {
        parts.append(*staff.lastName);
    }
    return parts.join(QLatin1Char(' '));
}

AppointmentModel previewOf(const std::optional<CustomerModel>& customer, const QDateTime& from,
                           const ServiceModel& service) {
    // The service must have a provider; compose skips those without one before calling this.
    const StaffModel& provider = *service.provider;
    const int minutes = service.time.value_or(0);
    AppointmentModel apt;
    apt.id = newId();
    apt.appointmentId = newId();
    apt.fromDate = record_time::utcText(from);
    // Widened to qint64 before multiplying, so long durations do not overflow int. 45 minutes add
    // 2700 seconds, and a service without a time ends when it starts.
    apt.toDate = record_time::utcText(from.addSecs(qint64(minutes) * 60));
    apt.appointmentSource = QStringLiteral("SHOP_APP");
    apt.appointmentAppCreatedAt = record_time::zonedText(record_time::toShopZone(AppClock::now()));
    apt.providerId = provider.staffId();
    apt.customerId = customer ? customer->userId : std::nullopt;
    apt.reminderEmail = true;
    apt.reminderSMS = true;
    apt.isReminderEmail = true;
    apt.isReminderSMS = true;
    apt.isLite = false;

    MetadataModel meta;
    meta.note = QString();
    meta.isMain = true;
    meta.label = service.label;
    meta.productId = service.id;
    meta.productName = service.name;
    if (service.metadata) {
        meta.productCost = service.metadata->cost;
        if (service.metadata->bufferTime) {
            meta.productBufferTime = *service.metadata->bufferTime;
        }
    }
    if (service.time) {
        meta.productTime = *service.time;
    } else if (service.metadata && service.metadata->time) {
        meta.productTime = *service.metadata->time;
    }
    meta.providerId = provider.staffId();
    meta.providerName = providerNameOf(provider);
    meta.color = QStringLiteral("FFBBE0-FFF1F9");
    if (provider.metadata && provider.metadata->bufferTime) {
        meta.providerBufferTime = *provider.metadata->bufferTime;
    }
    if (customer) {
        meta.customerId = customer->userId;
        meta.customerName = customer->fullName;
        meta.customerEmail = customer->email;
        meta.customerPhone = customer->phone;
    }
    apt.metadata = meta;
    return apt;
}

QDateTime startOf(const AppointmentModel& apt) {
    // A missing or unreadable start sorts as the current time.
    const std::optional<QDateTime> start =
        apt.fromDate ? record_time::parseIso(*apt.fromDate) : std::nullopt;
    return start ? *start : AppClock::now();
}

}  // namespace

QList<AppointmentModel> AppointmentPreviewState::getAptOfStaffId(const QString& staffId) const {
    QList<AppointmentModel> found;
    for (const AppointmentModel& apt : appointments) {
        if (apt.providerId == staffId) {
            found.append(apt);
        }
    }
    return found;
}

AppointmentPreviewCubit::AppointmentPreviewCubit(QObject* parent)
    : CubitMixin<AppointmentPreviewState>(AppointmentPreviewState{}, parent) {}

QList<AppointmentModel> AppointmentPreviewCubit::compose(
    const std::optional<CustomerModel>& customer, const QDateTime& start,
    const QList<ServiceModel>& services) {
    const QDateTime begin = record_time::wallClockInShopZone(start);
    QList<AppointmentModel> built;
    // Minutes taken by the services placed so far. From 10:00, services of 30, 45 and 20 minutes
    // start at 10:00, 10:30 and 11:15. A service skipped for lack of a provider takes no time.
    int offset = 0;
    for (const ServiceModel& service : services) {
        if (!service.provider) {
            continue;
        }
        built.append(previewOf(customer, begin.addSecs(qint64(offset) * 60), service));
        offset += service.time.value_or(0);
    }
    if (built.isEmpty()) {
        return {};
    }
    // Stable, so services with equal starts, as after one of zero minutes, keep the order they
    // were given in.
    std::stable_sort(built.begin(), built.end(),
                     [](const AppointmentModel& a, const AppointmentModel& b) {
                         return startOf(a) < startOf(b);
                     });
    AppointmentModel main = built.first();
    QList<AppointmentModel> included;
    QList<AppointmentModel> separate;
    for (qsizetype i = 1; i < built.size(); ++i) {
        AppointmentModel apt = built[i];
        if (apt.providerId == main.providerId) {
            // The metadata can be used unchecked because previewOf sets it on each record.
            apt.metadata->isMain = false;
            included.append(apt);
        } else {
            // Another provider can work in parallel, so the record is moved to the main start
            // instead of its place in the sequence. A 45-minute service first set at 10:30 becomes
            // 10:00 to 10:45.
            const int minutes = static_cast<int>(apt.metadata->productTime.value_or(0));
            apt.fromDate = main.fromDate ? main.fromDate : apt.fromDate;
            apt.toDate = record_time::utcText(begin.addSecs(qint64(minutes) * 60));
            separate.append(apt);
        }
    }
    main.metadata->includedItems = included;
    // The main appointment goes last in the returned list, after the separate ones.
    separate.append(main);
    return separate;
}

void AppointmentPreviewCubit::onAddAptByService(const std::optional<CustomerModel>& customer,
                                                const std::optional<QDateTime>& start,
                                                const QList<ServiceModel>& services) {
    // Without a valid start the current preview stays as it is. A valid start with no usable
    // service replaces it with an empty one.
    if (!start || !start->isValid()) {
        return;
    }
    emit(AppointmentPreviewState{compose(customer, *start, services)});
}

void AppointmentPreviewCubit::onClear() {
    emit(AppointmentPreviewState{});
}
