#pragma once

#include "models/appointment/appointment_model.h"

// One past booking of a customer: its channel, id and items.
struct HistoryAppointmentModel {
    std::optional<QString> source;
    std::optional<QString> id;
    std::optional<QList<AppointmentModel>> items;

    // Reads the booking; "fromDate", "customerName", "customerPhone", "appointmentId" are
    // type-checked but not kept, and "status" is read (never failing) but not kept.
    static HistoryAppointmentModel fromJson(const QJsonObject& json);

    // The main items of every booking, in order, each numbered "(j/n)" when its booking
    // has several, stamped with its booking's channel and carrying the full records of
    // its own extras; extras never appear on their own.
    static QList<AppointmentModel> filterAppointment(const QList<HistoryAppointmentModel>& records);
};
