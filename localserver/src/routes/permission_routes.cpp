/*
 * Stores one permission record per staff member and checks passcodes against them and against the
 * shop's own. Both the read and the save first turn the given id into the staff record id through
 * memberId, so a member is found under either id. The save keeps passcodes from being shared
 * between members, and the check depends on that when it looks for the one holder of a passcode.
 * The version route is a fixed answer.
 */
#include "routes/permission_routes.h"

#include <QRegularExpression>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"

using namespace route_support;

namespace {

const QString kPermissions = QStringLiteral("permissions");
const QString kProviderId = QStringLiteral("providerId");

// A staff member is addressed by its record id or by its login's user id; permissions
// are kept under the record id. An id that names no member is kept as it is.
QString memberId(const LocalStore& store, const QString& given) {
    if (given.isEmpty()) {
        return given;
    }
    // The record id is tried before the user id. For a member with id "s1" and user id "u7", both
    // texts lead to "s1".
    if (const auto byId = recordBy(store, QStringLiteral("staff"), QStringLiteral("id"), given)) {
        return given;
    }
    if (const auto byUser =
            recordBy(store, QStringLiteral("staff"), QStringLiteral("userId"), given)) {
        return byUser->value(QStringLiteral("id")).toString();
    }
    return given;
}

}  // namespace

void registerPermissionRoutes(LocalRouter& router, LocalStore& store) {
    seedCollection(store, kPermissions);
    const QString base = QStringLiteral("/api/v3/tenant/permissions");

    router.on("GET", base, [&store](const LocalRequest& r) {
        const QString id = memberId(store, r.query.queryItemValue(kProviderId, QUrl::FullyDecoded));
        const auto info = recordBy(store, kPermissions, kProviderId, id);
        // A member without a record gets an empty set of permissions, not an error. The reply
        // names the record id, even if the user id was asked for.
        return LocalReply::envelope(info.value_or(
            QJsonObject{{kProviderId, id}, {QStringLiteral("permissions"), QJsonObject{}}}));
    });

    // A passcode is four digits and unique among the shop's staff.
    router.on("POST", base, [&store](const LocalRequest& r) {
        QJsonObject info = r.jsonObject();
        const QString id = memberId(store, info.value(kProviderId).toString());
        // Writes the resolved id back; without it, saves by user id and by record id would leave
        // two records for one member.
        info.insert(kProviderId, id);
        const QString passcode = info.value(QStringLiteral("passcode")).toString();
        if (id.isEmpty()) {
            return LocalReply::failure(422, QStringLiteral("providerId is needed"));
        }
        static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
        // An empty passcode is accepted and means that the member has none.
        if (!passcode.isEmpty() && !fourDigits.match(passcode).hasMatch()) {
            return LocalReply::failure(422, QStringLiteral("The passcode must be four digits"));
        }
        const auto holder = recordBy(store, kPermissions, QStringLiteral("passcode"), passcode);
        // The holder may save the same passcode again; just another member's record is a conflict.
        // Members without a passcode do not conflict with each other.
        if (!passcode.isEmpty() && holder && holder->value(kProviderId).toString() != id) {
            return LocalReply::failure(409, QStringLiteral("This passcode is already in use"));
        }
        upsertBy(store, kPermissions, kProviderId, info);
        return LocalReply::envelope(true);
    });

    // Accepted when the passcode is the shop's own, or a staff member's who holds the
    // permission.
    router.on("GET", base + QStringLiteral("/check"), [&store](const LocalRequest& r) {
        const QString passcode =
            r.query.queryItemValue(QStringLiteral("passcode"), QUrl::FullyDecoded);
        const QString permission =
            r.query.queryItemValue(QStringLiteral("permission"), QUrl::FullyDecoded);
        bool allowed = false;
        // Without this test, an empty passcode would equal the missing one of a shop that has not
        // set any, and the action would be allowed.
        if (!passcode.isEmpty()) {
            const auto shop = shopById(store, tenantId(r, store));
            allowed = shop && shop->value(QStringLiteral("passcode")).toString() == passcode;
            if (const auto info =
                    recordBy(store, kPermissions, QStringLiteral("passcode"), passcode)) {
                // The shop's passcode is enough by itself, whatever the permission. For a member,
                // a permission that is missing or not a JSON true counts as not held.
                allowed = allowed || info->value(QStringLiteral("permissions"))
                                         .toObject()
                                         .value(permission)
                                         .toBool();
            }
        }
        // A refusal is an ordinary answer with "success" false and a status code of 200 in the
        // body, so the caller has to read "success".
        if (!allowed) {
            return LocalReply::json(
                QJsonObject{{QStringLiteral("statusCode"), 200},
                            {QStringLiteral("success"), false},
                            {QStringLiteral("message"),
                             QStringLiteral("Passcode is incorrect or not allowed")}});
        }
        return LocalReply::envelope(true);
    });

    router.on("GET", QStringLiteral("/api/v3/system/version"), [](const LocalRequest&) {
        return LocalReply::envelope(
            QJsonObject{{QStringLiteral("version"), QStringLiteral("1.0.0")}});
    });
}
