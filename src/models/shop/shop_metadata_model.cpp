/*
 * Moves the shop's settings between JSON and a struct of optionals, and cuts out the partial
 * bodies for updates. `SHOP_METADATA_FIELDS` is expanded with a different macro for reading,
 * writing, copying and hashing; the reading, writing and hashing macros call `readInto`, `write`
 * or `hashOf`, where the member's type selects the overload. The update methods instead name their
 * settings one by one with `SHOP_METADATA_PUT`, so a field added to the table reaches `toJson` but
 * enters an update body only when it is also added there by hand.
 */
#include "models/shop/shop_metadata_model.h"

#include <QJsonArray>

#include "models/base/json_reader.h"
#include "models/shop/phone_countries.h"

namespace {

constexpr size_t kUnsetHash = 0x9e3779b9u;

// Readers by value type.
void readInto(shop_field::Int& out, const QJsonObject& j, const QString& k) {
    out = json_read::int32(j, k);
}
void readInto(shop_field::Bool& out, const QJsonObject& j, const QString& k) {
    out = json_read::boolean(j, k);
}
void readInto(shop_field::Text& out, const QJsonObject& j, const QString& k) {
    out = json_read::text(j, k);
}
void readInto(shop_field::Hours& out, const QJsonObject& j, const QString& k) {
    out = json_read::list<WorkingHoursModel>(j, k, &WorkingHoursModel::fromJson);
}
void readInto(shop_field::Texts& out, const QJsonObject& j, const QString& k) {
    out = json_read::textList(j, k);
}
void readInto(shop_field::Json& out, const QJsonObject& j, const QString& k) {
    out = json_read::object(j, k);
}
// Takes the nested record types that have no overload above; for the types listed there the plain
// function wins over the template. When no object is read, the setting is cleared, so `out` does
// not keep an older value.
template <typename T>
void readInto(std::optional<T>& out, const QJsonObject& j, const QString& k) {
    if (const auto object = json_read::object(j, k)) {
        out = T::fromJson(*object);
    } else {
        out.reset();
    }
}

// Writers by value type; unset values are null.
QJsonValue write(const shop_field::Int& v) {
    return json_write::value(v);
}
QJsonValue write(const shop_field::Bool& v) {
    return json_write::value(v);
}
QJsonValue write(const shop_field::Text& v) {
    return json_write::value(v);
}
QJsonValue write(const shop_field::Hours& v) {
    // Unset and empty stay apart: no list is written as null, an empty list as [].
    if (!v) {
        return QJsonValue();
    }
    QJsonArray out;
    for (const WorkingHoursModel& entry : *v) {
        out.append(entry.toJson());
    }
    return out;
}
QJsonValue write(const shop_field::Texts& v) {
    return v ? QJsonValue(QJsonArray::fromStringList(*v)) : QJsonValue();
}
QJsonValue write(const shop_field::Json& v) {
    return v ? QJsonValue(*v) : QJsonValue();
}
template <typename T>
QJsonValue write(const std::optional<T>& v) {
    return v ? QJsonValue(v->toJson()) : QJsonValue();
}

// Hashes by value type, lists by their content, as they compare.
template <typename T>
size_t hashOf(const std::optional<T>& v) {
    return v ? qHash(*v, 0) : kUnsetHash;
}
// More specialised than the overload above, so an optional list lands here and is hashed element
// by element.
template <typename T>
size_t hashOf(const std::optional<QList<T>>& v) {
    return v ? qHashRange(v->begin(), v->end(), 0) : kUnsetHash;
}

// The country entry of a stored notification number.
QMap<QString, QString> countryOf(const std::optional<QString>& phone) {
    QString digits = phone.value_or(QString());
    // A code stored with its "+" counts as the same code (as `shopPhoneCode` reads it).
    while (digits.startsWith(QLatin1Char('+'))) {
        digits.remove(0, 1);
    }
    // Only the leading digits decide: "+61..." has lost its plus by now and gives the last entry,
    // Australia; anything else, an unset number included, gives the first, United States. A
    // country added after Australia would change what `last` returns.
    return digits.startsWith(QStringLiteral("61")) ? countries().last() : countries().first();
}

}  // namespace

// `#member` turns the member's own name into the JSON key, so renaming a member also changes the
// key that is read and written.
#define SHOP_METADATA_READ(type, member, ...) readInto(out.member, json, QStringLiteral(#member));
#define SHOP_METADATA_WRITE(type, member, ...) out.insert(QStringLiteral(#member), write(member));
#define SHOP_METADATA_HASH(type, member, ...) h ^= hashOf(settings.member);
// `arg` is the name inside `Changes` and `member` the one in the model, so the two may differ.
#define SHOP_METADATA_COPY(type, member, arg) \
    if (changes.arg) {                        \
        out.member = changes.arg;             \
    }
// Writes one setting of `*this` into `out` under its own name.
#define SHOP_METADATA_PUT(member) out.insert(QStringLiteral(#member), write(member));

ShopMetadataModel ShopMetadataModel::fromJson(const QJsonObject& json) {
    ShopMetadataModel out;
    // Both table arguments get the same macro, since reading, unlike `copyWith`, treats the two
    // groups of fields alike.
    SHOP_METADATA_FIELDS(SHOP_METADATA_READ, SHOP_METADATA_READ)
    return out;
}

QJsonObject ShopMetadataModel::toJson() const {
    QJsonObject out;
    SHOP_METADATA_FIELDS(SHOP_METADATA_WRITE, SHOP_METADATA_WRITE)
    return out;
}

// Listed settings are written even when unset, so a body made from a partly filled model carries
// nulls, not gaps. The keys lie at the top level, unlike those of `toNotificationSetting`. The
// order of the lines has no effect, as `QJsonObject` keeps its keys sorted.
QJsonObject ShopMetadataModel::toUpdateBookingSetting() const {
    QJsonObject out;
    SHOP_METADATA_PUT(aboutUs)
    SHOP_METADATA_PUT(accordionView)
    SHOP_METADATA_PUT(allowMultipleService)
    SHOP_METADATA_PUT(bookingLeadTime)
    SHOP_METADATA_PUT(bookingPolicy)
    SHOP_METADATA_PUT(bookingSlotTime)
    SHOP_METADATA_PUT(enableFourDigits)
    SHOP_METADATA_PUT(homePageOnly)
    SHOP_METADATA_PUT(isAutoAccept)
    SHOP_METADATA_PUT(isBookingAnyone)
    SHOP_METADATA_PUT(isBookingShowProductDuration)
    SHOP_METADATA_PUT(isBookingShowProductPrice)
    SHOP_METADATA_PUT(isBookingShowThankYouPage)
    SHOP_METADATA_PUT(isShowLabelRequested)
    SHOP_METADATA_PUT(overlapConfig)
    SHOP_METADATA_PUT(skipLog)
    SHOP_METADATA_PUT(showProductAs)
    SHOP_METADATA_PUT(showProviderAs)
    SHOP_METADATA_PUT(statusConfig)
    SHOP_METADATA_PUT(thankYouPage)
    SHOP_METADATA_PUT(requestStaffConfirmation)
    // The service takes the Anyone-lanes switch under another name than it returns it.
    out.insert(QStringLiteral("bookingEnableAnyoneColumn"), write(isEnableAnyoneColumns));
    SHOP_METADATA_PUT(isPasscodeEnabled)
    SHOP_METADATA_PUT(isHideCustomerPhone)
    return out;
}

QJsonObject ShopMetadataModel::toUpdateCheckInSetting() const {
    QJsonObject out;
    SHOP_METADATA_PUT(checkinPoint)
    SHOP_METADATA_PUT(isAddPointWhenCheckin)
    SHOP_METADATA_PUT(isCheckinBirthDayRequired)
    SHOP_METADATA_PUT(isCheckinEmailRequired)
    SHOP_METADATA_PUT(isCheckinProductRequired)
    SHOP_METADATA_PUT(isCheckinProviderRequired)
    SHOP_METADATA_PUT(showCheckInAppointment)
    return out;
}

// Collects the settings in a flat object first and then puts that under a single "metadata" key, a
// wrapper the booking and check-in bodies do not have.
QJsonObject ShopMetadataModel::toNotificationSetting() const {
    QJsonObject out;
    // to customers
    SHOP_METADATA_PUT(isSendConfirmationEmail)
    SHOP_METADATA_PUT(isSendConfirmationSMS)
    SHOP_METADATA_PUT(isSendRescheduleEmail)
    SHOP_METADATA_PUT(isSendRescheduleSMS)
    SHOP_METADATA_PUT(isSendCancellationEmail)
    SHOP_METADATA_PUT(isSendCancellationSMS)
    SHOP_METADATA_PUT(isSendReminderEmail)
    SHOP_METADATA_PUT(isSendReminderSMS)
    SHOP_METADATA_PUT(sendRemindAfter)
    SHOP_METADATA_PUT(isSendReviewSMS)
    SHOP_METADATA_PUT(isSendReviewEmail)
    SHOP_METADATA_PUT(sendReviewAfter)
    SHOP_METADATA_PUT(isSendBirthDayWishesEmail)
    SHOP_METADATA_PUT(isSendBirthDayWishesSMS)
    SHOP_METADATA_PUT(sendBirthDayWishesAfter)
    // to staff
    SHOP_METADATA_PUT(isSendProviderConfirmationEmail)
    SHOP_METADATA_PUT(isSendProviderConfirmationInApp)
    SHOP_METADATA_PUT(isSendProviderConfirmationSMS)
    SHOP_METADATA_PUT(isSendProviderRescheduleEmail)
    SHOP_METADATA_PUT(isSendProviderRescheduleInApp)
    SHOP_METADATA_PUT(isSendProviderRescheduleSMS)
    SHOP_METADATA_PUT(isSendProviderCancellationEmail)
    SHOP_METADATA_PUT(isSendProviderCancellationInApp)
    SHOP_METADATA_PUT(isSendProviderCancellationSMS)
    SHOP_METADATA_PUT(ownerPhone)
    // to the shop
    SHOP_METADATA_PUT(isSendShopConfirmationEmail)
    SHOP_METADATA_PUT(isSendShopConfirmationInApp)
    SHOP_METADATA_PUT(isSendShopConfirmationSMS)
    SHOP_METADATA_PUT(isSendShopRescheduleEmail)
    SHOP_METADATA_PUT(isSendShopRescheduleInApp)
    SHOP_METADATA_PUT(isSendShopRescheduleSMS)
    SHOP_METADATA_PUT(isSendShopCancellationEmail)
    SHOP_METADATA_PUT(isSendShopCancellationInApp)
    SHOP_METADATA_PUT(isSendShopCancellationSMS)
    SHOP_METADATA_PUT(isSendWithQuillmere)
    SHOP_METADATA_PUT(phoneOfQuillmere)
    return QJsonObject{{QStringLiteral("metadata"), out}};
}

// Starts from a full copy and overwrites only what `changes` sets; an empty entry there means
// keep, not clear.
ShopMetadataModel ShopMetadataModel::copyWith(const Changes& changes) const {
    ShopMetadataModel out = *this;
    SHOP_METADATA_FIELDS(SHOP_METADATA_COPY, SHOP_METADATA_NO_ARG)
    return out;
}

WorkingHoursModel ShopMetadataModel::getWorkingHour(int day) const {
    if (bookingHours) {
        for (const WorkingHoursModel& entry : *bookingHours) {
            // Entries without a day are skipped, and with two entries for one day the first wins.
            if (entry.day && *entry.day == day) {
                return entry;
            }
        }
    }
    // No list and no match both end here with a default-built entry. Like a found one it is
    // returned by value, so changing it leaves `bookingHours` as it was.
    return WorkingHoursModel{};
}

QMap<QString, QString> ShopMetadataModel::ownPhoneCode() const {
    return countryOf(ownerPhone);
}

QMap<QString, QString> ShopMetadataModel::phoneOfQuillmereCode() const {
    return countryOf(phoneOfQuillmere);
}

// XOR makes the result independent of the order of the fields. Two fields with the same hash
// cancel out, so different models can share a hash, and `operator==` has to tell them apart.
size_t qHash(const ShopMetadataModel& settings, size_t seed) {
    size_t h = 0;
    SHOP_METADATA_FIELDS(SHOP_METADATA_HASH, SHOP_METADATA_HASH)
    return h ^ seed;
}
