/*
 * Flattens the named and the sheet-only routes into one list of cases and runs the same test on
 * each. A case finds its row, compiles its QML files in an engine of its own, lets the route code
 * build a page from a sample argument, and creates the QML item with that page as its "route"
 * property. A second, plain test guards the tables themselves: their size, their names and the
 * files on disk. A new route whose rule wants an argument also needs an entry in sampleArgument.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <QVariantMap>
#include <memory>

#include "components/ui_kit_setup.h"
#include "models/appointment/appointment_model.h"
#include "models/customer/customer_model.h"
#include "models/staff/staff_model.h"
#include "routes/navigation_state_ext.h"
#include "routes/route_page.h"
#include "routes/route_table.h"
#include "screens/chat_ai/chat_screen_arg.h"
#include "screens/create_customer/customer_edit_arg.h"
#include "screens/google_review/google_review_cubit.h"
#include "screens/settings/services/service_detail/service_route_arguments.h"
#include "support/backend_fixture.h"
#include "utils/app_utils.h"

// Every row of the route table: its page files exist and load in the application's QML
// setup with no error or warning, and the route builds its page, which is then created.

namespace {

// One row of the named routes or of the sheet-only routes.
struct RowCase {
    QLatin1String name;
    // Decides both which table the name is looked up in and which function builds the page.
    bool sheetOnly;
};

// GoogleTest calls this while it registers the tests, before any SetUp, so the route tables must
// be readable without a fixture.
std::vector<RowCase> allRows() {
    std::vector<RowCase> cases;
    for (const RouteRow& row : route_table::rows()) {
        cases.push_back({row.name, false});
    }
    for (const RouteRow& row : route_table::sheetRows()) {
        cases.push_back({row.name, true});
    }
    return cases;
}

// A cheap argument for each route whose rule wants one ("/createAReview" is given the
// reviews page's holder by the test).
QVariant sampleArgument(const QString& name) {
    // Default-built models are enough, since an argument only has to pass the row's check and let
    // the page be created. A name that is not listed gives an invalid QVariant, which stands for
    // no argument.
    static const QHash<QString, QVariant> samples = {
        {QStringLiteral("/edit_customer"), QVariant::fromValue(CustomerEditArg{})},
        {QStringLiteral("/customer_detail"), QVariant::fromValue(CustomerModel{})},
        {QStringLiteral("/create_appointment"), QVariantMap{}},
        {QStringLiteral("/create_block"), QVariantMap{}},
        {QStringLiteral("/staffEnterInfo"), QVariantMap{}},
        {QStringLiteral("/chatScreen"), QVariant::fromValue(ChatScreenArg{})},
        {QStringLiteral("/serviceDetail"), QVariant::fromValue(EnterServiceInformationArgument{})},
        {QStringLiteral("/serviceInfoDetail"),
         QVariant::fromValue(ServiceDetailOfMobileViewArgument{})},
        {QStringLiteral("/serviceAdvancedInfo"),
         QVariant::fromValue(ServiceDetailOfMobileViewArgument{})},
        {QStringLiteral("/staffService"), QVariant::fromValue(StaffModel{})},
        {QStringLiteral("/workingHours"), QVariant::fromValue(StaffModel{})},
        {QStringLiteral("/timeOff"), QVariant::fromValue(StaffModel{})},
        {QStringLiteral("/staffPermissions"), QStringLiteral("staff-1")},
        {QStringLiteral("/detail_appointment"),
         QVariantMap{{QStringLiteral("apt"), QVariant::fromValue(AppointmentModel{})}}},
        {QStringLiteral("/appointmentHistory"), QStringLiteral("cust-1")},
    };
    return samples.value(name);
}

// Puts each error on its own line for the text of a failed check.
QString describe(const QList<QQmlError>& errors) {
    QStringList lines;
    for (const QQmlError& e : errors) {
        lines.append(e.toString());
    }
    return lines.join(QLatin1Char('\n'));
}

class RouteRowTest : public BackendFixture, public ::testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        installUiKit(m_engine);
        // Connected after the kit is installed, so only warnings raised from here on are
        // collected.
        QObject::connect(&m_engine, &QQmlEngine::warnings,
                         [this](const QList<QQmlError>& w) { m_warnings.append(w); });
    }

    const RouteRow& row() const {
        const auto& table = GetParam().sheetOnly ? route_table::sheetRows() : route_table::rows();
        // The result of find is dereferenced unchecked, which holds because allRows took the name
        // from this same table.
        return *route_table::find(table, GetParam().name);
    }

    QQmlEngine m_engine;
    QList<QQmlError> m_warnings;
};

TEST_P(RouteRowTest, PageLoadsAndTheRouteBuildsIt) {
    for (const QLatin1String file : {row().page, row().tabletPage}) {
        // An empty name means that the row has no such file, for instance no separate tablet page.
        if (file.isEmpty()) {
            continue;
        }
        // The file is only compiled here, which brings out syntax, type and import errors before
        // any object exists.
        QQmlComponent component(&m_engine, RoutesManager::pageUrl(QString(file)));
        EXPECT_TRUE(component.isReady()) << qPrintable(file) << "\n"
                                         << qPrintable(component.errorString());
    }
    // Covers the compile step only, as it comes before the item is created.
    EXPECT_TRUE(m_warnings.isEmpty()) << qPrintable(describe(m_warnings));

    // Built as the navigator (or the sheet) builds it, with no argument or a sample one.
    const QString name = GetParam().name;
    // Declared before the page so that it is destroyed after it; the argument carries only a raw
    // pointer to this holder.
    std::unique_ptr<GoogleReviewCubit> reviews;
    QVariant argument = sampleArgument(name);
    if (name == QStringLiteral("/createAReview")) {
        reviews = std::make_unique<GoogleReviewCubit>();
        argument = QVariant::fromValue(reviews.get());
    }
    // An empty string means that the argument is accepted; otherwise the failed comparison prints
    // the returned text.
    ASSERT_EQ(row().check(argument), QString());
    std::unique_ptr<RoutePage> page = GetParam().sheetOnly
                                          ? NavigationStateExt::sheetPage(name, argument)
                                          : RoutesManager::generateRoute({name, argument});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->name(), name);
    // Without a running application the main shell has no root scope: an empty page.
    const QString expected = name == QStringLiteral("/mainShell")
                                 ? QStringLiteral("routes/EmptyPage.qml")
                                 : QString(row().pageFor(AppUtils::isTablet()));
    EXPECT_EQ(page->pageUrl(), RoutesManager::pageUrl(expected));

    QQmlComponent component(&m_engine, page->pageUrl());
    // The page is given as an initial property, so bindings that read "route" find it while the
    // item is being created.
    std::unique_ptr<QObject> item(component.createWithInitialProperties(
        {{QStringLiteral("route"), QVariant::fromValue(page.get())}}));
    EXPECT_TRUE(item) << qPrintable(component.errorString());
    // The item refers to the page through its property, so it has to go first; in the other order
    // its bindings would lose the page while still alive.
    item.reset();
    page.reset();
}

INSTANTIATE_TEST_SUITE_P(AllRows, RouteRowTest, ::testing::ValuesIn(allRows()),
                         [](const ::testing::TestParamInfo<RowCase>& info) {
                             QString id = info.param.name;
                             // A slash is not allowed in a GoogleTest name: "/edit_customer"
                             // becomes "edit_customer".
                             id.remove(QLatin1Char('/'));
                             return id.toStdString();
                         });

TEST(RouteTable, NamesAreUniqueAndEveryPageFileExists) {
    // Counts the named routes only, so it has to be changed whenever one is added or removed;
    // sheet-only rows do not affect it.
    EXPECT_EQ(route_table::rows().size(), 72u);
    QSet<QString> names;
    // The macro holds a string literal that is joined to "/src" at compile time, so the files are
    // looked up in the source tree.
    const QDir src(QStringLiteral(PLUMEO_SOURCE_DIR "/src"));
    for (const RowCase& c : allRows()) {
        // One set serves both tables, so a sheet-only route may not reuse the name of a named one
        // either.
        EXPECT_FALSE(names.contains(c.name)) << "twice: " << qPrintable(QString(c.name));
        names.insert(c.name);
        const RouteRow& row = *route_table::find(
            c.sheetOnly ? route_table::sheetRows() : route_table::rows(), c.name);
        for (const QLatin1String file : {row.page, row.tabletPage}) {
            if (!file.isEmpty()) {
                EXPECT_TRUE(QFileInfo::exists(src.filePath(file))) << qPrintable(QString(file));
            }
        }
    }
}

}  // namespace
