#pragma once

#include "models/appointment/booking_status.h"
#include "models/base/field_table.h"

struct AppointmentModel;

namespace field_codec {

// A list of appointments after the list coercion: unusable elements are dropped; a
// value that is not a list (nor null) fails the read.
struct AppointmentList {
    using type = std::optional<QList<AppointmentModel>>;
    static type read(const QJsonObject& o, const QString& k);
    static QJsonValue write(const type& v);
};

// A booking status by its JSON text; any other value reads as none and never fails.
struct Status {
    using type = std::optional<BookingStatus>;
    static type read(const QJsonObject& o, const QString& k) {
        return BookingStatusConverter::fromJson(o.value(k));
    }
    static QJsonValue write(const type& v) { return BookingStatusConverter::toJson(v); }
};

}  // namespace field_codec
