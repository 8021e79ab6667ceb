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
    int appointmentPuts() const {
        int n = 0;
        for (const LocalRequest& r : m_server->requests()) {
            n += r.method == "PUT" &&
                 r.path == QStringLiteral("/scheduling/v3/scheduling/appointments");
        }
        return n;
    }
};

// The owner holds Sophia Johnson's 09:00 card in Mia's column, carries it to the same
// time in Ava's column and lets go; the question names the new staff member and time,
// and after "Reschedule" the card stands in Ava's column.
TEST_F(Reschedule, ACardCarriedToAnotherStaffMemberMovesThereOnceConfirmed) {
    start(kTablet);
    ASSERT_TRUE(signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner")));
    ASSERT_TRUE(waitUntil([&] { return card(QStringLiteral("Sophia Johnson")) != nullptr; }, 10000));
    QQuickItem* ava = waitShown(QStringLiteral("Ava"));
    ASSERT_NE(ava, nullptr);
    const double avaX = centre(ava).x();
    waitUntil([] { return false; }, 500);  // let the grid settle after its first load

    // Held near its top edge, in its first quarter hour.
    QQuickItem* held = card(QStringLiteral("Sophia Johnson"));
    const QPoint from = held->mapToScene(QPointF(held->width() / 2, 8)).toPoint();
    const QPoint to(static_cast<int>(avaX), from.y());
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    ASSERT_NE(waitItem(QStringLiteral("liftedCard"), 3000), nullptr);
    for (int i = 1; i <= 8; ++i) {
        QTest::mouseMove(&window(), from + (to - from) * i / 8);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);

    QQuickItem* question = waitItem(QStringLiteral("confirmReschedule"));
    ASSERT_NE(question, nullptr);
    const QString target = waitItem(QStringLiteral("rescheduleTo"))->property("text").toString();
    EXPECT_TRUE(target.startsWith(QStringLiteral("Staff: Ava"))) << target.toStdString();
    EXPECT_TRUE(target.contains(QStringLiteral("09:00 AM"))) << target.toStdString();
    EXPECT_EQ(appointmentPuts(), 0);
    finalShot(QStringLiteral("reschedule_question_tablet"));

    ASSERT_TRUE(tapName(QStringLiteral("rescheduleConfirm")));
    ASSERT_TRUE(waitUntil([&] { return appointmentPuts() == 1; }));
    ASSERT_TRUE(waitUntil([&] {
        QQuickItem* moved = card(QStringLiteral("Sophia Johnson"));
        return moved && std::abs(centre(moved).x() - avaX) < ava->width() + 80;
    }));
    finalShot(QStringLiteral("reschedule_done_tablet"));
}

}  // namespace
