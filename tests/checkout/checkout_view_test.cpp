#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

#include "components/ui_kit_setup.h"
#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "screens/checkout/checkout_page_model.h"
#include "screens/services/di/get_it.h"
#include "screens/services/event_bus/appointment_events.h"
#include "screens/services/event_bus/event_bus.h"
#include "screens/services/local_storage/preference_keys.h"
#include "screens/services/local_storage/shared_pref_manager.h"
#include "support/backend_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"
#include "utils/qml_dialog_host.h"

namespace {

const char* const kRoot = R"(
import QtQuick
import Plumeo
Window {
    id: window
    property QmlDialogHost host: null
    visible: true
    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        DialogLayer { anchors.fill: parent; host: window.host; z: 10 }
    }
}
)";

// The checkout page of a two-service booking, on an offscreen window of a given size.
class CheckoutView : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId,
                                                    QStringLiteral("shop-demo-1"));
        auto& appointments = m_server->store().collection(QStringLiteral("appointments"));
        appointments.append(item("cv-1", "Gel Manicure", 45.0));
        appointments.append(item("cv-2", "Nail Art", 5.0));
        m_host = std::make_unique<QmlDialogHost>([this]() -> QWindow* { return m_window; });
        DialogUtils::setHost(m_host.get());
        m_subscription = EventBusManager::eventBus().on<UpdateAptStatusEvent>(
            &m_context, [this](const UpdateAptStatusEvent& e) {
                m_statuses.append(e.appointment.status.value_or(BookingStatus::CONFIRMED));
            });
    }
    void TearDown() override {
        m_page.reset();
        m_route.reset();
        m_engine.reset();
        DialogUtils::setHost(nullptr);
        m_host.reset();
        BackendFixture::TearDown();
    }

    static QJsonObject item(const char* id, const char* name, double cost) {
        return QJsonObject{
            {"id", id},
            {"appointmentId", "grp-cv"},
            {"providerId", "staff-1"},
            {"providerName", "Mia"},
            {"status", "CONFIRMED"},
            {"metadata",
             QJsonObject{{"productName", name}, {"productId", "svc-cv"}, {"productCost", cost}}}};
    }

    void open(QSize size) {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        installUiKit(*m_engine);
        m_engine->setInitialProperties({{"host", QVariant::fromValue(m_host.get())},
                                        {"width", size.width()},
                                        {"height", size.height()}});
        m_engine->loadData(kRoot);
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        AppointmentModel apt;
        apt.appointmentId = QStringLiteral("grp-cv");
        m_route = RoutesManager::generateRoute(
            {QStringLiteral("/checkoutPage"), QVariant::fromValue(apt)});
        ASSERT_TRUE(m_route);
        QQmlComponent component(m_engine.get(), m_route->pageUrl());
        m_page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"route", QVariant::fromValue(m_route.get())}})));
        ASSERT_TRUE(m_page) << component.errorString().toStdString();
        QQuickItem* content = findItem(m_window, QStringLiteral("content"));
        m_page->setParentItem(content);
        m_page->setSize(content->size());
        ASSERT_TRUE(waitUntil([&] { return model()->hasRecord() && !model()->isLoading(); }));
    }

    CheckoutPageModel* model() const { return static_cast<CheckoutPageModel*>(m_route->holder()); }
    QQuickItem* find(const QString& name) const { return findItem(m_window, name); }
    bool tap(const QString& name, QQuickItem* within = nullptr) {
        QQuickItem* target = within ? findItem(within, name) : find(name);
        if (!target || !target->isVisible()) {
            return false;
        }
        // Taps of a person: never two within a double-click interval.
        spinFor(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
        QTest::mouseClick(
            m_window, Qt::LeftButton, Qt::NoModifier,
            target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint());
        QCoreApplication::processEvents();
        return true;
    }
    QString textOf(const QString& name) const {
        QQuickItem* target = find(name);
        return target ? target->property("text").toString() : QString();
    }

    std::unique_ptr<QmlDialogHost> m_host;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    std::unique_ptr<RoutePage> m_route;
    std::unique_ptr<QQuickItem> m_page;
    QObject m_context;
    EventBus::Subscription m_subscription;
    QList<BookingStatus> m_statuses;
};

TEST_F(CheckoutView, PriceTypedOnTheKeypadReachesTheSubtotalAndPayments) {
    open(QSize(390, 844));
    EXPECT_EQ(textOf(QStringLiteral("subtotalText")), QStringLiteral("$50.00"));

    // Open the first line, tap its price, type 7 then 5 and "Done": $70.05.
    ASSERT_TRUE(tap(QStringLiteral("lineHeader_Gel Manicure")));
    ASSERT_TRUE(tap(QStringLiteral("linePriceField")));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("checkoutKeypad"))->isVisible(); }));
    ASSERT_TRUE(tap(QStringLiteral("key_7")));
    ASSERT_TRUE(tap(QStringLiteral("key_5")));
    EXPECT_EQ(model()->keypadController()->text(), QStringLiteral("$70.05"));
    ASSERT_TRUE(tap(QStringLiteral("key_Done")));
    ASSERT_TRUE(waitUntil(
        [&] { return textOf(QStringLiteral("subtotalText")) == QStringLiteral("$75.05"); }));

    // "GO TO PAYMENTS" turns the page and tells the calendar CHECK_OUT.
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(waitUntil([&] { return model()->pageIndex() == 1; }));
    ASSERT_TRUE(waitUntil([&] { return m_statuses.contains(BookingStatus::CHECK_OUT); }));
    ASSERT_TRUE(waitUntil([&] {
        return find(QStringLiteral("payCash")) && find(QStringLiteral("payCash"))->isVisible();
    }));

    // 20 % tip, then pay it all in cash: the checkout closes with its ticket.
    if (qEnvironmentVariableIsSet("PLUMEO_SHOTS")) {
        m_window->grabWindow().save(qEnvironmentVariable("PLUMEO_SHOTS") + "/payment.png");
    }
    ASSERT_TRUE(tap(QStringLiteral("tip_20")));
    EXPECT_EQ(model()->payment()->amountController()->text(), QStringLiteral("$90.06"));
    ASSERT_TRUE(tap(QStringLiteral("payCash")));
    ASSERT_TRUE(waitUntil([&] { return model()->isCompleted() && model()->pageIndex() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return m_statuses.contains(BookingStatus::CLOSE); }));
    EXPECT_TRUE(textOf(QStringLiteral("ticketText")).startsWith(QStringLiteral("Ticket #")));
}

TEST_F(CheckoutView, DiscountDialogChipAppliesToTheLine) {
    open(QSize(1280, 800));
    ASSERT_TRUE(tap(QStringLiteral("lineHeader_Gel Manicure")));
    ASSERT_TRUE(tap(QStringLiteral("addDiscountButton")));
    ASSERT_TRUE(waitUntil([&] { return find(QStringLiteral("discountChip_10")) != nullptr; }));
    QQuickItem* dialog = find(QStringLiteral("discountDialog"));
    ASSERT_TRUE(tap(QStringLiteral("discountChip_10"), dialog));
    EXPECT_EQ(findItem(dialog, QStringLiteral("keypadInput"))->property("text").toString(),
              QStringLiteral("10%"));
    ASSERT_TRUE(tap(QStringLiteral("key_Done"), dialog));
    ASSERT_TRUE(waitUntil(
        [&] { return textOf(QStringLiteral("subtotalText")) == QStringLiteral("$45.50"); }));
    const QVariantMap first = model()->lines().first().toMap();
    EXPECT_EQ(first.value("discountText").toString(), QStringLiteral("\n($45.00 - %10.0)"));
}

}  // namespace
