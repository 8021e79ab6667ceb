#pragma once

#include <QtQml/qqmlregistration.h>
#include <QStringList>
#include <QVariantList>

#include "core/base/cubit_mixin.h"
#include "models/service/service_category_dto.h"
#include "models/staff/staff_model.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_models.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_rows_model.h"

// The phone services page. Not value-compared.
struct StaffServiceForMobileState {
    QList<StaffServiceModel> serviceModels;
    QList<StaffServiceModel> filteredModels;
    bool isLoading = false;

    int assignedCount() const;
    // The marked services' ids, in list order.
    QStringList assignedIds() const;
    // False with nothing shown, else whether every shown service is marked.
    bool isAssignedAll() const;
};

// A member's services on a phone ("/staffService"): a searchable list with one mark per
// service, "Select all" over the shown rows, and Save that sends the whole selection once.
class StaffServiceForMobileCubit : public CubitMixin<StaffServiceForMobileState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the services route")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // The shown rows.
    Q_PROPERTY(StaffServiceRowsModel* rows READ rowsModel CONSTANT)
    Q_PROPERTY(int assignedCount READ assignedCount NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    Q_PROPERTY(bool isAssignedAll READ isAssignedAll NOTIFY stateChanged)
    // "There are no services available." (with Create) / "No matching services found."
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool noMatch READ noMatch NOTIFY stateChanged)
    // Save is offered while the selection differs from the loaded one.
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
public:
    static inline const QString kFailedText = QStringLiteral("Update staff services failed");

    explicit StaffServiceForMobileCubit(StaffModel staff, QObject* parent = nullptr);

    bool isLoading() const { return state().isLoading; }
    StaffServiceRowsModel* rowsModel() { return &m_rows; }
    int assignedCount() const { return state().assignedCount(); }
    int total() const { return static_cast<int>(state().serviceModels.size()); }
    bool isAssignedAll() const { return state().isAssignedAll(); }
    bool isEmpty() const { return !isLoading() && state().serviceModels.isEmpty(); }
    bool noMatch() const { return !isEmpty() && state().filteredModels.isEmpty(); }
    // True while the selection equals the loaded one, in order (Save stays off).
    bool haveChange() const;
    bool canSave() const { return !haveChange(); }
    const StaffModel& staff() const { return m_staff; }
    const QList<ServiceCategoryDTO>& categories() const { return m_categories; }

    QCoro::Task<> initService(bool refresh = false);
    Q_INVOKABLE void reloadService() { initService(true); }
    Q_INVOKABLE void onSearch(const QString& text);
    Q_INVOKABLE void onChangeServiceState(bool mark, const QString& serviceId);
    Q_INVOKABLE void onChangeAllServiceStateForMobile(bool mark);
    // Save: the read-only guard, the gate, then onSave.
    Q_INVOKABLE void savePressed();
    // Sends the selection; on success tells the record and closes the page. True when saved.
    QCoro::Task<bool> onSave();
    // "Create" of an empty shop: the catalogue in this page's place, the new-service form
    // over it.
    Q_INVOKABLE void createService();

private:
    StaffModel m_staff;
    QStringList m_initialIds;
    QList<ServiceCategoryDTO> m_categories;
    QString m_search;
    StaffServiceRowsModel m_rows;
};
