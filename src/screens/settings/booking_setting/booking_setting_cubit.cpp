/*
 * Holds the booking settings form, filled from the shop metadata in DataConstants and written back
 * on save. Five texts live in controllers, while the switches, times and configurations live in
 * the state. Edits change only the form; listener compares the texts and canSave the other values
 * with the stored metadata. onSave sends a changed copy of that metadata, and only a successful
 * answer replaces the shared one and tells the rest of the app.
 */
#include "screens/settings/booking_setting/booking_setting_cubit.h"

#include <array>

#include "constants/data_constants.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "screens/settings/widgets/settings_save.h"
#include "utils/dialog_utils.h"

namespace {

// Returns a reference to the shared metadata, not a snapshot, so each comparison uses what is
// stored at that moment.
const std::optional<ShopMetadataModel>& stored() {
    return DataConstants::shopData.metadata;
}

// An absent stored value never equals a text, not even the empty one.
bool sameText(const std::optional<QString>& storedText, const QString& text) {
    return storedText && *storedText == text;
}

// An absent stored value never equals the state's value.
template <typename T>
bool same(const std::optional<T>& storedValue, const T& value) {
    return storedValue && *storedValue == value;
}

}  // namespace

// Builds the form from the stored metadata; without any, the texts stay unset and the state keeps
// its defaults.
BookingSettingCubit::BookingSettingCubit(QObject* parent)
    : CubitMixin<BookingSettingState>(BookingSettingState{}, parent),
      m_bookingPolicy(new SettingTextController(this)),
      m_aboutUs(new SettingTextController(this)),
      m_thankYouPage(new SettingTextController(this)),
      m_showProductAs(new SettingTextController(this)),
      m_showProviderAs(new SettingTextController(this)),
      m_api(settings_save::reviewClient()) {
    const std::optional<ShopMetadataModel>& s = stored();
    if (s) {
        m_bookingPolicy->setText(s->bookingPolicy.value_or(QString()));
        m_aboutUs->setText(s->aboutUs.value_or(QString()));
        m_thankYouPage->setText(s->thankYouPage.value_or(QString()));
        m_showProductAs->setText(s->showProductAs.value_or(QString()));
        m_showProviderAs->setText(s->showProviderAs.value_or(QString()));
    }
    // Connected only after the texts are filled, so that loading them does not run listener.
    for (SettingTextController* c :
         {m_bookingPolicy, m_aboutUs, m_thankYouPage, m_showProductAs, m_showProviderAs}) {
        connect(c, &SettingTextController::changed, this, &BookingSettingCubit::listener);
    }
    if (s) {
        change([&s](BookingSettingState& st) {
            // A setting missing from the metadata keeps the state's default, here and in the lines
            // below.
            st.enableFourDigits = s->enableFourDigits.value_or(st.enableFourDigits);
            st.isBookingShowProductPrice =
                s->isBookingShowProductPrice.value_or(st.isBookingShowProductPrice);
            st.isBookingShowProductDuration =
                s->isBookingShowProductDuration.value_or(st.isBookingShowProductDuration);
            st.isBookingAnyone = s->isBookingAnyone.value_or(st.isBookingAnyone);
            st.isBookingShowThankYouPage =
                s->isBookingShowThankYouPage.value_or(st.isBookingShowThankYouPage);
            st.isAutoAccept = s->isAutoAccept.value_or(st.isAutoAccept);
            st.isShowLabelRequested = s->isShowLabelRequested.value_or(st.isShowLabelRequested);
            st.allowMultipleService = s->allowMultipleService.value_or(st.allowMultipleService);
            st.requestStaffConfirmation =
                s->requestStaffConfirmation.value_or(st.requestStaffConfirmation);
            st.skipLog = s->skipLog.value_or(st.skipLog);
            st.accordionView = s->accordionView.value_or(st.accordionView);
            st.homePageOnly = s->homePageOnly.value_or(st.homePageOnly);
            st.isEnableAnyoneColumns = s->isEnableAnyoneColumns.value_or(st.isEnableAnyoneColumns);
            st.bookingLeadTime = s->bookingLeadTime.value_or(st.bookingLeadTime);
            st.bookingSlotTime = s->bookingSlotTime.value_or(st.bookingSlotTime);
            // Configurations are optional in the state too, so a missing one must not overwrite
            // the default with none.
            if (s->overlapConfig) {
                st.overLapConfig = s->overlapConfig;
            }
            if (s->statusConfig) {
                st.statusConfig = s->statusConfig;
            }
            st.isPasscodeEnabled = s->isPasscodeEnabled.value_or(st.isPasscodeEnabled);
            st.isHideCustomerPhone = s->isHideCustomerPhone.value_or(st.isHideCustomerPhone);
        });
    }
}

BookingSettingCubit::~BookingSettingCubit() = default;

// Stops listener from changing the state after the cubit is closed; the controllers themselves
// remain, as children of the cubit.
void BookingSettingCubit::onClose() {
    for (SettingTextController* c :
         {m_bookingPolicy, m_aboutUs, m_thankYouPage, m_showProductAs, m_showProviderAs}) {
        disconnect(c, nullptr, this, nullptr);
    }
}

// Compares all five texts on each change, so undoing an edit by hand clears the mark again.
// Without stored metadata, or with one of the five texts missing from it, the form counts as
// changed.
void BookingSettingCubit::listener() {
    const std::optional<ShopMetadataModel>& s = stored();
    const bool unchanged = s && sameText(s->bookingPolicy, m_bookingPolicy->text()) &&
                           sameText(s->aboutUs, m_aboutUs->text()) &&
                           sameText(s->thankYouPage, m_thankYouPage->text()) &&
                           sameText(s->showProductAs, m_showProductAs->text()) &&
                           sameText(s->showProviderAs, m_showProviderAs->text());
    // The state changes only when the answer flips: typing ten letters into an unchanged field
    // marks it at the first letter and emits nothing for the other nine.
    if (state().changedText != !unchanged) {
        change([unchanged](BookingSettingState& st) { st.changedText = !unchanged; });
    }
}

// This and the switches below flip one flag of the form each; nothing is sent until save.
void BookingSettingCubit::onChangeEnableFourDigits() {
    change([](BookingSettingState& s) { s.enableFourDigits = !s.enableFourDigits; });
}
void BookingSettingCubit::onChangeServicePrice() {
    change(
        [](BookingSettingState& s) { s.isBookingShowProductPrice = !s.isBookingShowProductPrice; });
}
void BookingSettingCubit::onChangeServiceDuration() {
    change([](BookingSettingState& s) {
        s.isBookingShowProductDuration = !s.isBookingShowProductDuration;
    });
}
void BookingSettingCubit::onChangeBookingAnyone() {
    change([](BookingSettingState& s) { s.isBookingAnyone = !s.isBookingAnyone; });
}
void BookingSettingCubit::onChangeBookingShowThankYouPage() {
    change(
        [](BookingSettingState& s) { s.isBookingShowThankYouPage = !s.isBookingShowThankYouPage; });
}
void BookingSettingCubit::onChangeAutoAccept() {
    change([](BookingSettingState& s) { s.isAutoAccept = !s.isAutoAccept; });
}
void BookingSettingCubit::onChangeShowLabelRequested() {
    change([](BookingSettingState& s) { s.isShowLabelRequested = !s.isShowLabelRequested; });
}
void BookingSettingCubit::onChangeAllowMultipleService() {
    change([](BookingSettingState& s) { s.allowMultipleService = !s.allowMultipleService; });
}
void BookingSettingCubit::onChangeRequestStaffConfirmation() {
    change(
        [](BookingSettingState& s) { s.requestStaffConfirmation = !s.requestStaffConfirmation; });
}
void BookingSettingCubit::onChangeSkipLog() {
    change([](BookingSettingState& s) { s.skipLog = !s.skipLog; });
}
void BookingSettingCubit::onChangeAccordionView() {
    change([](BookingSettingState& s) { s.accordionView = !s.accordionView; });
}
void BookingSettingCubit::onChangeHomePageOnly() {
    change([](BookingSettingState& s) { s.homePageOnly = !s.homePageOnly; });
}
void BookingSettingCubit::onChangePasscode() {
    change([](BookingSettingState& s) { s.isPasscodeEnabled = !s.isPasscodeEnabled; });
}
void BookingSettingCubit::onChangeHideCustomerPhone() {
    change([](BookingSettingState& s) { s.isHideCustomerPhone = !s.isHideCustomerPhone; });
}
// The lead time and the slot time are whole minutes, kept in the form until save.
void BookingSettingCubit::onChangeLeadTime(int minutes) {
    change([minutes](BookingSettingState& s) { s.bookingLeadTime = minutes; });
}
void BookingSettingCubit::onChangeSlotTime(int minutes) {
    change([minutes](BookingSettingState& s) { s.bookingSlotTime = minutes; });
}
// Replaces the whole configuration; none clears it. The lambda moves from the parameter it holds
// by reference, so it has to run before this method returns.
void BookingSettingCubit::onChangeOverlapConfig(std::optional<OverLapConfig> config) {
    change([&config](BookingSettingState& s) { s.overLapConfig = std::move(config); });
}

// With no configuration yet, it starts from 0 minutes and off, so the first toggle creates one
// that is on. A missing enabled flag counts as off.
void BookingSettingCubit::onToggleOverlap() {
    const OverLapConfig current = state().overLapConfig.value_or(OverLapConfig{0, false});
    onChangeOverlapConfig(current.copyWith(std::nullopt, !current.isEnabled.value_or(false)));
}

// Changes the minutes and not the switch: choosing 15 with no configuration yet gives 15 minutes,
// still off.
void BookingSettingCubit::onChangeOverlapDuration(int minutes) {
    const OverLapConfig current = state().overLapConfig.value_or(OverLapConfig{0, false});
    onChangeOverlapConfig(current.copyWith(minutes));
}

// Unlike the overlap toggle, this does not create a configuration: without one there is nothing to
// switch.
void BookingSettingCubit::onChangeStatusConfig() {
    if (!state().statusConfig) {
        return;
    }
    // A copy, because the assignment below overwrites the state's own configuration.
    const StatusConfig current = *state().statusConfig;
    change([&current](BookingSettingState& s) {
        s.statusConfig = current.copyWith(!current.isEnabled.value_or(false));
    });
}

// Covers the values in the state, not the five texts, whose changes are tracked by changedText.
// Without stored metadata the form can be saved as it stands.
bool BookingSettingCubit::canSave() const {
    // The leading "::" is needed because the local variable hides the function of the same name.
    const std::optional<ShopMetadataModel>& stored = ::stored();
    if (!stored) {
        return true;
    }
    const ShopMetadataModel& m = *stored;
    const BookingSettingState& s = state();
    // For plain values a missing stored one counts as different: 30 stored and 30 in the form are
    // equal, but nothing stored and 0 in the form are not, so the form can be saved without an
    // edit. The two configurations are compared as optionals, so none on both sides is equal. A
    // new setting must be added here as well as in the constructor and onSave, or its changes go
    // unnoticed.
    const bool equal = same(m.enableFourDigits, s.enableFourDigits) &&
                       same(m.isBookingShowProductPrice, s.isBookingShowProductPrice) &&
                       same(m.isBookingShowProductDuration, s.isBookingShowProductDuration) &&
                       same(m.isBookingAnyone, s.isBookingAnyone) &&
                       same(m.isBookingShowThankYouPage, s.isBookingShowThankYouPage) &&
                       same(m.isAutoAccept, s.isAutoAccept) &&
                       same(m.isShowLabelRequested, s.isShowLabelRequested) &&
                       same(m.allowMultipleService, s.allowMultipleService) &&
                       same(m.requestStaffConfirmation, s.requestStaffConfirmation) &&
                       same(m.skipLog, s.skipLog) && same(m.accordionView, s.accordionView) &&
                       same(m.bookingLeadTime, s.bookingLeadTime) &&
                       same(m.bookingSlotTime, s.bookingSlotTime) &&
                       m.overlapConfig == s.overLapConfig && same(m.homePageOnly, s.homePageOnly) &&
                       m.statusConfig == s.statusConfig &&
                       same(m.isEnableAnyoneColumns, s.isEnableAnyoneColumns) &&
                       same(m.isPasscodeEnabled, s.isPasscodeEnabled) &&
                       same(m.isHideCustomerPhone, s.isHideCustomerPhone);
    return !equal;
}

// The read-only guard decides whether onSave runs.
void BookingSettingCubit::save() {
    DataConstants::checkReadOnlyInvoke([this] { onSave(); });
}

// Collects the form, builds the updated metadata and starts the request. The shared metadata stays
// untouched until the request succeeds, so after a failure the form still differs from it and can
// be saved again.
QCoro::Task<> BookingSettingCubit::onSave() {
    const BookingSettingState& s = state();
    ShopMetadataModel::Changes changes;
    // The booking policy is kept exactly as typed, with its outer spaces and line breaks; the
    // other four texts are trimmed.
    changes.bookingPolicy = m_bookingPolicy->text();
    changes.aboutUs = m_aboutUs->text().trimmed();
    changes.thankYouPage = m_thankYouPage->text().trimmed();
    changes.showProductAs = m_showProductAs->text().trimmed();
    changes.showProviderAs = m_showProviderAs->text().trimmed();
    changes.enableFourDigits = s.enableFourDigits;
    changes.isBookingShowProductPrice = s.isBookingShowProductPrice;
    changes.isBookingShowProductDuration = s.isBookingShowProductDuration;
    changes.isBookingAnyone = s.isBookingAnyone;
    changes.isBookingShowThankYouPage = s.isBookingShowThankYouPage;
    changes.isAutoAccept = s.isAutoAccept;
    changes.isShowLabelRequested = s.isShowLabelRequested;
    changes.allowMultipleService = s.allowMultipleService;
    changes.requestStaffConfirmation = s.requestStaffConfirmation;
    changes.skipLog = s.skipLog;
    changes.accordionView = s.accordionView;
    changes.homePageOnly = s.homePageOnly;
    changes.bookingLeadTime = s.bookingLeadTime;
    changes.bookingSlotTime = s.bookingSlotTime;
    changes.overlapConfig = s.overLapConfig;
    changes.statusConfig = s.statusConfig;
    changes.bookingEnableAnyoneColumn = s.isEnableAnyoneColumns;
    changes.isPasscodeEnabled = s.isPasscodeEnabled;
    changes.isHideCustomerPhone = s.isHideCustomerPhone;
    // Starts from the stored metadata, so that settings this form does not edit are carried over;
    // with none stored it starts from an empty model.
    ShopMetadataModel copy = stored().value_or(ShopMetadataModel{}).copyWith(changes);
    // copyWith keeps a setting for none; a configuration cleared in the form is cleared here.
    copy.overlapConfig = s.overLapConfig;
    copy.statusConfig = s.statusConfig;

    // The request body is made from the finished copy, so the cleared configurations above are
    // part of it.
    auto call = settings_save::updateShopMetadata(m_api, settings_save::shopId(),
                                                  copy.toUpdateBookingSetting());
    // The handler holds its own copy of the metadata, so what it stores is what was sent, even if
    // the form was edited during the request.
    std::function<void(QJsonValue)> onSuccess = [this, copy](const QJsonValue&) {
        // Both shared copies are replaced together, and before the steps below, which rely on the
        // new values.
        DataConstants::shopData.metadata = copy;
        DataConstants::shopMetdata = copy;
        DialogUtils::showSuccessToast(QStringLiteral("Updated booking setting successfully"));
        // The typed texts are compared with the metadata just stored, which updates changedText.
        listener();
        // canSave is worked out from the shared metadata, which changes without a state change.
        // The same state is emitted again so that views ask for it anew, since listener emits only
        // when changedText flips.
        emit(state());
        // The events go out last, so receivers that read the shared metadata find the new
        // settings.
        EventBusManager::eventBus().fire(UpdateWaitingTime{});
        EventBusManager::eventBus().fire(EnableColumnAnyone{});
    };
    SafeCallOptions options;
    options.showLoading = &settings_save::dotLoading;
    // Not a coroutine itself: the safe call's task is handed to the caller.
    return safeDataCall<QJsonValue>(std::move(call), std::move(onSuccess), std::move(options));
}
