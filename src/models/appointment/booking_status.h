#pragma once

#include <QJsonValue>
#include <QRgb>
#include <QString>
#include <optional>

// The state of an appointment item as the scheduling platform keeps it, in this order.
enum class BookingStatus {
    UNCONFIRMED,
    CONFIRMED,
    WAITING,
    IN_SERVICE,
    DONE,
    NO_SHOW,
    CHECK_OUT,
    CLOSE,
    DELETE
};

inline constexpr int kBookingStatusCount = 9;

// The text that travels in JSON ("COMPLETED" for CLOSE, "DELETED" for DELETE).
QString bookingStatusValue(BookingStatus s);
// The display label ("Check-in" for WAITING, "Cancel" for DELETE).
QString bookingStatusLabel(BookingStatus s);
// "BookingStatus." followed by the member's name.
QString bookingStatusName(BookingStatus s);

// Reads and writes the JSON text of a status.
struct BookingStatusConverter {
    // The member whose JSON text equals the value exactly; none for anything else.
    static std::optional<BookingStatus> fromJson(const QJsonValue& value);
    static QJsonValue toJson(std::optional<BookingStatus> status);
};

// Card colours by status; none uses the row of an unknown status.
QRgb bookingStatusHeaderColor(std::optional<BookingStatus> status);
QRgb bookingStatusBodyColor(std::optional<BookingStatus> status);

// The status that the quick status action moves to from the current one.
BookingStatus nextBookingStatus(std::optional<BookingStatus> current);
