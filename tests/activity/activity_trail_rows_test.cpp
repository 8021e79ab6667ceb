#include <gtest/gtest.h>

#include <QSignalSpy>

#include "screens/notification/activity_trail_rows.h"
#include "support/model_tester.h"

namespace {

ActivityTrailDay day(const QString& title, bool expanded, int cards) {
    ActivityTrailDay d{title, expanded, {}};
    for (int i = 0; i < cards; ++i) {
        d.cards.append(ActivityTrailCard{{}, QStringLiteral("0%1:00 AM").arg(i), {}, {}, {}});
    }
    return d;
}

QStringList shown(const ActivityTrailRows& rows) {
    QStringList out;
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QModelIndex at = rows.index(i);
        out.append(at.data(ActivityTrailRows::IsDayRole).toBool()
                       ? at.data(ActivityTrailRows::TitleRole).toString()
                       : at.data(ActivityTrailRows::TimeRole).toString());
    }
    return out;
}

// Today starts open, earlier days closed; a day opened or closed by the user inserts or
// removes only its cards, and keeps that choice when the trail is read again.
TEST(ActivityTrailRows, DaysOpenAndCloseInPlaceAndKeepTheUsersChoice) {
    ActivityTrailRows rows;
    const ModelTester checked(&rows);
    rows.setDays({day(QStringLiteral("Wed"), true, 2), day(QStringLiteral("Tue"), false, 3)});
    EXPECT_EQ(shown(rows), (QStringList{"Wed", "00:00 AM", "01:00 AM", "Tue"}));

    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&rows, &QAbstractItemModel::modelReset);
    rows.toggle(1);
    ASSERT_EQ(inserted.size(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 4);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 6);
    EXPECT_EQ(reset.size(), 0);
    EXPECT_EQ(rows.index(3).data(ActivityTrailRows::ExpandedRole).toBool(), true);
    EXPECT_EQ(rows.index(6).data(ActivityTrailRows::SectionRole).toInt(), 1);
    EXPECT_EQ(rows.index(6).data(ActivityTrailRows::RecordRole).toInt(), 2);

    rows.toggle(0);
    EXPECT_EQ(shown(rows), (QStringList{"Wed", "Tue", "00:00 AM", "01:00 AM", "02:00 AM"}));

    // Read again with one more record today: both choices stand.
    rows.setDays({day(QStringLiteral("Wed"), true, 3), day(QStringLiteral("Tue"), false, 3)});
    EXPECT_EQ(shown(rows), (QStringList{"Wed", "Tue", "00:00 AM", "01:00 AM", "02:00 AM"}));

    rows.toggle(-1);
    rows.toggle(2);
    EXPECT_EQ(rows.rowCount(), 5);
}

}  // namespace
