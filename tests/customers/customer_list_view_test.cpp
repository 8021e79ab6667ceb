/*
 * Drives the customers list inside the running app and compares what its rows show with the
 * requests that reached the server. The tests start the app with a role and open the list, most of
 * them through the bottom bar and the staff one by pushing the route, then type, scroll or click
 * on items found by name. Loading is asynchronous, so the row count is polled before texts or
 * requests that depend on it are read. The expected numbers rest on the demo shop's 30 customers.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "routes/app_navigator.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "support/qml_finder.h"
#include "support/running_app_fixture.h"
#include "support/wait_until.h"

namespace {

const QString kCustomers = QStringLiteral("/services/user/v3/customers");

class CustomerListView : public CustomerApp {
protected:
    // Opens the shell and its customers tab; gives the list.
    QQuickItem* openTab() {
        openShell();
        if (!click(QStringLiteral("bottomBarItem1"))) {
            return nullptr;
        }
        QQuickItem* list = waitItem(QStringLiteral("customerList"));
        // The result of this wait is dropped: a non-null return proves that the list exists, not
        // that rows arrived, so tests that need rows check the count themselves.
        waitUntil([&] { return list && list->property("count").toInt() > 0; });
        return list;
    }
    // Hidden items are skipped, so the result holds what the user can see, in the order the finder
    // gives it.
    QStringList rowTexts(const QString& part) const {
        QStringList out;
        for (QQuickItem* i : findItems(&window(), part)) {
            if (i->isVisible()) {
                out.append(i->property("text").toString());
            }
        }
        return out;
    }
};

TEST_F(CustomerListView, TypingSearchesOncePerBurstAndClearShowsAllAgain) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    QQuickItem* list = openTab();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 30);
    // Counted after the first load, so the check below measures only what the typing adds.
    const qsizetype before = requestsTo("GET", kCustomers).size();

    typeInto(waitItem(QStringLiteral("customerSearchField")), QStringLiteral("5125552001"));
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() == 1; }));
    // The single result may arrive before a late extra request would; spinning on gives such a
    // request time to show up in the count.
    spinFor(600);
    const auto sent = requestsTo("GET", kCustomers);
    ASSERT_EQ(sent.size(), before + 1);  // one request for the whole burst
    EXPECT_EQ(sent.last().query.queryItemValue(QStringLiteral("keyword")),
              QStringLiteral("5125552001"));
    EXPECT_EQ(rowTexts(QStringLiteral("customerRowPhone")),
              QStringList{QStringLiteral("(512) 555-2001")});
    // The phone line highlights the digits in the phone's shape.
    QQuickItem* phoneLine = waitItem(QStringLiteral("customerRowPhone"));
    ASSERT_NE(phoneLine, nullptr);
    const QVariantList spans = phoneLine->property("spans").toList();
    ASSERT_EQ(spans.size(), 1);
    EXPECT_EQ(spans[0].toMap().value(QStringLiteral("text")).toString(),
              QStringLiteral("(512) 555-2001"));
    EXPECT_TRUE(spans[0].toMap().value(QStringLiteral("highlighted")).toBool());
    savePng(QStringLiteral("customer_list_search_phone"));

    ASSERT_TRUE(click(QStringLiteral("customerSearchClear")));
    EXPECT_TRUE(waitUntil([&] { return list->property("count").toInt() == 30; }));
    // An absent keyword and an empty one both read as an empty string here, so either form of the
    // unfiltered request passes.
    EXPECT_EQ(requestsTo("GET", kCustomers).last().query.queryItemValue(QStringLiteral("keyword")),
              QString());
}

// The row shows the first name only; a customer found by the last name shows the full
// name with the match highlighted, so the row says why it was found.
TEST_F(CustomerListView, ALastNameMatchShowsTheFullNameHighlighted) {
    start(QStringLiteral("Admin"), QSize(390, 844));
    QQuickItem* list = openTab();
    ASSERT_NE(list, nullptr);
    struct Case {
        QString typed;
        QString shown;
        QString highlighted;
    };
    // "johns" hits the last name, so the row grows to "Sophia Johnson"; "soph" hits the first name
    // and the row stays "Sophia". The marked part keeps the name's own capitals, not the typed
    // ones.
    const QList<Case> cases = {
        {QStringLiteral("johns"), QStringLiteral("Sophia Johnson"), QStringLiteral("Johns")},
        {QStringLiteral("soph"), QStringLiteral("Sophia"), QStringLiteral("Soph")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ASSERT_TRUE(click(QStringLiteral("customerSearchField")));
        typeInto(waitItem(QStringLiteral("customerSearchField")), c.typed);
        // The count alone is not enough: the row's text is awaited too, so the spans below are
        // read from the row of this search.
        ASSERT_TRUE(waitUntil([&] {
            return list->property("count").toInt() == 1 &&
                   rowTexts(QStringLiteral("customerRowName")) == QStringList{c.shown};
        }));
        QStringList marked;
        for (const QVariant& span :
             waitItem(QStringLiteral("customerRowName"))->property("spans").toList()) {
            if (span.toMap().value(QStringLiteral("highlighted")).toBool()) {
                marked.append(span.toMap().value(QStringLiteral("text")).toString());
            }
        }
        EXPECT_EQ(marked, QStringList{c.highlighted});
        ASSERT_TRUE(click(QStringLiteral("customerSearchClear")));
        // Back at 30 rows, the next case starts from the full list and an empty field instead of
        // adding to the last keyword.
        ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() == 30; }));
    }
}

TEST_F(CustomerListView, ScrollingToTheEndAsksTheNextPage) {
    start(QStringLiteral("Admin"), QSize(1280, 800), [](LocalStore& store) {
        QJsonArray& all = store.collection(QStringLiteral("customers"));
        // 80 more on top of the demo 30 make 110 customers, enough for two full pages of 50 and a
        // last one of 10. Adding 10000 keeps the suffix at five digits, so the phones run from
        // 4155510000 to 4155510079, ten digits each.
        for (int i = 0; i < 80; ++i) {
            all.append(
                QJsonObject{{QStringLiteral("id"), QStringLiteral("more-%1").arg(i)},
                            {QStringLiteral("firstName"), QStringLiteral("More %1").arg(i)},
                            {QStringLiteral("phone"), QStringLiteral("41555%1").arg(10000 + i)}});
        }
    });
    QQuickItem* list = openTab();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("count").toInt(), 50);
    savePng(QStringLiteral("customer_list_tablet"));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    EXPECT_TRUE(waitUntil([&] { return list->property("count").toInt() == 100; }));
    QMetaObject::invokeMethod(list, "positionViewAtEnd");
    EXPECT_TRUE(waitUntil([&] { return list->property("count").toInt() == 110; }));
    // Leaves time for a fourth request, which the exact count below would catch.
    spinFor(100);
    EXPECT_EQ(requestsTo("GET", kCustomers).size(), 3);  // 50, 50, 10: then finished
}

TEST_F(CustomerListView, StaffSeesMaskedPhonesAndTheAddIconOpensTheForm) {
    // Staff logins have no customers tab; the settings menu opens the route.
    start(QStringLiteral("Staff"), QSize(390, 844));
    openShell();
    navigator().pushNamed(QStringLiteral("/customers"));
    QQuickItem* list = waitItem(QStringLiteral("customerList"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitUntil([&] { return list->property("count").toInt() > 0; }));
    EXPECT_NE(waitItem(QStringLiteral("myAppBarBack")), nullptr);
    QStringList phones;
    // Rows can be counted before their texts are visible. The last poll leaves its texts in
    // phones, and requiring at least one keeps the loop below from passing on nothing.
    ASSERT_TRUE(waitUntil([&] {
        phones = rowTexts(QStringLiteral("customerRowPhone"));
        return !phones.isEmpty();
    }));
    for (const QString& p : phones) {
        EXPECT_TRUE(p.startsWith(QStringLiteral("(xxx) xxx-"))) << p.toStdString();
    }
    savePng(QStringLiteral("customer_list_staff"));
    ASSERT_TRUE(click(QStringLiteral("customerAddButton")));
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/edit_customer"));
    const CustomerEditArg arg = navigator().currentPage()->argument().value<CustomerEditArg>();
    // The form receives a customer object without a userId, which sets adding apart from editing
    // an existing customer. The pointer is asserted first because the next line reads through it.
    ASSERT_TRUE(arg.customer);
    EXPECT_FALSE(arg.customer->userId);
}

TEST_F(CustomerListView, ARowOpensTheCustomersDetail) {
    start(QStringLiteral("Admin"));
    ASSERT_NE(openTab(), nullptr);
    // The number in the row's name is one less than the one in the demo id: customerRow1 carries
    // cust-2.
    ASSERT_TRUE(click(QStringLiteral("customerRow1")));
    ASSERT_EQ(navigator().currentRouteName(), QStringLiteral("/customer_detail"));
    EXPECT_EQ(navigator().currentPage()->argument().value<CustomerModel>().userId,
              QStringLiteral("cust-2"));
}

}  // namespace
