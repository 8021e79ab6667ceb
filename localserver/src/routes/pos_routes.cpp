/*
 * Builds payroll reports from the completed appointments in the store. Both routes read the period
 * with periodOf and get their figures from recordOf, which works them out anew for each request;
 * nothing is written back. The shop report has one record per staff member and is refused to staff
 * logins. The staff report covers one member, and a staff login may ask just for its own. Days are
 * those of the shop's time zone, and both ends of a period count.
 */
#include "routes/pos_routes.h"

#include <QDateTime>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"
#include "routes/scheduling_support.h"

using namespace route_support;

namespace {

// A staff member earns this share of the service price.
constexpr double kCommission = 0.6;

// Takes the first ten characters, so "2024-05-03" and "2024-05-03T10:00:00Z" give the same day.
// Other text gives an invalid date, which periodOf tests for.
QDate dateOf(const QString& text) {
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// The cost noted on the appointment comes before the price of its service; with neither, the price
// is 0.
double priceOf(const QJsonObject& apt) {
    const QJsonObject metadata = apt.value(QStringLiteral("metadata")).toObject();
    // Tests the type and not the value, so a cost of 0 is respected and does not fall back to the
    // service price.
    if (metadata.value(QStringLiteral("productCost")).isDouble()) {
        return metadata.value(QStringLiteral("productCost")).toDouble();
    }
    return metadata.value(QStringLiteral("service"))
        .toObject()
        .value(QStringLiteral("price"))
        .toDouble();
}

// The record of one staff member over [from, to] (shop days), from completed appointments.
QJsonObject recordOf(const LocalStore& store, const QJsonObject& staff, const QDate& from,
                     const QDate& to) {
    const QString staffId = staff.value(QStringLiteral("id")).toString();
    int count = 0;
    double payment = 0;
    for (const QJsonValue& v : store.collection(QStringLiteral("appointments"))) {
        const QJsonObject apt = v.toObject();
        // The shop's zone decides the day: with a shop four hours behind UTC, 2024-05-04T02:00Z is
        // ten in the evening of 3 May and counts for that day.
        const QDate day =
            QDateTime::fromString(apt.value(QStringLiteral("fromDate")).toString(), Qt::ISODate)
                .toTimeZone(store.shopZone())
                .date();
        // An appointment is skipped if it has another provider, is not completed, or lies outside
        // the period. The first and the last day are inside.
        if (!scheduling::sameStaff(store.collection(QStringLiteral("staff")),
                                   apt.value(QStringLiteral("providerId")).toString(), staffId) ||
            apt.value(QStringLiteral("status")).toString() != QStringLiteral("COMPLETED") ||
            day < from || day > to) {
            continue;
        }
        ++count;
        payment += priceOf(apt);
    }
    // Services of 50 and 30 give a payment of 80 and an earning of 48.
    const double earning = payment * kCommission;
    // The same two sums fill several members: the payment is also "stTotal", and the earning is
    // also "commission". Tips, deductions and discounts are not worked out here and stay 0, and
    // "items" stays empty.
    return QJsonObject{
        {QStringLiteral("staffId"), staffId},
        {QStringLiteral("externalStaffId"), QStringLiteral("pos-") + staffId},
        {QStringLiteral("count"), count},
        {QStringLiteral("totals"), QJsonObject{{QStringLiteral("payment"), payment},
                                               {QStringLiteral("techEarning"), earning},
                                               {QStringLiteral("commission"), earning},
                                               {QStringLiteral("tip"), 0.0},
                                               {QStringLiteral("stTotal"), payment},
                                               {QStringLiteral("totalServices"), count},
                                               {QStringLiteral("serviceDeduction"), 0.0},
                                               {QStringLiteral("promotionDiscount"), 0.0},
                                               {QStringLiteral("tipAfterReduction"), 0.0}}},
        {QStringLiteral("items"), QJsonArray{}},
        {QStringLiteral("mappingExternalData"),
         QJsonObject{{QStringLiteral("nickName"), staff.value(QStringLiteral("firstName"))}}}};
}

// Two valid days with "from" not after "to", as periodOf guarantees; recordOf does not check them
// again.
struct Period {
    QDate from;
    QDate to;
};

std::optional<Period> periodOf(const LocalRequest& r) {
    const Period p{dateOf(r.query.queryItemValue(QStringLiteral("startDate"), QUrl::FullyDecoded)),
                   dateOf(r.query.queryItemValue(QStringLiteral("endDate"), QUrl::FullyDecoded))};
    // A missing parameter arrives as empty text and so as an invalid date. Equal dates are fine
    // and mean a single day.
    if (!p.from.isValid() || !p.to.isValid() || p.to < p.from) {
        return std::nullopt;
    }
    return p;
}

// Whether the request comes from a staff member's login.
std::optional<QJsonObject> staffLogin(const LocalStore& store, const LocalRequest& r) {
    const auto account = sessionAccount(store, r);
    // Gives the account back, not a plain yes, because the staff report goes on to compare its
    // ids. Accounts without the "Staff" role give nothing.
    if (account &&
        account->value(QStringLiteral("roles")).toArray().contains(QStringLiteral("Staff"))) {
        return account;
    }
    return std::nullopt;
}

// The staff member with that staff id or user id.
std::optional<QJsonObject> memberBy(const LocalStore& store, const QString& id) {
    if (id.isEmpty()) {
        return std::nullopt;
    }
    // The staff id is tried first; the user id is the fallback.
    if (auto member = recordBy(store, QStringLiteral("staff"), QStringLiteral("id"), id)) {
        return member;
    }
    return recordBy(store, QStringLiteral("staff"), QStringLiteral("userId"), id);
}

// An account is tied to a member in one of two ways: it names the staff id, or its own id is the
// member's user id.
bool isOwnRecord(const QJsonObject& account, const QJsonObject& member) {
    const QString memberId = member.value(QStringLiteral("id")).toString();
    const QString memberUser = member.value(QStringLiteral("userId")).toString();
    // The empty test keeps a member without a user id from matching an account without an id.
    return memberId == account.value(QStringLiteral("staffId")).toString() ||
           (!memberUser.isEmpty() && memberUser == account.value(QStringLiteral("id")).toString());
}

LocalReply badPeriod() {
    return LocalReply::failure(422, QStringLiteral("startDate and endDate are needed, in order"));
}

}  // namespace

void registerPosRoutes(LocalRouter& router, LocalStore& store) {
    router.on(
        "GET", QStringLiteral("/pos/api/v3/pos/payroll/shop"), [&store](const LocalRequest& r) {
            // Comes before the period is read, so a staff login gets the 403 even when the dates
            // are wrong.
            if (staffLogin(store, r)) {
                return refusal(403, QStringLiteral("FORBIDDEN"),
                               QStringLiteral("The shop report is for owners"));
            }
            const auto period = periodOf(r);
            if (!period) {
                return badPeriod();
            }
            QJsonArray records;
            for (const QJsonValue& staff : store.collection(QStringLiteral("staff"))) {
                // Members without appointments are listed too, with zeros. Each call goes through
                // all appointments, so the work grows with staff times appointments.
                records.append(recordOf(store, staff.toObject(), period->from, period->to));
            }
            return LocalReply::envelope(QJsonObject{
                {QStringLiteral("shopId"), r.query.queryItemValue(QStringLiteral("shopId"))},
                {QStringLiteral("period"),
                 QJsonObject{{QStringLiteral("startDate"), period->from.toString(Qt::ISODate)},
                             {QStringLiteral("endDate"), period->to.toString(Qt::ISODate)}}},
                {QStringLiteral("extraChargeSum"), 0},
                {QStringLiteral("data"), records}});
        });

    router.on("GET", QStringLiteral("/pos/api/v3/pos/payroll/staff"),
              [&store](const LocalRequest& r) {
                  const auto period = periodOf(r);
                  if (!period) {
                      return badPeriod();
                  }
                  // The member has to be found before the ownership test, which needs both of its
                  // ids. An unknown id therefore answers 404 to staff logins as well.
                  const auto staff = memberBy(
                      store, r.query.queryItemValue(QStringLiteral("staffId"), QUrl::FullyDecoded));
                  if (!staff) {
                      return LocalReply::failure(404, QStringLiteral("Staff member not found"));
                  }
                  // A staff login sees its own record only.
                  const auto account = staffLogin(store, r);
                  // Without a staff login the test is skipped, and the record of the member asked
                  // for is returned.
                  if (account && !isOwnRecord(*account, *staff)) {
                      return refusal(403, QStringLiteral("FORBIDDEN"),
                                     QStringLiteral("Only your own payroll can be shown"));
                  }
                  return LocalReply::envelope(recordOf(store, *staff, period->from, period->to));
              });
}
