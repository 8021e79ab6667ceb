/*
 * Holds the state of the range picker and turns it into a result. Choosing a type or a date emits
 * a new view state, from which the texts and the selected index are read. The date dialogs run as
 * a coroutine that hands its day to pickStartDate or pickEndDate, where the bounds are enforced.
 * save() computes the range, stores it and pops the page; navigated() is the caller's side,
 * awaiting that result.
 */
#include "screens/settings/report/select_time_page_model.h"

#include <QLocale>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include "routes/app_navigator.h"
#include "screens/settings/report/route_result.h"
#include "utils/app_clock.h"
#include "utils/dialog_utils.h"

namespace {

const QUrl kDateDialog(
    QStringLiteral("qrc:/qt/qml/Plumeo/screens/settings/report/ReportDateDialog.qml"));

// The locale is fixed, so the text does not follow the device's language.
QString dateText(const QDateTime& date) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(date.date(), QStringLiteral("ddd, MMM dd, yyyy"));
}

QVariantMap dialogProperties(const QDate& initial, const QDate& first, const QDate& last) {
    return {{QStringLiteral("initialDay"), initial.toString(Qt::ISODate)},
            {QStringLiteral("firstDay"), first.toString(Qt::ISODate)},
            {QStringLiteral("lastDay"), last.toString(Qt::ISODate)}};
}

}  // namespace

// An absent start or end falls back to the current moment, so the view state has both dates.
SelectTimePageModel::SelectTimePageModel(SelectTimeArgs current, QObject* parent)
    : CubitMixin(
          SelectTimeViewState{current.type, current.start.value_or(AppClock::now().toLocalTime()),
                              current.end.value_or(AppClock::now().toLocalTime())},
          parent) {}

QStringList SelectTimePageModel::labels() const {
    QStringList out;
    for (const TimeType type : time_type::all()) {
        out.append(time_type::label(type));
    }
    return out;
}

int SelectTimePageModel::selectedIndex() const {
    return time_type::indexOf(state().type);
}

QString SelectTimePageModel::startText() const {
    return dateText(state().start);
}

QString SelectTimePageModel::endText() const {
    return dateText(state().end);
}

QDate SelectTimePageModel::latestDay() {
    return AppClock::now().toLocalTime().date();
}

// Only the type changes: the custom dates stay in the state and are back when custom is chosen
// again. An index outside the list selects today.
void SelectTimePageModel::select(int index) {
    SelectTimeViewState next = state();
    next.type = time_type::at(index);
    emit(next);
}

void SelectTimePageModel::pickStartDate(const QDate& day) {
    if (!day.isValid() || day < earliestStart() || day > latestDay()) {
        return;
    }
    SelectTimeViewState next = state();
    next.start = report_range::atLocalTime(day, QTime(0, 0));
    // The end is pulled along so that it never precedes the start: with 10 to 12 May, picking 15
    // May as the start makes both 15 May at 00:00.
    if (next.end < next.start) {
        next.end = next.start;
    }
    emit(next);
}

void SelectTimePageModel::pickEndDate(const QDate& day) {
    if (!day.isValid() || day < state().start.date() || day > latestDay()) {
        return;
    }
    SelectTimeViewState next = state();
    next.end = report_range::atLocalTime(day, QTime(0, 0));
    emit(next);
}

void SelectTimePageModel::openStartPicker() {
    pickWithDialog(true);
}

void SelectTimePageModel::openEndPicker() {
    pickWithDialog(false);
}

QCoro::Task<> SelectTimePageModel::pickWithDialog(bool start) {
    const QDate first = start ? earliestStart() : state().start.date();
    const QDate initial = start ? state().start.date() : state().end.date();
    // The page can go away while the dialog is open, so the model is tracked by a guarded pointer
    // and checked before any member is touched.
    QPointer<SelectTimePageModel> self(this);
    const QVariant picked = co_await DialogUtils::showMyDiaLog(
        kDateDialog, dialogProperties(initial, first, latestDay()));
    // The dialog answers with the day as "yyyy-MM-dd".
    const QDate day = QDate::fromString(picked.toString(), Qt::ISODate);
    // A dialog closed without a pick gives text that parses to an invalid day, which ends here.
    if (!self || isClosed() || !day.isValid()) {
        co_return;
    }
    // The bounds are checked again there, against the state and the date as they are now.
    start ? pickStartDate(day) : pickEndDate(day);
}

void SelectTimePageModel::save() {
    if (isClosed()) {
        return;
    }
    // Relative types are measured from the clock at this moment, not from when the page opened.
    // The result is stored before the pop, so it is in place when the page closes.
    m_result = QVariant::fromValue(
        report_range::compute(state().type, AppClock::now(), state().start, state().end));
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pop();
    }
}

QCoro::Task<std::optional<SelectTimeArgs>> SelectTimePageModel::navigated(SelectTimeArgs current) {
    const QVariant result = co_await pushNamedForResult(QStringLiteral("/selectTimePage"),
                                                        QVariant::fromValue(current));
    // Leaving without a range gives a value that does not convert, which becomes "none" for the
    // caller.
    if (!result.canConvert<SelectTimeArgs>()) {
        co_return std::nullopt;
    }
    co_return result.value<SelectTimeArgs>();
}
