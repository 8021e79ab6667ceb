/*
 * Registers the handlers that list, create, update and reorder staff, set their services and work
 * out their bookable days. Members live as JSON objects in the store's "staff" collection; a
 * handler copies one out, changes the copy and must replace it in the array for the change to
 * last. The link to services is kept on the service side, in "providerIds", so a member's
 * "products" are computed for the answer and stripped from incoming bodies. The lambdas hold the
 * store by reference, so it must outlive the router's use of them.
 */
#include "routes/staff_routes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

#include "local_router.h"
#include "local_store.h"
#include "routes/route_support.h"
#include "routes/scheduling_support.h"

namespace {

const QString kBase = QStringLiteral("/scheduling/v3/scheduling/providers");

// A missing key and a value that is not a string both read as an empty string, so callers cannot
// tell them from a stored empty text.
QString text(const QJsonObject& o, const char* key) {
    return o.value(QLatin1String(key)).toString();
}

// A staff member with the services they provide under "products", each with the name of
// its category under "catalogName" (the booking form's picker heads its groups with it).
QJsonObject withProducts(const LocalStore& store, QJsonObject member) {
    QJsonArray products;
    for (const QJsonValue& v : store.collection(QStringLiteral("services"))) {
        QJsonObject service = v.toObject();
        // Services name their providers by the member's record id, not the user id, so a
        // "providerIds" entry holding a user id would not match here.
        if (service.value(QStringLiteral("providerIds"))
                .toArray()
                .contains(member.value(QStringLiteral("id")))) {
            const QJsonObject category =
                store.find(QStringLiteral("categories"), text(service, "catalogId"));
            // A service whose category is not found is still listed, just without a name taken
            // from a category.
            if (!category.isEmpty()) {
                service.insert(QStringLiteral("catalogName"),
                               category.value(QStringLiteral("name")));
            }
            products.append(service);
        }
    }
    // The member was passed by value, so the computed list goes into the answer and not into the
    // stored record.
    member.insert(QStringLiteral("products"), products);
    return member;
}

// Drops spaces, brackets, dashes and the leading plus: "+1 (555) 010-0199" becomes "15550100199".
QString digits(const QString& text) {
    QString out;
    for (const QChar c : text) {
        if (c.isDigit()) {
            out.append(c);
        }
    }
    return out;
}

// Phone numbers are stored as the country code followed by the national digits. A new
// member's number arrives as the form shows it, its code apart; an update carries the
// code in front already.
void storePhone(QJsonObject& member, bool codeApart) {
    // A record without a textual number is left as it is, so no empty "phoneNumber" is added to
    // it.
    if (!member.value(QStringLiteral("phoneNumber")).isString()) {
        return;
    }
    const QString number = digits(text(member, "phoneNumber"));
    // Stops before the code is added; otherwise a cleared number would be stored as a bare country
    // code.
    if (number.isEmpty()) {
        member.insert(QStringLiteral("phoneNumber"), QString());
        return;
    }
    const QString code = digits(text(member, "phoneCode"));
    // For a new member, code "+1" and number "555 010 0199" give "15550100199". An update already
    // sends "15550100199", and adding the code again would give "115550100199".
    member.insert(QStringLiteral("phoneNumber"), codeApart ? code + number : number);
}

// Sorts a copy, so the stored array keeps its own order. A member without "order" counts as 0, and
// the stable sort leaves members with equal values in stored order.
QJsonArray ordered(const QJsonArray& staff) {
    QList<QJsonObject> rows;
    for (const QJsonValue& v : staff) {
        rows.append(v.toObject());
    }
    std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(QStringLiteral("order")).toInt() < b.value(QStringLiteral("order")).toInt();
    });
    QJsonArray out;
    for (const QJsonObject& r : rows) {
        out.append(r);
    }
    return out;
}

// Whether the stored time off of the member covers any part of the shop day.
bool hasTimeOff(const LocalStore& store, const QString& staffId, const QString& userId,
                const QDate& day) {
    const QTimeZone zone = store.shopZone();
    const QDateTime dayStart(day, QTime(0, 0), zone);
    // Adding a calendar day rather than 24 hours keeps the end on the next local midnight when the
    // clocks change and the day lasts 23 or 25 hours.
    const QDateTime dayEnd = dayStart.addDays(1);
    for (const QJsonValue& v : store.collection(QStringLiteral("timeOffs"))) {
        const QJsonObject t = v.toObject();
        const QString owner = text(t, "providerId");
        // A time off may name its member by record id or by user id, so both are compared.
        if (owner != staffId && owner != userId) {
            continue;
        }
        const auto from = scheduling::instant(t.value(QStringLiteral("fromDate")));
        const auto to = scheduling::instant(t.value(QStringLiteral("toDate")));
        // The start is compared exclusively and the end inclusively: a time off starting at the
        // next midnight does not touch this day, while one ending exactly at this day's midnight
        // does. An entry with an unreadable date is ignored.
        if (from && to && *from < dayEnd && dayStart <= *to) {
            return true;
        }
    }
    return false;
}

// Expects Qt's weekday numbers, 1 for Monday to 7 for Sunday: 1 gives index 0, "MONDAY", and 7
// gives index 6, "SUNDAY".
QString dayName(int weekday) {
    static const char* names[] = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                  "FRIDAY", "SATURDAY", "SUNDAY"};
    return QLatin1String(names[(weekday - 1) % 7]);
}

// Looks the weekday up by name in the shop's booking hours; the first entry for that day decides.
// A day with no entry, or an entry without "enabled", counts as open.
bool shopOpen(const LocalStore& store, int weekday) {
    const QJsonArray hours = store.shop()
                                 .value(QStringLiteral("metadata"))
                                 .toObject()
                                 .value(QStringLiteral("bookingHours"))
                                 .toArray();
    for (const QJsonValue& v : hours) {
        if (text(v.toObject(), "day") == dayName(weekday)) {
            return v.toObject().value(QStringLiteral("enabled")).toBool(true);
        }
    }
    return true;
}

// The week a new member starts with, as the platform gives one: the shop's booking
// hours, a closed day as a day off. Without it a new member would have no day entries
// that the working-hours screens could edit.
QJsonArray shopWeek(const LocalStore& store) {
    QJsonArray week;
    for (const QJsonValue& v : store.shop()
                                   .value(QStringLiteral("metadata"))
                                   .toObject()
                                   .value(QStringLiteral("bookingHours"))
                                   .toArray()) {
        const QJsonObject day = v.toObject();
        // "offline" is the reverse of the shop's "enabled", and a missing "enabled" counts as
        // open, so such a day becomes a working day.
        week.append(QJsonObject{
            {QStringLiteral("day"), day.value(QStringLiteral("day"))},
            {QStringLiteral("startHour"), day.value(QStringLiteral("startHour"))},
            {QStringLiteral("startMinute"), day.value(QStringLiteral("startMinute"))},
            {QStringLiteral("endHour"), day.value(QStringLiteral("endHour"))},
            {QStringLiteral("endMinute"), day.value(QStringLiteral("endMinute"))},
            {QStringLiteral("offline"), !day.value(QStringLiteral("enabled")).toBool(true)}});
    }
    return week;
}

// Builds one entry per calendar day, both ends included, by combining the member's weekly hours,
// their time off and the shop's opening days. A range whose end precedes its start gives an empty
// array.
QJsonArray workingDays(const LocalStore& store, const QJsonObject& member, const QDate& from,
                       const QDate& to) {
    const QJsonArray week = member.value(QStringLiteral("metadata"))
                                .toObject()
                                .value(QStringLiteral("businessHours"))
                                .toArray();
    QJsonArray days;
    for (QDate d = from; d <= to; d = d.addDays(1)) {
        QJsonObject hours;
        for (const QJsonValue& v : week) {
            // Compares weekday numbers, Monday being 1. The loop does not stop at a match, so the
            // last entry for a day wins.
            if (v.toObject().value(QStringLiteral("day")).toInt() == d.dayOfWeek()) {
                hours = v.toObject();
            }
        }
        // A weekday without an entry is a day off, while an entry without an "offline" flag is a
        // working day.
        const bool offline =
            hours.isEmpty() || hours.value(QStringLiteral("offline")).toBool(false);
        const bool timeOff = hasTimeOff(store, text(member, "id"), text(member, "userId"), d);
        const bool open = shopOpen(store, d.dayOfWeek());
        // The three reasons for a closed day are reported apart, and "enabled" is true only when
        // none applies. A member on time off on a normal working day gets "enabled" false,
        // "staffBookingHourEnabled" true and "staffHaveTimeOff" true. Without a weekly entry the
        // hour values are undefined, and QJsonObject then leaves those keys out.
        days.append(
            QJsonObject{{QStringLiteral("date"), d.toString(QStringLiteral("yyyy-MM-dd"))},
                        {QStringLiteral("startHour"), hours.value(QStringLiteral("startHour"))},
                        {QStringLiteral("startMinute"), hours.value(QStringLiteral("startMinute"))},
                        {QStringLiteral("endHour"), hours.value(QStringLiteral("endHour"))},
                        {QStringLiteral("endMinute"), hours.value(QStringLiteral("endMinute"))},
                        {QStringLiteral("enabled"), !offline && !timeOff && open},
                        {QStringLiteral("shopBookingHourEnabled"), open},
                        {QStringLiteral("staffBookingHourEnabled"), !offline},
                        {QStringLiteral("staffHaveTimeOff"), timeOff},
                        {QStringLiteral("day"), d.dayOfWeek()},
                        {QStringLiteral("offline"), offline}});
    }
    return days;
}

// A shop registered at run time keeps its own staff: members created under its tenant
// carry its id and only they are listed for it. The seeded shops share the seeded staff.
bool ownsStaff(const LocalStore& store, const QString& tenant) {
    const auto shop = route_support::shopById(store, tenant);
    // An unknown tenant, or a shop without the "ownStaff" flag, counts as sharing the seeded
    // staff.
    return shop && shop->value(QStringLiteral("ownStaff")).toBool(false);
}

bool listedFor(const LocalStore& store, const QJsonObject& member, const QString& tenant) {
    const QString shopId = text(member, "shopId");
    // A shop with its own staff sees just the members carrying its id. Any other shop sees the
    // members without a "shopId" as well as those carrying its own.
    return ownsStaff(store, tenant) ? shopId == tenant : shopId.isEmpty() || shopId == tenant;
}

}  // namespace

void registerStaffRoutes(LocalRouter& router, LocalStore& store) {
    router.on("GET", kBase, [&store](const LocalRequest& r) {
        // Without a "size" the list stops at 20 members; a size that is not a number reads as 0
        // and gives an empty list.
        const int size = r.query.hasQueryItem(QStringLiteral("size"))
                             ? r.query.queryItemValue(QStringLiteral("size")).toInt()
                             : 20;
        const QString tenant = route_support::tenantId(r, store);
        QJsonArray out;
        for (const QJsonValue& v : ordered(store.collection(QStringLiteral("staff")))) {
            // The limit counts members already accepted, so those of other shops do not use up
            // places. Sorting comes first, so a short list holds the members with the lowest
            // "order".
            if (out.size() < size && listedFor(store, v.toObject(), tenant)) {
                // Active members are answered without a status; archived ones keep theirs.
                QJsonObject member = withProducts(store, v.toObject());
                if (text(member, "status") == QStringLiteral("ACTIVE")) {
                    member.remove(QStringLiteral("status"));
                }
                out.append(member);
            }
        }
        return LocalReply::envelope(out);
    });

    router.on("PUT", kBase + QStringLiteral("/order"), [&store](const LocalRequest& r) {
        const QJsonObject order = r.jsonObject().value(QStringLiteral("order")).toObject();
        if (order.isEmpty()) {
            return scheduling::refuse(400, QStringLiteral("An order is required"));
        }
        QJsonArray& staff = store.collection(QStringLiteral("staff"));
        // Checks the ids in a pass of its own before anything is written, so one unknown id
        // refuses the request and leaves the stored order untouched. Record ids are expected here;
        // user ids are not looked up.
        for (auto it = order.begin(); it != order.end(); ++it) {
            const qsizetype at = scheduling::indexOf(staff, it.key());
            if (at < 0) {
                return scheduling::refuse(404,
                                          QStringLiteral("Staff member not found: ") + it.key());
            }
        }
        for (auto it = order.begin(); it != order.end(); ++it) {
            const qsizetype at = scheduling::indexOf(staff, it.key());
            QJsonObject member = staff.at(at).toObject();
            // Members not named in the request keep their old position value, and a position that
            // is not a number is stored as 0.
            member.insert(QStringLiteral("order"), it.value().toInt());
            staff.replace(at, member);
        }
        return LocalReply::envelope(true);
    });

    router.on("POST", kBase + QStringLiteral("/working-hours"), [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        const auto from = scheduling::instant(body.value(QStringLiteral("fromDate")));
        const auto to = scheduling::instant(body.value(QStringLiteral("toDate")));
        if (!from || !to || *to < *from) {
            return scheduling::refuse(400, QStringLiteral("fromDate and toDate are required"));
        }
        // The days are those of the shop's calendar, not of UTC: 22:00Z on 1 May is already 2 May
        // in a shop at +02:00.
        const QDate first = from->toTimeZone(store.shopZone()).date();
        const QDate last = to->toTimeZone(store.shopZone()).date();
        // Bounds the work, since workingDays scans the stored time off again for each day of each
        // requested member.
        if (first.daysTo(last) > 62) {
            return scheduling::refuse(400, QStringLiteral("A range of at most 62 days is allowed"));
        }
        const QJsonArray& staff = store.collection(QStringLiteral("staff"));
        QJsonArray out;
        // Ids that match no member are left out of the answer instead of failing the request, so
        // the result can be shorter than the list sent.
        for (const QJsonValue& id : body.value(QStringLiteral("providerIds")).toArray()) {
            const qsizetype at = scheduling::staffIndex(staff, id.toString());
            if (at >= 0) {
                // Returns the id just as the client sent it, record id or user id, so the client
                // can match the entry to its request.
                out.append(QJsonObject{{QStringLiteral("id"), id},
                                       {QStringLiteral("workingHours"),
                                        workingDays(store, staff.at(at).toObject(), first, last)}});
            }
        }
        return LocalReply::envelope(out);
    });

    router.on("GET", kBase + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        const QJsonArray& staff = store.collection(QStringLiteral("staff"));
        const qsizetype at = scheduling::staffIndex(staff, r.params.value(QStringLiteral("id")));
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Staff member not found"));
        }
        // Unlike the list, this answer keeps the status as stored, "ACTIVE" included.
        return LocalReply::envelope(withProducts(store, staff.at(at).toObject()));
    });

    router.on("POST", kBase, [&store](const LocalRequest& r) {
        const QJsonObject body = r.jsonObject();
        if (text(body, "firstName").trimmed().isEmpty()) {
            return scheduling::refuse(400, QStringLiteral("First name is required"));
        }
        QJsonArray& staff = store.collection(QStringLiteral("staff"));
        // Merging into an empty object drops nulls and any "id" sent by the client.
        QJsonObject member = scheduling::merged(QJsonObject(), body);
        // These three do not belong in the stored record: "products" is worked out from the
        // services for each answer, and a stored copy would go stale.
        member.remove(QStringLiteral("products"));
        member.remove(QStringLiteral("appointments"));
        member.remove(QStringLiteral("workingHours"));
        // Both ids are set after the merge, so a "userId" in the body is overwritten.
        member.insert(QStringLiteral("id"), scheduling::newId(store, QStringLiteral("staff")));
        member.insert(QStringLiteral("userId"), scheduling::newId(store, QStringLiteral("user")));
        // Read before the append, so the new member sorts after members numbered from 0: with five
        // stored as 0 to 4, it gets 5.
        member.insert(QStringLiteral("order"), staff.size());
        const QString tenant = route_support::tenantId(r, store);
        if (ownsStaff(store, tenant)) {
            member.insert(QStringLiteral("shopId"), tenant);
        }
        QJsonObject metadata = member.value(QStringLiteral("metadata")).toObject();
        // An array sent by the client is kept, even an empty one; anything else is replaced by the
        // shop's week. Other metadata stays, because the object is copied, extended and put back.
        if (!metadata.value(QStringLiteral("businessHours")).isArray()) {
            metadata.insert(QStringLiteral("businessHours"), shopWeek(store));
            member.insert(QStringLiteral("metadata"), metadata);
        }
        storePhone(member, true);
        staff.append(member);
        return LocalReply::envelope(withProducts(store, member));
    });

    router.on("PUT", kBase + QStringLiteral("/{id}"), [&store](const LocalRequest& r) {
        QJsonArray& staff = store.collection(QStringLiteral("staff"));
        const qsizetype at = scheduling::staffIndex(staff, r.params.value(QStringLiteral("id")));
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Staff member not found"));
        }
        QJsonObject patch = r.jsonObject();
        // Time off and other records may refer to a member by user id, so an update must not
        // change it or those links would break. merged guards the record id in the same way.
        patch.remove(QStringLiteral("userId"));
        patch.remove(QStringLiteral("products"));
        patch.remove(QStringLiteral("appointments"));
        patch.remove(QStringLiteral("workingHours"));
        // Fields absent from the patch keep their values, but a "metadata" object replaces the
        // stored one whole, so the client must send back the weekly hours and login flag it wants
        // kept.
        QJsonObject member = scheduling::merged(staff.at(at).toObject(), patch);
        // With a null number merged keeps the stored one, which storePhone then leaves unchanged
        // because it is already plain digits.
        if (patch.contains(QStringLiteral("phoneNumber"))) {
            storePhone(member, false);
        }
        // An explicit null status re-activates an archived member.
        if (patch.contains(QStringLiteral("status")) &&
            patch.value(QStringLiteral("status")).isNull()) {
            // merged skips nulls, so without this step the old status would survive the request.
            member.remove(QStringLiteral("status"));
        }
        staff.replace(at, member);
        return LocalReply::envelope(withProducts(store, member));
    });

    router.on("PUT", kBase + QStringLiteral("/{id}/change-password"),
              [&store](const LocalRequest& r) {
                  QJsonArray& staff = store.collection(QStringLiteral("staff"));
                  const qsizetype at =
                      scheduling::staffIndex(staff, r.params.value(QStringLiteral("id")));
                  if (at < 0) {
                      return scheduling::refuse(404, QStringLiteral("Staff member not found"));
                  }
                  // A missing password reads as empty and is refused here too.
                  if (text(r.jsonObject(), "password").size() < 6) {
                      return scheduling::refuse(
                          400, QStringLiteral("The password needs at least 6 characters"));
                  }
                  // Only the fact that a login exists is kept; the password itself is not stored.
                  QJsonObject member = staff.at(at).toObject();
                  // Changing a copy of the existing metadata keeps its other entries, such as the
                  // weekly hours.
                  QJsonObject metadata = member.value(QStringLiteral("metadata")).toObject();
                  metadata.insert(QStringLiteral("isAllowLogin"), true);
                  member.insert(QStringLiteral("metadata"), metadata);
                  staff.replace(at, member);
                  return LocalReply::envelope(true);
              });

    // Treats "productIds" as the member's complete new set of services: services not named lose
    // the member, a missing or empty list removes them from all services, and ids of unknown
    // services have no effect.
    router.on("PUT", kBase + QStringLiteral("/{id}/products"), [&store](const LocalRequest& r) {
        const QJsonArray& staff = store.collection(QStringLiteral("staff"));
        const qsizetype at = scheduling::staffIndex(staff, r.params.value(QStringLiteral("id")));
        if (at < 0) {
            return scheduling::refuse(404, QStringLiteral("Staff member not found"));
        }
        // The path may hold a user id, but "providerIds" must receive the record id, which is what
        // withProducts compares.
        const QString staffId = text(staff.at(at).toObject(), "id");
        QSet<QString> wanted;
        for (const QJsonValue& v : r.jsonObject().value(QStringLiteral("productIds")).toArray()) {
            wanted.insert(v.toString());
        }
        QJsonArray& services = store.collection(QStringLiteral("services"));
        for (qsizetype i = 0; i < services.size(); ++i) {
            QJsonObject service = services.at(i).toObject();
            // The member is first taken out of the list and then added back if wanted, so
            // repeating the request creates no duplicates. For member s1 and wanted service A, A
            // with [s1, s2] becomes [s2, s1], and B with [s1, s2] becomes [s2].
            QJsonArray providers;
            for (const QJsonValue& p : service.value(QStringLiteral("providerIds")).toArray()) {
                if (p.toString() != staffId) {
                    providers.append(p);
                }
            }
            if (wanted.contains(text(service, "id"))) {
                providers.append(staffId);
            }
            service.insert(QStringLiteral("providerIds"), providers);
            services.replace(i, service);
        }
        return LocalReply::envelope(true);
    });
}
