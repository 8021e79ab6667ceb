/*
 * Fills the form from the shop metadata held in DataConstants, tracks how it differs from that
 * copy and saves it back. The flags are compared on demand in canSave, while the points text is
 * watched by a listener that keeps the result in changedText; saveEnabled joins the two. A save
 * builds a full metadata copy, sends the check-in part of it and, on success, makes that copy the
 * stored one, which is then the base for the next comparison.
 */
#include "screens/settings/check_in_setting/check_in_setting_cubit.h"

#include "constants/data_constants.h"
#include "screens/settings/widgets/settings_save.h"
#include "utils/dialog_utils.h"

namespace {

// Returns a reference to the shared metadata, so each call sees the latest stored values,
// including those put there by a successful save.
const std::optional<ShopMetadataModel>& stored() {
    return DataConstants::shopData.metadata;
}

// An absent stored value equals neither true nor false.
bool same(const std::optional<bool>& storedValue, bool value) {
    return storedValue && *storedValue == value;
}

}  // namespace

CheckInSettingCubit::CheckInSettingCubit(QObject* parent)
    : CubitMixin<CheckInSettingState>(CheckInSettingState{}, parent),
      m_points(new SettingTextController(this)),
      m_api(settings_save::reviewClient()) {
    const std::optional<ShopMetadataModel>& s = stored();
    if (s && s->checkinPoint) {
        // The text is set before the listener is connected, so this first fill does not reach
        // pointsListener.
        m_points->setText(QString::number(*s->checkinPoint));
    }
    connect(m_points, &SettingTextController::textChanged, this,
            &CheckInSettingCubit::pointsListener);
    if (s) {
        change([&s](CheckInSettingState& st) {
            // An absent flag is shown as off, yet canSave still counts it as different, so such a
            // shop can be saved without touching anything.
            st.isCheckinBirthDayRequired = s->isCheckinBirthDayRequired.value_or(false);
            st.isCheckinEmailRequired = s->isCheckinEmailRequired.value_or(false);
            st.isCheckinProductRequired = s->isCheckinProductRequired.value_or(false);
            st.isCheckinProviderRequired = s->isCheckinProviderRequired.value_or(false);
            st.showCheckInAppointment = s->showCheckInAppointment.value_or(false);
            st.isAddPointWhenCheckin = s->isAddPointWhenCheckin.value_or(false);
        });
    }
}

CheckInSettingCubit::~CheckInSettingCubit() = default;

void CheckInSettingCubit::onClose() {
    // Cuts every connection from the text controller to this object, so later text changes no
    // longer reach pointsListener.
    disconnect(m_points, nullptr, this, nullptr);
}

std::optional<int> CheckInSettingCubit::pointsOf(const QString& text) {
    bool ok = false;
    // A number too large for an int also fails here, so "3000000000" gives none, just like "abc".
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void CheckInSettingCubit::pointsListener() {
    // Compared as plain values: an optional here trips GCC's maybe-uninitialized check at -O2.
    const bool hasStored = stored() && stored()->checkinPoint.has_value();
    // The 0 is only a filler; hasStored decides below whether it is looked at.
    const int storedValue = hasStored ? *stored()->checkinPoint : 0;
    const std::optional<int> typed = pointsOf(m_points->text());
    // With 10 stored, "10" is unchanged, while "12" and an empty text are changed. With nothing
    // stored, "5" is changed but "abc" is not, as neither side then has a number.
    const bool changed =
        typed.has_value() != hasStored || (hasStored && typed.value_or(0) != storedValue);
    // Emitting only when the flag flips spares the page a redraw on each key press.
    if (changed != state().changedText) {
        change([changed](CheckInSettingState& st) { st.changedText = changed; });
    }
}

void CheckInSettingCubit::onCheckinEmail() {
    change([](CheckInSettingState& s) { s.isCheckinEmailRequired = !s.isCheckinEmailRequired; });
}
void CheckInSettingCubit::onCheckinProduct() {
    change(
        [](CheckInSettingState& s) { s.isCheckinProductRequired = !s.isCheckinProductRequired; });
}
void CheckInSettingCubit::onCheckinProvider() {
    change(
        [](CheckInSettingState& s) { s.isCheckinProviderRequired = !s.isCheckinProviderRequired; });
}
void CheckInSettingCubit::onCheckinBirthDay() {
    change(
        [](CheckInSettingState& s) { s.isCheckinBirthDayRequired = !s.isCheckinBirthDayRequired; });
}
void CheckInSettingCubit::onShowCheckInAppointment() {
    change([](CheckInSettingState& s) { s.showCheckInAppointment = !s.showCheckInAppointment; });
}
void CheckInSettingCubit::onAddPointWhenCheckin() {
    change([](CheckInSettingState& s) { s.isAddPointWhenCheckin = !s.isAddPointWhenCheckin; });
}

bool CheckInSettingCubit::canSave() const {
    const std::optional<ShopMetadataModel>& m = stored();
    // Without stored metadata there is nothing to compare with, so saving is open.
    if (!m) {
        return true;
    }
    const CheckInSettingState& s = state();
    return !(same(m->isCheckinEmailRequired, s.isCheckinEmailRequired) &&
             same(m->isCheckinProductRequired, s.isCheckinProductRequired) &&
             same(m->isCheckinProviderRequired, s.isCheckinProviderRequired) &&
             same(m->isCheckinBirthDayRequired, s.isCheckinBirthDayRequired) &&
             same(m->showCheckInAppointment, s.showCheckInAppointment) &&
             same(m->isAddPointWhenCheckin, s.isAddPointWhenCheckin));
}

void CheckInSettingCubit::save() {
    // The task of onSave is dropped inside the callback, so the view does not wait for the save to
    // end.
    DataConstants::checkReadOnlyInvoke([this] { onSave(); });
}

QCoro::Task<> CheckInSettingCubit::onSave() {
    const QString shopId = settings_save::shopId();
    const CheckInSettingState& s = state();
    ShopMetadataModel::Changes changes;
    // A text that is not a whole number (or none) keeps the stored points.
    changes.checkinPoint = pointsOf(m_points->text());
    changes.isAddPointWhenCheckin = s.isAddPointWhenCheckin;
    changes.isCheckinBirthDayRequired = s.isCheckinBirthDayRequired;
    changes.isCheckinEmailRequired = s.isCheckinEmailRequired;
    changes.isCheckinProductRequired = s.isCheckinProductRequired;
    changes.isCheckinProviderRequired = s.isCheckinProviderRequired;
    changes.showCheckInAppointment = s.showCheckInAppointment;
    // Starts from the whole stored record, or a default one when there is none, because on success
    // this copy replaces the stored record and must carry the other settings along.
    const ShopMetadataModel copy = stored().value_or(ShopMetadataModel{}).copyWith(changes);

    auto call = settings_save::updateShopMetadata(m_api, shopId, copy.toUpdateCheckInSetting());
    // The lambda keeps its own copy of what was sent, so flags toggled while the call is running
    // do not slip into the stored values. The server's answer is not read.
    std::function<void(QJsonValue)> onSuccess = [this, copy](const QJsonValue&) {
        DataConstants::shopData.metadata = copy;
        DataConstants::shopMetdata = copy;
        DialogUtils::showSuccessToast(QStringLiteral("Updated checkin setting successfully"));
        // The state itself is unchanged; emitting it again makes the page read saveEnabled anew,
        // now against the values just stored.
        emit(state());
    };
    SafeCallOptions options;
    options.showLoading = &settings_save::dotLoading;
    // Not a coroutine itself: the safe call's task is handed to the caller.
    return safeDataCall<QJsonValue>(std::move(call), std::move(onSuccess), std::move(options));
}
