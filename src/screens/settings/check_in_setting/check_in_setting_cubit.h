#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "screens/settings/widgets/setting_text_controller.h"

class ReviewApiClient;

// The check-in settings form. No value equality: every emitted state redraws the page.
struct CheckInSettingState {
    Q_GADGET
    Q_PROPERTY(bool changedText MEMBER changedText)
    Q_PROPERTY(bool isCheckinBirthDayRequired MEMBER isCheckinBirthDayRequired)
    Q_PROPERTY(bool isCheckinEmailRequired MEMBER isCheckinEmailRequired)
    Q_PROPERTY(bool isCheckinProductRequired MEMBER isCheckinProductRequired)
    Q_PROPERTY(bool isCheckinProviderRequired MEMBER isCheckinProviderRequired)
    Q_PROPERTY(bool showCheckInAppointment MEMBER showCheckInAppointment)
    Q_PROPERTY(bool isAddPointWhenCheckin MEMBER isAddPointWhenCheckin)
public:
    bool changedText = false;
    bool isCheckinBirthDayRequired = false;
    bool isCheckinEmailRequired = false;
    bool isCheckinProductRequired = false;
    bool isCheckinProviderRequired = false;
    bool showCheckInAppointment = false;
    bool isAddPointWhenCheckin = false;

    template <typename F>
    CheckInSettingState copyWith(F&& change) const {
        CheckInSettingState next = *this;
        change(next);
        return next;
    }
};

// What the kiosk asks of a walk-in customer and how check-ins count: six flags and the
// points of a check-in, saved into the shop's settings.
class CheckInSettingCubit : public CubitMixin<CheckInSettingState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Built by the route")
    Q_PROPERTY(CheckInSettingState state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool saveEnabled READ saveEnabled NOTIFY stateChanged)
    Q_PROPERTY(SettingTextController* points READ points CONSTANT)
public:
    explicit CheckInSettingCubit(QObject* parent = nullptr);
    ~CheckInSettingCubit() override;

    SettingTextController* points() const { return m_points; }

    Q_INVOKABLE void onCheckinEmail();
    Q_INVOKABLE void onCheckinProduct();
    Q_INVOKABLE void onCheckinProvider();
    Q_INVOKABLE void onCheckinBirthDay();
    Q_INVOKABLE void onShowCheckInAppointment();
    Q_INVOKABLE void onAddPointWhenCheckin();

    // Whether a flag differs from the stored shop (an absent one differs from false).
    bool canSave() const;
    bool saveEnabled() const { return canSave() || state().changedText; }

    Q_INVOKABLE void save();
    QCoro::Task<> onSave();

    // The points text read as a whole number; none when it is not one.
    static std::optional<int> pointsOf(const QString& text);

private:
    void onClose() override;
    void pointsListener();
    template <typename F>
    void change(F&& f) {
        emit(state().copyWith(std::forward<F>(f)));
    }

    SettingTextController* m_points;
    std::shared_ptr<const ReviewApiClient> m_api;
};
