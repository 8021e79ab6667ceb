#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "core/events/event_bus.h"
#include "models/service/service_category_dto.h"
#include "models/service/service_model.h"
#include "screens/settings/services/category_detail/category_detail_cubit.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"

struct SettingServiceState {
    bool isLoading = false;
    std::optional<ServiceCategoryDTO> selectedCategory;
    std::optional<ServiceModel> selectedService;
    QList<ServiceCategoryDTO> categories;
    bool isAddCategory = false;
    bool isAddService = false;

    friend bool operator==(const SettingServiceState&, const SettingServiceState&) = default;
};

// The catalogue: the categories with their services in the shop's order and a leading
// "No-category" group, the tablet's selection, and the two reorderings.
class SettingServiceCubit : public CubitMixin<SettingServiceState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the catalogue route")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
    // "service", "newService", "category", "newCategory" or "" (the default view).
    Q_PROPERTY(QString paneMode READ paneMode NOTIFY stateChanged)
    Q_PROPERTY(ServiceDetailCubit* paneService READ paneService NOTIFY paneChanged)
    Q_PROPERTY(CategoryDetailCubit* paneCategory READ paneCategory NOTIFY paneChanged)
public:
    explicit SettingServiceCubit(QObject* parent = nullptr);
    ~SettingServiceCubit() override;

    QCoro::Task<> getServices(bool isRefresh = false);
    void onSelectCategory(const std::optional<ServiceCategoryDTO>& category);
    void onSelectService(const std::optional<ServiceModel>& service);
    void onChangeCatalogOrder(int oldPosition, int newPosition);
    void onChangeServicePosition(int oldPosition, int newPosition, const QString& categoryId);

    // For the views: by group and service index; -1 asks to add.
    Q_INVOKABLE void selectCategoryAt(int group);
    Q_INVOKABLE void selectServiceAt(int group, int service);
    // Behind the read-only guard.
    Q_INVOKABLE void addCategory();
    Q_INVOKABLE void addService();
    // The phone: opens the page of a category, a service or a new service.
    Q_INVOKABLE void openCategoryAt(int group);
    Q_INVOKABLE void openServiceAt(int group, int service);
    Q_INVOKABLE void openNewService(bool guarded, bool withCategories);

    bool isLoading() const { return state().isLoading; }
    bool isEmpty() const { return state().categories.isEmpty(); }
    QString paneMode() const;
    ServiceDetailCubit* paneService() const { return m_paneService.data(); }
    CategoryDetailCubit* paneCategory() const { return m_paneCategory.data(); }

Q_SIGNALS:
    void paneChanged();

protected:
    void onClose() override;

private:
    void emitFromCategories(QList<ServiceCategoryDTO> categories);
    void followPane();
    QCoro::Task<> sendCategoryOrder(QStringList ids, int count);
    QCoro::Task<> sendServiceOrder(QString categoryId, QStringList ids);

    EventBus::Subscription m_subscription;
    quint64 m_loadGeneration = 0;
    QPointer<ServiceDetailCubit> m_paneService;
    QPointer<CategoryDetailCubit> m_paneCategory;
    QString m_paneKey;
};
