/*
 * Decides which staff member the screen shows and how. On a tablet a selection builds a record
 * cubit and emits a state with the view mode; on a phone it pushes a page and leaves the state
 * alone. Selections come from the user or from onListChanged, which picks a member when the list
 * arrives. On a tablet setRecordFor runs before the state is emitted, so listeners to the state
 * find the matching record in place.
 */
#include "screens/settings/staff_member/cubits/staff_member/staff_member_screen_model.h"

#include "constants/data_constants.h"
#include "core/events/ui_events.h"
#include "routes/app_navigator.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/app_utils.h"

StaffMemberScreenModel::StaffMemberScreenModel(std::optional<QString> staffId, bool isWorkingHour,
                                               QObject* parent)
    : CubitMixin(StaffMemberScreenState{}, parent),
      m_list(),
      m_pendingId(std::move(staffId)),
      m_isWorkingHour(isWorkingHour) {
    connect(&m_list, &BaseCubit::stateChanged, this, &StaffMemberScreenModel::onListChanged);
    m_events = EventBusManager::eventBus().on<ClearStaffSelectedEvent>(
        this, [this](const ClearStaffSelectedEvent&) {
            setRecordFor(std::nullopt, false);
            emit(StaffMemberScreenState{std::nullopt, ModifyStaffViewType::none});
        });
}

// The subscription goes first, so a late event cannot touch the list or record being closed.
void StaffMemberScreenModel::onClose() {
    m_events.cancel();
    m_list.close();
    if (m_record) {
        m_record->close();
        m_record->deleteLater();
    }
}

QString StaffMemberScreenModel::selectedId() const {
    return state().selected ? state().selected->id.value_or(QString()) : QString();
}

bool StaffMemberScreenModel::isStaffRole() const {
    return DataConstants::role == QStringLiteral("Staff");
}

// Anything that is not a StaffModel, such as undefined from QML, counts as no member, which opens
// the add form on a tablet.
void StaffMemberScreenModel::select(const QVariant& staff) {
    if (staff.canConvert<StaffModel>() && staff.isValid()) {
        onSelectedStaff(staff.value<StaffModel>());
    } else {
        onSelectedStaff(std::nullopt);
    }
}

void StaffMemberScreenModel::onSelectedStaff(const std::optional<StaffModel>& staff) {
    // The whole model is compared, so the same member with changed data gets a new record. No
    // member is never taken as already selected.
    if (staff && state().selected == staff) {
        return;
    }
    if (AppUtils::isTablet()) {
        setRecordFor(staff, m_isWorkingHour);
        emit(StaffMemberScreenState{staff,
                                    staff ? ModifyStaffViewType::edit : ModifyStaffViewType::add});
        return;
    }
    // Without a member a phone does nothing here; addStaff pushes the page for a new one itself.
    if (staff) {
        openPhoneRecord(*staff, m_isWorkingHour);
    }
}

void StaffMemberScreenModel::openPhoneRecord(const StaffModel& staff, bool openWorkingHours) {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(
            QStringLiteral("/staffMemberDetail"),
            QVariant::fromValue(StaffMemberDetailArgument{staff, openWorkingHours, false}));
    }
}

void StaffMemberScreenModel::setRecordFor(const std::optional<StaffModel>& staff,
                                          bool openWorkingHours) {
    if (m_record) {
        // Closed now but deleted later, so code still running in the old record can finish. The
        // pointer is cleared by hand because it would stay set until the deletion.
        m_record->close();
        m_record->deleteLater();
        m_record.clear();
    }
    if (staff) {
        // The tablet record loads in the background and never pushes Working Hours; the
        // pane opens at that section instead.
        Q_UNUSED(openWorkingHours);
        m_record = new StaffMemberDetailCubit(StaffMemberDetailArgument{*staff, false, true}, this);
    }
    Q_EMIT recordChanged();
}

void StaffMemberScreenModel::onListChanged() {
    const QList<StaffModel>& staffs = m_list.state().staffs;
    // A foreground load also reports an empty list; returning here keeps m_pendingId for the real
    // answer.
    if (staffs.isEmpty()) {
        return;
    }
    if (isStaffRole()) {
        if (AppUtils::isTablet()) {
            // A reload that brings the same data keeps the open record; changed data rebuilds it.
            if (!(state().selected == staffs.constFirst())) {
                setRecordFor(staffs.constFirst(), false);
                emit(StaffMemberScreenState{staffs.constFirst(), ModifyStaffViewType::edit});
            }
        } else {
            openPhoneRecord(staffs.constFirst(), false);
        }
        return;
    }
    if (m_pendingId) {
        // Cleared before the search, so the requested id is tried on one list only and a later
        // reload cannot pull the user back to that member.
        const QString pending = *std::exchange(m_pendingId, std::nullopt);
        for (const StaffModel& s : staffs) {
            if (s.staffId() == pending) {
                onSelectedStaff(s);
                break;
            }
        }
        // Returns even without a match, so the first member is not opened in place of the
        // requested one on this list.
        return;
    }
    if (m_isWorkingHour) {
        onSelectedStaff(staffs.constFirst());
    }
}

void StaffMemberScreenModel::closeAddForm() {
    // Only the add form is closed, never an open member. There is no record to drop, since
    // entering add mode already cleared it.
    if (state().mode == ModifyStaffViewType::add) {
        emit(StaffMemberScreenState{std::nullopt, ModifyStaffViewType::none});
    }
}

void StaffMemberScreenModel::addStaff() {
    if (isStaffRole()) {
        return;
    }
    QPointer<StaffMemberScreenModel> self(this);
    // The read-only guard comes before the passcode, so the passcode is asked for only once the
    // guard lets the step run.
    DataConstants::checkReadOnlyInvoke([self] {
        if (!self) {
            return;
        }
        StaffPasscodeToAction::verifyPasscode(
            [self] {
                // Tested again because the model may be gone by the time the passcode has been
                // entered.
                if (!self) {
                    return;
                }
                if (AppUtils::isTablet()) {
                    self->onSelectedStaff(std::nullopt);
                } else if (AppNavigator* navigator = navigatorKey()) {
                    navigator->pushNamed(QStringLiteral("/enterNewStaff"));
                }
            },
            StaffPermissionType::createArchiveUnarchiveStaff, {}, self.data());
    });
}
