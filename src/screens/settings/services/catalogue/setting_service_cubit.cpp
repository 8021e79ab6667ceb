/*
 * Loads the service catalogue, holds what is selected in it and applies reorders. State is
 * replaced as a whole, so each emit says which category, service or add form is open, and at most
 * one is. Every state change runs followPane, which creates or drops the form holder beside the
 * list. Reorders are shown first and sent to the server afterwards. Selecting changes the pane,
 * while the open methods push a page and leave the selection alone.
 */
#include "screens/settings/services/catalogue/setting_service_cubit.h"

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "screens/settings/services/catalogue/catalogue_grouping.h"
#include "screens/settings/services/category_detail/category_detail_cubit.h"
#include "screens/settings/services/service_detail/service_detail_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"

namespace {

// An order body: {key: [ids]}.
QJsonObject idsBody(const char* key, const QStringList& ids) {
    QJsonObject body;
    body.insert(QLatin1String(key), QJsonArray::fromStringList(ids));
    return body;
}

}  // namespace

SettingServiceCubit::SettingServiceCubit(QObject* parent)
    : CubitMixin<SettingServiceState>(SettingServiceState{}, parent) {
    // Connected before the first load, so that the states it emits already reach followPane.
    connect(this, &BaseCubit::stateChanged, this, &SettingServiceCubit::followPane);
    getServices();
    m_subscription = EventBusManager::eventBus().onAny(this, [this](const std::any& event) {
        // A changed service reloads the list in the background; a clear event only closes the pane
        // and keeps the loaded groups.
        if (std::any_cast<ModifyServiceSelectedEvent>(&event)) {
            getServices(true);
        } else if (std::any_cast<ClearServiceSelectedEvent>(&event)) {
            emit(SettingServiceState{false, {}, {}, state().categories, false, false});
        }
    });
}

SettingServiceCubit::~SettingServiceCubit() = default;

void SettingServiceCubit::onClose() {
    m_subscription.cancel();
}

// Fetches categories and services and emits them as one grouped catalogue. A refresh leaves the
// old list up until the answers are in, while a plain load empties it at once. Either way the
// final state has no selection, so an open form closes.
QCoro::Task<> SettingServiceCubit::getServices(bool isRefresh) {
    QPointer<SettingServiceCubit> self(this);
    // Each load takes a new number. If load 2 starts while load 1 is waiting, load 1 later finds 1
    // against 2 and stops.
    const quint64 generation = ++m_loadGeneration;
    if (!isRefresh) {
        emit(SettingServiceState{true, {}, {}, {}, false, false});
    }
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    // Both calls are made before either is awaited, so the second need not wait for the first
    // answer.
    auto categoriesCall = client->getCategoryServices();
    auto servicesCall = client->getServices();
    QList<ServiceCategoryDTO> categories;
    QList<ServiceModel> services;
    // Each answer has its own try block, so one failure leaves only that list empty. Without
    // categories, every service ends up under "No-category".
    try {
        categories =
            (co_await std::move(categoriesCall)).data.value_or(QList<ServiceCategoryDTO>());
    } catch (...) {
        logError(QString::fromLatin1("getAllCategories failed"), {.error = currentLoggedError()});
    }
    try {
        services = (co_await std::move(servicesCall)).data.value_or(QList<ServiceModel>());
    } catch (...) {
        logError(QString::fromLatin1("allServices failed"), {.error = currentLoggedError()});
    }
    // An answer overtaken by a newer load is dropped.
    if (!self || generation != m_loadGeneration) {
        co_return;
    }
    emit(SettingServiceState{
        false, {}, {}, catalogue::groupCatalogue(categories, services), false, false});
}

// No category means "add a new one", which opens the form only after the passcode check. Selecting
// the category that is already selected closes it again.
void SettingServiceCubit::onSelectCategory(const std::optional<ServiceCategoryDTO>& category) {
    if (!category) {
        QPointer<SettingServiceCubit> self(this);
        StaffPasscodeToAction::verifyPasscode(
            [self] {
                if (self) {
                    // The groups are read when the check passes, not when it was asked for, so a
                    // reload in between is kept.
                    self->emit(
                        SettingServiceState{false, {}, {}, self->state().categories, true, false});
                }
            },
            StaffPermissionType::createServiceCategory, {}, this);
        return;
    }
    if (state().selectedCategory == category) {
        emitFromCategories(state().categories);
        return;
    }
    emit(SettingServiceState{false, category, {}, state().categories, false, false});
}

// Follows the same pattern as onSelectCategory: none opens the add form, the current service
// toggles off, and another service replaces whatever was open.
void SettingServiceCubit::onSelectService(const std::optional<ServiceModel>& service) {
    if (!service) {
        QPointer<SettingServiceCubit> self(this);
        StaffPasscodeToAction::verifyPasscode(
            [self] {
                if (self) {
                    self->emit(
                        SettingServiceState{false, {}, {}, self->state().categories, false, true});
                }
            },
            StaffPermissionType::createServiceCategory, {}, this);
        return;
    }
    if (state().selectedService == service) {
        emitFromCategories(state().categories);
        return;
    }
    emit(SettingServiceState{false, {}, service, state().categories, false, false});
}

// Shows the given groups with nothing selected and no add form open.
void SettingServiceCubit::emitFromCategories(QList<ServiceCategoryDTO> categories) {
    emit(SettingServiceState{false, {}, {}, std::move(categories), false, false});
}

// Positions refer to the groups as shown, "No-category" included; the new one counts in the list
// without the moved entry.
void SettingServiceCubit::onChangeCatalogOrder(int oldPosition, int newPosition) {
    QList<ServiceCategoryDTO> list = state().categories;
    if (!catalogue::moveEntry(list, oldPosition, newPosition)) {
        return;
    }
    // The new order is shown without waiting for the server. If sending fails, the error is logged
    // and the shown order stays.
    emitFromCategories(list);
    QStringList ids;
    for (const ServiceCategoryDTO& c : list) {
        // "No-category" has no id and is left out of the order sent, so the logged count can be
        // higher than the number of ids.
        if (c.id && !c.id->isEmpty()) {
            ids.append(*c.id);
        }
    }
    sendCategoryOrder(ids, static_cast<int>(list.size()));
}

// The arguments are taken by value because the coroutine outlives the call that started it.
QCoro::Task<> SettingServiceCubit::sendCategoryOrder(QStringList ids, int count) {
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        co_await client->updateCategoryOrder(idsBody("catalogIds", ids));
    } catch (...) {
        logError(QString::fromLatin1("updateCategoryOrder failed"),
                 {.error = currentLoggedError(),
                  .attrs = {{QString::fromLatin1("catalog.count"), count}}});
    }
}

// Moves a service within its category once the passcode check passes. Moving 0 to 1 in a, b, c
// gives b, a, c.
void SettingServiceCubit::onChangeServicePosition(int oldPosition, int newPosition,
                                                  const QString& categoryId) {
    QPointer<SettingServiceCubit> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self, oldPosition, newPosition, categoryId] {
            // The cubit may be gone by the time the check passes, and services under "No-category"
            // have no category id to store an order for.
            if (!self || categoryId.isEmpty()) {
                return;
            }
            QList<ServiceCategoryDTO> list = self->state().categories;
            // The category is looked up by id in the current groups, since a group index could
            // have shifted while the passcode was being entered.
            const auto it =
                std::find_if(list.begin(), list.end(),
                             [&](const ServiceCategoryDTO& c) { return c.id == categoryId; });
            if (it == list.end()) {
                return;
            }
            QList<ServiceModel> services = it->products.value_or(QList<ServiceModel>());
            // The positions were taken before the check, so the range is tested again against the
            // present list.
            if (!catalogue::moveEntry(services, oldPosition, newPosition)) {
                return;
            }
            it->products = services;
            self->emitFromCategories(list);
            QStringList ids;
            for (const ServiceModel& s : services) {
                if (s.id) {
                    ids.append(*s.id);
                }
            }
            self->sendServiceOrder(categoryId, ids);
        },
        StaffPermissionType::accessEditServiceDetail, {}, this);
}

QCoro::Task<> SettingServiceCubit::sendServiceOrder(QString categoryId, QStringList ids) {
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        co_await client->updatePositionService(categoryId, idsBody("productIds", ids));
    } catch (...) {
        logError(QString::fromLatin1("updatePositionService failed"),
                 {.error = currentLoggedError(),
                  .attrs = {{QString::fromLatin1("category.id"), categoryId}}});
    }
}

void SettingServiceCubit::selectCategoryAt(int group) {
    const auto& list = state().categories;
    // Groups without an id, such as "No-category", cannot be selected.
    if (group < 0 || group >= list.size() || list.at(group).id.value_or(QString()).isEmpty()) {
        return;
    }
    onSelectCategory(list.at(group));
}

void SettingServiceCubit::selectServiceAt(int group, int service) {
    const auto& list = state().categories;
    if (group < 0 || group >= list.size()) {
        return;
    }
    const QList<ServiceModel> services = list.at(group).products.value_or(QList<ServiceModel>());
    if (service >= 0 && service < services.size()) {
        onSelectService(services.at(service));
    }
}

// Two gates in a row: the read-only guard here, then the passcode check in onSelectCategory.
void SettingServiceCubit::addCategory() {
    DataConstants::checkReadOnlyInvoke([this] { onSelectCategory(std::nullopt); });
}

void SettingServiceCubit::addService() {
    DataConstants::checkReadOnlyInvoke([this] { onSelectService(std::nullopt); });
}

void SettingServiceCubit::openCategoryAt(int group) {
    const auto& list = state().categories;
    AppNavigator* navigator = navigatorKey();
    if (!navigator || group < 0 || group >= list.size() ||
        list.at(group).id.value_or(QString()).isEmpty()) {
        return;
    }
    navigator->pushNamed(QStringLiteral("/serviceCategoryDetail"),
                         QVariant::fromValue(list.at(group)));
}

void SettingServiceCubit::openServiceAt(int group, int service) {
    const auto& list = state().categories;
    AppNavigator* navigator = navigatorKey();
    if (!navigator || group < 0 || group >= list.size()) {
        return;
    }
    // An absent product list is treated as empty, so the index test below rejects every position.
    const QList<ServiceModel> services = list.at(group).products.value_or(QList<ServiceModel>());
    if (service >= 0 && service < services.size()) {
        navigator->pushNamed(QStringLiteral("/serviceDetail"),
                             QVariant::fromValue(EnterServiceInformationArgument{
                                 services.at(service), state().categories}));
    }
}

void SettingServiceCubit::openNewService(bool guarded, bool withCategories) {
    // The groups are read when this runs, which may be after the guard. No service in the argument
    // stands for a new one.
    const auto open = [this, withCategories] {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pushNamed(QStringLiteral("/serviceDetail"),
                                 QVariant::fromValue(EnterServiceInformationArgument{
                                     std::nullopt, withCategories ? state().categories
                                                                  : QList<ServiceCategoryDTO>()}));
        }
    };
    if (guarded) {
        DataConstants::checkReadOnlyInvoke(open);
    } else {
        open();
    }
}

// An empty mode means that no form is open.
QString SettingServiceCubit::paneMode() const {
    const SettingServiceState& s = state();
    if (s.isAddService) {
        return QStringLiteral("newService");
    }
    if (s.isAddCategory) {
        return QStringLiteral("newCategory");
    }
    if (s.selectedService) {
        return QStringLiteral("service");
    }
    if (s.selectedCategory) {
        return QStringLiteral("category");
    }
    return {};
}

// Keeps the form holder in step with the selection. The key joins the mode and the selected id,
// such as "service" and "7" to "service7", and a state with the same key leaves the holder and its
// unsaved input alone.
void SettingServiceCubit::followPane() {
    const SettingServiceState& s = state();
    const QString mode = paneMode();
    QString key = mode;
    if (s.selectedService) {
        key += s.selectedService->id.value_or(QString());
    } else if (s.selectedCategory) {
        key += s.selectedCategory->id.value_or(QString());
    }
    if (key == m_paneKey) {
        return;
    }
    m_paneKey = key;
    // One holder per shown form. A replaced service holder that a page still borrows
    // (the staff page Save opened) stays until this holder goes.
    if (ServiceDetailCubit* old = m_paneService.data()) {
        AppNavigator* navigator = navigatorKey();
        const bool borrowed =
            navigator && navigator->currentPage() && navigator->currentPage()->holder() == old;
        // A borrowed holder is neither closed nor deleted here; being a child of this cubit, it is
        // destroyed with it.
        if (!borrowed) {
            old->close();
            // Deletion waits for the event loop, so code of the old holder that is still running
            // can finish first.
            old->deleteLater();
        }
    }
    if (CategoryDetailCubit* old = m_paneCategory.data()) {
        old->close();
        old->deleteLater();
    }
    // The deferred deletion has not reset these pointers yet, and a borrowed holder would not
    // reset them at all.
    m_paneService.clear();
    m_paneCategory.clear();
    if (mode == QStringLiteral("service") || mode == QStringLiteral("newService")) {
        // For a new service the selection is empty, so one constructor serves both the edit form
        // and the add form.
        m_paneService = new ServiceDetailCubit(s.categories, s.selectedService, this);
    } else if (mode == QStringLiteral("category") || mode == QStringLiteral("newCategory")) {
        m_paneCategory = new CategoryDetailCubit(s.selectedCategory, this);
    }
    // Sent last, once the new holder, or none, is in place for listeners to read.
    Q_EMIT paneChanged();
}
