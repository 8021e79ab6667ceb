/*
 * Covers the selection dialog from its data to its window: grouping services into categories, the
 * model that filters rows and searches customers, and the dialogs themselves. Services and staff
 * are filtered in memory, while customer searches go to the local server. getSuggestions waits for
 * a pause in typing before it searches customers, whereas searchCustomer sends its request without
 * that pause. In the window tests each select call returns a task that becomes ready once the
 * dialog closes and holds either the pick or nothing.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "components/selection_dialog/dialog_selection_model.h"
#include "components/selection_dialog/dialog_selection_view.h"
#include "components/selection_dialog/service_grouping.h"
#include "components_pickers/pickers_fixture.h"
#include "constants/data_constants.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/string_extension.h"

namespace {

// The category position is carried only inside the catalogs JSON, while the product position is a
// field of its own. An absent product position stays unset instead of becoming 0, which the
// grouping test depends on.
ServiceModel service(const char* id, const char* name, const char* catalogId, int catalogPosition,
                     std::optional<int> productPosition, int minutes = 30) {
    ServiceModel s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(name);
    s.catalogId = QString::fromLatin1(catalogId);
    s.catalogName = QStringLiteral("Category ") + QString::fromLatin1(catalogId);
    s.catalogs = QJsonArray{QJsonObject{{QStringLiteral("position"), catalogPosition}}};
    s.productPosition = productPosition;
    s.time = minutes;
    return s;
}

// Two categories, the second (position 2) listed first, services out of order.
QList<ServiceModel> catalogue() {
    return {service("s1", "Gel polish", "nails", 2, 3), service("s2", "Haircut", "hair", 1, 2),
            service("s3", "Acrylic set", "nails", 2, std::nullopt),
            service("s4", "Blow dry", "hair", 1, 1), service("s5", "Gel removal", "nails", 2, 1)};
}

QStringList ids(const ServiceCategoryDTO& category) {
    QStringList out;
    // The fallbacks cover a category without products and a service without an id, so no empty
    // optional is read.
    for (const ServiceModel& s : category.products.value_or(QList<ServiceModel>())) {
        out.append(s.id.value_or(QString()));
    }
    return out;
}

TEST(ServiceGrouping, CategoriesByPositionServicesByProductPositionAbsentFirst) {
    const QList<ServiceCategoryDTO> grouped = groupByCategoryService(catalogue());
    ASSERT_EQ(grouped.size(), 2);
    // hair has position 1 and nails position 2, so hair leads although the input starts with a
    // nails service.
    EXPECT_EQ(grouped.at(0).id, QStringLiteral("hair"));
    EXPECT_EQ(grouped.at(0).name, QStringLiteral("Category hair"));
    EXPECT_EQ(ids(grouped.at(0)), (QStringList{QStringLiteral("s4"), QStringLiteral("s2")}));
    // s3 has no product position and comes before s5 with 1 and s1 with 3.
    EXPECT_EQ(ids(grouped.at(1)),
              (QStringList{QStringLiteral("s3"), QStringLiteral("s5"), QStringLiteral("s1")}));
    EXPECT_TRUE(groupByCategoryService({}).isEmpty());
}

// Used for category, staff and customer rows alike, so each kind must carry a "name" key; a row
// without one would show up as an empty string.
QStringList categoryNames(const QVariantList& rows) {
    QStringList out;
    for (const QVariant& row : rows) {
        out.append(row.toMap().value(QStringLiteral("name")).toString());
    }
    return out;
}

TEST(SelectionModel, FilteringServicesKeepsOnlyCategoriesWithAMatchInOrder) {
    DialogSelectionModel model;
    DialogSelectionView view;
    view.items = catalogue();
    model.setView(view);
    // The rows are ready as soon as setView returns, so nothing is waited for.
    EXPECT_EQ(categoryNames(model.rows()),
              (QStringList{QStringLiteral("Category hair"), QStringLiteral("Category nails")}));

    // Case is ignored: "GEL" finds "Gel polish" and "Gel removal", both in nails, so the hair
    // category drops out. Unlike a customer search, this takes effect at once.
    model.getSuggestions(QStringLiteral("GEL"));
    ASSERT_EQ(model.rows().size(), 1);
    const QVariantList services =
        model.rows().first().toMap().value(QStringLiteral("services")).toList();
    ASSERT_EQ(services.size(), 2);
    // Product order survives the filter: s5 with position 1 stays ahead of s1 with position 3.
    EXPECT_EQ(services.at(0).toMap().value(QStringLiteral("name")), QStringLiteral("Gel removal"));
    EXPECT_EQ(services.at(0).toMap().value(QStringLiteral("duration")), QStringLiteral("30 mins"));
    // A row holds a ref instead of the service, and resultFor turns it back into the object. The
    // ref must stay right while rows are filtered out, so it is the second match that is looked up
    // here.
    const QVariant picked =
        model.resultFor(services.at(1).toMap().value(QStringLiteral("ref")).toInt());
    EXPECT_EQ(picked.value<ServiceModel>().id, QStringLiteral("s1"));

    // For a given list of items, clearing brings back all rows; in a customer search it empties
    // them.
    model.clear();
    EXPECT_EQ(model.rows().size(), 2);
}

TEST(SelectionModel, StaffFilterByFirstNameToleratesAbsentNames) {
    StaffModel ann;
    ann.firstName = QStringLiteral("Ann");
    StaffModel nameless;
    StaffModel joanne;
    joanne.firstName = QStringLiteral("Joanne");
    DialogSelectionModel model;
    DialogSelectionView view;
    view.items = QList<StaffModel>{ann, nameless, joanne};
    model.setView(view);
    EXPECT_EQ(model.rows().size(), 3);
    // "an" matches the start of "Ann" and the middle of "Joanne", so any part of the name counts,
    // in either case. The entry without a first name is left out and causes no error.
    model.getSuggestions(QStringLiteral("an"));
    EXPECT_EQ(categoryNames(model.rows()),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Joanne")}));
}

class CustomerSearchTest : public PickersFixture {
protected:
    void SetUp() override {
        PickersFixture::SetUp();
        DialogSelectionView view;
        view.isCustomer = true;
        CustomerModel cached;
        cached.firstName = QStringLiteral("Cached");
        // One known customer at the start lets the tests tell an untouched list from one that a
        // search replaced.
        view.customers = {cached};
        m_model.setView(view);
    }
    QList<LocalRequest> searches() const {
        // Reads the server's record anew on each call, so it can be polled inside waitUntil.
        return requestsTo("GET", QStringLiteral("/services/user/v3/customers"));
    }
    DialogSelectionModel m_model;
};

TEST_F(CustomerSearchTest, QuickTypingSendsOneSearchWithPunctuationRemoved) {
    EXPECT_EQ(categoryNames(m_model.rows()), QStringList{QStringLiteral("Cached")});
    // The calls come about 60 ms apart, less than the pause that sets off a search, so each one
    // puts the search off again.
    for (const char* text : {"S", "So", "So-", "So-p", "So-ph!"}) {
        m_model.getSuggestions(QString::fromLatin1(text));
        spinFor(60);
    }
    spinFor(300);
    // The last keystroke is about 360 ms old by now and nothing has been sent, so the pause is
    // longer than that.
    EXPECT_TRUE(searches().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return searches().size() == 1 && !m_model.searching(); }));
    // Leaves time for a second search to turn up before the requests are counted again.
    spinFor(600);
    ASSERT_EQ(searches().size(), 1);
    // "So-ph!" loses its hyphen and exclamation mark in the keyword, while addText() below still
    // returns it as typed.
    EXPECT_EQ(searches().first().query.queryItemValue(QStringLiteral("keyword")),
              QStringLiteral("Soph"));
    EXPECT_EQ(searches().first().query.queryItemValue(QStringLiteral("size")),
              QStringLiteral("30"));
    EXPECT_EQ(categoryNames(m_model.rows()), QStringList{QStringLiteral("Sophia")});
    EXPECT_EQ(m_model.addText(), QStringLiteral("So-ph!"));
}

TEST_F(CustomerSearchTest, AnAnswerSupersededByANewerSearchIsDropped) {
    FailureRule slow;
    slow.method = "GET";
    slow.pathPrefix = QStringLiteral("/services/user/v3/customers");
    // The delay keeps the first answer away well past the start of the second search 50 ms later.
    slow.delayMs = 500;
    m_server->failures().add(slow);
    m_model.searchCustomer(QStringLiteral("Isabella"));
    spinFor(50);
    m_model.searchCustomer(QStringLiteral("Sophia"));
    ASSERT_TRUE(waitUntil([&] { return !m_model.searching(); }));
    // Longer than the 500 ms delay, so the older answer has had time to arrive and would show in
    // the rows if it were not dropped.
    spinFor(700);
    EXPECT_EQ(searches().size(), 2);
    EXPECT_EQ(categoryNames(m_model.rows()), QStringList{QStringLiteral("Sophia")});
    EXPECT_FALSE(m_model.searching());
}

TEST_F(CustomerSearchTest, ClearingEmptiesTheListUntilTheNextSearch) {
    m_model.getSuggestions(QStringLiteral("Sophia"));
    ASSERT_TRUE(waitUntil([&] { return searches().size() == 1 && !m_model.searching(); }));
    m_model.clear();
    // The field reports its emptied text too; that starts no search.
    m_model.getSuggestions(QString());
    // Leaves time for a search to reach the server in case clear() or the empty text had started
    // one.
    spinFor(700);
    // Neither the customer found nor the cached one from the fixture comes back.
    EXPECT_TRUE(m_model.rows().isEmpty());
    EXPECT_EQ(searches().size(), 1);
    EXPECT_TRUE(m_model.addText().isEmpty());
}

TEST_F(CustomerSearchTest, AFailedSearchKeepsTheListAndIsLogged) {
    FailureRule broken;
    broken.method = "GET";
    broken.status = 500;
    m_server->failures().add(broken);
    m_model.searchCustomer(QStringLiteral("Sophia"));
    // A failure has to end the searching state too, or this wait would time out.
    ASSERT_TRUE(waitUntil([&] { return !m_model.searching(); }));
    EXPECT_EQ(categoryNames(m_model.rows()), QStringList{QStringLiteral("Cached")});
    EXPECT_TRUE(hasLog(QStringLiteral("customer search failed")));
}

TEST_F(CustomerSearchTest, AStaffUserSeesMaskedPhonesAndAnOwnerFormattedOnes) {
    m_model.searchCustomer(QStringLiteral("Sophia"));
    ASSERT_TRUE(waitUntil([&] { return !m_model.searching(); }));
    EXPECT_EQ(m_model.rows().first().toMap().value(QStringLiteral("phone")),
              QStringLiteral("(512) 555-2000"));
    DataConstants::role = QStringLiteral("Staff");
    // The search is repeated so that the rows are built anew under the changed role; the same
    // number then appears masked.
    m_model.searchCustomer(QStringLiteral("Sophia"));
    ASSERT_TRUE(waitUntil([&] { return !m_model.searching(); }));
    EXPECT_EQ(m_model.rows().first().toMap().value(QStringLiteral("phone")),
              StringExtension::phoneHidden(QStringLiteral("5125552000")));
}

class SelectionViewTest : public PickersFixture {};

TEST_F(SelectionViewTest, PickingTheThirdTextYieldsTwoAndTheSearchFieldIsHidden) {
    load();
    QCoro::Task<std::optional<int>> task = selectText(
        QStringLiteral("Select a time"),
        {QStringLiteral("15 mins"), QStringLiteral("30 mins"), QStringLiteral("45 mins")});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("selectionList")) != nullptr; }));
    EXPECT_FALSE(item(QStringLiteral("selectionSearch"))->isVisible());
    QList<QQuickItem*> rows;
    ASSERT_TRUE(waitUntil([&] {
        // The list is refilled on each poll, so the pointers used below come from the pass that
        // found all three rows.
        rows = findItems(m_window, QStringLiteral("selectionTextRow"));
        return rows.size() == 3;
    }));
    // Sorted by their height in the scene, so that index 2 is the third row from the top whatever
    // order findItems returns.
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    clickItem(rows.at(2));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    // The result is a zero-based index, hence 2 for the third text. The task is moved because it
    // cannot be copied.
    EXPECT_EQ(QCoro::waitFor(std::move(task)), std::optional<int>(2));
}

TEST_F(SelectionViewTest, TheCrossAndATapOutsideTheCardYieldNone) {
    load();
    StaffModel ann;
    ann.firstName = QStringLiteral("Ann");
    QCoro::Task<std::optional<StaffModel>> crossed =
        selectStaff(QStringLiteral("Select a staff"), {ann});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("selectionStaffRow")) != nullptr; }));
    spinFor(50);
    // Half the window wide on a tablet.
    EXPECT_EQ(item(QStringLiteral("selectionCard"))->width(), 640);
    ASSERT_TRUE(click(QStringLiteral("dialogBarClose")));
    ASSERT_TRUE(waitUntil([&] { return crossed.isReady(); }));
    EXPECT_FALSE(QCoro::waitFor(std::move(crossed)).has_value());

    QCoro::Task<std::optional<StaffModel>> outside =
        selectStaff(QStringLiteral("Select a staff"), {ann});
    // The dialog just closed had a row of the same name, so the item alone would not prove that
    // the new dialog is open.
    ASSERT_TRUE(
        waitUntil([&] { return openDialogs() == 1 && item(QStringLiteral("selectionStaffRow")); }));
    spinFor(50);
    clickAt(QPointF(10, 10));
    ASSERT_TRUE(waitUntil([&] { return outside.isReady(); }));
    EXPECT_FALSE(QCoro::waitFor(std::move(outside)).has_value());

    // The counterpart to the two empty results: with the same list, a tap on the row does yield
    // the staff member.
    QCoro::Task<std::optional<StaffModel>> picked =
        selectStaff(QStringLiteral("Select a staff"), {ann});
    ASSERT_TRUE(
        waitUntil([&] { return openDialogs() == 1 && item(QStringLiteral("selectionStaffRow")); }));
    spinFor(50);
    ASSERT_TRUE(click(QStringLiteral("selectionStaffRow")));
    ASSERT_TRUE(waitUntil([&] { return picked.isReady(); }));
    EXPECT_EQ(QCoro::waitFor(std::move(picked))->firstName, QStringLiteral("Ann"));
}

TEST_F(SelectionViewTest, TheAddRowOffersTheTrimmedTextAndHandsItOnAfterClosing) {
    load(QSize(400, 800));
    QString added;
    // No dialog count can be -1, so the value would reveal a callback that never ran.
    int openWhenAdded = -1;
    QCoro::Task<std::optional<CustomerModel>> task =
        selectCustomer(QStringLiteral("Select a customer"), {}, [&](const QString& text) {
            added = text;
            openWhenAdded = openDialogs();
        });
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("selectionSearch")) != nullptr; }));
    // A page over the whole window on a phone.
    EXPECT_EQ(item(QStringLiteral("selectionCard"))->width(), 400);
    QQuickItem* input =
        findItem(item(QStringLiteral("selectionSearch")), QStringLiteral("appFormFieldInput"));
    ASSERT_TRUE(input);
    input->forceActiveFocus();
    typeText(QStringLiteral("  Ann  "));
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("selectionAddRow"))->isVisible(); }));
    // The spaces around the typed name are dropped both in this offer and in the text passed to
    // the callback.
    EXPECT_EQ(item(QStringLiteral("selectionAddText"))->property("text").toString(),
              QStringLiteral("Add 'Ann'"));
    ASSERT_TRUE(click(QStringLiteral("selectionAddRow")));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
    // Adding is not a pick: the task ends empty and the text travels through the callback alone.
    EXPECT_FALSE(QCoro::waitFor(std::move(task)).has_value());
    EXPECT_EQ(added, QStringLiteral("Ann"));
    // The picker had closed when onAdd ran.
    EXPECT_EQ(openWhenAdded, 0);
}

TEST_F(SelectionViewTest, DigitsHighlightTheBracketAndDigitsOfTheFormattedPhone) {
    load();
    QCoro::Task<std::optional<CustomerModel>> task =
        selectCustomer(QStringLiteral("Select a customer"), {}, {});
    ASSERT_TRUE(waitUntil([&] { return item(QStringLiteral("selectionSearch")) != nullptr; }));
    QQuickItem* input =
        findItem(item(QStringLiteral("selectionSearch")), QStringLiteral("appFormFieldInput"));
    input->forceActiveFocus();
    typeText(QStringLiteral("512"));
    // The dialog starts without customers, so a phone can only come from the search that the
    // typing sets off. The wait has to cover both the typing pause and the request.
    ASSERT_TRUE(
        waitUntil([&] { return item(QStringLiteral("selectionCustomerPhone")) != nullptr; }, 3000));
    QQuickItem* phone = item(QStringLiteral("selectionCustomerPhone"));
    // The phone's first stretch, "(512", is the highlighted one.
    const QVariantMap first = phone->property("spans").toList().value(0).toMap();
    // "512" matches the first three digits, and the bracket in front of them belongs to the same
    // highlighted stretch.
    EXPECT_EQ(first.value(QStringLiteral("text")).toString(), QStringLiteral("(512"));
    EXPECT_TRUE(first.value(QStringLiteral("highlighted")).toBool());
    QQuickWindow* window = m_window;
    window->grabWindow().save(QStringLiteral("/tmp/components_pickers_selection_customers.png"));
    // Closing the dialog lets the task finish within the test, before TearDown removes the window
    // and the dialog host.
    ASSERT_TRUE(click(QStringLiteral("dialogBarClose")));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
}

TEST_F(SelectionViewTest, ServicesShowUnderTheirCategories) {
    load();
    QCoro::Task<std::optional<ServiceModel>> task =
        selectService(QStringLiteral("Select a Service"), catalogue());
    // Five services fall into two categories; the headings are separate items and do not count as
    // service rows.
    ASSERT_TRUE(waitUntil(
        [&] { return findItems(m_window, QStringLiteral("selectionServiceRow")).size() == 5; }));
    QList<QQuickItem*> names = findItems(m_window, QStringLiteral("selectionCategoryName"));
    ASSERT_EQ(names.size(), 2);
    // The search takes the typing from the start.
    QQuickItem* input =
        findItem(item(QStringLiteral("selectionSearch")), QStringLiteral("appFormFieldInput"));
    ASSERT_TRUE(input);
    // Focus can arrive later than the rows, so it is waited for and not checked just once.
    EXPECT_TRUE(waitUntil([&] { return input->hasActiveFocus(); }));
    m_window->grabWindow().save(QStringLiteral("/tmp/components_pickers_selection_services.png"));
    ASSERT_TRUE(click(QStringLiteral("dialogBarClose")));
    ASSERT_TRUE(waitUntil([&] { return task.isReady(); }));
}

}  // namespace
