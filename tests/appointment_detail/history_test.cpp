/*
 * Tests the controller behind a customer's booking history without showing its screen. The
 * controller starts loading its first page when it is built, and made-up scroll positions then
 * lead it to ask for more, to retry or to close the sheet. The tests wait on its loading flags or
 * row count before they compare rows and the page numbers the local backend was asked for. Opening
 * an entry creates a detail model, and closing that model starts the list over from page 0.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "appointment_detail/detail_fixture.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/appointment/views/history_appointment_controller.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "support/model_tester.h"
#include "support/wait_until.h"

namespace {

const QString kCustomer = QStringLiteral("cust-history");

class History : public DetailFixture {
protected:
    // 25 bookings, newest first from the stand-in: the newest has an extra service, the
    // second was missed, the third cancelled.
    void seedBookings() {
        // Counts down so that the third value runs from 175 for i = 25 to 7 for i = 1. In the
        // list, row 0 is then i = 1 and row 9 is i = 10. At 10 rows a page, 25 bookings make pages
        // of 10, 10 and 5.
        for (int i = 25; i >= 1; --i) {
            const QString status = i == 2   ? QStringLiteral("NO_SHOW")
                                   : i == 3 ? QStringLiteral("DELETED")
                                            : QStringLiteral("COMPLETED");
            const QStringList services = i == 1 ? QStringList{"Gel Manicure", "Nail Art"}
                                                : QStringList{QStringLiteral("Visit %1").arg(i)};
            seedGroup(kCustomer, i * 7, services, status);
        }
    }
    // Reads the page numbers from the recorded requests in their order, and checks on the way that
    // each one asked for 10 rows.
    QList<int> pagesAsked() const {
        QList<int> pages;
        for (const LocalRequest& r :
             requestsTo("GET", "/scheduling/v3/scheduling/appointments/customer/" + kCustomer)) {
            pages.append(r.query.queryItemValue("page").toInt());
            EXPECT_EQ(r.query.queryItemValue("size"), "10");
        }
        return pages;
    }
    // Goes through the model's role as a view would, so the role is tested together with the data.
    static QVariantList lines(HistoryAppointmentController& screen, int row) {
        return screen.entries()
            ->data(screen.entries()->index(row), HistoryAppointmentController::LinesRole)
            .toList();
    }
};

TEST_F(History, PagesToTheEndThenAsksNothingMore) {
    seedBookings();
    HistoryAppointmentController screen(kCustomer);
    // Attached while the first page is still loading, so that page's insertion is checked as well.
    const ModelTester checked(screen.entries());
    EXPECT_TRUE(screen.loading());
    ASSERT_TRUE(waitUntil([&] { return !screen.loading(); }));
    ASSERT_EQ(screen.entries()->rowCount(), 10);

    // The newest booking: its own line and its extra service, one timeline.
    const QVariantList first = lines(screen, 0);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0).toMap().value("service"), "Gel Manicure");
    EXPECT_EQ(first.at(1).toMap().value("service"), "Nail Art");
    EXPECT_TRUE(first.at(1).toMap().value("showLine").toBool());
    const QVariantMap missed = lines(screen, 1).first().toMap();
    EXPECT_EQ(missed.value("icon"), "assets/icons/ic_no_show.svg");
    EXPECT_TRUE(missed.value("noShow").toBool());
    const QVariantMap cancelled = lines(screen, 2).first().toMap();
    EXPECT_EQ(cancelled.value("icon"), "assets/icons/ic_rejected.svg");
    EXPECT_FALSE(cancelled.value("noShow").toBool());
    // A completed booking takes the confirmed icon; there is no separate one for it.
    EXPECT_EQ(lines(screen, 3).first().toMap().value("icon"), "assets/icons/ic_confirmed.svg");
    // Row 9 is the last row so far, so its timeline has nothing to lead on to. The same row gets
    // its line once more pages have come in.
    EXPECT_FALSE(lines(screen, 9).first().toMap().value("showLine").toBool());

    // A failed page leaves the list and is asked for again.
    m_server->failures().add({.method = "GET", .pathPrefix = "/scheduling", .status = 500});
    // Two equal values put the view at its very end, which asks for the next page. This request
    // meets the failure set up above.
    screen.onScrolled(400, 400);
    ASSERT_TRUE(waitUntil([&] { return !screen.loadingMore(); }));
    EXPECT_EQ(screen.entries()->rowCount(), 10);
    EXPECT_TRUE(hasLog("appointment history load failed"));

    for (int expected : {20, 25}) {
        screen.onScrolled(900, 900);
        // The flag is already set when onScrolled() returns, so the wait below cannot pass before
        // the load has begun.
        EXPECT_TRUE(screen.loadingMore());
        ASSERT_TRUE(waitUntil([&] { return !screen.loadingMore(); }));
        EXPECT_EQ(screen.entries()->rowCount(), expected);
    }
    EXPECT_TRUE(screen.atEnd());
    EXPECT_TRUE(lines(screen, 9).first().toMap().value("showLine").toBool());
    screen.onScrolled(1300, 1300);
    EXPECT_FALSE(screen.loadingMore());
    // Page 1 stands twice, for the failed request and its repeat. The last scroll added nothing
    // after page 2.
    EXPECT_EQ(pagesAsked(), (QList<int>{0, 1, 1, 2}));
}

TEST_F(History, AClosedDetailReloadsTheFirstPageAndAPullClosesTheSheetOnce) {
    seedBookings();
    // The controller is built by hand here, so a sheet with an empty page is opened to give the
    // pull further down something to close.
    m_navigator->openSheet(
        std::make_unique<RoutePage>(QStringLiteral("/appointmentHistory"), kCustomer,
                                    RoutesManager::pageUrl(QStringLiteral("routes/EmptyPage.qml"))),
        1.0);
    HistoryAppointmentController screen(kCustomer);
    const ModelTester checked(screen.entries());
    ASSERT_TRUE(waitUntil([&] { return !screen.loading(); }));
    screen.onScrolled(500, 500);
    ASSERT_TRUE(waitUntil([&] { return screen.entries()->rowCount() == 20; }));

    // Row 12 is on the second page, so the reload after closing shows as a drop from 20 rows to
    // 10.
    screen.openEntry(12);
    ASSERT_NE(screen.detail(), nullptr);
    auto* detail = qobject_cast<AppointmentDetailModel*>(screen.detail()->holder());
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->isFromHistory());
    EXPECT_FALSE(detail->showActions());
    detail->closePage();
    // The detail is gone and the reload has begun by the time closePage() returns, so the detail
    // pointer is not used again below.
    EXPECT_EQ(screen.detail(), nullptr);
    EXPECT_TRUE(screen.loading());
    ASSERT_TRUE(waitUntil([&] { return !screen.loading(); }));
    EXPECT_EQ(screen.entries()->rowCount(), 10);
    EXPECT_EQ(pagesAsked(), (QList<int>{0, 1, 0}));

    QSignalSpy closed(m_navigator.get(), &AppNavigator::sheetClosed);
    // A negative position is a pull past the top. A drag reports several of them, and the second
    // must not close another sheet.
    screen.onScrolled(-20, 500);
    screen.onScrolled(-40, 500);
    EXPECT_EQ(closed.size(), 1);
}

TEST_F(History, ACustomerWithoutBookingsHasAnEmptyLastPage) {
    HistoryAppointmentController screen(QStringLiteral("cust-nobody"));
    ASSERT_TRUE(waitUntil([&] { return !screen.loading(); }));
    EXPECT_TRUE(screen.isEmpty());
    EXPECT_TRUE(screen.atEnd());
    // Both values at 0 also count as the end of the view, yet no page is asked for because the
    // list has already ended.
    screen.onScrolled(0, 0);
    EXPECT_FALSE(screen.loadingMore());
}

}  // namespace
