/*
 * Fetches payroll figures for a date range and shapes them into rows for the page. generate starts
 * onGenerate, which asks for the signed-in member's record or the shop's records, depending on the
 * role fixed at construction, and stores the answer in `staffReports`. The row and total getters
 * compute from that state when read, so no formatted copy has to be kept in step. The pickers
 * write their answers back through the onChange methods. The holder can go away while a request or
 * picker is pending, so the coroutines that emit afterwards test a QPointer to it first.
 */
#include "screens/settings/report/payroll_cubit.h"

#include <QPointer>
#include <QVariantMap>
#include <cmath>

#include "constants/data_constants.h"
#include "core/api/pos/pos_client.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "screens/settings/report/select_staff_cubit.h"
#include "screens/settings/report/select_time_page_model.h"
#include "utils/animation_loading.h"
#include "utils/app_clock.h"

namespace {

// Read from storage on each call. An absent id becomes an empty string, which both payroll
// requests take as a reason not to call the service.
QString shopId() {
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
}

// The calendar day is taken in local time: 02:00 UTC on 2 March, seen from UTC-5, gives 1 March.
// Without the conversion a moment held in UTC could name the neighbouring day.
QString dayText(const QDateTime& moment) {
    return moment.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

// Rounds rather than truncates: 19.99 * 100 lands just below 1999 in binary, and a plain cast
// would give 1998. Absent, infinite and NaN amounts count 0, since llround has no defined result
// for the last two.
qint64 cents(const std::optional<double>& amount) {
    return amount && std::isfinite(*amount) ? std::llround(*amount * 100) : 0;
}

// The member pointer picks the column, so one helper serves the different totals. A record without
// `totals` and a total without that field both come out as nullopt.
std::optional<double> totalOf(const PosRecordDto& record, std::optional<double> Totals::*field) {
    return record.totals ? (*record.totals).*field : std::nullopt;
}

QVariantMap row(const QString& label, const std::optional<double>& value,
                const QString& style = QString()) {
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), posAmountText(value)},
            {QStringLiteral("style"), style}};
}

}  // namespace

// Adding whole cents keeps binary errors from building up: 0.10 and 0.20 are added as 10 and 20,
// and 30 is divided once to give 0.30. With no report the sum is 0.
double PayrollState::totalReport() const {
    qint64 sum = 0;
    for (const PosRecordDto& record : staffReports.value_or(QList<PosRecordDto>())) {
        sum += cents(totalOf(record, &Totals::stTotal));
    }
    return static_cast<double>(sum) / 100.0;
}

// titleFor is given m_isStaff, so m_isStaff must stay declared before m_title: members are
// initialised in declaration order. Role and shop name are read once here, which is what lets both
// properties be CONSTANT.
PayrollCubit::PayrollCubit(bool daily, QObject* parent)
    : CubitMixin(PayrollState{{},
                              SelectTimeArgs{TimeType::today, AppClock::now().toLocalTime(),
                                             AppClock::now().toLocalTime()},
                              std::nullopt},
                 parent),
      m_isStaff(DataConstants::role == QStringLiteral("Staff")),
      m_title(titleFor(daily, m_isStaff, DataConstants::shopData.name.value_or(QString()))) {}

QString PayrollCubit::titleFor(bool daily, bool staff, const QString& shopName) {
    if (daily) {
        return staff ? shopName + QStringLiteral(" - Daily") : QStringLiteral("Daily");
    }
    return staff ? QStringLiteral("Payrolls [") + shopName + QLatin1Char(']')
                 : QStringLiteral("Payrolls");
}

QString PayrollCubit::timeLabel() const {
    return time_type::label(state().selectedTime.type);
}

QString PayrollCubit::staffNames() const {
    QStringList names;
    for (const StaffModel& member : state().selectStaffs) {
        names.append(member.getFullName());
    }
    return names.join(QStringLiteral(", "));
}

bool PayrollCubit::showOthers(bool tablet) const {
    return staffCount() > (tablet ? 4 : 2);
}

// For a staff member an empty list does not count, as the breakdown needs a first record. For an
// owner an empty list is a finished report without lines.
bool PayrollCubit::hasReport() const {
    if (m_isStaff) {
        return state().staffReports && !state().staffReports->isEmpty();
    }
    return state().staffReports.has_value();
}

QVariantList PayrollCubit::ownerRows() const {
    QVariantList rows;
    for (const PosRecordDto& record : state().staffReports.value_or(QList<PosRecordDto>())) {
        rows.append(QVariantMap{
            {QStringLiteral("name"), record.nickName()},
            {QStringLiteral("total"), posAmountText(totalOf(record, &Totals::stTotal))}});
    }
    return rows;
}

QString PayrollCubit::totalText() const {
    return posAmountText(state().totalReport());
}

// Describes the first record; for a staff member onGenerate stores a list of exactly one.
// constFirst needs a non-empty list, so absent and empty reports return no rows before it is
// reached.
QVariantList PayrollCubit::staffRows() const {
    if (!state().staffReports || state().staffReports->isEmpty()) {
        return {};
    }
    const PosRecordDto& record = state().staffReports->constFirst();
    const auto value = [&record](std::optional<double> Totals::*field) {
        return totalOf(record, field);
    };
    return {row(QStringLiteral("Sub Total"), value(&Totals::stTotal), QStringLiteral("header")),
            row(QStringLiteral("Fees"), 0.0),
            row(QStringLiteral("Total Tips"), value(&Totals::tip)),
            row(QStringLiteral("Commission"), value(&Totals::commission)),
            row(QStringLiteral("Discount"), value(&Totals::promotionDiscount)),
            row(QStringLiteral("Final Commission"), 0.0, QStringLiteral("bold")),
            row(QStringLiteral("TAR"), 0.0),
            row(QStringLiteral("Staff Gross Earning"), value(&Totals::techEarning),
                QStringLiteral("bold")),
            row(QStringLiteral("Salon Commission"), value(&Totals::commission))};
}

QVariantList PayrollCubit::payoutRows() const {
    if (!state().staffReports || state().staffReports->isEmpty()) {
        return {};
    }
    const PosRecordDto& record = state().staffReports->constFirst();
    return {row(QStringLiteral("Staff Payout"), totalOf(record, &Totals::stTotal),
                QStringLiteral("bold")),
            row(QStringLiteral("Check"), 0.0), row(QStringLiteral("Other"), 0.0)};
}

// Only the range changes; the stored records stay until onGenerate replaces them.
void PayrollCubit::onChangeSelectedTime(const SelectTimeArgs& range) {
    emit(state().copyWith([&](PayrollState& s) { s.selectedTime = range; }));
}

void PayrollCubit::onChangeStaffs(const QList<StaffModel>& staffs) {
    emit(state().copyWith([&](PayrollState& s) { s.selectStaffs = staffs; }));
}

void PayrollCubit::openTimePicker() {
    pickTime();
}

void PayrollCubit::openStaffPicker() {
    pickStaffs();
}

QCoro::Task<> PayrollCubit::pickTime() {
    QPointer<PayrollCubit> self(this);
    const auto range = co_await SelectTimePageModel::navigated(state().selectedTime);
    if (self && range) {
        onChangeSelectedTime(*range);
    }
}

QCoro::Task<> PayrollCubit::pickStaffs() {
    QPointer<PayrollCubit> self(this);
    const auto staffs = co_await SelectStaffCubit::navigated();
    if (self) {
        onChangeStaffs(staffs.value_or(QList<StaffModel>()));
    }
}

// A QCoro task starts running at once and carries on after its Task object is dropped, so this
// returns while the request is still pending.
void PayrollCubit::generate() {
    onGenerate();
}

QCoro::Task<> PayrollCubit::onGenerate() {
    QPointer<PayrollCubit> self(this);
    AnimationLoading::show();
    if (m_isStaff) {
        const std::optional<PosRecordDto> record = co_await payrollOfStaff();
        // Without a record, because a precondition failed or the call delivered none, the previous
        // report stays.
        if (self && record) {
            emit(state().copyWith(
                [&](PayrollState& s) { s.staffReports = QList<PosRecordDto>{*record}; }));
        }
    } else {
        // An answer without records shows the new, empty report rather than keeping the
        // previous range's table under the new range's label.
        const std::optional<QList<PosRecordDto>> records = co_await payrollOfShop();
        if (self && records) {
            emit(state().copyWith([&](PayrollState& s) { s.staffReports = *records; }));
        }
    }
    // Outside the `self` checks, so that the loading animation also ends when the page was closed
    // during the request.
    AnimationLoading::dismiss();
}

// nullopt means that no report arrived; an empty list is a valid report. onGenerate relies on this
// difference.
QCoro::Task<std::optional<QList<PosRecordDto>>> PayrollCubit::payrollOfShop() {
    const SelectTimeArgs range = state().selectedTime;
    const QString shop = shopId();
    if (!range.start || !range.end || shop.isEmpty()) {
        co_return std::nullopt;
    }
    const auto client = getIt().get<POSClient>();
    std::optional<QList<PosRecordDto>> records;
    // The end day comes first and the start day last in this call; both are texts, so the compiler
    // would not notice a swap.
    co_await safeDataCall<PayrollReportDto>(
        client->getPayrollShop(dayText(*range.end), shop, dayText(*range.start)),
        [&records](PayrollReportDto report) { records = report.records(); });
    co_return records;
}

QCoro::Task<std::optional<PosRecordDto>> PayrollCubit::payrollOfStaff() {
    const SelectTimeArgs range = state().selectedTime;
    // The shop id is only a precondition here and is not passed on.
    if (!range.start || !range.end || shopId().isEmpty()) {
        co_return std::nullopt;
    }
    const auto client = getIt().get<POSClient>();
    std::optional<PosRecordDto> record;
    // The signed-in member's own record; the application knows no external staff id.
    co_await safeDataCall<PosRecordDto>(
        client->getPayrollStaff(dayText(*range.end), QString(), DataConstants::staffId(),
                                dayText(*range.start)),
        [&record](PosRecordDto answer) { record = std::move(answer); });
    co_return record;
}
