/*
 * Edits one staff member's permission flags and passcode against the last saved record. The load
 * fills m_saved, the state's record and the passcode text; switches then change the state's
 * record, while typed text stays in m_passcode until onSave merges the two. A successful save
 * makes the sent record the new baseline. The page layout is a static table whose flag names lead
 * back to permission fields through toggle.
 */
#include "screens/settings/staff_member/cubits/staff_passcode/staff_passcode_cubit.h"

#include <QPointer>

#include "constants/data_constants.h"
#include "core/api/permission/permission_client.h"
#include "core/di/get_it.h"
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

// Returns a reference into p, so the caller can write the flag in place; p must outlive it.
std::optional<bool>& flagOf(Permission& p, StaffPermissionType type) {
    switch (type) {
// Expands to one case for each name in the permission list, so enumerator and field must share
// that name.
#define PLUMEO_PERMISSION_FLAG_CASE(name) \
    case StaffPermissionType::name:       \
        return p.name;
        PLUMEO_PERMISSION_NAMES(PLUMEO_PERMISSION_FLAG_CASE)
#undef PLUMEO_PERMISSION_FLAG_CASE
    }
    return p.accessService;
}

// flag must be spelled exactly like a permission name: toggle looks it up by that text and does
// nothing when it finds no match.
struct Row {
    const char* label;
    const char* flag;
};

struct Group {
    const char* header;
    std::vector<Row> rows;
};

// The page shows 30 of the 32 flags; the two others are saved as they were loaded.
const std::vector<Group>& pageGroups() {
    // Built on the first call and shared afterwards. The groups hold 8, 4, 7, 3, 1 and 7 rows,
    // which gives the 30.
    static const std::vector<Group> groups{
        {"Booking Management",
         {{"Access Dashboard", "accessDashboard"},
          {"Access Calendar", "accessCalendar"},
          {"Access/ Edit Booking Detail", "accessEditBookingDetail"},
          {"Create Booking", "createBooking"},
          {"Delete Booking", "deleteBooking"},
          {"Create Blocktime", "createBlocktime"},
          {"Edit Blocktime", "editBlocktime"},
          {"Delete Blocktime", "deleteBlocktime"}}},
        {"Service",
         {{"Access Service", "accessService"},
          {"Access/ Edit Service Detail", "accessEditServiceDetail"},
          {"Create Service/ Category", "createServiceCategory"},
          {"Delete Service/ Category", "deleteServiceCategory"}}},
        {"Staff",
         {{"Access All Staff", "accessAllStaff"},
          {"Create/ Archive/ Unarchive Staff", "createArchiveUnarchiveStaff"},
          {"Edit Staff Details", "editStaffDetails"},
          {"Edit Staff Services", "editStaffServices"},
          {"Edit Staff Booking Hours", "editStaffBookingHours"},
          {"Add/ Edit/ Delete Time Off", "addEditDeleteTimeOff"},
          {"View/ Edit Passcode", "viewEditPasscode"}}},
        {"Customer",
         {{"Access Customer", "accessCustomer"},
          {"Add New Customer", "addNewCustomer"},
          {"Edit/ Delete Customer", "editDeleteCustomer"}}},
        {"Activity", {{"Access Activity", "accessActivity"}}},
        {"Setting",
         {{"Access/ Set Business Details", "accessSetBusinessDetails"},
          {"Access/ Set Booking setting", "accessSetBookingSetting"},
          {"Access/ Set Domain setting", "accessSetDomainSetting"},
          {"Access/ Set Notification", "accessSetNotification"},
          {"Access/ Set Customize", "accessSetCustomize"},
          {"Access/ Set Check In", "accessSetCheckIn"},
          {"Access/ Set Blacklist", "accessSetBlacklist"}}},
    };
    return groups;
}

}  // namespace

StaffPasscodeCubit::StaffPasscodeCubit(QString staffId, QObject* parent)
    : CubitMixin(StaffPasscodeState{}, parent), m_staffId(std::move(staffId)) {
    load();
}

QVariantMap StaffPasscodeCubit::flags() const {
    Permission p = state().info.permissions.value_or(Permission{});
    QVariantMap out;
    // Walks the enum by number, so its values must run from 0 without gaps. The map therefore also
    // holds the flags that have no row on the page.
    for (int i = 0; i < kStaffPermissionTypeCount; ++i) {
        const auto type = static_cast<StaffPermissionType>(i);
        out.insert(staffPermissionTypeName(type), p.havePermission(type));
    }
    return out;
}

QVariantList StaffPasscodeCubit::groups() {
    QVariantList out;
    for (const Group& g : pageGroups()) {
        QVariantList rows;
        for (const Row& r : g.rows) {
            rows.append(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(r.label)},
                                    {QStringLiteral("flag"), QString::fromUtf8(r.flag)}});
        }
        out.append(QVariantMap{{QStringLiteral("header"), QString::fromUtf8(g.header)},
                               {QStringLiteral("rows"), rows}});
    }
    return out;
}

QCoro::Task<> StaffPasscodeCubit::load() {
    QPointer<StaffPasscodeCubit> self(this);
    // The callback sets this through a reference into the coroutine's frame, which stays alive
    // during the wait. It remains false when the callback does not run.
    bool loaded = false;
    // The steps are named before the wait: temporaries inside a co_await expression are
    // not safe with every compiler.
    std::function<void(PermissionUserInfo)> onLoaded = [this, &loaded](PermissionUserInfo info) {
        loaded = true;
        // Written directly, not through setPasscode, so filling in the loaded text does not count
        // as an edit.
        m_passcode = info.passcode.value_or(QString());
        Q_EMIT passcodeChanged();
        // Copied before info is moved into the state below; later edits are compared with this
        // copy.
        m_saved = info;
        m_watchPasscode = true;
        StaffPasscodeState next = state();
        next.initial = false;
        next.info = std::move(info);
        emit(std::move(next));
    };
    const auto client = getIt().get<PermissionClient>();
    QCoro::Task<BaseResponse<PermissionUserInfo>> call = client->getStaffPermission(m_staffId);
    QCoro::Task<> loading = safeDataCall<PermissionUserInfo>(std::move(call), std::move(onLoaded));
    co_await std::move(loading);
    // A failed load, and an answer without a record, show an empty record.
    if (self && !loaded && !isClosed()) {
        StaffPasscodeState next = state();
        next.initial = false;
        // m_saved stays empty and m_watchPasscode stays false here, so typing does not raise
        // haveUpdate, while a switch still does its comparison.
        next.info = PermissionUserInfo{};
        emit(std::move(next));
    }
}

void StaffPasscodeCubit::onUpdatePermission(const Permission& permission) {
    StaffPasscodeState next = state();
    next.info.permissions = permission;
    next.haveUpdate = !(next.info == m_saved);
    emit(std::move(next));
}

void StaffPasscodeCubit::toggle(const QString& flag) {
    const auto type = staffPermissionTypeFromName(flag);
    if (!type) {
        return;
    }
    Permission p = state().info.permissions.value_or(Permission{});
    std::optional<bool>& value = flagOf(p, *type);
    // An unset flag is not equal to true, so the first flip gives true and the second gives false;
    // it does not return to unset.
    value = !(value == true);
    onUpdatePermission(p);
}

void StaffPasscodeCubit::setPasscode(const QString& text) {
    // Stops a field that writes back the text it was just given from raising passcodeChanged
    // again.
    if (text == m_passcode) {
        return;
    }
    m_passcode = text;
    Q_EMIT passcodeChanged();
    if (!m_watchPasscode) {
        return;
    }
    StaffPasscodeState next = state();
    // With "1234" saved, typing "12345" sets haveUpdate and returning to "1234" clears it.
    next.haveUpdate = !m_saved.passcode || *m_saved.passcode != m_passcode;
    emit(std::move(next));
}

void StaffPasscodeCubit::onSave() {
    // Three characters stop here and four pass. The check comes before the record is built, so the
    // state stays as it was.
    if (m_passcode.size() < 4) {
        DialogUtils::showFailedToast(kShortPasscodeText);
        return;
    }
    // Starts from the state's record, so flags without a row go back as loaded. The staff id is
    // set explicitly because the record is empty after a failed load.
    PermissionUserInfo record = state().info;
    record.providerId = m_staffId;
    record.passcode = m_passcode;
    save(std::move(record));
}

QCoro::Task<> StaffPasscodeCubit::save(PermissionUserInfo record) {
    // The callback owns a copy of the record, so the baseline becomes exactly what was sent,
    // whatever m_passcode holds by then.
    std::function<void(QJsonValue)> onSaved = [this, record](QJsonValue) {
        DialogUtils::showSuccessToast(kSavedText);
        m_saved = record;
        StaffPasscodeState next = state();
        next.info = record;
        next.haveUpdate = false;
        emit(std::move(next));
    };
    SafeCallOptions options;
    // Only a toast: m_saved and the state are left alone, so haveUpdate stays as it was and the
    // save can be tried again.
    options.error = [](const QString&) { DialogUtils::showFailedToast(kSaveFailedText); };
    options.showLoading = [](bool on) {
        if (on) {
            AnimationLoading::showDotLoading();
        } else {
            AnimationLoading::dismiss();
        }
    };
    const auto client = getIt().get<PermissionClient>();
    QCoro::Task<BaseResponse<QJsonValue>> call = client->saveStaffPermission(record);
    QCoro::Task<> saving =
        safeDataCall<QJsonValue>(std::move(call), std::move(onSaved), std::move(options));
    co_await std::move(saving);
}

void StaffPasscodeCubit::savePressed() {
    QPointer<StaffPasscodeCubit> self(this);
    DataConstants::checkReadOnlyInvoke([self] {
        if (!self) {
            return;
        }
        // A missing saved passcode counts as empty text here, so a record that never had one can
        // have its switches saved without the gate as long as the field is empty.
        const bool passcodeChanged = self->m_passcode != self->m_saved.passcode.value_or(QString());
        if (!passcodeChanged) {
            self->onSave();
            return;
        }
        // Changing "1234" to "5678" comes this way, even if switches changed too. The cubit is
        // checked again inside because the verification may end after the page is gone.
        StaffPasscodeToAction::verifyPasscode(
            [self] {
                if (self) {
                    self->onSave();
                }
            },
            StaffPermissionType::viewEditPasscode, {}, self.data());
    });
}
