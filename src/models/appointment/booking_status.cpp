#include "models/appointment/booking_status.h"

#include <array>

namespace {

struct StatusTraits {
    const char* name;
    const char* value;
    const char* label;
    QRgb header;
    QRgb body;
};

// Half-opacity body of a cancelled card: the completed body at alpha 128.
constexpr QRgb kCancelledBody = (0x80u << 24) | 0x00E7F4EDu;

constexpr std::array<StatusTraits, kBookingStatusCount> kTraits{{
    {"UNCONFIRMED", "UNCONFIRMED", "Unconfirmed", 0xFFFFC05E, 0xFFFFF6E7},
    {"CONFIRMED", "CONFIRMED", "Confirmed", 0xFF73B2FF, 0xFFE0F0FF},
    {"WAITING", "WAITING", "Check-in", 0xFFF7A6B3, 0xFFFDEDEF},
    {"IN_SERVICE", "IN_SERVICE", "In service", 0xFFCC80FC, 0xFFF1E8F7},
    {"DONE", "DONE", "Done", 0xFFCC80FC, 0xFFF1E8F7},
    {"NO_SHOW", "NO_SHOW", "No-show", 0xFF7A7A7A, 0xFFEBEBEB},
    {"CHECK_OUT", "CHECK_OUT", "Check out", 0xFFCC80FC, 0xFFF1E8F7},
    {"CLOSE", "COMPLETED", "Completed", 0xFF23A26D, 0xFFE7F4ED},
    {"DELETE", "DELETED", "Cancel", 0xFFF05B72, kCancelledBody},
}};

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
    return status ? traits(*status).header : 0xFF73B2FF;
}

QRgb bookingStatusBodyColor(std::optional<BookingStatus> status) {
    return status ? traits(*status).body : 0xFFE0F0FF;
}

BookingStatus nextBookingStatus(std::optional<BookingStatus> current) {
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
        case BookingStatus::IN_SERVICE:
        case BookingStatus::CHECK_OUT:
            return BookingStatus::CHECK_OUT;
        case BookingStatus::DONE:
        case BookingStatus::NO_SHOW:
        case BookingStatus::CLOSE:
        case BookingStatus::DELETE:
            return BookingStatus::CONFIRMED;
    }
    return BookingStatus::CONFIRMED;
}
