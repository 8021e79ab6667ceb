#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "local_reply.h"

class LocalStore;

// The stand-in's view of the stored appointment items: bookings, their main items and
// the shapes the platform answers with.
class AppointmentBook {
public:
    explicit AppointmentBook(LocalStore& store) : m_store(&store) {}

    QJsonArray& items();

    static bool isMain(const QJsonObject& item);
    static bool isBlocked(const QJsonObject& item);
    static QString status(const QJsonObject& item);
    std::optional<QDateTime> start(const QJsonObject& item) const;
    std::optional<QDateTime> end(const QJsonObject& item) const;
    // The shop-zone day the item starts on.
    QDate day(const QJsonObject& item) const;

    // Indices of the items of one booking, main item first, then by start.
    QList<qsizetype> group(const QString& appointmentId);
    // The main item as the calendar reads it: its extras under "includedItems".
    QJsonObject view(const QJsonObject& main);
    // The booking as the detail reads it: the main view with every item under "items".
    QJsonObject detail(const QString& appointmentId);
    // Views of every booking's main item that passes the filter, ordered by start.
    QJsonArray mainViews(const std::function<bool(const QJsonObject&)>& keep);

    // Lays the booking's items out back to back from `start` in the order of `lines`
    // ({"id"?, "productId", "providerId", "label", "productTime"?}): a line with the id
    // of an item of the booking moves it, one without makes a new item. Items not named
    // stay where they are. Gives an error text, or none.
    std::optional<QString> placeLines(const QString& appointmentId, const QJsonArray& lines,
                                      const QDateTime& start, const QJsonObject& common);

    // Wire text of an instant in the shop's zone.
    QString wire(const QDateTime& t) const;

private:
    LocalStore* m_store;
};

// Makes a new booking of the given status from a create or check-in body's "products" at
// its "date", and answers its main items; refused without a date, or with `noProducts`
// when the body names no product.
LocalReply createBooking(LocalStore& store, const QJsonObject& body, const QString& status,
                         const QString& noProducts);
