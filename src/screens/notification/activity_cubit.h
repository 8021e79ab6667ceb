#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QDate>
#include <QTimeZone>
#include <QVariantList>
#include <functional>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/activity/activity_dto.h"
#include "models/activity/activity_page_type.h"
#include "models/activity/activity_type.h"
#include "models/base/base_response.h"
#include "screens/notification/activity_trail_rows.h"

// One day of the trail, in the shop's zone.
struct ActivityGroup {
    QDate day;
    QList<ActivityDto> records;
    friend bool operator==(const ActivityGroup& a, const ActivityGroup& b) {
        return a.day == b.day && a.records.size() == b.records.size();
    }
};

struct ActivityState {
    QList<ActivityGroup> records;
    bool isLoading = false;
    bool isFinished = false;
    std::optional<QString> nextCursor;
    ActivityType type = ActivityType::all;
    ActivityPageType curPage = ActivityPageType::notification;

    QList<ActivityDto> activities() const;
    friend bool operator==(const ActivityState&, const ActivityState&) = default;
};

namespace activity_trail {

// Whether a record passes a quick filter.
bool matches(const ActivityDto& record, ActivityType type);

// The day groups of the records, by their date in the zone, in order of first appearance;
// records without a timestamp are left out.
QList<ActivityGroup> groupActivities(const QList<ActivityDto>& records, const QTimeZone& zone);

struct Batch {
    QList<ActivityDto> records;
    std::optional<QString> cursor;
    bool hasMore = false;
};

// Reads pages from the cursor until 100 records are kept, the service has no more, a
// page is empty or failed, the cursor stops moving, or 20 pages were read.
using PageReader =
    std::function<QCoro::Task<BaseResponse<AuditTrailResponseDto>>(std::optional<QString>)>;
QCoro::Task<Batch> collect(PageReader read, std::optional<QString> cursor, ActivityType type);

inline constexpr int kRecordTarget = 100;
inline constexpr int kMaxPages = 20;

}  // namespace activity_trail

// The Activity tab: the page shown, the audit trail collected and grouped by day, its
// quick filter, and the permission gate of the page.
class ActivityCubit : public CubitMixin<ActivityState> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(int curPage READ curPage NOTIFY stateChanged)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY stateChanged)
    Q_PROPERTY(ActivityTrailRows* rows READ rows CONSTANT)
    Q_PROPERTY(bool allowed READ allowed NOTIFY allowedChanged)
    Q_PROPERTY(bool isStaff READ isStaff CONSTANT)
public:
    // Made by the page: fetches at once.
    explicit ActivityCubit(QObject* parent = nullptr);
    // start false: a holder that waits for its first fetch (tests).
    ActivityCubit(bool start, QObject* parent);

    QCoro::Task<> fetch(bool isRefresh = false, ActivityType type = ActivityType::all);
    Q_INVOKABLE void onSelectQuickFilter(int index);
    void onSelectActivityType(ActivityType type) { fetch(true, type); }
    Q_INVOKABLE void onChangePage(int page);
    Q_INVOKABLE void openRecord(int section, int record);
    // The gate, run whenever the page becomes visible.
    Q_INVOKABLE void onVisibilityChanged(bool visible);
    // The staff tab refreshes the notifications after its first frame.
    Q_INVOKABLE void afterFirstFrame();

    bool isLoading() const { return state().isLoading; }
    int curPage() const { return static_cast<int>(state().curPage); }
    int typeIndex() const;
    bool allowed() const { return m_allowed; }
    bool isStaff() const;
    // The days with their title, whether they start expanded (today in the shop's zone)
    // and their record cards.
    QList<ActivityTrailDay> days() const;
    // The trail as the list shows it, following the state.
    ActivityTrailRows* rows() const { return m_rows; }
    void setToday(const QDate& today) { m_today = today; }

Q_SIGNALS:
    void allowedChanged();

private:
    QString m_shopId;
    bool m_allowed = true;
    std::optional<QDate> m_today;
    quint64 m_generation = 0;
    ActivityTrailRows* m_rows = nullptr;
    QStringList m_shownRecords;  // the days and records the rows were built from
};
