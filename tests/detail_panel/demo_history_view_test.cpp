/*
 * Checks one customer's past against the demo data: the bookings sheet, which loads page by page
 * as its list is scrolled, and the points history, read straight from its cubit. The bookings test
 * opens the sheet over the appointments page and takes the controller from it, so list, controller
 * and recorded requests can be compared.
 */
#include <gtest/gtest.h>

#include <QQmlProperty>

#include "routes/app_navigator.h"
#include "routes/navigation_state_ext.h"
#include "screens/appointment/cubit/history_point_cubit.h"
#include "screens/appointment/views/history_appointment_controller.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"

namespace {

// The demo shop's regular with a long past: Abigail Davis (cust-7), about half a year of
// weekly visits, some missed or cancelled, and a points history.
class DemoHistory : public CustomerApp {
protected:
    void startPhone() {
        start(QStringLiteral("Admin"), QSize(390, 844));
        // Start-up shows the window full screen; the test pins its size.
        window().showNormal();
        window().resize(QSize(390, 844));
        // The resize takes effect through the event loop, so it is awaited before a page is laid
        // out.
        ASSERT_TRUE(waitUntil([&] { return window().size() == QSize(390, 844); }));
    }
    // Gives null when the appointments page, the history list or the sheet does not appear, or
    // when the sheet's holder is of another type.
    HistoryAppointmentController* openHistory() {
        openShell();
        if (!waitItem(QStringLiteral("AppointmentListPage"), 10000)) {
            return nullptr;
        }
        NavigationStateExt::showCupertinoModalNamed(
            navigator(), QStringLiteral("/appointmentHistory"), QStringLiteral("cust-7"));
        if (!waitItem(QStringLiteral("historyList"), 8000)) {
            return nullptr;
        }
        RoutePage* sheet = navigator().sheet();
        return sheet ? qobject_cast<HistoryAppointmentController*>(sheet->holder()) : nullptr;
    }
    int listCount() const {
        QQuickItem* list = item(QStringLiteral("historyList"));
        // -1 tells a missing list from an empty one, which counts 0.
        return list ? QQmlProperty::read(list, "count").toInt() : -1;
    }
    void scrollToEnd() {
        QMetaObject::invokeMethod(item(QStringLiteral("historyList")), "positionViewAtEnd");
    }
};

TEST_F(DemoHistory, TheRegularsBookingsPageInTensToTheEnd) {
    startPhone();
    HistoryAppointmentController* screen = openHistory();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitUntil([&] { return listCount() == 10; }));
    savePng(QStringLiteral("demo_history_first_page"));

    // One scroll to the end brings one page: 10 becomes 20, then the short last page of 5 makes
    // 25.
    for (int expected : {20, 25}) {
        scrollToEnd();
        ASSERT_TRUE(waitUntil([&] { return listCount() == expected; }, 8000)) << listCount();
    }
    // Paging must have settled first, so that the extra scroll below tests a finished list and not
    // a load still running.
    ASSERT_TRUE(waitUntil([&] { return screen->atEnd() && !screen->loadingMore(); }));
    scrollToEnd();
    EXPECT_EQ(listCount(), 25);
    EXPECT_FALSE(screen->loadingMore());
    QList<int> pages;
    for (const LocalRequest& r : requestsTo("GET", "/appointments/customer/cust-7")) {
        pages.append(r.query.queryItemValue("page").toInt());
    }
    // Pages count from 0; a 3 here would mean that the scroll past the end had asked again.
    EXPECT_EQ(pages, (QList<int>{0, 1, 2}));

    // Missed and cancelled visits and two with an extra service are among them.
    int missed = 0;
    int cancelled = 0;
    int withExtra = 0;
    for (int row = 0; row < 25; ++row) {
        const QVariantList lines =
            screen->entries()
                ->data(screen->entries()->index(row), HistoryAppointmentController::LinesRole)
                .toList();
        const QString icon = lines.first().toMap().value("icon").toString();
        // The first line's icon tells how the visit ended, and each comparison adds 0 or 1. A
        // second line stands for an extra service.
        missed += icon.endsWith("ic_no_show.svg");
        cancelled += icon.endsWith("ic_rejected.svg");
        withExtra += lines.size() > 1;
    }
    EXPECT_EQ(missed, 3);
    EXPECT_EQ(cancelled, 2);
    EXPECT_EQ(withExtra, 2);
    savePng(QStringLiteral("demo_history_end"));
}

TEST_F(DemoHistory, ThePointsHistoryLeavesOutItsFractionalEntry) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    HistoryPointsCubit cubit;
    // No page is opened here: setting the id starts the load, and the rows are read once it is
    // over.
    cubit.setCustomerId(QStringLiteral("cust-7"));
    ASSERT_TRUE(waitUntil([&] { return !cubit.isLoading(); }));
    QStringList changes;
    for (const QVariant& row : cubit.rows()) {
        changes.append(row.toMap().value("change").toString());
    }
    // Newest first; the 12.5 entry is no whole number and is not listed.
    EXPECT_EQ(changes, (QStringList{"-5", "+20", "+10"}));
}

}  // namespace
