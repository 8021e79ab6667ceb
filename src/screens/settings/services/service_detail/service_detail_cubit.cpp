/*
 * Holds one service while it is created or edited, and carries it to the server. The constructor
 * fills the form from the given service and then loads staff and detail; texts live in m_texts,
 * while categories, ticks and the switch live in the cubit state. A change of either kind ends in
 * onChangeListener(), which posts whether there is something to save. A save runs from the
 * read-only guard through the passcode gate and the form checks to an add or an update, chosen by
 * targetService(). Coroutines and delayed callbacks that come back to the holder hold it through a
 * QPointer, because the page may be gone by then.
 */
#include "screens/settings/services/service_detail/service_detail_cubit.h"

#include "components/theme/theme.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/event_bus.h"
#include "core/events/service_events.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/image_picker/upload_image_notifier.h"

namespace {

// Serves both to recognise a save asked for from the staff page and to open that page, so the two
// uses in saveAfterGate() must stay the same route.
const QString kStaffRoute = QString::fromLatin1("/serviceAdvancedInfo");

const QUrl kCategoryPopover(QString::fromLatin1(
    "qrc:/qt/qml/Plumeo/screens/settings/services/service_detail/CategoryPopoverView.qml"));
constexpr qreal kPopoverWidth = 200;
constexpr qreal kPopoverMaxHeight = 150;
constexpr qreal kPopoverRowHeight = 40;

// An empty list counts as all ticked, because all_of is true when there is nothing to test.
bool allTicked(const QList<StaffProvide>& list) {
    return std::all_of(list.cbegin(), list.cend(),
                       [](const StaffProvide& p) { return p.isProvide; });
}

// Gives the text as it is, or an empty string when there is none; no spaces are removed.
QString trimmedOrEmpty(const std::optional<QString>& text) {
    return text.value_or(QString());
}

// The phone's action sheet with the one red "Delete" (value 1).
QCoro::Task<QVariant> deleteActionSheet() {
    SheetAction remove;
    remove.text = QString::fromLatin1("Delete");
    remove.value = 1;
    remove.color = QColor(theme::rgb::dangerText);
    remove.destructive = true;
    return DialogUtils::showActionSheet(QList<SheetAction>{remove});
}

}  // namespace

// The base is initialised before the members, so the state takes its copy of service before
// m_givenService moves it away. m_categories must be set before the body runs, because fillForm()
// looks the service's catalogs up in it.
ServiceDetailCubit::ServiceDetailCubit(QList<ServiceCategoryDTO> categories,
                                       std::optional<ServiceModel> service, QObject* parent)
    : CubitMixin<ServiceDetailState>(
          ServiceDetailState{service, std::nullopt, false, {}, false, false}, parent),
      m_categories(std::move(categories)),
      m_givenService(std::move(service)),
      m_uploadAvatarNotifier(new UploadImageNotifier(this)) {
    // Connected before fillForm(), so the state change made there already runs the change check.
    connect(this, &BaseCubit::stateChanged, this, [this] { onChangeListener(state()); });
    m_categoriesSub = EventBusManager::eventBus().on<UpdateCategories>(
        this, [this](const UpdateCategories& e) { setCategories(e.categories); });
    fillForm();
    getServiceDetail();
}

ServiceDetailCubit::~ServiceDetailCubit() = default;

// Dropping the form count makes validateForm() pass without touching the error texts, and
// cancelling the subscription stops category lists from reaching a closed holder.
void ServiceDetailCubit::onClose() {
    m_forms = 0;
    m_categoriesSub.cancel();
}

void ServiceDetailCubit::fillForm() {
    m_askedForStaff = false;
    if (!m_givenService) {
        return;
    }
    // The texts are set before the emit below, because the stateChanged handler compares m_texts
    // with the stored service and would otherwise see an empty form.
    m_texts = service_form::textsOf(m_givenService);
    const ProductMetadata m = m_givenService->metadata.value_or(ProductMetadata{});
    if (m.image && !m.image->isEmpty()) {
        m_uploadAvatarNotifier->initData(std::optional<QStringList>(QStringList{*m.image}));
    }
    QList<ServiceCategoryDTO> selected;
    // Each catalog entry is only an id here; the full category comes from m_categories, and an id
    // that is not found there is dropped. With catalogs a, b and known categories b, c, only b
    // ends up selected. The order follows the service's catalogs, not the category list.
    for (const QJsonValue& v : m_givenService->catalogs.value_or(QJsonArray())) {
        const QString id = v.toObject().value(QString::fromLatin1("id")).toString();
        const auto it = std::find_if(m_categories.cbegin(), m_categories.cend(),
                                     [&](const ServiceCategoryDTO& c) { return c.id == id; });
        if (!id.isEmpty() && it != m_categories.cend()) {
            selected.append(*it);
        }
    }
    emit(state().copyWith([&](ServiceDetailState& s) {
        s.selectedCategories = selected;
        // Without a stored value the switch keeps what the state already has, which is false from
        // the constructor.
        if (m.showApproximate) {
            s.showApproximate = *m.showApproximate;
        }
    }));
}

// Started from the constructor without being awaited, so the holder can be closed or destroyed
// while the replies are on their way. Until both are in, results are kept in locals; members are
// touched only after the check of self and isClosed().
QCoro::Task<> ServiceDetailCubit::getServiceDetail() {
    QPointer<ServiceDetailCubit> self(this);
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    const QString id = m_givenService ? trimmedOrEmpty(m_givenService->id) : QString();
    // Both requests start before either is awaited.
    auto staffCall = client->getStaffs();
    std::optional<PlatformPlumeoAIClient::Reply<ServiceModel>> detailCall;
    // A new service has no id, so only the staff list is asked for.
    if (!id.isEmpty()) {
        detailCall.emplace(client->getServiceDetail(id));
    }
    std::optional<LoggedError> failure;
    QList<StaffModel> staff;
    std::optional<ServiceModel> detail;
    try {
        staff = (co_await std::move(staffCall)).data.value_or(QList<StaffModel>());
    } catch (...) {
        failure = currentLoggedError();
    }
    // The detail is awaited even when the staff call failed, so both started requests are finished
    // before the result is judged.
    if (detailCall) {
        try {
            detail = (co_await std::move(*detailCall)).data;
        } catch (...) {
            // The first error is the one that gets logged; a second one does not replace it.
            if (!failure) {
                failure = currentLoggedError();
            }
        }
    }
    if (!self || isClosed()) {
        co_return;
    }
    // If either call failed the list stays empty, but it is still stored below. staffProvides then
    // has a value, so staffLoaded() turns true after a failed load as well.
    QList<StaffProvide> provides;
    if (failure) {
        logError(QString::fromLatin1("serviceDetail load failed"), {.error = failure});
    } else {
        if (detail) {
            m_loadedService = detail;
        }
        // For a new service there are no provider ids, so each listed member starts unticked. With
        // providers s1 and s3 and staff s1, s2, s3, the ticks become true, false, true.
        const QStringList providers =
            m_loadedService ? m_loadedService->providerIds.value_or(QStringList()) : QStringList();
        for (const StaffModel& member : staff) {
            // Only members whose status is missing or empty are listed; one with a status text is
            // left out and cannot be ticked.
            if (!member.status.value_or(QString()).isEmpty()) {
                continue;
            }
            provides.append(
                StaffProvide{member, providers.contains(member.id.value_or(QString()))});
        }
    }
    // Set before the emit, because views read canSaveStaff again on stateChanged and
    // onCheckStaffProvide() compares the ticks with this list.
    m_initialStaffProvides = provides;
    emit(state().copyWith([&](ServiceDetailState& s) {
        if (m_loadedService) {
            s.service = m_loadedService;
        }
        s.staffProvides = provides;
        s.isAllProvide = allTicked(provides);
    }));
}

// The order matters: a loaded or just updated service wins over the one the page was opened with,
// so later comparisons and updates start from the newest stored data. The created one is reached
// only when the holder began without a service and nothing has been loaded since.
std::optional<ServiceModel> ServiceDetailCubit::targetService() const {
    if (m_loadedService) {
        return m_loadedService;
    }
    if (m_givenService) {
        return m_givenService;
    }
    return m_createdService;
}

// The form is compared with whatever targetService() gives at this moment, so the answer can
// change after a save without a new text. Staff ticks are not part of this check;
// onCheckStaffProvide() covers them.
void ServiceDetailCubit::onChangeListener(const ServiceDetailState& s) {
    const bool unchanged = service_form::isUnchanged(m_texts, s.selectedCategories,
                                                     s.showApproximate, targetService());
    EventBusManager::eventBus().fire(ActiveButtonEvent{!unchanged});
}

void ServiceDetailCubit::setName(const QString& text) {
    // Writing back the same text ends here, which keeps a two-way binding from signalling in
    // circles.
    if (text == m_texts.name) {
        return;
    }
    m_texts.name = text;
    Q_EMIT textsChanged();
    // Texts are not in the cubit state, so changing one raises no stateChanged and the check has
    // to be run by hand.
    onChangeListener(state());
}

void ServiceDetailCubit::setDescription(const QString& text) {
    if (text == m_texts.description) {
        return;
    }
    m_texts.description = text;
    Q_EMIT textsChanged();
    onChangeListener(state());
}

void ServiceDetailCubit::setPrice(const QString& text) {
    if (text == m_texts.price) {
        return;
    }
    m_texts.price = text;
    Q_EMIT textsChanged();
    onChangeListener(state());
}

void ServiceDetailCubit::setServiceTime(const QString& text) {
    const QString digits = service_form::minutesInput(text);
    // The comparison uses the cleaned text. With 30 stored and 30x typed, the digits are again 30:
    // nothing changes in the form, but the field still shows the x, so the signal makes it read
    // the value back.
    if (digits == m_texts.time) {
        if (digits != text) {
            Q_EMIT textsChanged();  // the view shows the cleaned text again
        }
        return;
    }
    m_texts.time = digits;
    Q_EMIT textsChanged();
    onChangeListener(state());
}

void ServiceDetailCubit::setBufferTime(const QString& text) {
    const QString digits = service_form::minutesInput(text);
    if (digits == m_texts.buffer) {
        if (digits != text) {
            Q_EMIT textsChanged();
        }
        return;
    }
    m_texts.buffer = digits;
    Q_EMIT textsChanged();
    onChangeListener(state());
}

void ServiceDetailCubit::attachForm() {
    ++m_forms;
}

void ServiceDetailCubit::detachForm() {
    // The count never drops below zero, so an extra detach, for instance after onClose() has reset
    // it, does not cancel out a later attach.
    m_forms = std::max(0, m_forms - 1);
    // Errors go away with the last form, so a form opened later does not start with old messages.
    if (m_forms == 0 && (!m_nameError.isEmpty() || !m_timeError.isEmpty())) {
        m_nameError.clear();
        m_timeError.clear();
        Q_EMIT validationChanged();
    }
}

bool ServiceDetailCubit::validateForm() {
    if (m_forms == 0) {
        return true;
    }
    const QString required = QString::fromLatin1("required");
    m_nameError = m_texts.name.isEmpty() ? required : QString();
    m_timeError = m_texts.time.isEmpty() ? required : QString();
    // Sent on passing checks too, so that messages of an earlier attempt disappear.
    Q_EMIT validationChanged();
    return m_nameError.isEmpty() && m_timeError.isEmpty();
}

// Replaces only the list to choose from. The selected categories in the state stay as they are;
// updateCategoryInfo() and onRemoveCategory() change those.
void ServiceDetailCubit::setCategories(QList<ServiceCategoryDTO> categories) {
    m_categories = std::move(categories);
    Q_EMIT categoriesChanged();
}

std::function<void()> ServiceDetailCubit::popPagesStep(int pages) {
    // The step captures just the page count and looks the navigator up when it runs, so it does
    // not depend on this holder, which the first pop may destroy.
    return [pages] {
        if (AppNavigator* navigator = navigatorKey()) {
            for (int i = 0; i < pages; ++i) {
                navigator->pop();
            }
        }
    };
}

void ServiceDetailCubit::onAddOrUpdateService(const QString& routeName, std::function<void()> pop,
                                              std::optional<QString> image) {
    // Once a service exists, including one this holder has just created, saving needs the edit
    // permission; before that it needs the create permission. The choice is made before the
    // passcode is asked.
    const StaffPermissionType type = targetService() ? StaffPermissionType::accessEditServiceDetail
                                                     : StaffPermissionType::createServiceCategory;
    QPointer<ServiceDetailCubit> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self, routeName, pop = std::move(pop), image] {
            if (self && !self->isClosed()) {
                self->saveAfterGate(routeName, pop, image);
            }
        },
        type);
}

void ServiceDetailCubit::save(const QString& routeName, int popPages, const QVariant& image) {
    const QString address = image.toString();
    // The step captures local variables by reference, so it has to run before this method returns.
    DataConstants::checkReadOnlyInvoke([&] {
        onAddOrUpdateService(routeName, popPagesStep(popPages),
                             address.isEmpty() ? std::nullopt : std::optional<QString>(address));
    });
}

void ServiceDetailCubit::askDelete(int popPages) {
    QPointer<ServiceDetailCubit> self(this);
    DataConstants::checkReadOnlyInvoke([&] {
        OkDialogOptions options;
        options.title = QString::fromLatin1("Delete");
        options.isCancel = true;
        // Runs when the user confirms, possibly long after this call, so it takes the page count
        // by value and the holder as a QPointer.
        options.okAction = [self, popPages] {
            if (self) {
                self->deleteGiven(popPages);
            }
        };
        DialogUtils::showOkDialog(
            QString::fromLatin1("Are you sure you want to delete the service?"),
            std::move(options));
    });
}

void ServiceDetailCubit::askDeleteFromSheet() {
    QPointer<ServiceDetailCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (self) {
            self->deleteSheet();
        }
    });
}

QCoro::Task<> ServiceDetailCubit::deleteSheet() {
    QPointer<ServiceDetailCubit> self(this);
    const QVariant choice = co_await deleteActionSheet();
    // A sheet closed without a choice gives an invalid value, which converts to 0 and so does not
    // match Delete. The confirmation is then asked with one page to pop.
    if (self && choice.toInt() == 1) {
        self->askDelete(1);
    }
}

void ServiceDetailCubit::pickHeaderImage(const QString& path) {
    QPointer<ServiceDetailCubit> self(this);
    // The coroutine takes its values as parameters, not captures. Parameters are copied into its
    // frame, while captures would belong to the temporary lambda, which is gone after the first
    // suspension.
    [](QPointer<ServiceDetailCubit> self, QString path) -> QCoro::Task<> {
        const bool ok = co_await self->m_uploadAvatarNotifier->pickImage(
            path.isEmpty() ? std::nullopt : std::optional<QString>(path), false, false);
        if (ok && self) {
            self->onUpdateImage(self->m_uploadAvatarNotifier->firstPhoto());
        }
    }(self, path);
}

void ServiceDetailCubit::saveAfterGate(const QString& routeName, std::function<void()> pop,
                                       std::optional<QString> image) {
    const bool categoriesOk = !state().selectedCategories.isEmpty();
    if (!categoriesOk) {
        emit(state().copyWith([](ServiceDetailState& s) { s.isCategoriesEmpty = true; }));
    }
    // The form is checked even when the category is missing, so the user sees both kinds of error
    // after one attempt.
    const bool formOk = validateForm();
    if (!categoriesOk || !formOk) {
        return;
    }
    const QList<StaffProvide> provides = state().staffProvides.value_or(QList<StaffProvide>());
    const bool anyTicked = std::any_of(provides.cbegin(), provides.cend(),
                                       [](const StaffProvide& p) { return p.isProvide; });
    // A service is sent only with at least one ticked member. Otherwise the user is led to the
    // staff page, or told to pick someone when already there.
    if (anyTicked) {
        const std::optional<ServiceModel> target = targetService();
        service_form::Values values = service_form::readValues(m_texts, state().selectedCategories,
                                                               state().showApproximate, target);
        if (!target) {
            addNewService(std::move(values), image, std::move(pop));
        } else {
            updateService(std::move(values), image, state().showApproximate, std::move(pop));
        }
        return;
    }
    if (routeName == kStaffRoute) {
        DialogUtils::showOkDialog(
            QString::fromLatin1("Please assign the service to at least one staff member!"));
        return;
    }
    // Set before the staff page opens, because onCheckStaffProvide() passes this flag on when that
    // page asks whether it can save. The page gets this same holder, so its ticks and the texts
    // entered so far come together in the next save.
    m_askedForStaff = true;
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(kStaffRoute,
                             QVariant::fromValue(ServiceDetailOfMobileViewArgument{
                                 m_givenService, m_categories, this, m_texts.name.trimmed()}));
    }
}

QCoro::Task<> ServiceDetailCubit::addNewService(service_form::Values values,
                                                std::optional<QString> image,
                                                std::function<void()> pop) {
    QPointer<ServiceDetailCubit> self(this);
    // The body is built before the first co_await, while the holder is certain to exist; after it,
    // members are reached only through self.
    const ServiceModel body = service_form::addBody(
        values, service_form::tickedIds(state().staffProvides.value_or(QList<StaffProvide>())),
        image);
    AnimationLoading::showDotLoading();
    bool ok = false;
    std::optional<ServiceModel> created;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        const BaseResponse<ServiceModel> r = co_await client->addNewService(body);
        // A reply without a success value counts as failed, the same as an exception.
        ok = r.success == true;
        created = r.data;
    } catch (...) {
        logError(QString::fromLatin1("add new service failed"), {.error = currentLoggedError()});
    }
    if (!ok) {
        DialogUtils::showFailedToast(QString::fromLatin1("Add new service failed"));
        AnimationLoading::dismiss();
        co_return;
    }
    // Kept only with a usable id. From then on targetService() finds it, so saving again from this
    // holder updates that service and does not add a second one.
    if (self && created && created->id && !created->id->isEmpty()) {
        self->m_createdService = created;
    }
    DialogUtils::showSuccessToast(QString::fromLatin1("Add new service successfully"));
    EventBusManager::eventBus().fire(ModifyServiceSelectedEvent{});
    if (pop) {
        pop();
    }
    AnimationLoading::dismiss();
}

QCoro::Task<> ServiceDetailCubit::updateService(std::optional<service_form::Values> values,
                                                std::optional<QString> image, bool showApproximate,
                                                std::function<void()> pop) {
    const std::optional<ServiceModel> target = targetService();
    const QString id = target ? target->id.value_or(QString()) : QString();
    // An update needs an id to address; without one it ends quietly, before the loading sign is
    // shown.
    if (id.isEmpty()) {
        co_return;
    }
    QPointer<ServiceDetailCubit> self(this);
    const ServiceModel body =
        service_form::updateBody(*target, values, showApproximate,
                                 state().staffProvides.value_or(QList<StaffProvide>()), image);
    AnimationLoading::showDotLoading();
    bool ok = false;
    std::optional<ServiceModel> saved;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        const BaseResponse<ServiceModel> r = co_await client->updateService(body, id);
        ok = r.success == true;
        saved = r.data;
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        AnimationLoading::dismiss();
        DialogUtils::showFailedToast(QString::fromLatin1("Update service failed"));
        co_return;
    }
    if (self) {
        // An answer without data leaves the sent service as the stored one.
        ServiceModel stored = saved.value_or(body);
        // The id is put back when the reply leaves it out, because a later update takes its id
        // from m_loadedService and would end early without it.
        if (!stored.id) {
            stored.id = id;
        }
        self->m_loadedService = stored;
    }
    DialogUtils::showSuccessToast(QString::fromLatin1("Update service successfully"));
    EventBusManager::eventBus().fire(ModifyServiceSelectedEvent{});
    if (pop) {
        pop();
    }
    AnimationLoading::dismiss();
}

void ServiceDetailCubit::onUpdateImage(const QVariant& image) {
    const QString address = image.toString();
    QPointer<ServiceDetailCubit> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self, address] {
            // Checked again after the passcode, since the holder may have closed meanwhile. A
            // service not yet created has nothing to attach the picture to; there the picture goes
            // along with save().
            if (!self || self->isClosed() || !self->targetService()) {
                return;
            }
            // No form values are passed, so unsaved texts and categories are not read for this
            // update, and the empty pop step leaves the page open.
            self->updateService(std::nullopt,
                                address.isEmpty() ? std::nullopt : std::optional<QString>(address),
                                self->state().showApproximate, {});
        },
        StaffPermissionType::accessEditServiceDetail);
}

void ServiceDetailCubit::deleteService(const QString& id, std::function<void()> pop) {
    QPointer<ServiceDetailCubit> self(this);
    StaffPasscodeToAction::verifyPasscode(
        [self, id, pop = std::move(pop)] {
            if (self && !id.isEmpty()) {
                self->sendDelete(id, pop);
            }
        },
        StaffPermissionType::deleteServiceCategory);
}

void ServiceDetailCubit::deleteGiven(int popPages) {
    deleteService(givenId(), popPagesStep(popPages));
}

// The id and the step are taken by value because the coroutine outlives the caller's variables. It
// uses no member, so the delete finishes its toast, event and pops even if the holder goes away.
QCoro::Task<> ServiceDetailCubit::sendDelete(QString id, std::function<void()> pop) {
    AnimationLoading::showDotLoading();
    bool ok = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        ok = (co_await client->deleteService(id)).success == true;
    } catch (...) {
        ok = false;
    }
    if (!ok) {
        AnimationLoading::dismiss();
        DialogUtils::showFailedToast(QString::fromLatin1("Delete service failed"));
        co_return;
    }
    DialogUtils::showSuccessToast(QString::fromLatin1("Delete service successfully"));
    EventBusManager::eventBus().fire(ModifyServiceSelectedEvent{});
    if (pop) {
        pop();
    }
    AnimationLoading::dismiss();
}

void ServiceDetailCubit::onChangeServiceState(bool value, const QString& staffId) {
    if (staffId.isEmpty()) {
        return;
    }
    // Works on a copy and leaves m_initialStaffProvides alone, so the loaded ticks remain
    // available for comparison.
    QList<StaffProvide> list = state().staffProvides.value_or(QList<StaffProvide>());
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const StaffProvide& p) { return p.staff.id == staffId; });
    if (it == list.end()) {
        return;
    }
    *it = it->copyWith(value);
    emit(state().copyWith([&](ServiceDetailState& s) {
        s.staffProvides = list;
        // Recomputed from the whole list: with two of three members ticked, ticking the third
        // turns it true, and unticking any one turns it false.
        s.isAllProvide = allTicked(list);
    }));
}

void ServiceDetailCubit::onChangeAllServiceState(bool value) {
    QList<StaffProvide> list = state().staffProvides.value_or(QList<StaffProvide>());
    for (StaffProvide& p : list) {
        p = p.copyWith(value);
    }
    emit(state().copyWith([&](ServiceDetailState& s) {
        s.staffProvides = list;
        s.isAllProvide = allTicked(list);
    }));
}

bool ServiceDetailCubit::onCheckStaffProvide() const {
    return service_form::checkStaffProvide(state().staffProvides, m_initialStaffProvides,
                                           m_askedForStaff);
}

// A toggle by id: a category already selected is removed, even if its name has changed since, and
// any other is added at the end.
void ServiceDetailCubit::onPickCategory(const ServiceCategoryDTO& category) {
    QList<ServiceCategoryDTO> list = state().selectedCategories;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const ServiceCategoryDTO& c) { return c.id == category.id; });
    if (it != list.end()) {
        list.erase(it);
    } else {
        list.append(category);
    }
    emit(state().copyWith([&](ServiceDetailState& s) {
        s.selectedCategories = list;
        // Picking also keeps the missing-category mark current: adding the first category clears
        // it, toggling off the last one sets it.
        s.isCategoriesEmpty = list.isEmpty();
    }));
}

void ServiceDetailCubit::onRemoveCategory(const ServiceCategoryDTO& category) {
    QList<ServiceCategoryDTO> list = state().selectedCategories;
    // Compares the whole category, not just its id, so the caller has to pass it as it stands in
    // the selection.
    const qsizetype at = list.indexOf(category);
    if (at >= 0) {
        list.removeAt(at);
    }
    emit(state().copyWith([&](ServiceDetailState& s) { s.selectedCategories = list; }));
}

// Replaces a selected category in place, so its position is kept; one that is not selected is
// ignored and not added.
void ServiceDetailCubit::updateCategoryInfo(const ServiceCategoryDTO& category) {
    QList<ServiceCategoryDTO> list = state().selectedCategories;
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const ServiceCategoryDTO& c) { return c.id == category.id; });
    if (it == list.end()) {
        return;
    }
    *it = category;
    emit(state().copyWith([&](ServiceDetailState& s) { s.selectedCategories = list; }));
}

void ServiceDetailCubit::pickCategoryAt(int index) {
    int shown = 0;
    for (const ServiceCategoryDTO& c : m_categories) {
        if (c.id.value_or(QString()).isEmpty()) {
            continue;
        }
        // The index counts only categories with an id, just as categoryRows() lists them, so both
        // filters must stay alike. With A, B without id, and C, index 1 skips B and picks C. An
        // index beyond the rows picks nothing.
        if (shown++ == index) {
            onPickCategory(c);
            return;
        }
    }
}

void ServiceDetailCubit::removeSelectedAt(int index) {
    const QList<ServiceCategoryDTO>& list = state().selectedCategories;
    if (index >= 0 && index < list.size()) {
        onRemoveCategory(list.at(index));
    }
}

void ServiceDetailCubit::onChangeShowApprox(bool value) {
    emit(state().copyWith([&](ServiceDetailState& s) { s.showApproximate = value; }));
}

// Reads the service the holder was opened with, which is not replaced after construction; that is
// why the property can be CONSTANT. A name saved later does not show up here.
QString ServiceDetailCubit::givenName() const {
    return m_givenService ? m_givenService->name.value_or(QString()) : QString();
}

QString ServiceDetailCubit::givenId() const {
    return m_givenService ? m_givenService->id.value_or(QString()) : QString();
}

QString ServiceDetailCubit::givenImage() const {
    if (!m_givenService || !m_givenService->metadata) {
        return {};
    }
    return m_givenService->metadata->image.value_or(QString());
}

QString ServiceDetailCubit::categoryLabel() const {
    return service_form::categoryLabel(m_givenService ? m_givenService->catalogName : std::nullopt);
}

QVariantList ServiceDetailCubit::staffRows() const {
    QVariantList rows;
    for (const StaffProvide& p : state().staffProvides.value_or(QList<StaffProvide>())) {
        rows.append(QVariantMap{{QString::fromLatin1("id"), p.id()},
                                {QString::fromLatin1("name"), p.staff.fullName.value_or(QString())},
                                {QString::fromLatin1("avatar"), p.staff.avatar.value_or(QString())},
                                {QString::fromLatin1("isProvide"), p.isProvide}});
    }
    return rows;
}

int ServiceDetailCubit::staffCount() const {
    // Zero both before loading and for an empty list; staffLoaded() tells the two apart.
    return static_cast<int>(state().staffProvides.value_or(QList<StaffProvide>()).size());
}

QVariantList ServiceDetailCubit::selectedCategoryRows() const {
    QVariantList rows;
    for (const ServiceCategoryDTO& c : state().selectedCategories) {
        rows.append(QVariantMap{{QString::fromLatin1("id"), c.id.value_or(QString())},
                                {QString::fromLatin1("name"), c.name.value_or(QString())}});
    }
    return rows;
}

QVariantList ServiceDetailCubit::categoryRows() const {
    QVariantList rows;
    for (const ServiceCategoryDTO& c : m_categories) {
        if (c.id.value_or(QString()).isEmpty()) {
            continue;
        }
        rows.append(QVariantMap{{QString::fromLatin1("id"), *c.id},
                                {QString::fromLatin1("name"), c.name.value_or(QString())}});
    }
    return rows;
}

void ServiceDetailCubit::openPage(const QString& route) {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(route, QVariant::fromValue(ServiceDetailOfMobileViewArgument{
                                        m_loadedService, m_categories, this, QString()}));
    }
}

void ServiceDetailCubit::openCategoryPicker(const QVariant&) {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        return;
    }
    navigator->openSheet(
        std::make_unique<RoutePage>(
            QString::fromLatin1("/pickCategories"), QVariant(),
            RoutesManager::pageUrl(QString::fromLatin1(
                "screens/settings/services/category_picker/PickCategoriesView.qml")),
            nullptr, this),
        0.45);
}

void ServiceDetailCubit::openCategoryPopover(QQuickItem* anchor) {
    if (!anchor) {
        return;
    }
    // As high as its rows up to the list's height, so a short list ends at its last row.
    const auto rows = static_cast<qreal>(std::max<qsizetype>(1, categoryRows().size()));
    // Two rows give 80; four would need 160 and are held at 150. An empty list counts as one row,
    // so the height is 40, not zero.
    const qreal height = std::min(kPopoverMaxHeight, rows * kPopoverRowHeight);
    PopoverOptions options;
    options.direction = PopoverDirection::Bottom;
    // The scrim at 5 %.
    QColor barrier = QColor::fromRgba(theme::rgb::scrim);
    barrier.setAlphaF(0.05F);
    options.barrierColor = barrier;
    QPointer<ServiceDetailCubit> self(this);
    [](QPointer<ServiceDetailCubit> self, QCoro::Task<QVariant> shown) -> QCoro::Task<> {
        const QVariant picked = co_await std::move(shown);
        // Closing the popover without a choice gives an invalid value. That must be told apart
        // here, because toInt() would turn it into 0 and toggle the first category.
        if (self && !self->isClosed() && picked.isValid()) {
            self->pickCategoryAt(picked.toInt());
        }
    }(self, DialogUtils::showPopoverView(
                anchor, kCategoryPopover, height, kPopoverWidth, options,
                {{QString::fromLatin1("cubit"), QVariant::fromValue(this)}}));
}
