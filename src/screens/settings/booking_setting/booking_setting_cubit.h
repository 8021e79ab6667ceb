/*
 * Models the booking settings form as one state value and declares the cubit that edits it. The
 * private change() helper copies the current state, lets a callable alter the copy and emits the
 * result. Both state and saveEnabled notify through stateChanged, so one emit refreshes the form
 * and the Save button together. Longer texts stay outside the state, in separate controllers, and
 * the changedText flag is what brings them into the Save condition.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/shop/shop_configs.h"
#include "models/shop/shop_metadata_model.h"
#include "screens/settings/widgets/setting_text_controller.h"

// A forward declaration is enough here, because the class only holds a shared_ptr to the client
// and shared_ptr accepts an incomplete type.
class ReviewApiClient;

// The booking settings form. No value equality: every emitted state counts as new.
struct BookingSettingState {
    // As a gadget the state reaches QML by value. The cubit's state property has no WRITE, so QML
    // edits have to go through the onChange methods.
    Q_GADGET
    Q_PROPERTY(bool enableFourDigits MEMBER enableFourDigits)
    Q_PROPERTY(bool isBookingShowProductPrice MEMBER isBookingShowProductPrice)
    Q_PROPERTY(bool isBookingShowProductDuration MEMBER isBookingShowProductDuration)
    Q_PROPERTY(bool isBookingAnyone MEMBER isBookingAnyone)
    Q_PROPERTY(bool isBookingShowThankYouPage MEMBER isBookingShowThankYouPage)
    Q_PROPERTY(bool isAutoAccept MEMBER isAutoAccept)
    Q_PROPERTY(bool isShowLabelRequested MEMBER isShowLabelRequested)
    Q_PROPERTY(bool allowMultipleService MEMBER allowMultipleService)
    Q_PROPERTY(bool requestStaffConfirmation MEMBER requestStaffConfirmation)
    Q_PROPERTY(bool skipLog MEMBER skipLog)
    Q_PROPERTY(bool accordionView MEMBER accordionView)
    Q_PROPERTY(bool homePageOnly MEMBER homePageOnly)
    Q_PROPERTY(bool isEnableAnyoneColumns MEMBER isEnableAnyoneColumns)
    Q_PROPERTY(int bookingLeadTime MEMBER bookingLeadTime)
    Q_PROPERTY(int bookingSlotTime MEMBER bookingSlotTime)
    Q_PROPERTY(bool isPasscodeEnabled MEMBER isPasscodeEnabled)
    Q_PROPERTY(bool isHideCustomerPhone MEMBER isHideCustomerPhone)
    Q_PROPERTY(bool changedText MEMBER changedText)
    // The overlap switch and its minutes (none: off, 0 minutes).
    Q_PROPERTY(bool overlapEnabled READ overlapEnabled)
    Q_PROPERTY(int overlapDuration READ overlapDuration)
    // The wait-time switch (off without a status configuration).
    Q_PROPERTY(bool statusEnabled READ statusEnabled)
public:
    // A new switch needs both a field here and a matching Q_PROPERTY above; without the property
    // QML cannot read it.
    bool enableFourDigits = false;
    bool isBookingShowProductPrice = false;
    bool isBookingShowProductDuration = false;
    bool isBookingAnyone = false;
    bool isBookingShowThankYouPage = false;
    bool isAutoAccept = false;
    bool isShowLabelRequested = false;
    bool allowMultipleService = false;
    bool requestStaffConfirmation = false;
    bool skipLog = false;
    bool accordionView = false;
    bool homePageOnly = false;
    bool isEnableAnyoneColumns = false;
    int bookingLeadTime = 0;
    int bookingSlotTime = 0;
    // Absent differs from present but disabled, so both configurations stay optional. QML sees
    // them only through the flattened getters below.
    std::optional<OverLapConfig> overLapConfig;
    std::optional<StatusConfig> statusConfig;
    bool isPasscodeEnabled = false;
    bool isHideCustomerPhone = false;
    bool changedText = false;

    // Needs both a configuration and a true flag: no configuration, or one without isEnabled,
    // reads as off.
    bool overlapEnabled() const {
        return overLapConfig && overLapConfig->isEnabled.value_or(false);
    }
    // Independent of the switch: a disabled configuration holding 30 minutes still yields 30, so
    // check overlapEnabled() before acting on the number.
    int overlapDuration() const { return overLapConfig ? overLapConfig->duration.value_or(0) : 0; }
    bool statusEnabled() const { return statusConfig && statusConfig->isEnabled.value_or(false); }

    // The callable gets a mutable reference to the copy, so it can set several fields at once or
    // reset an optional to none, while the original stays untouched.
    template <typename F>
    BookingSettingState copyWith(F&& change) const {
        BookingSettingState next = *this;
        change(next);
        return next;
    }
};

// The shop's booking rules: starts from the session shop's settings, tells whether
// anything differs from them and saves the booking keys in one request.
class BookingSettingCubit : public CubitMixin<BookingSettingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(BookingSettingState state READ state NOTIFY stateChanged)
    // "Save" is enabled while this holds.
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY stateChanged)
    Q_PROPERTY(SettingTextController* bookingPolicy READ bookingPolicy CONSTANT)
    Q_PROPERTY(SettingTextController* aboutUs READ aboutUs CONSTANT)
    Q_PROPERTY(SettingTextController* thankYouPage READ thankYouPage CONSTANT)
    Q_PROPERTY(SettingTextController* showProductAs READ showProductAs CONSTANT)
    Q_PROPERTY(SettingTextController* showProviderAs READ showProviderAs CONSTANT)
public:
    explicit BookingSettingCubit(QObject* parent = nullptr);
    ~BookingSettingCubit() override;

    SettingTextController* bookingPolicy() const { return m_bookingPolicy; }
    SettingTextController* aboutUs() const { return m_aboutUs; }
    SettingTextController* thankYouPage() const { return m_thankYouPage; }
    SettingTextController* showProductAs() const { return m_showProductAs; }
    SettingTextController* showProviderAs() const { return m_showProviderAs; }

    Q_INVOKABLE void onChangeEnableFourDigits();
    Q_INVOKABLE void onChangeServicePrice();
    Q_INVOKABLE void onChangeServiceDuration();
    Q_INVOKABLE void onChangeBookingAnyone();
    Q_INVOKABLE void onChangeBookingShowThankYouPage();
    Q_INVOKABLE void onChangeAutoAccept();
    Q_INVOKABLE void onChangeShowLabelRequested();
    Q_INVOKABLE void onChangeAllowMultipleService();
    Q_INVOKABLE void onChangeRequestStaffConfirmation();
    Q_INVOKABLE void onChangeSkipLog();
    Q_INVOKABLE void onChangeAccordionView();
    Q_INVOKABLE void onChangeHomePageOnly();
    Q_INVOKABLE void onChangePasscode();
    Q_INVOKABLE void onChangeHideCustomerPhone();
    Q_INVOKABLE void onChangeLeadTime(int minutes);
    Q_INVOKABLE void onChangeSlotTime(int minutes);
    // Takes a whole configuration, including none, and is not invokable from QML, which has the
    // two narrower overlap methods below.
    void onChangeOverlapConfig(std::optional<OverLapConfig> config);
    // The overlap switch: reverses `isEnabled`; from none, {0 minutes, enabled}.
    Q_INVOKABLE void onToggleOverlap();
    // A new overlap duration, keeping the switch.
    Q_INVOKABLE void onChangeOverlapDuration(int minutes);
    // Toggles the wait-time status; nothing without a stored status configuration.
    Q_INVOKABLE void onChangeStatusConfig();

    // Whether any mirrored field differs from the stored settings.
    bool canSave() const;
    // Computed on each read, never stored. QML re-reads it on stateChanged only, so a text edit
    // shows on the button once a state is emitted.
    bool saveEnabled() const { return canSave() || state().changedText; }

    // "Save": refused for a read-only session, else onSave.
    Q_INVOKABLE void save();
    QCoro::Task<> onSave();

private:
    void onClose() override;
    void listener();
    // Here emit is the mixin's member function, not Qt's keyword. Qt's emit macro expands to
    // nothing, so this code needs a build where that macro is not defined, or the call would
    // silently vanish.
    template <typename F>
    void change(F&& f) {
        emit(state().copyWith(std::forward<F>(f)));
    }

    // Exposed as CONSTANT properties, so QML does not watch for a new pointer: each must keep
    // naming the same controller after construction.
    SettingTextController* m_bookingPolicy;
    SettingTextController* m_aboutUs;
    SettingTextController* m_thankYouPage;
    SettingTextController* m_showProductAs;
    SettingTextController* m_showProviderAs;
    std::shared_ptr<const ReviewApiClient> m_api;
};
