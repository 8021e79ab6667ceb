/*
 * Reads past bookings from JSON and flattens them into one list of main items for display. Within
 * each booking the items are split into mains and extras, and each main's own list of extras is
 * then replaced by the matching full records.
 */
#include "models/appointment/history_appointment_model.h"

#include <QSet>

HistoryAppointmentModel HistoryAppointmentModel::fromJson(const QJsonObject& json) {
    for (const char* key : {"fromDate", "customerName", "customerPhone", "appointmentId"}) {
        // The result is dropped on purpose: the call is made for the JsonTypeError it throws when
        // the key holds something other than text.
        json_read::text(json, QString::fromLatin1(key));
    }
    HistoryAppointmentModel out;
    out.source = json_read::text(json, QStringLiteral("source"));
    out.id = json_read::text(json, QStringLiteral("id"));
    out.items = field_codec::AppointmentList::read(json, QStringLiteral("items"));
    return out;
}

QList<AppointmentModel> HistoryAppointmentModel::filterAppointment(
    const QList<HistoryAppointmentModel>& records) {
    QList<AppointmentModel> result;
    for (const HistoryAppointmentModel& record : records) {
        QList<AppointmentModel> mains;
        QList<AppointmentModel> extras;
        for (const AppointmentModel& item : record.items.value_or(QList<AppointmentModel>())) {
            // Items without metadata, or with isMain unset, count as extras.
            if (item.metadata && item.metadata->isMain.value_or(false)) {
                mains.append(item);
            } else {
                extras.append(item);
            }
        }
        // Must run before the loop over mains, which copies extras into them; a later stamp would
        // miss those copies.
        for (AppointmentModel& extra : extras) {
            extra.appointmentSource = record.source;
        }
        const qsizetype n = mains.size();
        for (qsizetype j = 0; j < n; ++j) {
            AppointmentModel& main = mains[j];
            if (n > 1) {
                // The second of three mains gets "(2/3)"; a lone main keeps the order it was read
                // with.
                main.order = QStringLiteral("(%1/%2)").arg(j + 1).arg(n);
            }
            main.appointmentSource = record.source;
            // Every item in mains passed the metadata test above, so metadata is set here.
            const auto& listed = main.metadata->includedItems;
            if (listed && !listed->isEmpty()) {
                QSet<QString> ids;
                for (const AppointmentModel& e : *listed) {
                    if (e.id) {
                        ids.insert(*e.id);
                    }
                }
                QList<AppointmentModel> own;
                // The result follows the booking's order, not that of the listed ids. A listed id
                // with no matching extra drops out.
                for (const AppointmentModel& e : extras) {
                    if (e.id && ids.contains(*e.id)) {
                        own.append(e);
                    }
                }
                main.metadata->includedItems = own;
            }
        }
        result.append(mains);
    }
    return result;
}
