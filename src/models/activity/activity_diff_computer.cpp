/*
 * Turns one audit event into the lines that tell a reader what changed. The event's action selects
 * a rule, and the rule reads the JSON states from before and after through small tolerant readers,
 * so that missing or wrongly typed data leads to fewer or emptier lines and not to a failure.
 * Creations and deletions describe a single state, while edits compare two, matching list entries
 * by id. The rules keep no state between calls, and the order in which they append is the order of
 * the lines.
 */
#include "models/activity/activity_diff_computer.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QVariant>
#include <cmath>

#include "models/activity/activity_dto.h"
#include "models/appointment/booking_status.h"
#include "utils/date_texts.h"
#include "utils/date_time_utils.h"

namespace {

using Type = ActivityDiffType;

// A missing key reads as undefined and a JSON null as null; both count as absent. An empty text, 0
// and false are present.
bool isPresent(const QJsonValue& v) {
    return !v.isUndefined() && !v.isNull();
}

// Takes JSON strings alone: the number 5 gives none here, whereas textForm() would give "5".
std::optional<QString> textOf(const QJsonValue& v) {
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// Nothing is trimmed, so a text of blanks still counts as non-empty.
std::optional<QString> nonEmptyText(const QJsonValue& v) {
    const auto t = textOf(v);
    return t && !t->isEmpty() ? t : std::nullopt;
}

// Lets lookups be chained without checks: for a missing or non-object value the result is an empty
// object, in which a further key reads as undefined.
QJsonObject objectOf(const QJsonValue& v) {
    return v.isObject() ? v.toObject() : QJsonObject();
}

// Gives an empty side of a change a visible text, so that a value being filled in or cleared can
// be read from the line.
QString sideText(const QString& text) {
    return text.isEmpty() ? QStringLiteral("(empty)") : text;
}

// The change rule: trimmed texts (absent counts as empty); no line when they are equal,
// otherwise one field whose empty side shows as "(empty)".
std::optional<ActivityDiffField> changedField(const QString& label,
                                              const std::optional<QString>& before,
                                              const std::optional<QString>& after) {
    const QString b = before.value_or(QString()).trimmed();
    const QString a = after.value_or(QString()).trimmed();
    if (b == a) {
        return std::nullopt;
    }
    // The trimmed texts are also the ones shown: " Ann" changed to "Bo" reads "Ann" and "Bo".
    return ActivityDiffField{label, sideText(b), sideText(a)};
}

// Puts the field on a line of its own. Where several fields belong on one line, as in
// appointmentEdit(), changedField() is called directly and its result collected.
void addChange(QList<ActivityDiff>& out, const QString& label, const std::optional<QString>& before,
               const std::optional<QString>& after) {
    if (const auto field = changedField(label, before, after)) {
        out.append(ActivityDiff::changedFields({*field}));
    }
}

// The usual decimal form of a JSON number (30 gives 30, 25.5 gives 25.5); texts as
// they are. The decoded JSON keeps no trace of how a number was written, so an integral
// number always reads as digits.
std::optional<QString> textForm(const QJsonValue& v) {
    switch (v.type()) {
        case QJsonValue::String:
            return v.toString();
        case QJsonValue::Bool:
            return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double: {
            // A number held as an integer arrives here as a 64-bit integer. Printing it as such
            // keeps digits a double would round, as in 9007199254740993.
            const QVariant n = v.toVariant();
            if (n.typeId() != QMetaType::Double) {
                return QString::number(n.toLongLong());
            }
            // Shortest precision writes the fewest digits that read back as the same double, so
            // 0.1 stays "0.1" without a tail of rounding digits.
            return QString::number(n.toDouble(), 'g', QLocale::FloatingPointShortest);
        }
        // Null, undefined, arrays and objects have no text form; a duration or price built on one
        // is then absent as a whole.
        default:
            return std::nullopt;
    }
}

// An appointment item's line: its service, duration and staff from its "metadata".
ActivityDiff itemLine(Type type, const QJsonObject& item) {
    const QJsonObject meta = objectOf(item.value(QStringLiteral("metadata")));
    ActivityDiff out;
    out.type = type;
    out.productName = textOf(meta.value(QStringLiteral("productName")));
    const QJsonValue time = meta.value(QStringLiteral("productTime"));
    // The range check comes before the cast, because converting a double that qint64 cannot hold
    // is undefined behaviour. Fractions are cut towards zero, so 45.9 gives 45; a value that fails
    // the check leaves the duration unset.
    if (time.isDouble() && std::isfinite(time.toDouble()) && std::abs(time.toDouble()) < 1e15) {
        out.productTime = static_cast<qint64>(std::trunc(time.toDouble()));
    }
    out.providerName = textOf(meta.value(QStringLiteral("providerName")));
    return out;
}

// Missing metadata, a missing key and a value that is no text all give the empty text, so
// comparing two items sees no difference between them.
QString metaText(const QJsonObject& item, const QString& key) {
    return textOf(objectOf(item.value(QStringLiteral("metadata"))).value(key)).value_or(QString());
}

// Items by their "id" text in first-seen order; a repeated id replaces the content in
// the first one's place; items without an id take no part.
struct ItemIndex {
    // Kept beside the hash because QHash iterates in no defined order, and the lines must follow
    // the order of the items.
    QStringList order;
    QHash<QString, QJsonObject> byId;

    explicit ItemIndex(const QList<QJsonObject>& items) {
        for (const QJsonObject& item : items) {
            const auto id = textOf(item.value(QStringLiteral("id")));
            if (!id) {
                continue;
            }
            // Must be asked before the insert below, which makes the id known. Ids A, B, A give
            // the order A, B, with A holding the content of its second item.
            if (!byId.contains(*id)) {
                order.append(*id);
            }
            byId.insert(*id, item);
        }
    }
};

// "MMM dd yyyy" of a date in the shop's zone; "?" when absent.
QString dayText(const QJsonValue& v) {
    const auto text = textOf(v);
    if (!text) {
        return QStringLiteral("?");
    }
    return DateTexts::dateToString(DateTimeUtils::strToDateWithTz(*text),
                                   QStringLiteral("MMM dd yyyy"));
}

// Looks in the fixed table first, then among the booking statuses, and at last falls back to the
// code itself. The table is built on the first call and kept; both spellings of the cancelled
// status share one label there.
QString statusLabel(const QString& status) {
    static const QHash<QString, QString> labels{
        {QStringLiteral("CONFIRMED"), QStringLiteral("Confirmed")},
        {QStringLiteral("NO_SHOW"), QStringLiteral("No Show")},
        {QStringLiteral("WAITING"), QStringLiteral("Waiting")},
        {QStringLiteral("DONE"), QStringLiteral("Done")},
        {QStringLiteral("CANCELLED"), QStringLiteral("Cancelled")},
        {QStringLiteral("CANCEL"), QStringLiteral("Cancelled")},
    };
    if (const auto label = labels.constFind(status); label != labels.cend()) {
        return *label;
    }
    // Any other booking status by its display label, so that no side of a change shows
    // the service's code ("IN_SERVICE" beside "Waiting").
    if (const auto booking = BookingStatusConverter::fromJson(status)) {
        return bookingStatusLabel(*booking);
    }
    // A code neither source knows is shown as it came, so the change stays visible.
    return status;
}

// A service's duration: "metadata"."time" and " mins"; none without it.
std::optional<QString> durationOf(const QJsonObject& state) {
    // Number and text are both accepted: 30 and "30" each give "30 mins", so a value that merely
    // switched its JSON type does not count as a change.
    const auto time =
        textForm(objectOf(state.value(QStringLiteral("metadata"))).value(QStringLiteral("time")));
    return time ? std::optional<QString>(*time + QStringLiteral(" mins")) : std::nullopt;
}

// A service's price: "metadata"."cost", and a blank and the postfix when there is one.
std::optional<QString> priceOf(const QJsonObject& state) {
    const QJsonObject meta = objectOf(state.value(QStringLiteral("metadata")));
    // The cost decides whether there is a price at all: 25.5 with the postfix "up" gives "25.5
    // up", 25.5 alone gives "25.5", and a postfix alone gives none.
    const auto cost = textForm(meta.value(QStringLiteral("cost")));
    if (!cost) {
        return std::nullopt;
    }
    if (const auto postfix = nonEmptyText(meta.value(QStringLiteral("costPostfix")))) {
        return *cost + QLatin1Char(' ') + *postfix;
    }
    return cost;
}

// A value that is no array reads as an empty one, so a missing list simply has no elements;
// elements that are not objects are skipped.
QList<QJsonObject> objectElements(const QJsonValue& v) {
    QList<QJsonObject> out;
    const QJsonArray items = v.toArray();
    for (const QJsonValue& item : items) {
        if (item.isObject()) {
            out.append(item.toObject());
        }
    }
    return out;
}

// For membership tests alone: order and repeats are lost, and elements that are not texts are left
// out.
QSet<QString> textSet(const QJsonValue& v) {
    QSet<QString> out;
    const QJsonArray items = v.toArray();
    for (const QJsonValue& item : items) {
        if (item.isString()) {
            out.insert(item.toString());
        }
    }
    return out;
}

// Digits of a phone without its country code: a leading "+" and every other non-digit
// dropped from both, then the code's digits cut off the phone's front.
QString normalisedPhone(const QString& phone, const QString& code) {
    const auto digits = [](const QString& text) {
        QString out;
        for (const QChar c : text) {
            // Compares with the ASCII digits because QChar::isDigit() would also accept the digits
            // of other scripts.
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
                out.append(c);
            }
        }
        return out;
    };
    const QString p = digits(phone);
    const QString c = digits(code);
    // With the code "+1", the phone "+1 555-0100" becomes 15550100 and then 5550100. A phone
    // stored as "5550100" does not start with 1 and stays as it is, so the two compare equal.
    if (!c.isEmpty() && p.startsWith(c)) {
        return p.mid(c.size());
    }
    return p;
}

// Pairs a key of the "permissions" object with the text shown for it. Both are read as Latin-1, so
// entries must keep to that character set.
struct PermissionLabel {
    const char* key;
    const char* label;
};

// The lines follow the order of this table, not that of the JSON, and a permission without an
// entry here gives no line.
constexpr PermissionLabel kPermissionLabels[] = {
    {"accessDashboard", "Access Dashboard"},
    {"accessCalendar", "Access Calendar"},
    {"accessEditBookingDetail", "Access/Edit Booking Detail"},
    {"createBooking", "Create Booking"},
    {"deleteBooking", "Delete Booking"},
    {"createBlocktime", "Create Blocktime"},
    {"editBlocktime", "Edit Blocktime"},
    {"deleteBlocktime", "Delete Blocktime"},
    {"accessService", "Access Service"},
    {"accessAllStaff", "Access All Staff"},
    {"createArchiveUnarchiveStaff", "Create/Archive Staff"},
    {"addEditDeleteTimeOff", "Add/Edit/Delete Time Off"},
    {"viewEditPasscode", "View/Edit Passcode"},
    {"accessCustomer", "Access Customer"},
    {"accessActivity", "Access Activity"},
};

// Nothing but a boolean true reads as allowed: an absent value, null, 1 and the text "true" all
// give "Denied".
QString allowedText(const QJsonValue& v) {
    return v.isBool() && v.toBool() ? QStringLiteral("Allowed") : QStringLiteral("Denied");
}

// A labelled line of the names joined by ", ", or none without a name.
void addNames(QList<ActivityDiff>& out, Type type, const QString& label, const QStringList& names) {
    if (!names.isEmpty()) {
        out.append(ActivityDiff::labelled(type, label, names.join(QStringLiteral(", "))));
    }
}

// Compares the two service lists by id, so a service that was merely renamed gives no line. Each
// direction gives at most one line, with the names joined.
QList<ActivityDiff> staffServices(const QJsonObject& before, const QJsonObject& after) {
    const QList<QJsonObject> was = objectElements(before.value(QStringLiteral("services")));
    const QList<QJsonObject> now = objectElements(after.value(QStringLiteral("services")));
    const auto ids = [](const QList<QJsonObject>& services) {
        QSet<QString> out;
        for (const QJsonObject& s : services) {
            if (const auto id = textOf(s.value(QStringLiteral("id")))) {
                out.insert(*id);
            }
        }
        return out;
    };
    // Names of the services whose id the other side lacks. A service without a text id cannot be
    // matched and counts as lacking; one without a name has nothing to show and is left out.
    const auto namesNotIn = [](const QList<QJsonObject>& services, const QSet<QString>& others) {
        QStringList names;
        for (const QJsonObject& s : services) {
            const auto id = textOf(s.value(QStringLiteral("id")));
            if (id && others.contains(*id)) {
                continue;
            }
            if (const auto name = textOf(s.value(QStringLiteral("name")))) {
                names.append(*name);
            }
        }
        return names;
    };
    QList<ActivityDiff> out;
    // With Cut (1) and Colour (2) before, and Colour (2) and Wash (3) after, this adds "Wash" and
    // the next call removes "Cut".
    addNames(out, Type::added, QStringLiteral("Services"), namesNotIn(now, ids(was)));
    addNames(out, Type::removed, QStringLiteral("Services"), namesNotIn(was, ids(now)));
    return out;
}

QList<ActivityDiff> staffPermissions(const QJsonObject& before, const QJsonObject& after) {
    QList<ActivityDiff> out;
    // Needs a real boolean true; a missing flag or the text "true" does not match. On this tab the
    // flag stands for the passcode, while staffProfile() reads the same flag as the password.
    if (after.value(QStringLiteral("isChangePassword")) == QJsonValue(true)) {
        out.append(ActivityDiff::infoLine(activity_info::kPasscodeChanged));
    }
    const QJsonObject was = objectOf(before.value(QStringLiteral("permissions")));
    const QJsonObject now = objectOf(after.value(QStringLiteral("permissions")));
    for (const PermissionLabel& entry : kPermissionLabels) {
        const QString key = QString::fromLatin1(entry.key);
        // A key the after state does not carry says nothing about that permission, so it is
        // skipped and not read as denied.
        if (!now.contains(key) || was.value(key) == now.value(key)) {
            continue;
        }
        out.append(ActivityDiff::changedFields(
            {{QString::fromLatin1(entry.label), allowedText(was.value(key)),
              allowedText(now.value(key))}}));
    }
    return out;
}

// Looks at a field only when the after state carries its key. Without these checks an edit that
// sends just the name would show phone and email as changed to "(empty)".
QList<ActivityDiff> staffProfile(const QJsonObject& before, const QJsonObject& after) {
    QList<ActivityDiff> out;
    if (after.value(QStringLiteral("isChangePassword")) == QJsonValue(true)) {
        out.append(ActivityDiff::infoLine(activity_info::kPasswordChanged));
    }
    const auto text = [](const QJsonObject& o, const char* key) {
        return textOf(o.value(QLatin1String(key)));
    };
    if (after.contains(QStringLiteral("firstName"))) {
        addChange(out, QStringLiteral("Name"), text(before, "firstName"), text(after, "firstName"));
    }
    if (after.contains(QStringLiteral("phone"))) {
        const QString wasPhone = text(before, "phone").value_or(QString());
        const QString nowPhone = text(after, "phone").value_or(QString());
        // The normalised digits decide whether there is a change, while the line shows both phones
        // as they were written. A new spacing or an added country code alone gives no line.
        if (normalisedPhone(wasPhone, text(before, "phoneCode").value_or(QString())) !=
            normalisedPhone(nowPhone, text(after, "phoneCode").value_or(QString()))) {
            out.append(ActivityDiff::changedFields(
                {{QStringLiteral("Phone"), sideText(wasPhone), sideText(nowPhone)}}));
        }
    }
    if (after.contains(QStringLiteral("email"))) {
        addChange(out, QStringLiteral("Email"), text(before, "email"), text(after, "email"));
    }
    const QJsonValue afterMeta = after.value(QStringLiteral("metadata"));
    // The description sits one level down, so both the "metadata" object and the key inside it
    // must be there before the two sides are compared.
    if (afterMeta.isObject() && afterMeta.toObject().contains(QStringLiteral("description"))) {
        addChange(out, QStringLiteral("Description"),
                  text(objectOf(before.value(QStringLiteral("metadata"))), "description"),
                  text(afterMeta.toObject(), "description"));
    }
    return out;
}

}  // namespace

ActivityDiffComputer::ActivityDiffComputer(const ActivityDto& event) : m_event(event) {}

// An event without an action gives no lines. The rules called from here rely on that check, as
// categoryRule() reads the action again without testing it.
QList<ActivityDiff> ActivityDiffComputer::compute() const {
    if (!m_event.action) {
        return {};
    }
    switch (*m_event.action) {
        case ActivityType::create: {
            QList<ActivityDiff> out;
            // The items are taken as they come, without ItemIndex, so no merging by id happens for
            // a creation or a deletion.
            for (const QJsonObject& item : m_event.afterItems()) {
                out.append(itemLine(Type::added, item));
            }
            return out;
        }
        case ActivityType::delete_: {
            QList<ActivityDiff> out;
            for (const QJsonObject& item : m_event.beforeItems()) {
                out.append(itemLine(Type::removed, item));
            }
            return out;
        }
        case ActivityType::edit:
            return appointmentEdit();
        case ActivityType::updateStatus:
            return statusChange();
        case ActivityType::createService:
            return serviceCreation();
        case ActivityType::editService:
            return serviceEdit();
        case ActivityType::deleteService:
            return serviceDeletion();
        case ActivityType::createCategory:
        case ActivityType::editCategory:
        case ActivityType::deleteCategory:
            return categoryRule();
        case ActivityType::editStaff:
            return staffEdit();
        case ActivityType::editTimeOff:
            return timeOffEdit();
        case ActivityType::createTimeOff:
            return timeOffPeriod(true);
        case ActivityType::deleteTimeOff:
            return timeOffPeriod(false);
        // These actions have no lines. They are listed in place of a default label so that a
        // compiler can warn when a new action is not handled here.
        case ActivityType::all:
        case ActivityType::createBlock:
        case ActivityType::editBlock:
        case ActivityType::deleteBlock:
        case ActivityType::createStaff:
        case ActivityType::deleteStaff:
            return {};
    }
    return {};
}

// Sorts the items by id into three groups and returns them as added, removed, changed. With A and
// B before, and an altered B and C after, the lines are C added, A removed, B changed.
QList<ActivityDiff> ActivityDiffComputer::appointmentEdit() const {
    const ItemIndex was(m_event.beforeItems());
    const ItemIndex now(m_event.afterItems());
    QList<ActivityDiff> added;
    QList<ActivityDiff> removed;
    QList<ActivityDiff> changed;
    for (const QString& id : now.order) {
        if (!was.byId.contains(id)) {
            added.append(itemLine(Type::added, now.byId.value(id)));
        }
    }
    for (const QString& id : was.order) {
        if (!now.byId.contains(id)) {
            removed.append(itemLine(Type::removed, was.byId.value(id)));
        }
    }
    // A separate pass over the ids found on both sides, in the order of the after state. An item
    // yields at most one line, holding all of its changed fields.
    for (const QString& id : now.order) {
        if (!was.byId.contains(id)) {
            continue;
        }
        const QJsonObject b = was.byId.value(id);
        const QJsonObject a = now.byId.value(id);
        const QJsonObject bMeta = objectOf(b.value(QStringLiteral("metadata")));
        const QJsonObject aMeta = objectOf(a.value(QStringLiteral("metadata")));
        const QString name =
            textOf(aMeta.value(QStringLiteral("productName")))
                .value_or(textOf(bMeta.value(QStringLiteral("productName"))).value_or(QString()));
        QList<ActivityDiffField> fields;
        const QString bStaff = metaText(b, QStringLiteral("providerName"));
        const QString aStaff = metaText(a, QStringLiteral("providerName"));
        // Compared exactly as stored, and an empty side stays empty here; the note further down
        // goes through changedField(), which trims and shows "(empty)".
        if (bStaff != aStaff) {
            fields.append({name + QStringLiteral(": staff"), bStaff, aStaff});
        }
        const auto bFrom = textOf(b.value(QStringLiteral("fromDate")));
        const auto aFrom = textOf(a.value(QStringLiteral("fromDate")));
        // Needs a start text on both sides: an item that lacks one gets no time field, whatever
        // the other side holds.
        if (bFrom && aFrom && *bFrom != *aFrom) {
            fields.append({name + QStringLiteral(": time"),
                           DateTexts::toHHmmA(DateTimeUtils::strToDateWithTz(*bFrom)),
                           DateTexts::toHHmmA(DateTimeUtils::strToDateWithTz(*aFrom))});
        }
        if (const auto note =
                changedField(QStringLiteral("Note"), metaText(b, QStringLiteral("note")),
                             metaText(a, QStringLiteral("note")))) {
            fields.append(*note);
        }
        // An item found unchanged must not leave a change line without fields.
        if (!fields.isEmpty()) {
            changed.append(ActivityDiff::changedFields(fields));
        }
    }
    return added + removed + changed;
}

QList<ActivityDiff> ActivityDiffComputer::statusChange() const {
    const auto was = textOf(m_event.before.value_or(QJsonObject()).value(QStringLiteral("status")));
    std::optional<QString> now;
    if (m_event.after.isObject()) {
        const QJsonObject after = m_event.after.toObject();
        const QJsonValue data = after.value(QStringLiteral("data"));
        // The new state may be wrapped: {"data": {"status": "DONE"}} and {"status": "DONE"} both
        // give DONE. A null "data" counts as absent and the outer object is read; a present "data"
        // that is no object gives no status.
        now = textOf((isPresent(data) ? objectOf(data) : after).value(QStringLiteral("status")));
    }
    // One known side is enough for a line; the unknown side is then left as an empty text.
    if (!was && !now) {
        return {};
    }
    return {
        ActivityDiff::changedFields({{QStringLiteral("Status"), was ? statusLabel(*was) : QString(),
                                      now ? statusLabel(*now) : QString()}})};
}

// Describes the new service from the after state, or from the before state when after is no
// object. An after object that is empty still counts as the state and then gives no lines.
QList<ActivityDiff> ActivityDiffComputer::serviceCreation() const {
    std::optional<QJsonObject> state;
    if (m_event.after.isObject()) {
        state = m_event.after.toObject();
    } else {
        state = m_event.before;
    }
    if (!state) {
        return {};
    }
    QList<ActivityDiff> out;
    // Skips absent values, so the calls below fix the order of the lines without each having to
    // test its value.
    const auto put = [&out](const char* label, const std::optional<QString>& value) {
        if (value) {
            out.append(ActivityDiff::labelled(Type::added, QString::fromLatin1(label), *value));
        }
    };
    put("Name", nonEmptyText(state->value(QStringLiteral("name"))));
    put("Duration", durationOf(*state));
    put("Price", priceOf(*state));
    put("Category", nonEmptyText(state->value(QStringLiteral("catalogName"))));
    return out;
}

QList<ActivityDiff> ActivityDiffComputer::serviceDeletion() const {
    // The reverse preference of serviceCreation(): what was deleted is described by the state
    // before, and the after state is a fallback.
    std::optional<QJsonObject> state = m_event.before;
    if (!state && m_event.after.isObject()) {
        state = m_event.after.toObject();
    }
    if (!state) {
        return {};
    }
    QList<ActivityDiff> out;
    if (const auto name = nonEmptyText(state->value(QStringLiteral("name")))) {
        out.append(ActivityDiff::labelled(Type::removed, QStringLiteral("Name"), *name));
    }
    if (const auto category = nonEmptyText(state->value(QStringLiteral("catalogName")))) {
        out.append(ActivityDiff::labelled(Type::removed, QStringLiteral("Category"), *category));
    }
    return out;
}

QList<ActivityDiff> ActivityDiffComputer::serviceEdit() const {
    // Both states are needed. Comparing against a missing one would show the whole service as
    // changed from or to "(empty)".
    if (!m_event.before || !m_event.after.isObject()) {
        return {};
    }
    const QJsonObject b = *m_event.before;
    const QJsonObject a = m_event.after.toObject();
    QList<ActivityDiff> out;
    addChange(out, QStringLiteral("Name"), textOf(b.value(QStringLiteral("name"))),
              textOf(a.value(QStringLiteral("name"))));
    // Durations and prices are compared as the composed texts, units included: 30 to 45 reads "30
    // mins" and "45 mins", and a duration that was removed reads "(empty)" on its after side.
    addChange(out, QStringLiteral("Duration"), durationOf(b), durationOf(a));
    addChange(out, QStringLiteral("Price"), priceOf(b), priceOf(a));
    addChange(out, QStringLiteral("Category"), textOf(b.value(QStringLiteral("catalogName"))),
              textOf(a.value(QStringLiteral("catalogName"))));

    // Who joined or left is decided by the other side's "providerIds", while the names come from a
    // side's own "providers". With p1 and p2 before, and p2 and p3 after, p3's name is added and
    // p1's removed.
    const QSet<QString> wasIds = textSet(b.value(QStringLiteral("providerIds")));
    const QSet<QString> nowIds = textSet(a.value(QStringLiteral("providerIds")));
    const auto namesNotIn = [](const QJsonObject& state, const QSet<QString>& others) {
        QStringList names;
        for (const QJsonObject& p : objectElements(state.value(QStringLiteral("providers")))) {
            const auto id = textOf(p.value(QStringLiteral("id")));
            if (id && others.contains(*id)) {
                continue;
            }
            auto name = textOf(p.value(QStringLiteral("firstName")));
            // The full name stands in when "firstName" is missing or no text. A person without a
            // name to show is left out of the list.
            if (!name) {
                name = textOf(p.value(QStringLiteral("fullName")));
            }
            if (name && !name->isEmpty()) {
                names.append(*name);
            }
        }
        return names;
    };
    addNames(out, Type::added, QStringLiteral("Staff"), namesNotIn(a, wasIds));
    addNames(out, Type::removed, QStringLiteral("Staff"), namesNotIn(b, nowIds));
    return out;
}

QList<ActivityDiff> ActivityDiffComputer::categoryRule() const {
    // Dereferenced without a test: this rule may run only when the event has an action, which
    // compute() has checked.
    const ActivityType action = *m_event.action;
    const bool afterIsObject = m_event.after.isObject();
    // An edit compares two names and so needs both states; the other two actions describe one
    // state and go on below.
    if (action == ActivityType::editCategory) {
        if (!m_event.before || !afterIsObject) {
            return {};
        }
        QList<ActivityDiff> out;
        addChange(out, QStringLiteral("Name"),
                  textOf(m_event.before->value(QStringLiteral("name"))),
                  textOf(m_event.after.toObject().value(QStringLiteral("name"))));
        return out;
    }
    std::optional<QJsonObject> state;
    if (action == ActivityType::createCategory) {
        state =
            afterIsObject ? std::optional<QJsonObject>(m_event.after.toObject()) : m_event.before;
    } else {
        // A deletion prefers the state before it, whereas the creation above prefers the one
        // after.
        state = m_event.before;
        if (!state && afterIsObject) {
            state = m_event.after.toObject();
        }
    }
    if (!state) {
        return {};
    }
    const auto name = nonEmptyText(state->value(QStringLiteral("name")));
    // The name is the one thing shown of a category, so without it there is no line.
    if (!name) {
        return {};
    }
    const Type type = action == ActivityType::createCategory ? Type::added : Type::removed;
    return {ActivityDiff::labelled(type, QStringLiteral("Name"), *name)};
}

// Finds out which part of the staff form was saved and hands over to the rule for that part. A
// missing before state is read as an empty object, so values of the after state then show as newly
// filled in.
QList<ActivityDiff> ActivityDiffComputer::staffEdit() const {
    if (!m_event.after.isObject()) {
        return {};
    }
    const QJsonObject a = m_event.after.toObject();
    const QJsonObject b = m_event.before.value_or(QJsonObject());
    const QJsonValue tabValue = [&] {
        // The first place that has a tab wins: the event's metadata, then the after state, then
        // the before state. A present value that is no text also ends the search; the tab is then
        // empty and the keys of the after state decide.
        for (const QJsonValue& v :
             {m_event.metadata.value_or(QJsonObject()).value(QStringLiteral("tab")),
              a.value(QStringLiteral("tab")), b.value(QStringLiteral("tab"))}) {
            if (isPresent(v)) {
                return v;
            }
        }
        return QJsonValue();
    }();
    const QString tab = textOf(tabValue).value_or(QString());
    // The order of these tests matters, as the first match ends the rule: an after state with both
    // "businessHours" and "services" gives the booking hours line alone. The tab name or the key
    // is enough for a match.
    if (tab == QLatin1String("BookingHours") || a.contains(QStringLiteral("businessHours"))) {
        return {ActivityDiff::infoLine(activity_info::kBookingHoursUpdated)};
    }
    if (tab == QLatin1String("Services") || a.contains(QStringLiteral("services"))) {
        return staffServices(b, a);
    }
    if (tab == QLatin1String("Permissions") || a.contains(QStringLiteral("permissions"))) {
        return staffPermissions(b, a);
    }
    // Whatever matched no other part is treated as a profile edit, including an unknown tab name.
    return staffProfile(b, a);
}

QList<ActivityDiff> ActivityDiffComputer::timeOffEdit() const {
    if (!m_event.before || !m_event.after.isObject()) {
        return {};
    }
    const QJsonObject b = *m_event.before;
    const QJsonObject a = m_event.after.toObject();
    QList<ActivityDiff> out;
    // The formatted days are compared, not the stored texts: a move within one day of the shop's
    // zone gives no line, and neither does a date absent on both sides, as "?" equals "?".
    addChange(out, QStringLiteral("From"), dayText(b.value(QStringLiteral("fromDate"))),
              dayText(a.value(QStringLiteral("fromDate"))));
    addChange(out, QStringLiteral("To"), dayText(b.value(QStringLiteral("toDate"))),
              dayText(a.value(QStringLiteral("toDate"))));
    addChange(out, QStringLiteral("Note"), textOf(b.value(QStringLiteral("note"))),
              textOf(a.value(QStringLiteral("note"))));
    return out;
}

// Serves creation and deletion: the flag picks the preferred state, after for a creation and
// before for a deletion, each with the other as fallback, and also the type of the lines.
QList<ActivityDiff> ActivityDiffComputer::timeOffPeriod(bool creation) const {
    const bool afterIsObject = m_event.after.isObject();
    std::optional<QJsonObject> state;
    if (creation) {
        state =
            afterIsObject ? std::optional<QJsonObject>(m_event.after.toObject()) : m_event.before;
    } else {
        state = m_event.before;
        if (!state && afterIsObject) {
            state = m_event.after.toObject();
        }
    }
    if (!state) {
        return {};
    }
    const Type type = creation ? Type::added : Type::removed;
    QList<ActivityDiff> out;
    const QJsonValue from = state->value(QStringLiteral("fromDate"));
    const QJsonValue to = state->value(QStringLiteral("toDate"));
    // One bound is enough for the period, and the missing one shows as "?", as in "Mar 03 2025 →
    // ?". With neither bound the line is left out, while a note is still shown.
    if (isPresent(from) || isPresent(to)) {
        out.append(ActivityDiff::labelled(type, QStringLiteral("Period"),
                                          dayText(from) + QStringLiteral(" → ") + dayText(to)));
    }
    if (const auto note = nonEmptyText(state->value(QStringLiteral("note")))) {
        out.append(ActivityDiff::labelled(type, QStringLiteral("Note"), *note));
    }
    return out;
}
