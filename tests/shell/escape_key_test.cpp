#include <gtest/gtest.h>

#include <QTest>

#include "constants/data_constants.h"
#include "models/appointment/appointment_model.h"
#include "models/shop/shop_model.h"
#include "routes/navigation_state_ext.h"
#include "support/qml_finder.h"
#include "support/shop_app.h"
#include "support/wait_until.h"
#include "utils/dialog_utils.h"

namespace {

// Escape in the running application: the topmost dialog, sheet or page closes as its own
// close control would.
class EscapeKeyTest : public ShopApp {
protected:
    void escape() { QTest::keyClick(&window(), Qt::Key_Escape); }
    int openDialogs() {
        int n = 0;
        for (QQuickItem* entry : findItems(&window(), QStringLiteral("dialogEntry"))) {
            n += entry->isVisible() ? 1 : 0;
        }
        return n;
    }
    bool onRoute(const char* name) {
        return waitUntil([&] { return navigator().currentRouteName() == QLatin1String(name); });
    }
    // An alert like the forms' own, recording whether its "Ok" ran.
    QCoro::Task<> alert(bool withCancel) {
        OkDialogOptions options;
        options.isCancel = withCancel;
        options.okAction = [this] { ++m_oks; };
        co_await DialogUtils::showOkDialog(QStringLiteral("Sure?"), std::move(options));
    }
    // Focuses the text input inside the field and types the text.
    bool typeIn(QQuickItem* field, const QString& text) {
        QQuickItem* input = field ? textInputIn(field) : nullptr;
        if (!input) {
            return false;
        }
        input->forceActiveFocus();
        for (const QChar ch : text) {
            QTest::keyClick(&window(), ch.toLatin1());
        }
        return true;
    }
    static QQuickItem* textInputIn(QQuickItem* item) {
        if (item->inherits("QQuickTextInput")) {
            return item;
        }
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = textInputIn(child)) {
                return found;
            }
        }
        return nullptr;
    }
    int m_oks = 0;
};

TEST_F(EscapeKeyTest, ClosesTheTopmostDialogThenTheSheetAndNotAnAlertWithoutCancel) {
    start(QSize(390, 844));
    AppointmentModel booking;
    booking.appointmentId = QStringLiteral("grp-37");
    NavigationStateExt::showCupertinoModalNamed(navigator(), QStringLiteral("/checkoutPage"),
                                                QVariant::fromValue(booking));
    ASSERT_NE(item(QStringLiteral("appHeaderCancel")), nullptr);

    // A dialog over the sheet: Escape is its "Cancel", and the sheet stays.
    QCoro::Task<> asking = alert(true);
    ASSERT_NE(item(QStringLiteral("okDialogCancel")), nullptr);
    escape();
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    EXPECT_EQ(m_oks, 0);
    EXPECT_NE(navigator().sheet(), nullptr);

    // An alert with only "Ok": Escape closes it as that button does.
    QCoro::Task<> notice = alert(false);
    ASSERT_NE(item(QStringLiteral("okDialogOk")), nullptr);
    escape();
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    EXPECT_EQ(m_oks, 1);
    EXPECT_NE(navigator().sheet(), nullptr);

    // Then the sheet closes through its "CANCEL".
    escape();
    EXPECT_TRUE(waitUntil([&] { return navigator().sheet() == nullptr; }));
}

// Return on an alert is its confirming button, with or without "Cancel"; a button reached
// with Tab takes Return itself.
TEST_F(EscapeKeyTest, ReturnConfirmsANoticeAndAFocusedButtonTakesIt) {
    start(QSize(390, 844));
    for (const bool withCancel : {false, true}) {
        SCOPED_TRACE(withCancel);
        m_oks = 0;
        QCoro::Task<> notice = alert(withCancel);
        ASSERT_NE(item(QStringLiteral("okDialogOk")), nullptr);
        QTest::keyClick(&window(), Qt::Key_Return);
        ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
        EXPECT_EQ(m_oks, 1);
    }
    m_oks = 0;
    QCoro::Task<> question = alert(true);
    ASSERT_NE(item(QStringLiteral("okDialogCancel")), nullptr);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    EXPECT_EQ(m_oks, 0);
}

TEST_F(EscapeKeyTest, AFormWithTypedChangesAsksFirstAsItsBackDoes) {
    start(QSize(390, 844));
    DataConstants::shopData = ShopModel::fromJson(m_server->store().shop());
    DataConstants::shopMetdata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
    navigator().pushNamed(QStringLiteral("/businessDetails"));
    ASSERT_TRUE(onRoute("/businessDetails"));
    const int depth = navigator().depth();
    ASSERT_TRUE(typeIn(item(QStringLiteral("businessNameField")), QStringLiteral("X")));

    // The back's question; its "Cancel" (Escape again) keeps the form and what was typed.
    escape();
    ASSERT_NE(item(QStringLiteral("okDialogCancel")), nullptr);
    EXPECT_EQ(navigator().currentRouteName(), QStringLiteral("/businessDetails"));
    escape();
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    EXPECT_EQ(navigator().depth(), depth);

    // Asked again and confirmed, the form closes.
    escape();
    ASSERT_TRUE(tap(QStringLiteral("okDialogOk")));
    EXPECT_TRUE(waitUntil([&] { return navigator().depth() == depth - 1; }));

    // The first page has no way out.
    const int bottom = navigator().depth();
    ASSERT_EQ(bottom, 1);
    escape();
    QTest::qWait(100);
    EXPECT_EQ(navigator().depth(), 1);
}

// On the payment page an open keypad is closed first, as its Cancel does; the sheet stays.
TEST_F(EscapeKeyTest, ClosesTheKeypadBeforeTheCheckout) {
    start(QSize(390, 844));
    AppointmentModel booking;
    booking.appointmentId = QStringLiteral("grp-37");
    NavigationStateExt::showCupertinoModalNamed(navigator(), QStringLiteral("/checkoutPage"),
                                                QVariant::fromValue(booking));
    ASSERT_TRUE(tap(QStringLiteral("goToPayments")));
    ASSERT_TRUE(tap(QStringLiteral("tipField")));
    QQuickItem* keypad = item(QStringLiteral("paymentKeypad"));
    ASSERT_NE(keypad, nullptr);
    ASSERT_TRUE(waitUntil([&] { return keypad->isVisible(); }));

    escape();
    EXPECT_TRUE(waitUntil([&] { return !keypad->isVisible(); }));
    EXPECT_NE(navigator().sheet(), nullptr);
    EXPECT_TRUE(item(QStringLiteral("paymentDetailPage"))->isVisible());
}

}  // namespace
