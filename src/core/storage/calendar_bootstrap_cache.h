#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

struct ShopModel;
struct StaffModel;

// The calendar's staff list and shop record, kept per shop in the preference store for
// one hour so the calendar can draw at once after a restart. Never throws to callers.
class CalendarBootstrapCache {
public:
    CalendarBootstrapCache() = delete;

    static constexpr qint64 kFreshForMs = 3'600'000;

    static std::optional<QList<StaffModel>> readStaffsIfFresh(const QString& shopId);
    static QCoro::Task<> writeStaffs(const QString& shopId, const QList<StaffModel>& staffs);
    // Drops the kept staff list, so that the next read asks the server (a member was
    // added or changed).
    static void forgetStaffs(const QString& shopId);
    static std::optional<ShopModel> readShopIfFresh(const QString& shopId);
    static QCoro::Task<> writeShop(const QString& shopId, const ShopModel& shop);

    // The four keys of a shop.
    static QString staffJsonKey(const QString& shopId);
    static QString staffTimeKey(const QString& shopId);
    static QString shopJsonKey(const QString& shopId);
    static QString shopTimeKey(const QString& shopId);
};
