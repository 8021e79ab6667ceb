/*
 * Keeps two copies of the member's service list, the full one and the one shown under the current
 * search, and edits marks in both without contacting the server. initService fills them together
 * with m_initialIds, the marks Save is measured against. Each emitted state is turned into rows
 * for m_rows by the handler connected in the constructor. savePressed passes the read-only check
 * and the passcode gate before onSave sends the marked ids of the full list in one request.
 */
#include "screens/settings/staff_member/cubits/staff_service/staff_service_for_mobile_cubit.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "models/service/update_service_dto.h"
#include "routes/app_navigator.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "screens/settings/staff_member/cubits/staff_service/staff_service_loads.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

// Ignores case on both sides, so "CUT" finds "Haircut". A service without a name never matches.
bool matches(const StaffServiceModel& m, const QString& text) {
    const QString name = m.service.name.value_or(QString());
    return !name.isEmpty() && name.toLower().contains(text.toLower());
}

QList<StaffServiceModel> filtered(const QList<StaffServiceModel>& all, const QString& text) {
    // Returning early keeps unnamed services in the list when there is no search, since matches
    // would reject them.
    if (text.isEmpty()) {
        return all;
    }
    QList<StaffServiceModel> out;
    for (const StaffServiceModel& m : all) {
        if (matches(m, text)) {
            out.append(m);
        }
    }
    return out;
}

}  // namespace

// Counts over the full list, so a search does not change the number.
int StaffServiceForMobileState::assignedCount() const {
    return static_cast<int>(std::count_if(serviceModels.begin(), serviceModels.end(),
                                          [](const StaffServiceModel& m) { return m.isActive; }));
}

QStringList StaffServiceForMobileState::assignedIds() const {
    QStringList ids;
    for (const StaffServiceModel& m : serviceModels) {
        if (m.isActive && m.service.id) {
            ids.append(*m.service.id);
        }
    }
    return ids;
}

// Looks at the shown rows only: with five services and a search that shows two marked ones, this
// is true even if the other three are unmarked.
bool StaffServiceForMobileState::isAssignedAll() const {
    if (filteredModels.isEmpty()) {
        return false;
    }
    return std::all_of(filteredModels.begin(), filteredModels.end(),
                       [](const StaffServiceModel& m) { return m.isActive; });
}

StaffServiceForMobileCubit::StaffServiceForMobileCubit(StaffModel staff, QObject* parent)
    : CubitMixin(StaffServiceForMobileState{}, parent), m_staff(std::move(staff)) {
    // Connected before initService starts, so the rows also follow its first emission and are
    // emptied while loading.
    connect(this, &StaffServiceForMobileCubit::stateChanged, this, [this] {
        QList<StaffServiceRowsModel::Row> rows;
        for (const StaffServiceModel& m : state().filteredModels) {
            rows.append({m.id(), m.service.name.value_or(QString()),
                         staffServiceDetailText(m.service), m.isActive});
        }
        m_rows.setRows(std::move(rows));
    });
    initService();
}

// The order-sensitive comparison works because both lists follow the loaded service order. From
// [a, c], unmarking a gives [c], and marking it again gives [a, c], equal to the loaded list once
// more.
bool StaffServiceForMobileCubit::haveChange() const {
    return m_initialIds == state().assignedIds();
}

QCoro::Task<> StaffServiceForMobileCubit::initService(bool refresh) {
    QPointer<StaffServiceForMobileCubit> self(this);
    // Cleared before the loading state is emitted, whose selection is empty too, so the two are
    // equal and Save is off during a load.
    m_initialIds.clear();
    emit(StaffServiceForMobileState{{}, {}, true});
    // The loads run together; each is awaited after all have started.
    QCoro::Task<QList<ServiceModel>> services =
        staff_service_loads::services(QStringLiteral("staff service list load failed"));
    QCoro::Task<QList<ServiceCategoryDTO>> categories = staff_service_loads::categories();
    std::optional<QCoro::Task<std::optional<StaffModel>>> member;
    // The member is fetched again only on a refresh; otherwise the products handed to the
    // constructor are used.
    if (refresh) {
        member.emplace(staff_service_loads::member(m_staff.id.value_or(QString())));
    }
    const QList<ServiceModel> all = co_await std::move(services);
    QList<ServiceCategoryDTO> loadedCategories = co_await std::move(categories);
    std::optional<StaffModel> reloaded;
    if (member) {
        reloaded = co_await std::move(*member);
    }
    // One check after the last await is enough, as no member is touched between the first await
    // and here.
    if (!self || isClosed()) {
        co_return;
    }
    m_categories = std::move(loadedCategories);
    // Only the products are taken from the reloaded member. If that load gave nothing, the earlier
    // products stay in use.
    if (reloaded) {
        m_staff.products = reloaded->products;
    }
    const QStringList memberIds = memberServiceIds(m_staff.products);
    QList<StaffServiceModel> marked;
    for (const ServiceModel& service : all) {
        const bool mark = service.id && memberIds.contains(*service.id);
        // m_initialIds has to be complete before the emit below, because Save is worked out again
        // when the state changes.
        if (mark && !service.id->isEmpty()) {
            m_initialIds.append(*service.id);
        }
        marked.append({service, mark});
    }
    // Both lists start out whole and equal, so a reload also ends any search.
    m_search.clear();
    emit(StaffServiceForMobileState{marked, marked, false});
}

void StaffServiceForMobileCubit::onSearch(const QString& text) {
    m_search = text;
    StaffServiceForMobileState next = state();
    // Filters the full list each time, so shortening the text brings rows back, with the marks
    // they were given earlier.
    next.filteredModels = filtered(next.serviceModels, text);
    emit(std::move(next));
}

void StaffServiceForMobileCubit::onChangeServiceState(bool mark, const QString& serviceId) {
    // Services without an id all read as an empty one, so going on would mark every one of them at
    // once.
    if (serviceId.isEmpty()) {
        return;
    }
    StaffServiceForMobileState next = state();
    // The lists hold separate copies. Changing only the shown one would lose the mark at the next
    // search and leave it out of the save; changing only the full one would not show.
    for (QList<StaffServiceModel>* list : {&next.serviceModels, &next.filteredModels}) {
        for (StaffServiceModel& m : *list) {
            if (m.id() == serviceId) {
                m = m.copyWith(mark);
            }
        }
    }
    emit(std::move(next));
}

void StaffServiceForMobileCubit::onChangeAllServiceStateForMobile(bool mark) {
    StaffServiceForMobileState next = state();
    // The ids of the shown rows carry the mark over to the full list, while services hidden by the
    // search keep theirs. With two of five shown, at most two marks change.
    QStringList shown;
    for (StaffServiceModel& m : next.filteredModels) {
        shown.append(m.id());
        m.isActive = mark;
    }
    for (StaffServiceModel& m : next.serviceModels) {
        if (shown.contains(m.id())) {
            m.isActive = mark;
        }
    }
    emit(std::move(next));
}

// A refusal at either check leaves the marks as they are, since nothing has been sent and the user
// can press Save again.
void StaffServiceForMobileCubit::savePressed() {
    QPointer<StaffServiceForMobileCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (!self) {
            return;
        }
        StaffPasscodeToAction::verifyPasscode(
            [self] {
                // Checked again because the page may have closed while the passcode was being
                // asked for.
                if (self) {
                    self->onSave();
                }
            },
            StaffPermissionType::editStaffServices, {}, self.data());
    });
}

QCoro::Task<bool> StaffServiceForMobileCubit::onSave() {
    QPointer<StaffServiceForMobileCubit> self(this);
    const QString staffId = m_staff.id.value_or(QString());
    UpdateServiceDTO body;
    // Taken from the full list before the await, so marks hidden by a search are sent too.
    body.productIds = state().assignedIds();
    AnimationLoading::showDotLoading();
    bool saved = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<QJsonValue>> call = client->updateStaffServices(body, staffId);
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        saved = answer.success == true;
    } catch (...) {
        logError(QStringLiteral("staff services save failed"),
                 {currentLoggedError(), {}, {{QStringLiteral("staff.id"), staffId}}});
    }
    // The catch above swallows the error so that this line is reached on failure as well;
    // otherwise the loading dots would stay up.
    AnimationLoading::dismiss();
    if (!saved) {
        // The page stays with the selection, told that nothing was saved.
        DialogUtils::showFailedToast(kFailedText);
        co_return false;
    }
    // Sent even if the cubit has gone, because the server has already taken the change.
    EventBusManager::eventBus().fire(SaveStaffSuccessfullyEvent{});
    // Without this check a late answer could pop a different page after this one was closed.
    if (self && !self->isClosed()) {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pop();
        }
    }
    co_return true;
}

void StaffServiceForMobileCubit::createService() {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    EnterServiceInformationArgument argument;
    // Copied before the navigation below replaces this page. The list is empty when the categories
    // failed to load.
    argument.categories = m_categories;
    // The order makes the form lie over the catalogue, so going back from it leads to the
    // catalogue.
    navigator->pushReplacementNamed(QStringLiteral("/serviceScreen"));
    navigator->pushNamed(QStringLiteral("/serviceDetail"), QVariant::fromValue(argument));
}
