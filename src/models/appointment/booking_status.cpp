/*
 * Keeps the wire text, display label, member name and two card colours of a booking status in one
 * table, and answers lookups from it by using the enum value as the row index. Reading JSON goes
 * the other way: it searches the table for the text, and the row found becomes the enum value. The
 * step to the next status is a separate switch that does not consult the table.
 */
#include "models/appointment/booking_status.h"

#include "components/theme/theme.h"

#include <array>

namespace {

struct StatusTraits {
    const char* name;
    const char* value;
    const char* label;
    QRgb header;
    QRgb body;
};

// Rows must stand in the order of the enum's members, since both lookup directions treat a row
// number as a status. A surplus row fails to compile, but a missing one leaves null pointers in
// the last row.
constexpr std::array<StatusTraits, kBookingStatusCount> kTraits{{
    {"UNCONFIRMED", "UNCONFIRMED", "Unconfirmed", theme::rgb::statusUnconfirmed,
     theme::rgb::statusUnconfirmedBody},
    {"CONFIRMED", "CONFIRMED", "Confirmed", theme::rgb::statusConfirmed,
     theme::rgb::statusConfirmedBody},
    {"WAITING", "WAITING", "Check-in", theme::rgb::statusCheckIn, theme::rgb::statusCheckInBody},
    {"IN_SERVICE", "IN_SERVICE", "In service", theme::rgb::statusInService,
     theme::rgb::statusInServiceBody},
    {"DONE", "DONE", "Done", theme::rgb::statusInService, theme::rgb::statusInServiceBody},
    {"NO_SHOW", "NO_SHOW", "No-show", theme::rgb::statusNoShow, theme::rgb::statusNoShowBody},
    {"CHECK_OUT", "CHECK_OUT", "Check out", theme::rgb::statusInService,
     theme::rgb::statusInServiceBody},
    {"CLOSE", "COMPLETED", "Completed", theme::rgb::statusCompleted,
     theme::rgb::statusCompletedBody},
    {"DELETE", "DELETED", "Cancel", theme::rgb::statusCancelled, theme::rgb::statusCancelledBody},
}};

// There is no bounds check, so a number cast to the enum must already lie in 0 to 8.
const StatusTraits& traits(BookingStatus s) {
    return kTraits[static_cast<size_t>(s)];
}

}  // namespace

QString bookingStatusValue(BookingStatus s) {
    return QString::fromLatin1(traits(s).value);
}
QString bookingStatusLabel(BookingStatus s) {
    return QString::fromLatin1(traits(s).label);
}
QString bookingStatusName(BookingStatus s) {
    return QStringLiteral("BookingStatus.") + QString::fromLatin1(traits(s).name);
}

std::optional<BookingStatus> BookingStatusConverter::fromJson(const QJsonValue& value) {
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    for (size_t i = 0; i < kTraits.size(); ++i) {
        // Matches the wire text, case included, not the member name: "COMPLETED" is found at row 7
        // and gives CLOSE, while "CLOSE" gives none.
        if (text == QLatin1String(kTraits[i].value)) {
            return static_cast<BookingStatus>(i);
        }
    }
    return std::nullopt;
}

QJsonValue BookingStatusConverter::toJson(std::optional<BookingStatus> status) {
    return status ? QJsonValue(bookingStatusValue(*status)) : QJsonValue();
}

QRgb bookingStatusHeaderColor(std::optional<BookingStatus> status) {
    // An item without a status shares the colours of CONFIRMED; the body colour below must fall
    // back to the same row to keep the pair matched.
    return status ? traits(*status).header : theme::rgb::statusConfirmed;
}

QRgb bookingStatusBodyColor(std::optional<BookingStatus> status) {
    return status ? traits(*status).body : theme::rgb::statusConfirmedBody;
}

BookingStatus nextBookingStatus(std::optional<BookingStatus> current) {
    // A missing status is treated like CONFIRMED here too, so it moves straight to WAITING.
    if (!current) {
        return BookingStatus::WAITING;
    }
    switch (*current) {
        case BookingStatus::UNCONFIRMED:
            return BookingStatus::CONFIRMED;
        case BookingStatus::CONFIRMED:
            return BookingStatus::WAITING;
        case BookingStatus::WAITING:
            return BookingStatus::IN_SERVICE;
        // CHECK_OUT returns itself, so repeating the action there changes nothing.
        case BookingStatus::IN_SERVICE:
        case BookingStatus::CHECK_OUT:
            return BookingStatus::CHECK_OUT;
        case BookingStatus::DONE:
        case BookingStatus::NO_SHOW:
        case BookingStatus::CLOSE:
        case BookingStatus::DELETE:
            return BookingStatus::CONFIRMED;
    }
    // Reached only by a value outside the enum. Leaving out a default case lets the compiler warn
    // when a new member is not handled above.
    return BookingStatus::CONFIRMED;
}
