/*
 * Decides whether a protected action runs at once, after a look at the staff member's own flags,
 * or after a passcode on the keypad. verifyPasscode goes through the settings, role and device
 * checks in order and returns at the first one that settles the matter, so each later check relies
 * on the cases already gone. loadOwnPermission serves the staff phone branch, and checkPasscode is
 * handed to the keypad as its verifier. Both catch a failed request themselves and take down the
 * overlay they put up.
 */
#include "screens/staff_passcode_to_action/staff_passcode_to_action.h"

#include <QPointer>
#include <array>
#include <chrono>

#include "constants/data_constants.h"
#include "core/api/permission/permission_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "utils/animation_loading.h"
#include "utils/app_utils.h"
#include "utils/dialog_utils.h"

namespace {

const QString kNoPermission = QStringLiteral("You don't have permission");
constexpr std::chrono::milliseconds kNoPermissionToastDuration{1000};

// The context of a gate: alive while no context was given, or while the given one lives.
class GateContext {
public:
    // The pointer is only watched; the const_cast is there because QPointer is declared over a
    // non-const QObject.
    explicit GateContext(const QObject* context)
        : m_given(context != nullptr), m_context(const_cast<QObject*>(context)) {}
    bool alive() const { return !m_given || !m_context.isNull(); }

private:
    // Tells "no context given" from "context destroyed", since the guarded pointer is null in both
    // cases.
    bool m_given;
    QPointer<QObject> m_context;
};

}  // namespace

bool StaffPasscodeToAction::isBookingPermission(StaffPermissionType permission) {
    switch (permission) {
        case StaffPermissionType::accessEditBookingDetail:
        case StaffPermissionType::createBooking:
        case StaffPermissionType::deleteBooking:
        case StaffPermissionType::createBlocktime:
        case StaffPermissionType::editBlocktime:
        case StaffPermissionType::deleteBlocktime:
            return true;
        // A permission added to the enum counts as non-booking until it is listed above, which
        // refuses it to a staff login on a tablet.
        default:
            return false;
    }
}

QCoro::Task<GateOutcome> StaffPasscodeToAction::verifyPasscode(std::function<void()> action,
                                                               StaffPermissionType permission,
                                                               std::function<void()> failedCb,
                                                               const QObject* context) {
    // Built before the first wait, while the caller's context is still alive, so that a later
    // destruction is noticed.
    const GateContext gate(context);
    // Capturing by reference holds across the waits because action is a by-value parameter kept in
    // the coroutine's frame. An empty action is skipped and still ends as Ran.
    auto run = [&action]() {
        if (action) {
            action();
        }
        return GateOutcome::Ran;
    };

    if (DataConstants::shopMetdata.isPasscodeEnabled != true) {
        co_return run();
    }
    const bool isStaff = DataConstants::role == QStringLiteral("Staff");
    const bool isPhone = AppUtils::getDeviceType() == DeviceType::Phone;
    if (!isStaff && isPhone) {
        co_return run();
    }
    if (isStaff && isPhone) {
        const Permission own = co_await loadOwnPermission();
        // The context may have died during the request; this comes before the flag check so that
        // neither the action nor the toast follows.
        if (!gate.alive()) {
            co_return GateOutcome::Dropped;
        }
        if (own.havePermission(permission)) {
            co_return run();
        }
        DialogUtils::showFailedToast(kNoPermission, kNoPermissionToastDuration);
        co_return GateOutcome::Refused;
    }
    // Phones have all returned by now. A staff login asking for addEditDeleteTimeOff stops here,
    // while one asking for createBooking goes on to the keypad.
    if (isStaff && !isBookingPermission(permission)) {
        // The keypad is for booking actions only: the refusal is told, as the keypad
        // tells a passcode it refuses.
        DialogUtils::showFailedToast(VerifyPasscodeToActionController::kRefusedText,
                                     kNoPermissionToastDuration);
        co_return GateOutcome::Refused;
    }
    // A second switch, read from shopData and not from the shopMetdata tested at the top; the
    // keypad opens only when both are true.
    const auto& metadata = DataConstants::shopData.metadata;
    if (!metadata || metadata->isPasscodeEnabled != true) {
        co_return run();
    }
    // Arguments are named before each wait: temporaries inside a co_await expression are
    // not safe with every compiler.
    VerifyPasscodeToActionController::Verifier verifier = [permission](QString passcode) {
        // A plain call, not a coroutine lambda: permission is copied into checkPasscode's own
        // frame, so a running check does not depend on this lambda staying alive.
        return checkPasscode(std::move(passcode), permission);
    };
    QCoro::Task<std::optional<bool>> keypad =
        VerifyPasscodeToActionController::show(std::move(verifier));
    const std::optional<bool> verified = co_await std::move(keypad);
    // The context is tested before the value, so a cancel after the context died does not run
    // failedCb either. A refused passcode does not arrive here as false, because the keypad stays
    // open for it.
    if (!gate.alive() || !verified) {
        co_return GateOutcome::Dropped;
    }
    if (*verified) {
        co_return run();
    }
    if (failedCb) {
        failedCb();
    }
    co_return GateOutcome::Cancelled;
}

// Data that is absent or not a boolean does not refuse: success true with data 0 is a yes, with
// data false a no.
bool StaffPasscodeToAction::isYes(const BaseResponse<QJsonValue>& answer) {
    // A data of false is a refusal even when the envelope says success.
    const bool dataRefuses = answer.data && answer.data->isBool() && !answer.data->toBool();
    return answer.success == true && !dataRefuses;
}

QCoro::Task<bool> StaffPasscodeToAction::checkPasscode(QString passcode,
                                                       StaffPermissionType permission) {
    AnimationLoading::show();
    bool verified = false;
    try {
        const auto client = getIt().get<PermissionClient>();
        QString name = staffPermissionTypeName(permission);
        QCoro::Task<BaseResponse<QJsonValue>> call =
            client->verifyPasscode(std::move(passcode), std::move(name));
        const BaseResponse<QJsonValue> answer = co_await std::move(call);
        verified = isYes(answer);
    } catch (...) {
        verified = false;
    }
    // Reached after success and failure alike, since the catch above lets no exception through.
    AnimationLoading::dismiss();
    co_return verified;
}

QCoro::Task<Permission> StaffPasscodeToAction::loadOwnPermission() {
    const QString staffId = DataConstants::staffId();
    if (staffId.isEmpty()) {
        co_return Permission{};
    }
    AnimationLoading::showDotLoading();
    Permission own;
    try {
        const auto client = getIt().get<PermissionClient>();
        QCoro::Task<BaseResponse<PermissionUserInfo>> call = client->getStaffPermission(staffId);
        const BaseResponse<PermissionUserInfo> answer = co_await std::move(call);
        // An answer without data or without permissions leaves the empty Permission in place.
        if (answer.data && answer.data->permissions) {
            own = *answer.data->permissions;
        }
    } catch (...) {
        logError(QStringLiteral("staff permission load failed"), {currentLoggedError(), {}, {}});
        own = Permission{};
    }
    AnimationLoading::dismiss();
    co_return own;
}

std::optional<StaffPermissionType> staffPermissionTypeFromName(const QString& name) {
    // Tries the values from 0 up to the count, so the enum has to stay contiguous from zero. The
    // match is exact and case-sensitive: "createBooking" is found, "createbooking" is not.
    for (int i = 0; i < kStaffPermissionTypeCount; ++i) {
        const auto type = static_cast<StaffPermissionType>(i);
        if (staffPermissionTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}
