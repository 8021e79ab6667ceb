/*
 * Loads the shop's staff, tracks the ticks and hands the ticked members to whoever opened the
 * picker. Ticks live in the state; each stateChanged copies the entries into the list model the
 * view shows. save leaves its answer in `result`, and navigated receives it through
 * pushNamedForResult.
 */
#include "screens/settings/report/select_staff_cubit.h"

#include <QPointer>

#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "routes/app_navigator.h"
#include "screens/settings/report/route_result.h"

QList<StaffModel> SelectStaffState::selectedStaff() const {
    QList<StaffModel> out;
    for (const StaffProvide& entry : staffs) {
        if (entry.isProvide) {
            out.append(entry.staff);
        }
    }
    return out;
}

SelectStaffCubit::SelectStaffCubit(QObject* parent) : CubitMixin(SelectStaffState{}, parent) {
    // The rows are filled only through this connection, so it is made before getStaffs starts and
    // can change the state.
    connect(this, &BaseCubit::stateChanged, this, [this] { m_rows.setStaffs(state().staffs); });
    getStaffs();
}

void SelectStaffCubit::change(SelectStaffState next) {
    emit(std::move(next));
}

QCoro::Task<> SelectStaffCubit::getStaffs() {
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    QPointer<SelectStaffCubit> self(this);
    bool answered = false;
    co_await safeDataCall<QList<StaffModel>>(
        client->getStaffs(),
        [this, &answered](QList<StaffModel> members) {
            answered = true;
            QList<StaffProvide> entries;
            for (StaffModel& member : members) {
                entries.append(StaffProvide{std::move(member), false});
            }
            change(state().copyWith([&](SelectStaffState& s) {
                s.initial = false;
                s.staffs = entries;
            }));
        },
        SafeCallOptions{.error = [this](const QString&) {
            change(state().copyWith([](SelectStaffState& s) { s.initial = false; }));
        }});
    // `answered` is set only by the data callback, so this also runs after an error, where
    // clearing `initial` again changes nothing.
    if (self && !answered && !isClosed()) {
        // An answer without a list also ends the loading.
        change(state().copyWith([](SelectStaffState& s) { s.initial = false; }));
    }
}

void SelectStaffCubit::onChangeServiceState(const QString& staffId) {
    if (staffId.isEmpty()) {
        return;
    }
    // Works on a copy and emits it whole, so the current state is never edited in place.
    QList<StaffProvide> entries = state().staffs;
    for (StaffProvide& entry : entries) {
        if (entry.staff.id == staffId) {
            entry = entry.copyWith(!entry.isProvide);
            change(state().copyWith([&](SelectStaffState& s) { s.staffs = entries; }));
            return;
        }
    }
}

// One emission covers the whole list, instead of one per member.
void SelectStaffCubit::onChangeAllServiceState(bool selected) {
    QList<StaffProvide> entries = state().staffs;
    for (StaffProvide& entry : entries) {
        entry = entry.copyWith(selected);
    }
    change(state().copyWith([&](SelectStaffState& s) { s.staffs = entries; }));
}

void SelectStaffCubit::save() {
    if (isClosed() || !canSave()) {
        return;
    }
    // Must be set before the pop: pushNamedForResult reads `result` once the holder has closed.
    m_result = QVariant::fromValue(state().selectedStaff());
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pop();
    }
}

QCoro::Task<std::optional<QList<StaffModel>>> SelectStaffCubit::navigated() {
    const QVariant result = co_await pushNamedForResult(QStringLiteral("/selectStaffPage"));
    // Leaving without "Save" yields an invalid QVariant, which cannot convert and becomes nullopt.
    // save refuses an empty choice, so a returned list has at least one member.
    if (!result.canConvert<QList<StaffModel>>()) {
        co_return std::nullopt;
    }
    co_return result.value<QList<StaffModel>>();
}
