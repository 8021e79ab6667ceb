#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

#include "core/session/session.h"

// The chosen shop's IANA zone name, held by the session; the empty text or an unknown
// name means UTC. Every conversion to and from shop time reads it.
inline QString& shopTimezoneName = Session::current().zoneName;

// The session's values under their usual names, and fixed lists and helpers around them.
class DataConstants {
public:
    DataConstants() = delete;

    static inline ShopModel& shopData = Session::current().shopData;
    static inline ShopMetadataModel& shopMetdata = Session::current().shopMetadata;
    static inline QList<CustomerModel>& customers = Session::current().customers;
    static inline QString& role = Session::current().role;

    // The 43 built-in time zones: maps with "id", "name" and "offset".
    static const QList<QMap<QString, QString>>& timezonesData();

    // The stored "staffId", or "Admin" when none is stored (an owner's session).
    static QString staffId();
    // The stored "loginUserId", or staffId() when none is stored.
    static QString loginUserId();
    // The stored "isReadOnly", or false.
    static bool isReadOnly();
    // The shop's phone code without a leading "+", or "1" when the shop has none.
    static QString shopPhoneCode();
    static bool isAustraliaPhoneCode();

    // Runs the action at once, unless the session is read-only: then shows the failure
    // toast "You don't have permission" for one second instead.
    static void checkReadOnlyInvoke(const std::function<void()>& action);

    // Resets the session values (not the preference store), without the session's
    // registered resets.
    static void clear();
};

// Month number (1-12) to its English name.
const QMap<int, QString>& months();

// The business categories offered by sign-up and the business details. The business
// details append a shop's own category that is not among them, for the rest of the run.
const QStringList& industries();
void appendIndustry(const QString& name);
// Back to the offered categories (tests).
void resetIndustries();
