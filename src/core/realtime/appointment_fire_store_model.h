#pragma once

#include <QJsonObject>
#include <QList>
#include <optional>

#include "models/appointment/appointment_model.h"

// One change document of the collection "prod-appointment": an appointment group.
// Every key is type-checked; the id and the items are kept.
struct AppointmentFireStoreModel {
    std::optional<QString> id;
    std::optional<QList<AppointmentModel>> items;

    // Throws JsonTypeError when a key holds a value of another type.
    static AppointmentFireStoreModel fromJson(const QJsonObject& json);
};
