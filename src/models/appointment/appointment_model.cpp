/*
 * Turns appointment JSON into records and answers questions about their times, extras, services
 * and staff. The appointment's field table drives reading, writing, equality and hashing, so a new
 * row reaches all four. The date methods build on each other: fDate and tDate parse the texts,
 * ownMinutes takes their difference, getDuration adds the extras, and the end times and display
 * text add that sum to the start. Parses and the last duration are remembered, and each is checked
 * against the current content before use, so a changed date needs no clearing.
 */
#include "models/appointment/appointment_model.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "core/logging/app_logger.h"
#include "models/appointment/appointment_list_coercion.h"
#include "models/base/record_shop_time.h"
#include "models/customer/customer_model.h"
#include "models/service/service_model.h"

namespace {

// Members that take no part in an appointment's equality and hash.
constexpr bool comparedMember(std::string_view member) {
    // Equality and hash both ask here. A member left out of one but not the other would let equal
    // records hash differently and get lost in hashed containers.
    return member != "providerName";
}

}  // namespace

// Expands once per table row to a term that starts with &&, which is why operator== opens its
// expression with a bare `true`.
#define APPOINTMENT_FIELD_EQUAL(codec, member, key, rule) \
    &&(!comparedMember(#member) || field_hash::equal(a.member, b.member))
#define APPOINTMENT_FIELD_HASH(codec, member, key, rule) \
    if (comparedMember(#member)) {                       \
        h ^= field_hash::of(r.member);                   \
    }

// ---- codecs ----

namespace field_codec {

AppointmentList::type AppointmentList::read(const QJsonObject& o, const QString& k) {
    const QJsonValue value = o.value(k);
    if (value.isArray()) {
        // After the coercion each element is an object, so toObject() below never falls back to an
        // empty map.
        const QJsonArray items = coerceAppointmentList(value.toArray());
        QList<AppointmentModel> out;
        out.reserve(items.size());
        for (const QJsonValue& item : items) {
            out.append(AppointmentModel::fromJson(item.toObject()));
        }
        return out;
    }
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    // A text or number under the key fails the whole read instead of passing as an empty list.
    // Since appointments can nest, the error also leaves the reads of the outer records.
    throw JsonTypeError(k, QStringLiteral("list"));
}

QJsonValue AppointmentList::write(const type& v) {
    // None and an empty list stay apart: the first is written as null, the second as [].
    if (!v) {
        return QJsonValue();
    }
    QJsonArray out;
    for (const AppointmentModel& item : *v) {
        out.append(item.toJson());
    }
    return out;
}

}  // namespace field_codec

// ---- metadata ----

PLUMEO_DEFINE_OUT_OF_LINE_VALUE(MetadataModel)
PLUMEO_DEFINE_RECORD(MetadataModel, METADATA_MODEL_FIELDS)

bool operator==(const MetadataModel& a, const MetadataModel& b) {
    return true METADATA_MODEL_FIELDS(PLUMEO_FIELD_EQUAL);
}

QList<ServiceModel> MetadataModel::convertToListServices(const QString& staffId) const {
    QList<ServiceModel> out;
    if (!includedItems) {
        return out;
    }
    for (const AppointmentModel& item : *includedItems) {
        // An unset provider id differs from any staffId, even an empty one, so items without a
        // provider are left out.
        if (!item.metadata || item.metadata->providerId != staffId) {
            continue;
        }
        const MetadataModel& m = *item.metadata;
        ServiceModel service;
        service.id = m.productId;
        service.name = m.productName;
        service.appointmentId = item.id;
        // Casting a double outside the range of int is undefined, so the value is bounded first.
        // 45.9 gives 45; a value that is not finite or reaches 1e9 in size leaves the time unset.
        if (m.productTime && std::isfinite(*m.productTime) && std::abs(*m.productTime) < 1e9) {
            service.time = static_cast<int>(std::trunc(*m.productTime));
        }
        service.label = m.label;
        StaffModel provider;
        provider.firstName = m.providerName;
        provider.id = m.providerId;
        service.provider = provider;
        out.append(service);
    }
    return out;
}

// ---- appointment: reading, writing, equality ----

namespace {

// One remembered date parse, keyed by the text it came from.
struct DateSlot {
    // Tells a slot that was never used from one that remembers the empty text.
    bool filled = false;
    QString text;
    std::optional<QDateTime> value;
};

// Holds one text per slot, so a new text replaces the old one. An unset text returns early and
// leaves the slot as it was.
std::optional<QDateTime> cachedParse(DateSlot& slot, const std::optional<QString>& text,
                                     const char* field) {
    if (!text) {
        return std::nullopt;
    }
    if (slot.filled && slot.text == *text) {
        return slot.value;
    }
    // Failures are stored too: an unreadable text is parsed and logged once, and later calls get
    // the remembered none. The log carries the length, not the text itself.
    slot.filled = true;
    slot.text = *text;
    slot.value = record_time::parseIso(*text);
    if (!slot.value) {
        logWarn(QStringLiteral("appointment date unreadable"),
                {{QStringLiteral("field"), QString::fromLatin1(field)},
                 {QStringLiteral("input.length"), QVariant(static_cast<int>(text->size()))}});
    }
    return slot.value;
}

// Minutes as an int; spans of dates millennia apart saturate instead of overflowing.
int clampedMinutes(qint64 minutes) {
    return static_cast<int>(std::clamp<qint64>(minutes, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

}  // namespace

struct AppointmentModel::Caches {
    // The last duration with the dates and extras it was computed from.
    struct DurationSlot {
        // The three members after this flag are the key; the minutes are valid only while all of
        // them match the record.
        bool filled = false;
        std::optional<QString> from;
        std::optional<QString> to;
        std::optional<QList<AppointmentModel>> items;
        int minutes = 0;
    };
    DateSlot from;
    DateSlot to;
    DurationSlot duration;
};

PLUMEO_DEFINE_OUT_OF_LINE_VALUE(AppointmentModel)
PLUMEO_DEFINE_FROM_JSON(AppointmentModel, APPOINTMENT_MODEL_FIELDS)
PLUMEO_DEFINE_TO_JSON(AppointmentModel, APPOINTMENT_MODEL_FIELDS)

bool operator==(const AppointmentModel& a, const AppointmentModel& b) {
    return true APPOINTMENT_MODEL_FIELDS(APPOINTMENT_FIELD_EQUAL);
}

size_t qHash(const AppointmentModel& r, size_t seed) {
    size_t h = 0;
    APPOINTMENT_MODEL_FIELDS(APPOINTMENT_FIELD_HASH)
    return h ^ seed;
}

// Made on first use, so records whose dates are never asked for carry no cache. It is reached from
// const methods, hence the mutable pointer.
AppointmentModel::Caches& AppointmentModel::caches() const {
    if (!m_caches) {
        m_caches = std::make_shared<Caches>();
    }
    return *m_caches;
}

// ---- dates and duration ----

std::optional<QDateTime> AppointmentModel::fDate() const {
    return cachedParse(caches().from, fromDate, "fromDate");
}

std::optional<QDateTime> AppointmentModel::tDate() const {
    return cachedParse(caches().to, toDate, "toDate");
}

std::optional<int> AppointmentModel::ownMinutes() const {
    const auto start = fDate();
    const auto end = tDate();
    if (!start || !end) {
        return std::nullopt;
    }
    // Integer division cuts towards zero: 90 seconds give 1 minute, and an end 90 seconds before
    // the start gives -1.
    return clampedMinutes(start->msecsTo(*end) / 60000);
}

int AppointmentModel::getDuration(bool notIncludedItem) const {
    if (notIncludedItem) {
        return ownMinutes().value_or(0);
    }
    // Stands in for the extras of a record without metadata, so that the comparison and the sum
    // below need no separate case.
    static const std::optional<QList<AppointmentModel>> kNoItems;
    const std::optional<QList<AppointmentModel>>& extras =
        metadata ? metadata->includedItems : kNoItems;
    Caches::DurationSlot& slot = caches().duration;
    if (slot.filled && slot.from == fromDate && slot.to == toDate &&
        field_hash::listEqual(slot.items, extras)) {
        return slot.minutes;
    }
    const std::optional<int> own = ownMinutes();
    if (!own) {
        logWarn(QStringLiteral("appointment duration without dates"),
                {{QStringLiteral("appointment.id"), id.value_or(QString())}});
    }
    // Own 30 minutes with extras of 15, 0 and -5 give 45, because only spans of 1 or more count.
    // Without own dates the sum starts at 0 and the extras still add to it. The 64-bit total
    // cannot overflow before it is clamped.
    qint64 total = own.value_or(0);
    if (extras) {
        for (const AppointmentModel& item : *extras) {
            const int span = item.ownMinutes().value_or(0);
            if (span >= 1) {
                total += span;
            }
        }
    }
    const int minutes = clampedMinutes(total);
    // Stored even when the own dates were unreadable, so the warning above is not repeated until a
    // date or the extras change.
    slot.filled = true;
    slot.from = fromDate;
    slot.to = toDate;
    slot.items = extras;
    slot.minutes = minutes;
    return minutes;
}

std::optional<QDateTime> AppointmentModel::tIncludeDate() const {
    const auto start = fDate();
    if (!start) {
        return std::nullopt;
    }
    // Counts from the start and does not use the end text alone: a start at 09:00 with 30 own
    // minutes and a 15-minute extra ends at 09:45.
    return start->addSecs(static_cast<qint64>(getDuration()) * 60);
}

std::optional<QDateTime> AppointmentModel::tzFDate() const {
    const auto start = fDate();
    if (!start) {
        return std::nullopt;
    }
    // The instant itself, seconds dropped: a start in the repeated hour stays the one it was.
    return record_time::wallClockInShopZone(record_time::toShopZone(*start));
}

std::optional<QDateTime> AppointmentModel::tzTIncludeDate() const {
    const auto start = tzFDate();
    if (!start) {
        return std::nullopt;
    }
    // Adds elapsed time to the start already cut to the minute, so the displayed start and end
    // differ by exactly getDuration() minutes of real time.
    return start->addSecs(static_cast<qint64>(getDuration()) * 60);
}

QString AppointmentModel::time() const {
    const auto start = tzFDate();
    const auto end = tzTIncludeDate();
    if (!start || !end) {
        return QString();
    }
    // The locale is fixed so that day names, month names and AM/PM do not follow the device. Only
    // the start shows a date; an end after midnight appears as a bare time.
    const QLocale enUs(QLocale::English, QLocale::UnitedStates);
    return enUs.toString(*start, QStringLiteral("ddd, MMM dd yyyy, hh:mm AP")) +
           QStringLiteral(" - ") + enUs.toString(*end, QStringLiteral("hh:mm AP"));
}

std::optional<QString> AppointmentModel::endDateIncludeExtra() const {
    if (!metadata || !metadata->includedItems || metadata->includedItems->isEmpty()) {
        // Without extras the text is handed back unparsed, even if it is unreadable. With extras,
        // an unreadable own end gives none.
        return toDate;
    }
    const auto ownEnd = tDate();
    if (!ownEnd) {
        return std::nullopt;
    }
    QDateTime latest = *ownEnd;
    std::optional<QString> latestText = toDate;
    for (const AppointmentModel& item : *metadata->includedItems) {
        const auto end = item.tDate();
        // Compares instants but keeps the matching original text, so the result has the form it
        // was received in. On a tie the earlier candidate stays, the record's own end first.
        if (end && *end > latest) {
            latest = *end;
            latestText = item.toDate;
        }
    }
    return latestText;
}

// ---- derived lists ----

std::optional<CustomerModel> AppointmentModel::customer() const {
    if (!metadata) {
        return std::nullopt;
    }
    CustomerModel c;
    c.userId = metadata->customerId;
    c.customerName = metadata->customerName;
    c.phoneNumber = metadata->customerPhone;
    c.email = metadata->customerEmail;
    return c;
}

// Goes one level deep: extras held by an extra are not followed. The record itself comes first,
// and the lists below keep that order.
QList<AppointmentModel> AppointmentModel::allAptInclude() const {
    QList<AppointmentModel> out{*this};
    if (metadata && metadata->includedItems) {
        out.append(*metadata->includedItems);
    }
    return out;
}

QStringList AppointmentModel::serviceIds() const {
    QStringList out;
    // Collects the `id` of each appointment record, not the product ids that staffIdServiceId
    // uses.
    for (const AppointmentModel& a : allAptInclude()) {
        if (a.id) {
            out.append(*a.id);
        }
    }
    return out;
}

std::optional<QMap<QString, QString>> AppointmentModel::staffIdServiceId() const {
    // The staff id comes from the record itself, the service id from its metadata; if either is
    // unset or empty there is no pair.
    if (!providerId || providerId->isEmpty() || !metadata || !metadata->productId ||
        metadata->productId->isEmpty()) {
        return std::nullopt;
    }
    return QMap<QString, QString>{{QStringLiteral("staffId"), *providerId},
                                  {QStringLiteral("serviceId"), *metadata->productId}};
}

QList<QMap<QString, QString>> AppointmentModel::staffIdServiceIds() const {
    QList<QMap<QString, QString>> out;
    // Records without a full pair are skipped, so the result can be shorter than the list of
    // extras and its positions need not match. Equal pairs are kept.
    for (const AppointmentModel& a : allAptInclude()) {
        if (auto pair = a.staffIdServiceId()) {
            out.append(*pair);
        }
    }
    return out;
}

BookingStatus AppointmentModel::statusNext() const {
    return nextBookingStatus(status);
}
