/*
 * Turns a change document into a model in two passes: the first only checks types, the second
 * keeps the id and the items.
 */
#include "core/realtime/appointment_fire_store_model.h"

#include "models/appointment/appointment_list_coercion.h"
#include "models/base/json_reader.h"

AppointmentFireStoreModel AppointmentFireStoreModel::fromJson(const QJsonObject& json) {
    // The values read here are dropped; the calls are made for the exception a wrongly typed key
    // raises, so removing them would let such a document through.
    for (const char* key : {"clientId", "source", "status", "label", "fromDate", "toDate", "note",
                            "customerId", "customerName", "customerPhone", "customerEmail"}) {
        json_read::text(json, QString::fromLatin1(key));
    }
    for (const char* key : {"iFromDate", "customerPoint", "lastUpdatedAt"}) {
        json_read::integer(json, QString::fromLatin1(key));
    }
    json_read::boolean(json, QStringLiteral("isReminderSMS"));
    json_read::boolean(json, QStringLiteral("isReminderEmail"));

    AppointmentFireStoreModel model;
    model.id = json_read::text(json, QStringLiteral("id"));
    // The items are coerced before they are parsed, as AppointmentModel::fromJson reads the
    // coerced copy, not the original.
    const QJsonObject coerced = coerceAppointmentListFields(json, QStringLiteral("items"));
    model.items = json_read::list<AppointmentModel>(coerced, QStringLiteral("items"),
                                                    &AppointmentModel::fromJson);
    return model;
}
