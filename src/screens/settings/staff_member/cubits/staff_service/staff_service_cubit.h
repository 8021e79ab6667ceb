#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>
#include <QVariantList>
#include <functional>

#include "core/base/cubit_mixin.h"
#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_models.h"

// The tablet services section. Not value-compared: every emission redraws.
struct StaffServiceState {
    QList<StaffServiceGroupModel> groupServices;
    bool isAllActive = false;
    bool isLoading = false;

    QList<StaffServiceGroupModel> updateAllServiceTo(bool mark) const;
};

// A member's services on the tablet record: the shop's services by category with one mark
// each and "All services"; every change is saved at once. Saves run one at a time, the
// newest selection going out after each answer, so a late answer never undoes a newer
// tap. A refused change or a failed save puts back the last set the server accepted.
class StaffServiceCubit : public CubitMixin<StaffServiceState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the services section")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isAllActive READ isAllActive NOTIFY stateChanged)
    // [{catalogId, catalogName, services: [{id, name, isActive}]}]
    Q_PROPERTY(QVariantList groups READ groups NOTIFY stateChanged)
public:
    static inline const QString kFailedText = QStringLiteral("Update staff services failed");

    explicit StaffServiceCubit(StaffModel staff, QObject* parent = nullptr);

    bool isLoading() const { return state().isLoading; }
    bool isAllActive() const { return state().isAllActive; }
    QVariantList groups() const;
    const StaffModel& staff() const { return m_staff; }
    const QStringList& selectedIds() const { return m_selectedIds; }
    // Whether a save is on its way.
    bool isSaving() const { return m_saving; }

    QCoro::Task<> initService();
    // A row's new mark, and "All services": the read-only guard, the gate, then the save.
    Q_INVOKABLE void onChangeServiceState(bool mark, const QString& serviceId);
    Q_INVOKABLE void onChangeAllServiceState(bool mark);

private:
    QCoro::Task<> guarded(std::function<void()> apply);
    void applyOne(bool mark, const QString& serviceId);
    void applyAll(bool mark);
    void restoreAccepted();
    QCoro::Task<> flush();
    QList<ServiceModel> servicesOf(const QStringList& ids) const;

    StaffModel m_staff;
    QStringList m_selectedIds;
    QStringList m_allIds;
    QList<ServiceModel> m_allServices;
    // What the server holds: the ids last accepted and "All services" then.
    QStringList m_acceptedIds;
    bool m_acceptedAll = false;
    bool m_saving = false;
};

// The tablet section's holder: a StaffServiceCubit for the member handed in, made anew
// (and loading again) each time the record hands a member.
class StaffServiceTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant staff READ staff WRITE setStaff NOTIFY cubitChanged)
    Q_PROPERTY(StaffServiceCubit* cubit READ cubit NOTIFY cubitChanged)
public:
    using QObject::QObject;
    ~StaffServiceTabModel() override;

    QVariant staff() const { return m_staff; }
    void setStaff(const QVariant& staff);
    StaffServiceCubit* cubit() const { return m_cubit.get(); }

Q_SIGNALS:
    void cubitChanged();

private:
    QVariant m_staff;
    std::unique_ptr<StaffServiceCubit> m_cubit;
};
