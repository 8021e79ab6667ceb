/*
 * Keeps two entries per shop in the preference store, the staff list and the shop record, each as
 * a JSON text plus a separate time stamp. Both reads go through readEntry, which asks freshJson
 * for a text young enough and decodes it; both writes go through writeEntry, which stores the text
 * and then the stamp. An entry counts as absent when its stamp is missing or out of range or its
 * text is blank, and blanking the text is how an entry is dropped.
 */
#include "core/storage/calendar_bootstrap_cache.h"

#include "utils/app_clock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/shared_pref_manager.h"
#include "models/shop/shop_model.h"
#include "models/staff/staff_model.h"

namespace {

// Derives from std::runtime_error so that the handler in readEntry catches it together with other
// standard exceptions.
class CacheDecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QJsonDocument parse(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        throw CacheDecodeError(error.errorString().toStdString());
    }
    return doc;
}

// The fresh JSON text of an entry, or none; a time stamp later than now counts as fresh.
std::optional<QString> freshJson(const QString& shopId, const QString& timeKey,
                                 const QString& jsonKey) {
    // Without an id, the keys would be bare prefixes belonging to no shop.
    if (shopId.isEmpty()) {
        return std::nullopt;
    }
    auto prefs = getIt().get<SharedPrefManager>();
    bool ok = false;
    const qint64 stamp = prefs->getString(timeKey).value_or(QString()).toLongLong(&ok);
    // A missing stamp arrives here as empty text, which fails the conversion just as a malformed
    // one does.
    if (!ok) {
        return std::nullopt;
    }
    // A stamp more than a minute ahead of the clock is stale too: a clock set forward
    // and back again would otherwise keep old data fresh for ever.
    const qint64 age = AppClock::now().toMSecsSinceEpoch() - stamp;
    // A stamp exactly 3,600,000 ms old is still fresh and one a millisecond older is not. A stamp
    // 30 seconds ahead gives an age of -30,000 and passes; one 61 seconds ahead gives -61,000 and
    // is stale.
    if (age > CalendarBootstrapCache::kFreshForMs || age < -60'000) {
        return std::nullopt;
    }
    const std::optional<QString> json = prefs->getString(jsonKey);
    // Blank text marks an entry dropped by forgetStaffs or by a failed decode, whatever its stamp
    // says.
    if (!json || json->isEmpty()) {
        return std::nullopt;
    }
    return json;
}

// Callers name T explicitly, since it cannot be deduced from a lambda passed as a std::function.
// Both the JSON parsing and the decode callback run inside the try, so bad syntax and a wrong
// shape end the same way: a warning, a blanked text and no value.
template <typename T>
std::optional<T> readEntry(const QString& shopId, const QString& timeKey, const QString& jsonKey,
                           const QString& failureMessage,
                           const std::function<T(const QJsonDocument&)>& decode) {
    const std::optional<QString> json = freshJson(shopId, timeKey, jsonKey);
    if (!json) {
        return std::nullopt;
    }
    try {
        return decode(parse(*json));
    } catch (const std::exception& e) {
        logWarn(failureMessage, {{QStringLiteral("shopId"), shopId},
                                 {QStringLiteral("error"), QString::fromUtf8(e.what())}});
        // Blank the entry so the next read within the hour goes to the server quietly.
        getIt().get<SharedPrefManager>()->setString(jsonKey, QString());
        return std::nullopt;
    }
}

// Takes its arguments by value because a coroutine keeps only references to what it receives by
// reference. If storing the text is refused, the || stops there and the stamp is not written, so
// the new time never vouches for a text that was not stored.
QCoro::Task<> writeEntry(QString shopId, QString timeKey, QString jsonKey, QByteArray json,
                         QString failureMessage) {
    if (shopId.isEmpty()) {
        co_return;
    }
    auto prefs = getIt().get<SharedPrefManager>();
    // The data goes before its time stamp: an interrupted write never leaves a fresh
    // stamp over old data.
    if (!prefs->setString(jsonKey, QString::fromUtf8(json)) ||
        !prefs->setString(timeKey, QString::number(AppClock::now().toMSecsSinceEpoch()))) {
        logWarn(failureMessage, {{QStringLiteral("error"), QStringLiteral("the store refused")}});
    }
    co_return;
}

}  // namespace

QString CalendarBootstrapCache::staffJsonKey(const QString& shopId) {
    return QStringLiteral("cache.calendar.staff.json.") + shopId;
}
QString CalendarBootstrapCache::staffTimeKey(const QString& shopId) {
    return QStringLiteral("cache.calendar.staff.ts.") + shopId;
}
QString CalendarBootstrapCache::shopJsonKey(const QString& shopId) {
    return QStringLiteral("cache.calendar.shop.json.") + shopId;
}
QString CalendarBootstrapCache::shopTimeKey(const QString& shopId) {
    return QStringLiteral("cache.calendar.shop.ts.") + shopId;
}

// A single element that is not an object rejects the whole list, so callers get either a complete
// list or none.
std::optional<QList<StaffModel>> CalendarBootstrapCache::readStaffsIfFresh(const QString& shopId) {
    return readEntry<QList<StaffModel>>(
        shopId, staffTimeKey(shopId), staffJsonKey(shopId),
        QStringLiteral("staff cache decode failed"), [](const QJsonDocument& doc) {
            if (!doc.isArray()) {
                throw CacheDecodeError("the staff cache is not a list");
            }
            QList<StaffModel> staffs;
            for (const QJsonValue& v : doc.array()) {
                if (!v.isObject()) {
                    throw CacheDecodeError("a staff entry is not an object");
                }
                staffs.append(StaffModel::fromJson(v.toObject()));
            }
            return staffs;
        });
}

// Not a coroutine itself: the JSON is built before writeEntry is called and the other arguments
// are copied into it, so the caller's list need not outlive this call.
QCoro::Task<> CalendarBootstrapCache::writeStaffs(const QString& shopId,
                                                  const QList<StaffModel>& staffs) {
    QJsonArray array;
    for (const StaffModel& staff : staffs) {
        // The local form keeps the services whole (ids included), so a cached list reads back
        // equal.
        array.append(staff.toLocalJson());
    }
    return writeEntry(shopId, staffTimeKey(shopId), staffJsonKey(shopId),
                      QJsonDocument(array).toJson(QJsonDocument::Compact),
                      QStringLiteral("staff cache write failed"));
}

// An empty JSON object passes the shape check; what its fields become is up to
// ShopModel::fromJson.
std::optional<ShopModel> CalendarBootstrapCache::readShopIfFresh(const QString& shopId) {
    return readEntry<ShopModel>(shopId, shopTimeKey(shopId), shopJsonKey(shopId),
                                QStringLiteral("shop cache decode failed"),
                                [](const QJsonDocument& doc) {
                                    if (!doc.isObject()) {
                                        throw CacheDecodeError("the shop cache is not an object");
                                    }
                                    return ShopModel::fromJson(doc.object());
                                });
}

QCoro::Task<> CalendarBootstrapCache::writeShop(const QString& shopId, const ShopModel& shop) {
    return writeEntry(shopId, shopTimeKey(shopId), shopJsonKey(shopId),
                      QJsonDocument(shop.toJson()).toJson(QJsonDocument::Compact),
                      QStringLiteral("shop cache write failed"));
}

// Blanks the text and leaves the stamp alone, which is enough because freshJson refuses blank
// text. The next writeStaffs fills both again.
void CalendarBootstrapCache::forgetStaffs(const QString& shopId) {
    if (!shopId.isEmpty()) {
        getIt().get<SharedPrefManager>()->setString(staffJsonKey(shopId), QString());
    }
}
