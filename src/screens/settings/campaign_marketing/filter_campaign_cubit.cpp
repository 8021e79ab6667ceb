/*
 * Holds the three audience filters of a campaign and drives the popovers that edit them. Views
 * pass plain ints and texts; these are turned into optional values, where an empty month list or a
 * zero becomes none, so that a filter is either unset or holds something to show. The chips and
 * menu entries are computed from the state on each read. Months also have a working list of their
 * own, refilled from the state when the birthday popover opens and written back on each toggle.
 */
#include "screens/settings/campaign_marketing/filter_campaign_cubit.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>

#include "constants/data_constants.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "utils/dialog_utils.h"

namespace {

const QString kViews = QStringLiteral("qrc:/qt/qml/Plumeo/screens/settings/campaign_marketing/");

QUrl view(const char* file) {
    return QUrl(kViews + QString::fromLatin1(file));
}

// A number typed into a filter popover; none when it is not a number.
std::optional<int> number(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// False is sent when a number field is tapped, true from the onPop callback of the two number
// popovers, so listeners get both ends of the typing.
void postEnterFilter(bool closed) {
    EventBusManager::eventBus().fire(EnterFilterType{closed});
}

// The callers drop the returned task and go on, so the arguments are taken by value: references to
// their locals would dangle once this coroutine is suspended. The QPointer turns null if the
// anchor item is destroyed, and then no popover is shown.
QCoro::Task<> showPopover(QPointer<QQuickItem> anchor, QUrl component, qreal height, qreal width,
                          PopoverOptions options, QVariantMap properties) {
    if (!anchor) {
        co_return;
    }
    co_await DialogUtils::showPopoverView(anchor, component, height, width, std::move(options),
                                          properties);
}

}  // namespace

FilterCampaignCubit::FilterCampaignCubit(QObject* parent)
    : CubitMixin<FilterCampaignState>(FilterCampaignState{}, parent) {}

void FilterCampaignCubit::onChangeBirthdayList(const std::optional<QList<int>>& months) {
    FilterCampaignState next = state();
    // An empty list is stored as none, so taking away the last month unsets the filter and makes
    // its menu entry active again.
    next.months = months && !months->isEmpty() ? months : std::nullopt;
    emit(next);
}

void FilterCampaignCubit::onChangeMoreThanPoint(std::optional<int> points) {
    FilterCampaignState next = state();
    // Zero means no filter: 0 is stored as none, 100 as 100.
    next.moreThanPoint = points && *points != 0 ? points : std::nullopt;
    emit(next);
}

void FilterCampaignCubit::onChangeMoreThanDay(std::optional<int> days) {
    FilterCampaignState next = state();
    next.moreThanDay = days && *days != 0 ? days : std::nullopt;
    emit(next);
}

QString FilterCampaignCubit::lastVisitChip() const {
    const auto days = state().moreThanDay;
    return days ? QStringLiteral("Last visit more than %1 days").arg(*days) : QString();
}

QString FilterCampaignCubit::pointsChip() const {
    const auto points = state().moreThanPoint;
    return points ? QStringLiteral("More than %1 points").arg(*points) : QString();
}

QString FilterCampaignCubit::birthdayChip() const {
    if (!state().months) {
        return {};
    }
    QStringList names;
    for (int m : *state().months) {
        // Names follow the order of choosing, not the calendar: a list of 7, 3 puts the name of
        // month 7 first.
        names.append(months().value(m));
    }
    return QStringLiteral("Birthday: ") + names.join(QStringLiteral(" or "));
}

// The position of each entry must match the value of its FilterType, because openFilter uses the
// type as an index into this list. An entry is active only while its filter is unset.
QVariantList FilterCampaignCubit::menuEntries() const {
    const FilterCampaignState& s = state();
    return {
        QVariantMap{{QStringLiteral("title"), QStringLiteral("Last visit more than [X] days")},
                    {QStringLiteral("active"), !s.moreThanDay.has_value()}},
        QVariantMap{{QStringLiteral("title"), QStringLiteral("More than [X] points")},
                    {QStringLiteral("active"), !s.moreThanPoint.has_value()}},
        QVariantMap{{QStringLiteral("title"), QStringLiteral("Birthday")},
                    {QStringLiteral("active"), !s.months || s.months->isEmpty()}},
    };
}

QVariantList FilterCampaignCubit::monthRows() const {
    QVariantList out;
    for (int m = 1; m <= 12; ++m) {
        // The selection comes from the working list, not from the state, which is why the rows are
        // announced by viewMonthsChanged.
        out.append(QVariantMap{{QStringLiteral("month"), m},
                               {QStringLiteral("name"), months().value(m)},
                               {QStringLiteral("selected"), m_viewMonths.contains(m)}});
    }
    return out;
}

QString FilterCampaignCubit::daysText() const {
    const auto days = state().moreThanDay;
    return days ? QString::number(*days) : QString();
}

void FilterCampaignCubit::clearFilter(int type) {
    // A number outside 0 to 2 matches no case and changes nothing.
    switch (static_cast<FilterType>(type)) {
        case FilterType::lastVisit:
            onChangeMoreThanDay(std::nullopt);
            break;
        case FilterType::moreThanPoints:
            onChangeMoreThanPoint(std::nullopt);
            break;
        case FilterType::birthDay:
            onChangeBirthdayList(std::nullopt);
            break;
    }
}

void FilterCampaignCubit::openMenu(QQuickItem* anchor) {
    const QPointer<QQuickItem> at(anchor);
    const QUrl component = view("FilterMenuPopover.qml");
    const QVariantMap properties{{QStringLiteral("cubit"), QVariant::fromValue(this)},
                                 {QStringLiteral("anchor"), QVariant::fromValue(anchor)}};
    showPopover(at, component, 180, 300, PopoverOptions{}, properties);
}

void FilterCampaignCubit::openFilter(int type, QQuickItem* anchor) {
    const auto kind = static_cast<FilterType>(type);
    const QList<QVariant> entries = menuEntries();
    // The range check has to come before at(), which needs a valid index. A filter that is already
    // set is not active and opens nothing; it must be cleared first.
    if (type < 0 || type >= entries.size() ||
        !entries.at(type).toMap().value(QStringLiteral("active")).toBool()) {
        return;
    }
    const QPointer<QQuickItem> at(anchor);
    const QVariantMap properties{{QStringLiteral("cubit"), QVariant::fromValue(this)}};
    PopoverOptions options;
    if (kind == FilterType::birthDay) {
        // Clearing the birthday filter leaves the working list alone. With months 3 and 7 chosen
        // and then cleared, the list still holds both, and without this refill the popover would
        // show them as selected.
        resetViewMonths();
        const QUrl component = view("BirthdayPopover.qml");
        showPopover(at, component, 480, 300, std::move(options), properties);
        return;
    }
    options.onPop = [] { postEnterFilter(true); };
    const QUrl component =
        view(kind == FilterType::lastVisit ? "LastVisitPopover.qml" : "PointsPopover.qml");
    // Height comes before width: 210 by 300 for the last visit, 150 by 300 for the points.
    showPopover(at, component, kind == FilterType::lastVisit ? 210 : 150, 300, std::move(options),
                properties);
}

void FilterCampaignCubit::doneDays(const QString& text) {
    // Text that is not a number gives none and so removes the filter: "30" sets 30 days, while
    // "abc" and "0" both unset it.
    onChangeMoreThanDay(number(text));
}

void FilterCampaignCubit::donePoints(const QString& text) {
    // Unreadable text becomes 0 here, which onChangeMoreThanPoint then stores as none.
    onChangeMoreThanPoint(number(text).value_or(0));
}

void FilterCampaignCubit::toggleMonth(int month) {
    if (m_viewMonths.contains(month)) {
        m_viewMonths.removeAll(month);
    } else {
        m_viewMonths.append(month);
    }
    Q_EMIT viewMonthsChanged();
    // Each tap takes effect at once, with no separate confirmation. From a list of 3, tapping 7
    // gives 3, 7; tapping 3 then leaves 7; tapping 7 again empties the list and unsets the filter.
    onChangeBirthdayList(m_viewMonths);
}

void FilterCampaignCubit::numberFieldTapped() {
    postEnterFilter(false);
}

void FilterCampaignCubit::resetViewMonths() {
    m_viewMonths = state().months.value_or(QList<int>{});
    Q_EMIT viewMonthsChanged();
}
