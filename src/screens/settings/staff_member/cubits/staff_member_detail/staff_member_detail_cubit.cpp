/*
 * Runs one staff record: it loads the member on construction, reloads it after a save event, and
 * sends archive, re-activation and avatar changes to the service. Loads and updates replace the
 * whole state through emit, which is the cubit's own method here, while Qt signals go out with
 * Q_EMIT. m_sectionStaff trails the state: a state listener copies a differing member into it and
 * signals, but the update event writes it first and so stays silent. Coroutines that touch the
 * cubit after a wait hold a QPointer to it, because the record can be gone by then.
 */
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_detail_cubit.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/events/staff_events.h"
#include "core/events/ui_events.h"
#include "core/logging/app_logger.h"
#include "routes/app_navigator.h"
#include "screens/settings/staff_member/cubits/staff_member_detail/staff_member_tab_bar_enum.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"
#include "utils/image_picker/upload_image_notifier.h"

// The base is initialised before m_argument, so argument.staff is copied into the first state
// before the argument is moved from.
StaffMemberDetailCubit::StaffMemberDetailCubit(StaffMemberDetailArgument argument, QObject* parent)
    : CubitMixin(StaffMemberDetailState{false, argument.staff}, parent),
      m_argument(std::move(argument)) {
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    getStaffDetail(m_argument.staff.id, m_argument.bgFetch);
    m_events = EventBusManager::eventBus().on<SaveStaffSuccessfullyEvent>(
        this, [this](const SaveStaffSuccessfullyEvent&) {
            getStaffDetail(state().staff ? state().staff->id : std::nullopt);
        });
    m_sectionStaff = state().staff;
    m_updates = EventBusManager::eventBus().on<UpdateStaffMemberEvent>(
        this, [this](const UpdateStaffMemberEvent& e) {
            // This has to come before the emit below: the state listener then finds both members
            // equal and sends no sectionStaffChanged.
            if (m_sectionStaff && e.staff.id == m_sectionStaff->id) {
                m_sectionStaff = e.staff;
            }
            // The header shows the saved member at once (the sections stay as they are:
            // the member they are handed is already this one).
            if (state().staff && state().staff->id == e.staff.id && !(*state().staff == e.staff)) {
                // The loading flag is carried over, since a foreground load may still be running
                // when the event arrives.
                emit(StaffMemberDetailState{state().isLoading, e.staff});
            }
        });
    connect(this, &StaffMemberDetailCubit::stateChanged, this, [this] {
        // The state also changes when just the loading flag flips; comparing the members keeps
        // that from reaching the sections.
        if (!(state().staff == m_sectionStaff)) {
            m_sectionStaff = state().staff;
            Q_EMIT sectionStaffChanged();
        }
    });
}

QVariant StaffMemberDetailCubit::sectionStaff() const {
    return m_sectionStaff ? QVariant::fromValue(*m_sectionStaff) : QVariant();
}

// Without the cancels an event could still start a load on a closed record. An answer already on
// its way is dropped by the isClosed check in getStaffDetail.
void StaffMemberDetailCubit::onClose() {
    m_events.cancel();
    m_updates.cancel();
}

QVariant StaffMemberDetailCubit::staffValue() const {
    return state().staff ? QVariant::fromValue(*state().staff) : QVariant();
}

QString StaffMemberDetailCubit::staffIdText() const {
    return state().staff ? state().staff->id.value_or(QString()) : QString();
}

// Falls back to the name the record was opened with when a failed load leaves no member or the
// member's name is missing or empty.
QString StaffMemberDetailCubit::fullName() const {
    if (state().staff && state().staff->fullName && !state().staff->fullName->isEmpty()) {
        return *state().staff->fullName;
    }
    return m_argument.staff.fullName.value_or(QString());
}

QString StaffMemberDetailCubit::firstName() const {
    if (!state().staff || !state().staff->metadata) {
        return {};
    }
    return state().staff->metadata->firstName.value_or(QString());
}

QString StaffMemberDetailCubit::avatar() const {
    return state().staff ? state().staff->avatar.value_or(QString()) : QString();
}

bool StaffMemberDetailCubit::isArchived() const {
    return state().staff && state().staff->status == QStringLiteral("ARCHIVE");
}

bool StaffMemberDetailCubit::canArchive() const {
    return state().staff.has_value() && DataConstants::role != QStringLiteral("Staff");
}

// Read through a CONSTANT property, so QML is not told to ask again if the role changes while the
// record is open.
QVariantList StaffMemberDetailCubit::tabs() {
    QVariantList out;
    for (const StaffMemberTabBarEnum tab : staffMemberTabs(DataConstants::role)) {
        out.append(QVariantMap{{QStringLiteral("tab"), static_cast<int>(tab)},
                               {QStringLiteral("label"), staffMemberTabLabel(tab)}});
    }
    return out;
}

// A missing or empty id returns before the generation is raised, so it does not cancel a running
// load. The current member stays in the state until the answer comes; bgFetch only leaves out the
// loading flag.
QCoro::Task<> StaffMemberDetailCubit::getStaffDetail(std::optional<QString> id, bool bgFetch) {
    if (!id || id->isEmpty()) {
        co_return;
    }
    QPointer<StaffMemberDetailCubit> self(this);
    // If load 1 is still waiting when load 2 starts, m_generation is 2, so the answer to load 1 is
    // dropped whichever arrives first.
    const quint64 generation = ++m_generation;
    if (!bgFetch) {
        emit(StaffMemberDetailState{true, state().staff});
    }
    std::optional<StaffModel> loaded;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<StaffModel>> call = client->getDetailStaff(*id);
        BaseResponse<StaffModel> answer = co_await std::move(call);
        loaded = std::move(answer.data);
    } catch (...) {
        loaded.reset();
    }
    // An answer overtaken by a newer load is dropped.
    if (!self || isClosed() || generation != m_generation) {
        co_return;
    }
    // Taken before the emit replaces the state. std::exchange returns false the first time, so the
    // first load that brings a member opens Working Hours even if it equals the argument's member;
    // a later load opens it again only when the member differs from this copy.
    const std::optional<StaffModel> before = state().staff;
    // A failed load emits an empty member: hasStaff and canArchive turn false, and the loading
    // flag falls as after a success.
    emit(StaffMemberDetailState{false, std::move(loaded)});
    // A phone record asked to open Working Hours does so whenever the member changes.
    if (m_argument.openWorkingHours && state().staff &&
        (!std::exchange(m_workingHoursOpened, true) || !(before == state().staff))) {
        if (AppNavigator* navigator = navigatorKey()) {
            navigator->pushNamed(QStringLiteral("/workingHours"),
                                 QVariant::fromValue(*state().staff));
        }
    }
}

// Unlike the update event, this leaves m_sectionStaff to the state listener, so a differing member
// is announced to the sections.
void StaffMemberDetailCubit::onUpdateStaff(const StaffModel& staff) {
    emit(StaffMemberDetailState{false, staff});
}

void StaffMemberDetailCubit::reportAvatar(const QVariant& address) {
    std::optional<QString> picture;
    if (address.isValid() && !address.isNull() && !address.toString().isEmpty()) {
        picture = address.toString();
    }
    EventBusManager::eventBus().fire(PickImageEvent{picture});
}

void StaffMemberDetailCubit::saveAvatarFrom(QObject* uploadImageNotifier) {
    QPointer<UploadImageNotifier> notifier(qobject_cast<UploadImageNotifier*>(uploadImageNotifier));
    if (!notifier) {
        return;
    }
    const QString first = notifier->firstPhoto();
    runAvatarSave(first.isEmpty() ? std::nullopt : std::optional<QString>(first), notifier);
}

// onUpdateAvatar edits a copy of the member, so after an unsuccessful save avatar() still gives
// the stored address to put back.
QCoro::Task<> StaffMemberDetailCubit::runAvatarSave(std::optional<QString> address,
                                                    QPointer<UploadImageNotifier> notifier) {
    QPointer<StaffMemberDetailCubit> self(this);
    QCoro::Task<bool> saving = onUpdateAvatar(std::move(address));
    const bool saved = co_await std::move(saving);
    if (saved || !self || !notifier) {
        co_return;
    }
    const QString stored = self->avatar();
    notifier->initData(stored.isEmpty() ? std::optional<QStringList>()
                                        : std::optional<QStringList>(QStringList{stored}));
}

void StaffMemberDetailCubit::archivePressed() {
    if (!canArchive()) {
        return;
    }
    QPointer<StaffMemberDetailCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (self) {
            self->runArchiveAction();
        }
    });
}

// Expects a member to be shown; archivePressed checks that through canArchive.
QCoro::Task<> StaffMemberDetailCubit::runArchiveAction() {
    QPointer<StaffMemberDetailCubit> self(this);
    // The member and its archived flag are fixed here, so the question asked and the change made
    // later concern the same member even if a reload replaces the state meanwhile.
    const StaffModel staff = *state().staff;
    const bool archived = isArchived();
    QCoro::Task<std::optional<bool>> asking =
        archived ? DialogUtils::dialogConfirmUnArchive()
                 : DialogUtils::dialogConfirmArchive(staff.getFullName());
    const std::optional<bool> confirmed = co_await std::move(asking);
    // An empty optional also differs from true, so a dialog closed without an answer stops here
    // just like a refusal.
    if (!self || isClosed() || confirmed != true) {
        co_return;
    }
    StaffPasscodeToAction::verifyPasscode(
        [self, staff, archived] {
            if (self) {
                archived ? self->reActivateStaff(staff) : self->archiveStaff(staff);
            }
        },
        StaffPermissionType::createArchiveUnarchiveStaff, {}, this);
}

QCoro::Task<bool> StaffMemberDetailCubit::archiveStaff(StaffModel staff) {
    QCoro::Task<bool> running = changeStatus(std::move(staff), true);
    co_return co_await std::move(running);
}

QCoro::Task<bool> StaffMemberDetailCubit::reActivateStaff(StaffModel staff) {
    QCoro::Task<bool> running = changeStatus(std::move(staff), false);
    co_return co_await std::move(running);
}

// Takes the member by value: the new status goes into this copy, and the shown member is not
// touched. A refused answer and a thrown call both leave done false and end in the same toast, but
// only the thrown one is logged.
QCoro::Task<bool> StaffMemberDetailCubit::changeStatus(StaffModel staff, bool archive) {
    if (!staff.id || staff.id->isEmpty()) {
        co_return false;
    }
    QPointer<StaffMemberDetailCubit> self(this);
    AnimationLoading::showDotLoading();
    // Re-activation sends the status as null, which clears the archive mark.
    if (archive) {
        staff.status = QStringLiteral("ARCHIVE");
    } else {
        staff.status.reset();
    }
    const QString id = *staff.id;
    bool done = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<StaffModel>> call = client->updateStaffInfo(staff, id);
        const BaseResponse<StaffModel> answer = co_await std::move(call);
        done = answer.success == true;
    } catch (...) {
        logError(archive ? QStringLiteral("archive staff failed")
                         : QStringLiteral("re-activate staff failed"),
                 {currentLoggedError(), {}, {{QStringLiteral("staff.id"), id}}});
    }
    if (done) {
        EventBusManager::eventBus().fire(ClearStaffSelectedEvent{});
        DialogUtils::showSuccessToast(archive ? kArchivedText : kReActivatedText);
        AnimationLoading::dismiss();
        // Checked after the event, whose listeners may have let go of this record. The toast and
        // the loading animation are static calls and need no cubit.
        if (self) {
            Q_EMIT self->closeRequested();
        }
        co_return true;
    }
    DialogUtils::showToast(archive ? kArchiveFailedText : kReActivateFailedText);
    AnimationLoading::dismiss();
    co_return false;
}

QCoro::Task<bool> StaffMemberDetailCubit::onUpdateAvatar(std::optional<QString> address) {
    if (!state().staff) {
        co_return false;
    }
    QPointer<StaffMemberDetailCubit> self(this);
    AnimationLoading::showDotLoading();
    StaffModel changed = *state().staff;
    // No address is sent as an empty string, not as an unset field.
    changed.avatar = address.value_or(QString());
    bool saved = false;
    bool failed = false;
    try {
        const auto client = getIt().get<PlatformPlumeoAIClient>();
        QCoro::Task<BaseResponse<StaffModel>> call =
            client->updateStaffInfo(changed, changed.id.value_or(QString()));
        const BaseResponse<StaffModel> answer = co_await std::move(call);
        saved = answer.success == true;
    } catch (...) {
        failed = true;
    }
    // Dismissed before the outcome is examined, so neither the toast nor the dialog appears under
    // the animation.
    AnimationLoading::dismiss();
    if (saved) {
        if (self && !isClosed()) {
            // Reloads in the background so the record does not flash its loading state; the event
            // below shows the new picture without waiting for that answer.
            getStaffDetail(changed.id, true);
        }
        EventBusManager::eventBus().fire(UpdateStaffMemberEvent{changed});
        DialogUtils::showSuccessToast(kAvatarText);
        co_return true;
    }
    // A refusal is told as well as a failure, so the unsaved picture does not pass for saved.
    // Told without waiting for the dialog, so the caller can put the stored picture back.
    DialogUtils::showOkDialog(kAvatarFailedText);
    Q_UNUSED(failed);
    co_return false;
}
