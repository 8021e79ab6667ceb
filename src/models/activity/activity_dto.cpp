/*
 * Reads audit-trail events from JSON, writes them back and words them for display. fromJson fills
 * the public fields, the accessors derive their texts from before, after and metadata on each
 * call, and describeActivity joins those texts into one sentence. The raw states stay JSON because
 * their shape varies: after can be an array of items or a single object, and each accessor checks
 * for the shape it needs. computedDiffs alone keeps its result inside the event, so the fields
 * have to be final before its first call.
 */
#include "models/activity/activity_dto.h"

#include <QHash>
#include <QJsonArray>
#include <QStringList>

#include "core/logging/app_logger.h"
#include "models/activity/activity_diff_computer.h"
#include "models/base/json_reader.h"
#include "models/notification/date_time_converter.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"

namespace {

// Built on the first call and shared by later ones. Keys match exactly, including case, and a role
// without an entry is shown by actorDisplayName as its raw text.
const QHash<QString, QString>& roleLabels() {
    static const QHash<QString, QString> labels{
        {QStringLiteral("ROLE_SHOP_ADMIN"), QStringLiteral("Owner")},
        {QStringLiteral("ROLE_ADMIN"), QStringLiteral("Admin")},
        {QStringLiteral("ROLE_USER"), QStringLiteral("User")},
        {QStringLiteral("ROLE_GUEST"), QStringLiteral("Guest")},
        {QStringLiteral("ROLE_ANONYMOUS"), QStringLiteral("Guest")},
        {QStringLiteral("ROLE_CUSTOMER"), QStringLiteral("Customer")},
        {QStringLiteral("ROLE_PROVIDER"), QStringLiteral("Staff")},
        {QStringLiteral("STAFF"), QStringLiteral("Staff")},
        {QStringLiteral("RECEPTIONIST"), QStringLiteral("Receptionist")},
        {QStringLiteral("SUB_ADMIN"), QStringLiteral("Sub Admin")},
    };
    return labels;
}

// The two readers treat an unlisted source differently: for BOOKING_SITE, fromSource keeps the raw
// text and gives "from BOOKING_SITE", while sourceLabel gives "Booking Site".
const QHash<QString, QString>& sourceLabels() {
    static const QHash<QString, QString> labels{
        {QStringLiteral("ADMIN_SITE"), QStringLiteral("Admin Site")},
        {QStringLiteral("CUSTOMER_SITE"), QStringLiteral("Customer Site")},
        {QStringLiteral("CUSTOMER_APP"), QStringLiteral("Customer App")},
        {QStringLiteral("SHOP_APP"), QStringLiteral("Shop App")},
        {QStringLiteral("CHECKIN_APP"), QStringLiteral("Check-in")},
        {QStringLiteral("CHECKIN_SITE"), QStringLiteral("Check-in")},
        {QStringLiteral("GOOGLE_RESERVED"), QStringLiteral("Google Reserved")},
        {QStringLiteral("PLUMEO_AI"), QStringLiteral("PLUMEO AI")},
    };
    return labels;
}

// QJsonObject::value returns undefined for a missing key and null for an explicit null; both count
// as missing here. An empty text, 0 and false count as present.
bool isPresent(const QJsonValue& v) {
    return !v.isUndefined() && !v.isNull();
}

// A value that is a non-empty text.
std::optional<QString> nonEmptyText(const QJsonValue& v) {
    if (!v.isString() || v.toString().isEmpty()) {
        return std::nullopt;
    }
    return v.toString();
}

// The first of the values that is present (neither absent nor null), or undefined.
QJsonValue firstPresent(std::initializer_list<QJsonValue> values) {
    // Only a missing value moves the search on. An empty text or a number early in the list is
    // returned and hides a usable text after it, so callers still check the type of the result.
    for (const QJsonValue& v : values) {
        if (isPresent(v)) {
            return v;
        }
    }
    return QJsonValue(QJsonValue::Undefined);
}

// Elements that are not objects are skipped, so the result can be shorter than the array and its
// indexes need not match. Anything but an array gives an empty list.
QList<QJsonObject> objectsOf(const QJsonValue& v) {
    QList<QJsonObject> out;
    if (!v.isArray()) {
        return out;
    }
    const QJsonArray items = v.toArray();
    for (const QJsonValue& item : items) {
        if (item.isObject()) {
            out.append(item.toObject());
        }
    }
    return out;
}

}  // namespace

ActivityDto ActivityDto::fromJson(const QJsonObject& json) {
    ActivityDto out;
    // An action text the converter does not know leaves action empty; the rest of the event is
    // still read.
    out.action = ActivityTypeConverter::fromJson(json.value(QStringLiteral("action")));
    out.actorRole = json_read::text(json, QStringLiteral("actor_role"));
    out.actorEmail = json_read::text(json, QStringLiteral("actor_email"));
    out.timestamp = DateTimeConverter::fromJson(json.value(QStringLiteral("timestamp")));
    out.resourceId = json_read::text(json, QStringLiteral("resource_id"));
    out.resourceType = json_read::text(json, QStringLiteral("resource_type"));
    out.before = json_read::object(json, QStringLiteral("before"));
    const QJsonValue after = json.value(QStringLiteral("after"));
    // A missing "after" is stored as null, so later code sees the same state for a missing key and
    // an explicit null.
    out.after = after.isUndefined() ? QJsonValue() : after;
    out.metadata = json_read::object(json, QStringLiteral("metadata"));
    return out;
}

QJsonObject ActivityDto::toJson() const {
    QJsonObject out;
    out.insert(QStringLiteral("action"), ActivityTypeConverter::toJson(action));
    out.insert(QStringLiteral("actor_role"), json_write::value(actorRole));
    out.insert(QStringLiteral("actor_email"), json_write::value(actorEmail));
    out.insert(QStringLiteral("timestamp"), DateTimeConverter::toJson(timestamp));
    out.insert(QStringLiteral("resource_id"), json_write::value(resourceId));
    out.insert(QStringLiteral("resource_type"), json_write::value(resourceType));
    out.insert(QStringLiteral("before"), before ? QJsonValue(*before) : QJsonValue());
    // Inserting an undefined value into a QJsonObject removes the key, so undefined is turned into
    // null to keep "after" in the output.
    out.insert(QStringLiteral("after"), after.isUndefined() ? QJsonValue() : after);
    out.insert(QStringLiteral("metadata"), metadata ? QJsonValue(*metadata) : QJsonValue());
    return out;
}

std::optional<QString> ActivityDto::source() const {
    const QJsonObject b = before.value_or(QJsonObject());
    // The event's own metadata is asked first, then the before state, then the metadata nested in
    // the before state. toObject() gives an empty object for a missing or differently typed value,
    // so each lookup chain ends in undefined instead of failing.
    const QJsonValue found = firstPresent({
        metadata.value_or(QJsonObject()).value(QStringLiteral("source")),
        b.value(QStringLiteral("source")),
        b.value(QStringLiteral("metadata")).toObject().value(QStringLiteral("source")),
    });
    return nonEmptyText(found);
}

std::optional<QString> ActivityDto::fromSource() const {
    const auto s = source();
    if (!s) {
        return std::nullopt;
    }
    return QStringLiteral("from ") + sourceLabels().value(*s, *s);
}

QString ActivityDto::sourceLabel(const QString& source) {
    const auto known = sourceLabels().constFind(source);
    if (known != sourceLabels().constEnd()) {
        return *known;
    }
    QStringList words;
    // Empty parts are dropped, so doubled or outer underscores add no blank words: "SELF__kiosk"
    // splits into SELF and kiosk and becomes "Self Kiosk".
    for (const QString& word : source.split(QLatin1Char('_'), Qt::SkipEmptyParts)) {
        words.append(word.left(1).toUpper() + word.mid(1).toLower());
    }
    return words.join(QLatin1Char(' '));
}

std::optional<QString> ActivityDto::actorDisplayName() const {
    // An empty text counts the same as an absent one, for the role as well as the e-mail.
    const bool noRole = !actorRole || actorRole->isEmpty();
    const bool noEmail = !actorEmail || actorEmail->isEmpty();
    if (noRole && noEmail) {
        return std::nullopt;
    }
    const QString label = actorRole ? roleLabels().value(*actorRole, *actorRole) : QString();
    if (!noEmail) {
        return *actorEmail + QStringLiteral(" - ") + label;
    }
    if (label.isEmpty()) {
        return std::nullopt;
    }
    return label;
}

std::optional<QString> ActivityDto::bookingId() const {
    if (!resourceId || resourceId->isEmpty()) {
        return std::nullopt;
    }
    // right(5) returns the whole text when it is shorter: "abc1234567" gives "#34567" and "42"
    // gives "#42".
    return QStringLiteral("#") + resourceId->right(5);
}

std::optional<QString> ActivityDto::note() const {
    const auto text = nonEmptyText(before.value_or(QJsonObject()).value(QStringLiteral("note")));
    if (!text) {
        return std::nullopt;
    }
    return QStringLiteral("*note: ") + *text;
}

QList<QJsonObject> ActivityDto::beforeItems() const {
    return objectsOf(before.value_or(QJsonObject()).value(QStringLiteral("items")));
}

// An after state that is an object or null gives an empty list, which sends appointmentTime and
// blockedTimeStaffName to the before state.
QList<QJsonObject> ActivityDto::afterItems() const {
    try {
        return objectsOf(after);
    } catch (const std::exception& e) {
        logError(QStringLiteral("ActivityDto afterItems parse failed"), {.error = loggedError(e)});
        return {};
    }
}

std::optional<QDateTime> ActivityDto::appointmentTime() const {
    try {
        const QList<QJsonObject> items = afterItems();
        QJsonValue from;
        if (!items.isEmpty()) {
            from = items.constFirst().value(QStringLiteral("fromDate"));
        }
        // from starts out null, so an empty item list and a first item without a "fromDate" both
        // fall back to the before state. Later items are not consulted, and an empty text counts
        // as present, so it ends in no time instead of a fallback.
        if (!isPresent(from)) {
            from = before.value_or(QJsonObject()).value(QStringLiteral("fromDate"));
        }
        if (!isPresent(from)) {
            return std::nullopt;
        }
        const QString text = json_read::textValue(from, QStringLiteral("fromDate"));
        if (text.isEmpty()) {
            return std::nullopt;
        }
        return DateTimeUtils::strToDateWithTz(text);
    } catch (const std::exception& e) {
        // A failed read or parse is logged and becomes "no time", so describeActivity leaves out
        // that part and still builds the rest of the sentence.
        logError(QStringLiteral("ActivityDto appointmentTime failed"), {.error = loggedError(e)});
        return std::nullopt;
    }
}

// "name" wins over "firstName", and within each key the before state wins over the after state. A
// service renamed from Cut to Trim is therefore described as Cut. If the first value present is
// not a text, the result is none and the remaining keys are not tried.
std::optional<QString> ActivityDto::entityName() const {
    const QJsonObject b = before.value_or(QJsonObject());
    const QJsonObject a = after.isObject() ? after.toObject() : QJsonObject();
    const QJsonValue found = firstPresent({
        b.value(QStringLiteral("name")),
        a.value(QStringLiteral("name")),
        b.value(QStringLiteral("firstName")),
        a.value(QStringLiteral("firstName")),
    });
    return found.isString() ? std::optional<QString>(found.toString()) : std::nullopt;
}

// Looks in the metadata of the first after item, then for a "providerName" directly on the before
// state. As in entityName, a present value that is not a text gives none.
std::optional<QString> ActivityDto::blockedTimeStaffName() const {
    const QList<QJsonObject> items = afterItems();
    QJsonValue found;
    if (!items.isEmpty()) {
        found = items.constFirst()
                    .value(QStringLiteral("metadata"))
                    .toObject()
                    .value(QStringLiteral("providerName"));
    }
    if (!isPresent(found)) {
        found = before.value_or(QJsonObject()).value(QStringLiteral("providerName"));
    }
    return found.isString() ? std::optional<QString>(found.toString()) : std::nullopt;
}

// Works in two steps: the action selects the parts and their order, then each part is turned into
// text and joined with spaces. A create event from SHOP_APP with the note "late" and no readable
// time gives "from Shop App created appointment *note: late".
QString ActivityDto::describeActivity() const {
    enum class Part { source, phrase, time, note, provider, tab, staff, name };
    using P = Part;
    QList<Part> parts;
    if (!action) {
        // The phrase part dereferences action, so it must stay out of the list for an event
        // without one.
        parts = {P::source};
    } else {
        // There is no default case: an action type without a case here leaves parts empty and the
        // sentence blank, so a new type needs its own entry.
        switch (*action) {
            case ActivityType::create:
                parts = {P::source, P::phrase, P::time, P::note};
                break;
            case ActivityType::edit:
            case ActivityType::updateStatus:
            case ActivityType::delete_:
                parts = {P::source, P::phrase, P::time};
                break;
            case ActivityType::createBlock:
            case ActivityType::editBlock:
                parts = {P::source, P::phrase, P::time, P::provider, P::note};
                break;
            case ActivityType::editStaff:
                // The tab goes between phrase and name: with no source, the tab Services and the
                // name Anna, the result is "edited staff (Services) staff Anna".
                parts = {P::source, P::phrase, P::tab, P::staff};
                break;
            case ActivityType::createStaff:
            case ActivityType::deleteStaff:
                parts = {P::source, P::phrase, P::staff};
                break;
            case ActivityType::createCategory:
            case ActivityType::editCategory:
            case ActivityType::deleteCategory:
            case ActivityType::createService:
            case ActivityType::editService:
            case ActivityType::deleteService:
                parts = {P::source, P::phrase, P::name};
                break;
            case ActivityType::deleteBlock:
            case ActivityType::createTimeOff:
            case ActivityType::editTimeOff:
            case ActivityType::deleteTimeOff:
            case ActivityType::all:
                parts = {P::source, P::phrase};
                break;
        }
    }

    QStringList words;
    // Absent and empty texts are not added, so a missing part leaves no doubled space in the
    // joined sentence.
    const auto put = [&words](const std::optional<QString>& text) {
        if (text && !text->isEmpty()) {
            words.append(*text);
        }
    };
    for (const Part part : parts) {
        switch (part) {
            case P::source:
                put(fromSource());
                break;
            case P::phrase:
                put(activityTypePhrase(*action));
                break;
            case P::time:
                if (const auto time = appointmentTime()) {
                    put(QStringLiteral("on ") + DateTexts::toMMMddyyyyAtTime(*time));
                }
                break;
            case P::note:
                put(note());
                break;
            case P::provider:
                if (const auto name = blockedTimeStaffName(); name && !name->isEmpty()) {
                    put(QStringLiteral("with ") + *name);
                }
                break;
            case P::tab:
                if (const auto tab = nonEmptyText(
                        metadata.value_or(QJsonObject()).value(QStringLiteral("tab")))) {
                    put(QStringLiteral("(") + *tab + QStringLiteral(")"));
                }
                break;
            case P::staff:
                if (const auto name = entityName(); name && !name->isEmpty()) {
                    put(QStringLiteral("staff ") + *name);
                }
                break;
            case P::name:
                put(entityName());
                break;
        }
    }
    return words.join(QLatin1Char(' '));
}

const QList<ActivityDiff>& ActivityDto::computedDiffs() const {
    // The optional tells "not computed yet" from "computed and empty", so an event without change
    // lines is not computed again. Later changes to the fields do not refresh the list, and a copy
    // of the event takes the stored list with it. The returned reference lives only as long as
    // this event.
    if (!m_computedDiffs) {
        m_computedDiffs = ActivityDiffComputer(*this).compute();
    }
    return *m_computedDiffs;
}

AuditTrailResponseDto AuditTrailResponseDto::fromJson(const QJsonObject& json) {
    AuditTrailResponseDto out;
    out.events =
        json_read::list<ActivityDto>(json, QStringLiteral("events"), &ActivityDto::fromJson);
    out.hasMore = json_read::boolean(json, QStringLiteral("hasMore"));
    out.cursor = json_read::text(json, QStringLiteral("cursor"));
    return out;
}

QJsonObject AuditTrailResponseDto::toJson() const {
    QJsonObject out;
    // An absent list is written as null and an empty one as [], which keeps the two apart in the
    // output.
    if (events) {
        QJsonArray items;
        for (const ActivityDto& e : *events) {
            items.append(e.toJson());
        }
        out.insert(QStringLiteral("events"), items);
    } else {
        out.insert(QStringLiteral("events"), QJsonValue());
    }
    out.insert(QStringLiteral("hasMore"), json_write::value(hasMore));
    out.insert(QStringLiteral("cursor"), json_write::value(cursor));
    return out;
}
