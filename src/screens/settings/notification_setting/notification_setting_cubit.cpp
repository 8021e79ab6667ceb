/*
 * Holds an editable copy of the shop's notification settings next to the cached one and saves it
 * back. Switches and delays are changed by key: each edit builds a new metadata copy and emits it,
 * and the state signal then recomputes whether Save is enabled. The two phone texts and their
 * countries live in fields outside that state, so their setters signal and recompute on their own.
 * A save merges both parts, sends them, and on success writes the merged copy to the shared shop
 * data and reloads from there.
 */
#include "screens/settings/notification_setting/notification_setting_cubit.h"

#include <QPointer>
#include <QRegularExpression>

#include "constants/data_constants.h"
#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/duration_parts.h"
#include "utils/formatters/app_phone_formatter.h"

namespace {

std::optional<ShopMetadataModel> cachedSettings() {
    return DataConstants::shopData.metadata;
}

// Goes through JSON so that a setting can be changed by a name known only at run time. If the
// changed object can't be read back, the caller gets the old settings and the edit has no effect.
ShopMetadataModel withKey(const ShopMetadataModel& m, const QString& key, const QJsonValue& value) {
    QJsonObject json = m.toJson();
    json.insert(key, value);
    try {
        return ShopMetadataModel::fromJson(json);
    } catch (...) {
        return m;
    }
}

}  // namespace

NotificationSettingCubit::NotificationSettingCubit(QObject* parent)
    : CubitMixin<NotificationSettingState>(NotificationSettingState{}, parent) {
    // Connected before initial() so that the first emitted state is counted too. The revision
    // gives QML something to bind to, because flag() and delay() are plain calls that send no
    // change signal themselves.
    connect(this, &BaseCubit::stateChanged, this, [this] {
        ++m_revision;
        updateCanSave();
    });
    initial();
}

QString NotificationSettingCubit::countryCode(int country) {
    return country == 1 ? QStringLiteral("61") : QStringLiteral("1");
}

// Anything but "+61", a missing code included, counts as country 0.
int NotificationSettingCubit::countryOf(const QMap<QString, QString>& entry) {
    return entry.value(QStringLiteral("code")) == QStringLiteral("+61") ? 1 : 0;
}

// The digits are taken out only for the test; the formatter gets the stored text as it is. A
// stored "+1" leaves "1" and shows as empty, as does no value at all.
QString NotificationSettingCubit::displayed(const std::optional<QString>& stored) {
    QString digits = stored.value_or(QString());
    digits.remove(QRegularExpression(QStringLiteral("\\D")));
    // A bare code is what an empty field used to store: no number.
    if (digits.isEmpty() || digits == QLatin1String("1") || digits == QLatin1String("61")) {
        return {};
    }
    return AppPhoneFormatter::phoneFormat(stored.value_or(QString()));
}

// Without cached settings the working copy stays as it is, while both phones become empty and both
// countries 0.
void NotificationSettingCubit::initial() {
    const std::optional<ShopMetadataModel> cached = cachedSettings();
    if (cached) {
        emit(NotificationSettingState{*cached});
    }
    m_ownerCountry = cached ? countryOf(cached->ownPhoneCode()) : 0;
    m_secondCountry = cached ? countryOf(cached->phoneOfQuillmereCode()) : 0;
    m_ownerPhone = displayed(cached ? cached->ownerPhone : std::nullopt);
    m_secondPhone = displayed(cached ? cached->phoneOfQuillmere : std::nullopt);
    Q_EMIT phonesChanged();
    // Needed again here: the emit above ran the same check while the phone fields still held their
    // earlier values.
    updateCanSave();
}

void NotificationSettingCubit::onChangeSetting(const ShopMetadataModel& metadata) {
    emit(NotificationSettingState{metadata});
}

// A key that is missing, null or not a boolean reads as off.
bool NotificationSettingCubit::flag(const QString& key) const {
    return state().metadata.toJson().value(key).toBool(false);
}

void NotificationSettingCubit::setFlag(const QString& key, bool value) {
    // Off again for a key the shop never had is the stored state, so Save disables again.
    const std::optional<ShopMetadataModel> cached = cachedSettings();
    const bool storedAbsent = !cached || cached->toJson().value(key).isNull();
    // With a stored null, switching on writes true and switching off writes null again. With a
    // stored true or false, switching off writes false.
    onChangeSetting(
        withKey(state().metadata, key,
                !value && storedAbsent ? QJsonValue(QJsonValue::Null) : QJsonValue(value)));
}

int NotificationSettingCubit::delay(const QString& key) const {
    return state().metadata.toJson().value(key).toInt(0);
}

// Any part other than "days" or "hours" is treated as minutes, here and in chooseDelay().
int NotificationSettingCubit::delayIndex(const QString& key, const QString& part) const {
    const DurationParts parts = DurationParts::of(delay(key));
    if (part == QLatin1String("days")) {
        return parts.dayIndex();
    }
    if (part == QLatin1String("hours")) {
        return parts.hourIndex(true);
    }
    return parts.minuteIndex();
}

void NotificationSettingCubit::chooseDelay(const QString& key, const QString& part, int index) {
    // A negative index means that nothing is selected in the list, so the delay stays.
    if (index < 0) {
        return;
    }
    // Each helper takes the whole current delay along with the chosen index, because the three
    // lists edit parts of one stored number.
    const int v = delay(key);
    const int next = part == QLatin1String("days")    ? DurationParts::withDays(v, index)
                     : part == QLatin1String("hours") ? DurationParts::withHours(v, index)
                                                      : DurationParts::withMinutePosition(v, index);
    onChangeSetting(withKey(state().metadata, key, next));
}

void NotificationSettingCubit::setOwnerPhone(const QString& text) {
    // Setting the same text again stops here, which keeps a two-way binding from signalling in
    // circles.
    if (text != m_ownerPhone) {
        m_ownerPhone = text;
        Q_EMIT phonesChanged();
        updateCanSave();
    }
}

void NotificationSettingCubit::setSecondPhone(const QString& text) {
    if (text != m_secondPhone) {
        m_secondPhone = text;
        Q_EMIT phonesChanged();
        updateCanSave();
    }
}

// Choosing the current country again leaves the text untouched. Otherwise the text is formatted
// anew, with "+61" for country 1 and "+1" for any other.
void NotificationSettingCubit::setOwnerCountry(int country) {
    if (country == m_ownerCountry) {
        return;
    }
    m_ownerCountry = country;
    m_ownerPhone = AppPhoneFormatter::phoneFormat(
        m_ownerPhone, QLatin1Char('+') + countryCode(country), QString());
    Q_EMIT phonesChanged();
    updateCanSave();
}

void NotificationSettingCubit::setSecondCountry(int country) {
    if (country == m_secondCountry) {
        return;
    }
    m_secondCountry = country;
    m_secondPhone = AppPhoneFormatter::phoneFormat(
        m_secondPhone, QLatin1Char('+') + countryCode(country), QString());
    Q_EMIT phonesChanged();
    updateCanSave();
}

// Compares with the displayed form of the stored numbers, not their raw text, so an empty field
// equals a stored bare "1". Without cached settings everything counts as different.
bool NotificationSettingCubit::phonesDiffer() const {
    const std::optional<ShopMetadataModel> m = cachedSettings();
    if (!m) {
        return true;
    }
    return m_ownerCountry != countryOf(m->ownPhoneCode()) ||
           m_secondCountry != countryOf(m->phoneOfQuillmereCode()) ||
           m_ownerPhone != displayed(m->ownerPhone) ||
           m_secondPhone != displayed(m->phoneOfQuillmere);
}

void NotificationSettingCubit::updateCanSave() {
    const std::optional<ShopMetadataModel> cached = cachedSettings();
    // No cached settings, a changed key or a changed phone is each enough to enable Save.
    const bool next = !(cached && state().metadata == *cached) || phonesDiffer();
    if (next != m_canSave) {
        m_canSave = next;
        Q_EMIT canSaveChanged();
    }
}

// The code goes in front without a plus sign and the field text follows unchanged: "555" with
// country 0 becomes "1555". An empty field must give no value, or a bare code would be stored as a
// number.
ShopMetadataModel NotificationSettingCubit::sentCopy() const {
    ShopMetadataModel sent = state().metadata;
    sent.ownerPhone = m_ownerPhone.isEmpty()
                          ? std::nullopt
                          : std::optional<QString>(countryCode(m_ownerCountry) + m_ownerPhone);
    sent.phoneOfQuillmere =
        m_secondPhone.isEmpty()
            ? std::nullopt
            : std::optional<QString>(countryCode(m_secondCountry) + m_secondPhone);
    return sent;
}

void NotificationSettingCubit::save() {
    DataConstants::checkReadOnlyInvoke([this] { onSave(); });
}

QCoro::Task<> NotificationSettingCubit::onSave() {
    QPointer<NotificationSettingCubit> self(this);
    const QString shopId =
        getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
    // Taken once before the request, so that the cache later receives exactly what was sent, even
    // if the fields change meanwhile.
    const ShopMetadataModel sent = sentCopy();
    const QJsonObject body = sent.toNotificationSetting();
    const auto client = getIt().get<ReviewApiClient>();
    auto call = client->updateInfoShop(shopId, body);
    SafeCallOptions options;
    options.showLoading = [](bool on) {
        if (on) {
            AnimationLoading::showDotLoading();
        } else {
            AnimationLoading::dismiss();
        }
    };
    options.error = [](const QString&) {
        DialogUtils::showFailedToast(
            QString::fromLatin1("Some thing went wrong, please try again!"));
    };
    // The shared data is updated even if the cubit is gone by then; only the reload needs it
    // alive. The cache has to be written first, because initial() reads from it.
    const std::function<void(QJsonValue)> saved = [self, sent](QJsonValue) {
        DataConstants::shopData.metadata = sent;
        DialogUtils::showSuccessToast(
            QString::fromLatin1("Update notification setting successfully"));
        if (self) {
            self->initial();
        }
    };
    auto running = safeDataCall<QJsonValue>(std::move(call), saved, options);
    co_await std::move(running);
}
