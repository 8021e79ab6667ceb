/*
 * Works the payroll pages through their on-screen items and checks the requests sent as well as
 * the rows and labels shown. A test opens a route, takes the page's cubit with holder(), sets a
 * range or staff on it and calls generate(), which clicks the button and waits for the request.
 * The pickers for time and staff give their choice through result(), and the tests hand it to the
 * report cubit themselves.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "constants/data_constants.h"
#include "core/api/auth/auth_api_client.h"
#include "core/api/pos/pos_client.h"
#include "core/di/get_it.h"
#include "core/network/dio_exception.h"
#include "core/storage/preference_keys.h"
#include "screens/settings/report/payroll_cubit.h"
#include "screens/settings/report/select_staff_cubit.h"
#include "screens/settings/report/select_time_page_model.h"
#include "support/coro_wait.h"
#include "support/model_tester.h"
#include "support/settings_page_fixture.h"
#include "support/wait_until.h"
#include "utils/app_clock.h"
#include "utils/dialog_error_presenter.h"

namespace {

const QString kShopReport = QStringLiteral("/pos/api/v3/pos/payroll/shop");
const QString kStaffReport = QStringLiteral("/pos/api/v3/pos/payroll/staff");

// Adds an error presenter to the page fixture, so that failed requests open a dialog the tests can
// count.
class Reports : public SettingsPageFixture {
protected:
    void SetUp() override {
        SettingsPageFixture::SetUp();
        ErrorDialogPresenter::install(&m_errors);
    }
    // The presenter is installed as a plain pointer to a member, so it is taken out before the
    // test object and that member go away.
    void TearDown() override {
        ErrorDialogPresenter::install(nullptr);
        SettingsPageFixture::TearDown();
    }
    PayrollCubit* openReport(const QString& route = QStringLiteral("/payroll")) {
        open(route);
        return holder<PayrollCubit>();
    }
    // The seed's completed appointments lie in the last three days.
    static SelectTimeArgs lastSevenDays() {
        // Worked out anew on each call. The tests compare only the date part with what was sent,
        // so the moments between two calls make no difference.
        return report_range::compute(TimeType::last7Days, AppClock::now(), {}, {});
    }
    // Returns true once the server has logged more requests than requestsBefore, which callers
    // must count before the click. The chain stops at the first step that fails, so a missing
    // button is never used. The last 100 ms give the answer time to arrive, but callers still wait
    // for the state they expect.
    bool generate(int requestsBefore) {
        // The row is laid out on the next frame; the button sits right of the range field.
        QQuickItem* button = item(QStringLiteral("payrollGenerate"));
        return button && waitUntil([&] { return button->mapToScene(QPointF(0, 0)).x() > 0; }) &&
               click(QStringLiteral("payrollGenerate")) &&
               waitUntil([&] { return m_server->requests().size() > requestsBefore; }) &&
               (spinFor(100), true);
    }
    // Picks one column out of the rows. A row without the key gives an empty string, so the result
    // keeps the number and order of the rows.
    static QStringList names(const QVariantList& rows, const char* key) {
        QStringList out;
        for (const QVariant& row : rows) {
            out.append(row.toMap().value(QString::fromLatin1(key)).toString());
        }
        return out;
    }
    DialogErrorPresenter m_errors;
};

TEST_F(Reports, OwnerTableWithCentsThenAnEmptyRangeThenAFailure) {
    PayrollCubit* cubit = openReport();
    EXPECT_EQ(cubit->title(), QStringLiteral("Payrolls"));
    EXPECT_FALSE(cubit->hasReport());
    cubit->onChangeSelectedTime(lastSevenDays());
    ASSERT_TRUE(generate(static_cast<int>(m_server->requests().size())));
    ASSERT_TRUE(waitUntil([&] { return cubit->hasReport(); }));
    // Takes the newest request to this path, since the log keeps the earlier ones too.
    const LocalRequest sent = requestsTo("GET", kShopReport).last();
    EXPECT_EQ(sent.query.queryItemValue(QStringLiteral("startDate")),
              lastSevenDays().start->date().toString(Qt::ISODate));
    EXPECT_EQ(names(cubit->ownerRows(), "name"), (QStringList{"Mia", "Ava", "Liam", "Emma"}));
    EXPECT_EQ(names(cubit->ownerRows(), "total").first(), QStringLiteral("$360.75"));
    EXPECT_EQ(cubit->totalText(), QStringLiteral("$1,425.75"));
    EXPECT_TRUE(visibleItem(QStringLiteral("payrollOwnerTable")) != nullptr);
    capture(QStringLiteral("reports_payroll_owner"));

    // An answer without records shows the new, empty report.
    m_server->failures().add(FailureRule{
        "GET", kShopReport, 1, 0, 0, false,
        R"({"statusCode": 200, "success": true, "data": {"shopId": "s", "data": []}})"});
    ASSERT_TRUE(generate(static_cast<int>(m_server->requests().size())));
    // hasReport() is already true from the first report, so the rows becoming empty is the sign
    // that the new answer has been taken in.
    ASSERT_TRUE(waitUntil([&] { return cubit->ownerRows().isEmpty(); }));
    EXPECT_TRUE(cubit->hasReport());
    EXPECT_EQ(cubit->totalText(), QStringLiteral("$0.00"));

    // A failure keeps the table and shows the error dialog.
    cubit->onChangeSelectedTime(lastSevenDays());
    // Brings the full table back first; otherwise there would be no rows for the failure to keep.
    ASSERT_TRUE(generate(static_cast<int>(m_server->requests().size())));
    m_server->failures().add(FailureRule{"GET", kShopReport, 1, 500, 0, false, {}});
    // The failed request is logged like any other, so generate() still returns true and the
    // failure shows up in the dialog alone.
    ASSERT_TRUE(generate(static_cast<int>(m_server->requests().size())));
    EXPECT_TRUE(waitUntil([&] { return openDialogs() > 0; }));
    EXPECT_EQ(cubit->ownerRows().size(), 4);
}

TEST_F(Reports, RangePickedOnThePageGoesToTheReport) {
    open(QStringLiteral("/selectTimePage"), QVariant::fromValue(SelectTimeArgs{}));
    auto* picker = holder<SelectTimePageModel>();
    // The custom range is chosen first, so the start field is seen to appear and then to go away
    // once a fixed range is picked.
    ASSERT_TRUE(click(QStringLiteral("selectTimeType7")));  // "Custom time"
    EXPECT_NE(visibleItem(QStringLiteral("selectTimeStart")), nullptr);
    ASSERT_TRUE(click(QStringLiteral("selectTimeType5")));  // "Last 7 days"
    EXPECT_EQ(visibleItem(QStringLiteral("selectTimeStart")), nullptr);
    capture(QStringLiteral("reports_select_time"));
    ASSERT_TRUE(click(QStringLiteral("selectTimeSave")));
    // Copied out before the page closes, so the report does not depend on the picker any more.
    const auto range = picker->result().value<SelectTimeArgs>();
    EXPECT_EQ(range.type, TimeType::last7Days);
    closePage();

    PayrollCubit* cubit = openReport();
    cubit->onChangeSelectedTime(range);
    // Lets pending events run, so the label has its new text before it is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(item(QStringLiteral("payrollRangeLabel"))->property("text").toString(),
              QStringLiteral("Last 7 days"));
    ASSERT_TRUE(generate(static_cast<int>(m_server->requests().size())));
    ASSERT_TRUE(waitUntil([&] { return cubit->ownerRows().size() == 4; }));
    // Looks for the total on the page itself, as the row count comes from the cubit and says
    // nothing about what is drawn.
    EXPECT_NE(itemWithText(QStringLiteral("$1,425.75")), nullptr);
}

TEST_F(Reports, StaffMemberSeesTheOwnBreakdown) {
    // Signed in as the demo staff member.
    const auto login = runTask(getIt().get<AuthApiClient>()->login(
        QJsonObject{{QStringLiteral("username"), QStringLiteral("staff@plumeo.test")},
                    {QStringLiteral("password"), QStringLiteral("demo-staff")}}));
    ASSERT_TRUE(login.data && login.data->accessToken);
    prefs()->setString(PrefKeys::accessToken, *login.data->accessToken);
    // The user id of the login serves as the staff id, and the report request below must carry it
    // as staffId.
    prefs()->setString(PrefKeys::staffId, *login.data->userId);
    DataConstants::role = QStringLiteral("Staff");

    PayrollCubit* cubit = openReport(QStringLiteral("/daily"));
    EXPECT_EQ(cubit->title(),
              DataConstants::shopData.name.value_or(QString()) + QStringLiteral(" - Daily"));
    EXPECT_EQ(visibleItem(QStringLiteral("payrollStaffField")), nullptr);
    cubit->onChangeSelectedTime(lastSevenDays());
    ASSERT_TRUE(generate(static_cast<int>(m_server->requests().size())));
    ASSERT_TRUE(waitUntil([&] { return cubit->hasReport(); }));
    const LocalRequest sent = requestsTo("GET", kStaffReport).last();
    EXPECT_EQ(sent.query.queryItemValue(QStringLiteral("staffId")), *login.data->userId);
    // Only the presence of this parameter is checked, not its value.
    EXPECT_TRUE(sent.query.hasQueryItem(QStringLiteral("externalStaffId")));
    const QVariantList rows = cubit->staffRows();
    // The order counts as well: the lists are compared entry by entry, so moving a row breaks this
    // check.
    EXPECT_EQ(names(rows, "label"),
              (QStringList{"Sub Total", "Fees", "Total Tips", "Commission", "Discount",
                           "Final Commission", "TAR", "Staff Gross Earning", "Salon Commission"}));
    // The same amount as in Mia's row of the owner's table.
    EXPECT_EQ(names(rows, "value").first(), QStringLiteral("$360.75"));
    EXPECT_EQ(names(cubit->payoutRows(), "label"), (QStringList{"Staff Payout", "Check", "Other"}));
    capture(QStringLiteral("reports_daily_staff"));

    // The stand-in answers a staff login its own record only, and no shop report.
    const auto pos = getIt().get<POSClient>();
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    EXPECT_THROW(runTask(pos->getPayrollStaff(day, QString(), QStringLiteral("staff-2"), day)),
                 DioException);
    EXPECT_THROW(runTask(pos->getPayrollShop(day, QStringLiteral("shop-demo-1"), day)),
                 DioException);
}

TEST_F(Reports, StaffPickerSelectAllAndTheStaffField) {
    open(QStringLiteral("/selectStaffPage"));
    auto* picker = holder<SelectStaffCubit>();
    ASSERT_NE(picker, nullptr);
    // Attached before the staff have loaded, so it also watches the rows being added.
    const ModelTester checked(picker->staffs());
    ASSERT_TRUE(waitUntil([&] { return !picker->initial(); }));
    EXPECT_EQ(picker->staffs()->rowCount(), 4);
    EXPECT_EQ(visibleItem(QStringLiteral("selectStaffSave")), nullptr);
    // One tick on and off again: "Save" comes and goes.
    const QString first = picker->state().staffs.first().id();
    ASSERT_TRUE(click(QStringLiteral("selectStaffRow_") + first));
    EXPECT_TRUE(picker->canSave());
    ASSERT_TRUE(click(QStringLiteral("selectStaffRow_") + first));
    // Taking the tick off again leaves nothing to save, so canSave() follows the selection and not
    // the mere fact that a row was touched.
    EXPECT_FALSE(picker->canSave());
    ASSERT_TRUE(click(QStringLiteral("selectStaffSelectAll")));
    ASSERT_NE(visibleItem(QStringLiteral("selectStaffSave")), nullptr);
    capture(QStringLiteral("reports_select_staff"));
    ASSERT_TRUE(click(QStringLiteral("selectStaffSave")));
    const auto chosen = picker->result().value<QList<StaffModel>>();
    ASSERT_EQ(chosen.size(), 4);
    closePage();

    // The report's field on a phone: the names, and "others" past two.
    PayrollCubit* cubit = openReport();
    EXPECT_EQ(itemWithText(QStringLiteral("Choose staff")) != nullptr, true);
    // Three names are past the limit of two on a phone, so "others" shows, while the text of the
    // names still holds all three.
    cubit->onChangeStaffs(chosen.mid(0, 3));
    QCoreApplication::processEvents();
    EXPECT_EQ(item(QStringLiteral("payrollStaffNames"))->property("text").toString(),
              QStringLiteral("Mia Nguyen, Ava Tran, Liam Pham"));
    EXPECT_TRUE(item(QStringLiteral("payrollStaffOthers"))->isVisible());
    cubit->onChangeStaffs(chosen.mid(0, 2));
    QCoreApplication::processEvents();
    EXPECT_FALSE(item(QStringLiteral("payrollStaffOthers"))->isVisible());
    // On a tablet "others" follows more than four.
    EXPECT_FALSE(cubit->showOthers(true));
    // The seed has just four staff members, so the first two are added again to get six entries.
    // Repeats are counted like any other entry.
    cubit->onChangeStaffs(chosen + chosen.mid(0, 2));
    EXPECT_TRUE(cubit->showOthers(true));
}

// Names from the service are shown as plain text: markup and pictures in a name are
// never rendered.
TEST_F(Reports, StaffNamesShowAsPlainText) {
    const QString markup = QStringLiteral("<b>Mia</b><img src=\"http://img.test/x.png\">");
    // A reference into the server's own data, so the change reaches the page. It has to be made
    // before the page opens and loads the staff.
    QJsonArray& staff = m_server->store().collection(QStringLiteral("staff"));
    QJsonObject mia = staff.at(0).toObject();
    mia.insert(QStringLiteral("fullName"), markup);
    // toObject() gave a copy, so the changed record must be put back into the array.
    staff.replace(0, mia);

    // A missing item counts as not plain, so the check fails instead of reading a property from
    // null.
    const auto plain = [&](QQuickItem* text) {
        return text && text->property("textFormat").toInt() == Qt::PlainText;
    };
    open(QStringLiteral("/selectStaffPage"));
    auto* picker = holder<SelectStaffCubit>();
    ASSERT_TRUE(waitUntil([&] { return !picker->initial(); }));
    // The search is for the raw markup, tags included, so it also shows that the name reaches the
    // item unchanged.
    ASSERT_TRUE(waitUntil([&] { return itemWithText(markup) != nullptr; }));
    EXPECT_TRUE(plain(itemWithText(markup)));
    // Keeps a copy of the staff member, as the picker's page is closed before the report uses it.
    const QList<StaffModel> all{picker->state().staffs.first().staff};
    closePage();

    PayrollCubit* cubit = openReport();
    cubit->onChangeStaffs(all);
    QCoreApplication::processEvents();
    // The report puts the names together in a text item of its own, so its format is checked
    // separately from the picker's rows.
    EXPECT_TRUE(plain(item(QStringLiteral("payrollStaffNames"))));
}

}  // namespace
