#include <gtest/gtest.h>

#include <QTest>

#include "journey_app.h"
#include "support/wait_until.h"

namespace {

class Reschedule : public JourneyApp {
protected:
    QQuickItem* card(const QString& customer) const {
        for (QQuickItem* c : cardItems()) {
            if (c->property("customerText").toString().contains(customer)) {
                return c;
            }
        }
        return nullptr;
    }
    static QPointF centre(QQuickItem* item) {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    }
    // Holds the card near its top edge until it lifts, carries it through the points and
    // lets go at the last one.
    void carry(QQuickItem* held, const QList<QPoint>& path) {
        QPoint from = held->mapToScene(QPointF(held->width() / 2, 8)).toPoint();
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        ASSERT_NE(waitItem(QStringLiteral("liftedCard"), 3000), nullptr);
        for (const QPoint& to : path) {
            for (int i = 1; i <= 8; ++i) {
                QTest::mouseMove(&window(), from + (to - from) * i / 8);
                QCoreApplication::processEvents();
            }
            from = to;
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, from);
    }
    int appointmentPuts() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == "PUT" &&
                 r.path == QStringLiteral("/scheduling/v3/scheduling/appointments");
        }
        return n;
    }
};

// The owner holds Sophia Johnson's 09:00 card in Mia's column and carries it onto Ava's
// lunch: the move is refused and the card goes back. Then to the same time in Ava's
// column: the question names the new staff member and time, and after "Reschedule" the
// card stands there.
TEST_F(Reschedule, ACardCarriedToAnotherStaffMemberMovesThereOnceConfirmed) {
    start(kTablet);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(
        waitUntil([&] { return card(QStringLiteral("Sophia Johnson")) != nullptr; }, 10000));
    QQuickItem* ava = waitShown(QStringLiteral("Ava"));
    ASSERT_NE(ava, nullptr);
    const double avaX = centre(ava).x();
    waitUntil([] { return false; }, 500);  // let the grid settle after its first load

    // Carried onto Ava's lunch (blocked from 12:00 to 01:00 PM): the question names the
    // lunch's time, and the service refuses the move: the notice says so and the card is
    // back in Mia's column at 09:00.
    // The day is swiped up over the "Anyone" lane (a press there picks no time) until the
    // lunch is in view: cards far from the view are not built.
    const auto avasLunch = [&]() -> QQuickItem* {
        for (QQuickItem* c : cardItems()) {
            if (c->property("blocked").toBool() &&
                std::abs(centre(c).x() - avaX) < c->width() / 2) {
                return c;
            }
        }
        return nullptr;
    };
    QQuickItem* grid = waitItem(QStringLiteral("dayGrid"));
    QQuickItem* lane = waitShown(QStringLiteral("Anyone"));
    ASSERT_TRUE(grid && lane);
    const int laneX = static_cast<int>(centre(lane).x());
    const QRectF view = grid->mapRectToScene(QRectF(0, 0, grid->width(), grid->height()));
    const auto lunchInView = [&] {
        QQuickItem* l = avasLunch();
        return l && view.contains(l->mapRectToScene(QRectF(0, 0, l->width(), l->height())));
    };
    for (int swipe = 0; swipe < 8 && !lunchInView(); ++swipe) {
        const QPoint from(laneX, static_cast<int>(view.bottom()) - 40);
        const QPoint to = from - QPoint(0, 150);
        QTest::mousePress(&window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&window(), from + (to - from) * step / 10, 16);
        }
        QTest::mouseRelease(&window(), Qt::LeftButton, {}, to, 300);
        waitUntil([&] { return !grid->property("moving").toBool(); });
    }
    QQuickItem* lunch = avasLunch();
    ASSERT_TRUE(lunchInView());
    waitUntil([] { return false; }, 300);
    QQuickItem* held = card(QStringLiteral("Sophia Johnson"));
    ASSERT_NE(held, nullptr);
    const QPoint onLunch = lunch->mapToScene(QPointF(lunch->width() / 2, 30)).toPoint();
    const QPointF before = centre(held);
    ASSERT_NO_FATAL_FAILURE(carry(held, {onLunch}));
    ASSERT_NE(waitItem(QStringLiteral("confirmReschedule")), nullptr);
    const QString onto = waitItem(QStringLiteral("rescheduleTo"))->property("text").toString();
    EXPECT_TRUE(onto.startsWith(QStringLiteral("Staff: Ava"))) << onto.toStdString();
    EXPECT_TRUE(onto.contains(QStringLiteral("12:"))) << onto.toStdString();
    ASSERT_TRUE(tapName(QStringLiteral("rescheduleConfirm")));
    QQuickItem* notice = waitItem(QStringLiteral("okDialogMessage"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->property("text").toString(),
              QStringLiteral("This action conflicts with the current state."));
    EXPECT_EQ(appointmentPuts(), 1);
    finalShot(QStringLiteral("reschedule_onto_lunch_refused_tablet"));
    waitUntil([] { return false; }, 450);
    ASSERT_TRUE(tapName(QStringLiteral("okDialogOk")));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* back = card(QStringLiteral("Sophia Johnson"));
        return back && (centre(back) - before).manhattanLength() < 4;
    }));
    waitUntil([] { return false; }, 450);

    // Carried to the same time in Ava's column.
    held = card(QStringLiteral("Sophia Johnson"));
    ASSERT_NE(held, nullptr);
    const QPoint from = held->mapToScene(QPointF(held->width() / 2, 8)).toPoint();
    ASSERT_NO_FATAL_FAILURE(carry(held, {QPoint(static_cast<int>(avaX), from.y())}));

    QQuickItem* question = waitItem(QStringLiteral("confirmReschedule"));
    ASSERT_NE(question, nullptr);
    const QString target = waitItem(QStringLiteral("rescheduleTo"))->property("text").toString();
    EXPECT_TRUE(target.startsWith(QStringLiteral("Staff: Ava"))) << target.toStdString();
    EXPECT_TRUE(target.contains(QStringLiteral("09:00 AM"))) << target.toStdString();
    EXPECT_EQ(appointmentPuts(), 1);
    finalShot(QStringLiteral("reschedule_question_tablet"));

    ASSERT_TRUE(tapName(QStringLiteral("rescheduleConfirm")));
    ASSERT_TRUE(waitUntil([&] { return appointmentPuts() == 2; }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* moved = card(QStringLiteral("Sophia Johnson"));
        return moved && std::abs(centre(moved).x() - avaX) < ava->width() + 80;
    }));
    finalShot(QStringLiteral("reschedule_done_tablet"));
}

}  // namespace
