/*
 * Turns an appointment into the finished texts, colours and height of its card, so that views and
 * list models do no formatting themselves. The factory fills a plain value once, and lookValue()
 * then serves its fields by role offset. Position and height in the day grid share one scale, 25
 * units per quarter hour, and must be changed together.
 */
#include "screens/appointment/widgets/appointment_card.h"

#include "components/theme/theme.h"

#include <cmath>

#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "models/appointment/booking_status.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"

// Falls back to colouring by customer when storage is not registered or holds no value.
bool AppointmentCard::coloursByCustomer() {
    if (!getIt().isRegistered<SharedPrefManager>()) {
        return true;
    }
    return getIt()
        .get<SharedPrefManager>()
        ->getBool(PrefKeys::defaultAppointmentColor)
        .value_or(true);
}

// Reads the stored preference on each call; for many cards, read it once and use the other
// overload.
AppointmentCard AppointmentCard::of(const AppointmentModel& apt,
                                    const QList<AppointmentModel>& customerAppointments) {
    return of(apt, customerAppointments, coloursByCustomer());
}

AppointmentCard AppointmentCard::of(const AppointmentModel& apt,
                                    const QList<AppointmentModel>& customerAppointments,
                                    bool byCustomer) {
    AppointmentCard c;
    c.blocked = apt.type == QStringLiteral("BLOCKED");
    c.noShow = apt.status == BookingStatus::NO_SHOW;
    const MetadataModel meta = apt.metadata.value_or(MetadataModel{});
    const int minutes = apt.getDuration();
    c.gridHeight = gridHeightOf(apt);
    // Blocked time has no service rows. Otherwise an item without a product name still adds an
    // empty row, so rows and items keep matching.
    if (!c.blocked) {
        c.serviceRows.append(meta.productName.value_or(QString()).toUpper());
        for (const AppointmentModel& extra :
             meta.includedItems.value_or(QList<AppointmentModel>{})) {
            const auto name = extra.metadata ? extra.metadata->productName : std::nullopt;
            c.serviceRows.append(name.value_or(QString()).toUpper());
        }
    }
    if (c.blocked) {
        c.customerText = QStringLiteral("Blocked time");
    } else {
        const QString name = meta.customerName.value_or(QString());
        c.customerText = name;
        // Numbering needs a customer id and at least two appointments. The second of three gives
        // "(2/3) " before the name; if the id is not in the list, the bare name stays.
        if (meta.customerId && !meta.customerId->isEmpty() && customerAppointments.size() > 1) {
            for (qsizetype i = 0; i < customerAppointments.size(); ++i) {
                if (customerAppointments[i].id == apt.id) {
                    // The name is joined on after the arg() calls, so a "%1" inside it is not
                    // taken for a placeholder.
                    c.customerText =
                        QStringLiteral("(%1/%2) ").arg(i + 1).arg(customerAppointments.size()) +
                        name;
                    break;
                }
            }
        }
    }
    c.providerText = meta.providerName.value_or(QString()).toUpper();
    if (meta.note && !meta.note->isEmpty()) {
        c.noteText = QStringLiteral("*Note: ") + *meta.note;
    }
    // Without a start there is no time row, even for a long appointment.
    if (!apt.isAptLessThan15Minute() && apt.fromDate) {
        const QString from =
            DateTexts::toHHmmA(DateTimeUtils::strToDateWithTz(*apt.fromDate)).toLower();
        const QString to = DateTexts::toHHmmA(DateTimeUtils::strToDateWithTz(
                                                  apt.endDateIncludeExtra().value_or(QString())))
                               .toLower();
        c.timeText = from + QStringLiteral(" - ") + to;
    }
    const QString label = meta.label.value_or(QString());
    // Exactly 15 minutes shows no chip, 16 does. Other labels are left out at any length.
    if ((label == QStringLiteral("Anyone") || label == QStringLiteral("Requested")) &&
        minutes > 15) {
        c.chip = label;
    }
    const QRgb header = byCustomer ? apt.aptColor().header : bookingStatusHeaderColor(apt.status);
    const QRgb body = byCustomer ? apt.aptColor().body : bookingStatusBodyColor(apt.status);
    // Blocked time overrides both colour schemes with one colour for strip and body. For other
    // cards fromRgba() keeps the alpha part of the value.
    c.stripColor = c.blocked ? QColor(theme::rgb::blockedCard) : QColor::fromRgba(header);
    c.bodyColor = c.blocked ? QColor(theme::rgb::blockedCard) : QColor::fromRgba(body);
    return c;
}

// 45 minutes give 45 / 15 x 25 = 75. Dividing by 15.0 keeps fractions, so 20 minutes give about
// 33.3, and abs() keeps the height from going negative.
double AppointmentCard::gridHeightOf(const AppointmentModel& apt) {
    return std::abs(apt.getDuration()) / 15.0 * 25.0;
}

// 5/3 is the same 25 units per 15 minutes as the height. 09:30 gives 3 x 60 + 30 = 210 minutes, so
// 210 x 5/3 - 1 = 349. Times before 06:00 come out negative, and the date plays no part.
double AppointmentCard::gridTop(const QDateTime& shopStart) {
    const double minutes = (shopStart.time().hour() - 6) * 60.0 + shopStart.time().minute();
    return minutes * 5.0 / 3.0 - 1.0;
}

// Empty parts are skipped, so no stray commas are read out.
QString AppointmentCard::spokenName() const {
    QStringList parts;
    const QString service = blocked ? QString() : serviceRows.join(QLatin1Char('\n'));
    for (const QString& part : {service, customerText, timeText, chip}) {
        if (!part.isEmpty()) {
            parts.append(part);
        }
    }
    return parts.join(QStringLiteral(", "));
}

// Expects the offset within LookRole, so a model must subtract its first look role before calling.
// An unknown offset gives an invalid QVariant.
QVariant AppointmentCard::lookValue(int lookRole) const {
    switch (lookRole) {
        case StripColorRole:
            return stripColor;
        case BodyColorRole:
            return bodyColor;
        case ServiceTextRole:
            return serviceRows.join(QLatin1Char('\n'));
        case CustomerTextRole:
            return customerText;
        case NoteTextRole:
            return noteText;
        case TimeTextRole:
            return timeText;
        case ChipRole:
            return chip;
        case NoShowRole:
            return noShow;
        case BlockedRole:
            return blocked;
        case ProviderTextRole:
            return providerText;
        default:
            return {};
    }
}

// With `first` at 300, "stripColor" is role 300 and "bodyColor" 301. A new look role needs an
// entry here and a case in lookValue().
QHash<int, QByteArray> AppointmentCard::lookRoleNames(int first) {
    return {{first + StripColorRole, "stripColor"},
            {first + BodyColorRole, "bodyColor"},
            {first + ServiceTextRole, "serviceText"},
            {first + CustomerTextRole, "customerText"},
            {first + NoteTextRole, "noteText"},
            {first + TimeTextRole, "timeText"},
            {first + ChipRole, "chip"},
            {first + NoShowRole, "noShow"},
            {first + BlockedRole, "blocked"},
            {first + ProviderTextRole, "providerText"}};
}
