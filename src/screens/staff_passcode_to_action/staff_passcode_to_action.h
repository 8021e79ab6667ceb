#pragma once

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "models/base/base_response.h"
#include "models/permission/permission.h"
#include "models/permission/staff_permission_type.h"

// How one gated action ended.
enum class GateOutcome {
    // The action ran.
    Ran,
    // Refused: a staff login on a phone without the flag, or on a tablet asking for a
    // permission that is not a booking one (toast shown, failedCb not run).
    Refused,
    // The keypad was closed with "cancel"; failedCb ran when given.
    Cancelled,
    // Neither step ran and nothing was shown: the keypad closed without a result, or the
    // context object died while the gate was deciding.
    Dropped,
};

// The gate in front of every protected action. It holds no state: the shop's setting,
// the role and the device class are read anew, and a staff login's own flags fetched
// afresh, on every call.
//
// Decision, in this order ("run" = call the action and finish):
//
//   | shopMetdata.isPasscodeEnabled | role     | device | permission | outcome           |
//   |-------------------------------|----------|--------|------------|-------------------|
//   | not true (false or absent)    | any      | any    | any        | run               |
//   | true                          | !="Staff"| phone  | any        | run               |
//   | true                          | "Staff"  | phone  | any        | own flags (below) |
//   | true                          | "Staff"  | tablet | non-booking| refused (below)   |
//   | true                          | other rows on a tablet       | step 5 below      |
//
//   own flags: GET the signed-in member's permissions (DataConstants::staffId(); an
//   empty id asks nothing and refuses) under the dot overlay. Flag set: run. Else (or on
//   any failure, logged as "staff permission load failed") the red toast "You don't have
//   permission" for 1 s; failedCb is NOT run.
//
//   refused: the red toast "You do not have permission" (the keypad's refusal) for 1 s;
//   nothing else runs (Refused).
//
//   step 5: DataConstants::shopData.metadata->isPasscodeEnabled not true: run. True: the
//   keypad opens (a transparent route); a passcode the permission service accepts for
//   this permission runs the action; "cancel" runs failedCb (Cancelled); a keypad closed
//   without a result (Escape, the stack reset) ends Dropped.
//
// The booking permissions (the only ones a staff login can pass on a tablet):
// accessEditBookingDetail, createBooking, deleteBooking, createBlocktime, editBlocktime,
// deleteBlocktime.
//
// The action and failedCb each run at most once, never both. The read-only guard is not
// looked at here: a caller that needs it applies it first and calls the gate inside it.
// When a context object is given and it is destroyed before the gate decides, neither
// step runs (Dropped). The returned task may be dropped (the gate then runs on by
// itself) or awaited for its outcome, e.g. to undo a mark a view set early.
//
// Example (a page holder deleting an entry, starting the gate without waiting):
//
//   DataConstants::checkReadOnlyInvoke([this] {
//       StaffPasscodeToAction::verifyPasscode(
//           [this] { deleteEntry(); }, StaffPermissionType::addEditDeleteTimeOff,
//           /*failedCb=*/{}, /*context=*/this);
//   });
//
// From QML, a view uses the StaffPasscodeGate element (staff_passcode_gate.h).
class StaffPasscodeToAction {
public:
    StaffPasscodeToAction() = delete;

    static QCoro::Task<GateOutcome> verifyPasscode(std::function<void()> action,
                                                   StaffPermissionType permission,
                                                   std::function<void()> failedCb = {},
                                                   const QObject* context = nullptr);

    // Whether the permission is one of the six booking permissions.
    static bool isBookingPermission(StaffPermissionType permission);

    // The keypad's verifier of this gate: yes exactly when the permission service's
    // answer has success true and data that is not false. A failed call is no. Shows the
    // loading overlay while it asks.
    static QCoro::Task<bool> checkPasscode(QString passcode, StaffPermissionType permission);
    // Whether a passcode answer says yes: success true and data that is not false.
    static bool isYes(const BaseResponse<QJsonValue>& answer);

    // The signed-in staff member's own flags, fetched afresh under the dot overlay; an
    // empty Permission when there is no staff id, no data, or the call failed.
    static QCoro::Task<Permission> loadOwnPermission();
};

// The type whose name ("createBooking") is given, or none.
std::optional<StaffPermissionType> staffPermissionTypeFromName(const QString& name);
