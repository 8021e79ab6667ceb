/*
 * Checks the controller behind the create and edit customer form without any screen. Each test
 * fills a form through setup(), changes fields, and reads either the save rule or the result of a
 * real save against the local server. The controller reports a finished save through its done
 * signal, which the fixture's save() turns into a QVariant. Requests are compared with the
 * recorded bodies, and failures with the toasts caught by a host installed for the test. The role
 * is global state that decides whether phone numbers are masked.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

#include "constants/data_constants.h"
#include "core/storage/preference_keys.h"
#include "screens/create_customer/customer_form_controller.h"
#include "support/backend_fixture.h"
#include "support/coro_wait.h"
#include "support/recorded_requests.h"
#include "utils/dialog_utils.h"
#include "utils/qml_dialog_host.h"

namespace {

// A dialog host that records the red toasts.
class ToastRecorder : public QmlDialogHost {
public:
    // The host gets a callback that yields no window, since these tests run without a screen.
    ToastRecorder() : QmlDialogHost([]() -> QWindow* { return nullptr; }) {}
    // Keeps only the texts of failed toasts, in order; other kinds and the duration are ignored.
    void showToast(ToastKind kind, const QString& text, std::chrono::milliseconds) override {
        if (kind == ToastKind::Failed) {
            failed.append(text);
        }
    }
    QStringList failed;
};

// The stored day is "07" with its zero, which lets the tests show that days are compared as
// numbers. The avatar and the second phone number are left unset, and the edit test shows how they
// are sent: as null and as an empty string.
CustomerModel sophia() {
    CustomerModel c;
    c.userId = QStringLiteral("cust-1");
    c.customerName = QStringLiteral("Sophia Johnson");
    c.firstName = QStringLiteral("Sophia");
    c.phoneNumber = QStringLiteral("5125552000");
    c.phoneCode = QStringLiteral("1");
    c.email = QStringLiteral("sophia.johnson@mail.test");
    c.isAllowToReceiveSMS = true;
    CustomerMetadata m;
    m.monthOfBirth = QStringLiteral("3");
    m.dateOfBirth = QStringLiteral("07");
    c.metadata = m;
    return c;
}

// The 12 points are not editable in the form, so finding them in a result shows that the rest of
// the visit record was carried over.
VisitCustomerModel visit(const char* note) {
    VisitCustomerModel v;
    v.note = QString::fromLatin1(note);
    v.points = 12;
    return v;
}

class CustomerFormTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // The role and other shared values outlive a test, so they are cleared both before and
        // after each one.
        DataConstants::clear();
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        // The host is a member of the fixture, so TearDown takes the pointer back before the
        // object is destroyed.
        DialogUtils::setHost(&m_toasts);
    }
    void TearDown() override {
        DialogUtils::setHost(nullptr);
        DataConstants::clear();
        BackendFixture::TearDown();
    }
    // Hides the free function of the same name, which is why the call needs the leading colons.
    // The part may stand anywhere in the path, so a collection path also matches the paths of
    // single records; the method keeps them apart.
    QList<LocalRequest> requestsTo(const QByteArray& method, const QString& part) const {
        return ::requestsTo(*m_server, method, part, PathMatch::Contains);
    }
    // Runs a save and gives what the form reported (invalid: nothing or none).
    QVariant save(CustomerFormController& form) {
        // The spy must exist before the task runs, or a signal sent during the save would be
        // missed.
        QSignalSpy done(&form, &CustomerFormController::done);
        runTask(form.saveTask());
        // An invalid result means either that done was not emitted or that it carried an empty
        // value; callers can't tell the two apart.
        return done.isEmpty() ? QVariant() : done.first().first();
    }
    ToastRecorder m_toasts;
};

// Plain digits become the phone, shown masked for Staff. A letter or a plus sends the whole text
// to the name unchanged, so "+15125550199" is a name here. In every case one of the two fields
// stays empty, which keeps the save disabled.
TEST_F(CustomerFormTest, EnteredTextFillsPhoneOrNameByItsCharacters) {
    struct Case {
        const char* entered;
        const char* role;
        const char* name;
        const char* phone;
    } cases[] = {
        {"5125550199", "Admin", "", "(512) 555-0199"},
        {"5125550199", "Staff", "", "(xxx) xxx-0199"},
        {"Ann 512", "Admin", "Ann 512", ""},
        {"+15125550199", "Admin", "+15125550199", ""},
        {"ann", "Admin", "ann", ""},
    };
    for (const Case& c : cases) {
        // Set before the form is built, so that the form already sees the role when it fills the
        // phone.
        DataConstants::role = QString::fromLatin1(c.role);
        CustomerFormController form;
        form.setup(std::nullopt, std::nullopt, QString::fromLatin1(c.entered));
        SCOPED_TRACE(c.entered);
        EXPECT_EQ(form.name(), QString::fromLatin1(c.name));
        EXPECT_EQ(form.phone(), QString::fromLatin1(c.phone));
        EXPECT_FALSE(form.isEdit());
        EXPECT_TRUE(form.saveDisabled());
    }
}

// The save rule depends on which field changed last. Nine digits pass after a name change but fail
// after a note change, so the order of the setters here is part of the test.
TEST_F(CustomerFormTest, CreateSaveRulesAndBody) {
    CustomerFormController form;
    form.setup(std::nullopt, std::nullopt, QString());
    form.setPhone(QStringLiteral("(512) 555-019"));  // nine digits
    form.setName(QStringLiteral("Z"));
    // A name change only asks that both fields hold text.
    EXPECT_FALSE(form.saveDisabled());
    form.setNote(QStringLiteral("n"));
    EXPECT_TRUE(form.saveDisabled());  // the other fields ask for ten digits
    form.setPhone(QStringLiteral("(512) 555-0199"));
    EXPECT_FALSE(form.saveDisabled());
    // The last change is again to the name; by now the phone has its ten digits, so both rules
    // hold.
    form.setName(QStringLiteral("Zoe Park"));

    const QVariant result = save(form);
    ASSERT_TRUE(result.isValid());
    const CustomerEditArg arg = result.value<CustomerEditArg>();
    ASSERT_TRUE(arg.customer);
    // A created customer has no visit record to return, even though a note was typed.
    EXPECT_FALSE(arg.visitData);
    EXPECT_FALSE(arg.customer->userId.value_or(QString()).isEmpty());
    const auto posts = requestsTo("POST", QStringLiteral("/v3/identity/customers"));
    ASSERT_EQ(posts.size(), 1);
    const QJsonObject nulls{{QStringLiteral("dateOfBirth"), QJsonValue::Null},
                            {QStringLiteral("monthOfBirth"), QJsonValue::Null}};
    // The whole body is compared, so an extra key fails too: the note is not sent, the phone is
    // reduced to its digits, and the unset birthday appears as null both at the top level and in
    // metadata.
    EXPECT_EQ(bodyJson(posts.first()),
              QJsonValue(QJsonObject{{QStringLiteral("phoneCode"), QStringLiteral("1")},
                                     {QStringLiteral("firstName"), QStringLiteral("Zoe Park")},
                                     {QStringLiteral("phoneNumber"), QStringLiteral("5125550199")},
                                     {QStringLiteral("metadata"), nulls},
                                     {QStringLiteral("dateOfBirth"), QJsonValue::Null},
                                     {QStringLiteral("monthOfBirth"), QJsonValue::Null}}));
}

TEST_F(CustomerFormTest, CreateWithATakenPhoneKeepsTheFormOpen) {
    CustomerFormController form;
    // This number is already in use by a stored customer, so the server refuses the create.
    form.setup(std::nullopt, std::nullopt, QStringLiteral("5125552000"));
    form.setName(QStringLiteral("Again"));
    ASSERT_FALSE(form.saveDisabled());
    EXPECT_FALSE(save(form).isValid());  // 409: the OK dialog, no result
    // The form must be usable again after a refusal: no longer busy and with the typed name still
    // in place.
    EXPECT_FALSE(form.busy());
    EXPECT_EQ(form.name(), QStringLiteral("Again"));
}

TEST_F(CustomerFormTest, StaffCreateSendsThePrefilledNumberBehindTheMask) {
    DataConstants::role = QStringLiteral("Staff");
    CustomerFormController form;
    form.setup(std::nullopt, std::nullopt, QStringLiteral("5125550177"));
    EXPECT_EQ(form.phone(), QStringLiteral("(xxx) xxx-0177"));
    form.setName(QStringLiteral("Walk In"));
    // A month change applies the ten-digit rule, unlike the name change above it. The shown "(xxx)
    // xxx-0177" holds only four digits, so the rule has to look at the number behind it.
    form.setMonth(2);  // the rules see the ten digits behind the mask
    EXPECT_FALSE(form.saveDisabled());
    ASSERT_TRUE(save(form).isValid());
    const auto posts = requestsTo("POST", QStringLiteral("/v3/identity/customers"));
    ASSERT_EQ(posts.size(), 1);
    EXPECT_EQ(bodyJson(posts.first())[QStringLiteral("phoneNumber")],
              QJsonValue(QStringLiteral("5125550177")));
}

TEST_F(CustomerFormTest, BirthdayDaysFollowTheMonth) {
    // No year is stored, so February allows 29 days. Month 0 means none is chosen and gives the
    // longest length, 31.
    EXPECT_EQ(CustomerFormController::daysInMonth(2), 29);
    EXPECT_EQ(CustomerFormController::daysInMonth(4), 30);
    EXPECT_EQ(CustomerFormController::daysInMonth(0), 31);
    EXPECT_EQ(CustomerFormController::monthName(3), QStringLiteral("March"));
    CustomerFormController form;
    form.setup(std::nullopt, std::nullopt, QString());
    form.setDay(5);
    EXPECT_EQ(form.day(), 0);  // no day before a month
    form.setMonth(1);
    form.setDay(31);
    form.setMonth(3);
    EXPECT_EQ(form.day(), 31);  // a month that has the day keeps it
    // The day is cleared to 0 rather than lowered to 29, so the user has to choose again.
    form.setMonth(2);
    EXPECT_EQ(form.day(), 0);  // February 31 is never stored
    EXPECT_EQ(form.dayItems().size(), 29);
}

// Starts from the same stored customer and the note "vip" in each case. Save opens only if the
// input is valid and differs from what was loaded, so changing a field and putting the old value
// back closes it again.
TEST_F(CustomerFormTest, EditSaveIsEnabledOnlyForValidChangedInput) {
    struct Case {
        const char* what;
        std::function<void(CustomerFormController&)> change;
        bool disabled;
    } cases[] = {
        {"note", [](auto& f) { f.setNote(QStringLiteral("likes tea ")); }, false},
        {"note back",
         [](auto& f) {
             f.setNote(QStringLiteral("x"));
             f.setNote(QStringLiteral("vip"));
         },
         true},
        {"e-mail", [](auto& f) { f.setEmail(QStringLiteral("s@new.test")); }, false},
        {"bad e-mail", [](auto& f) { f.setEmail(QStringLiteral("nope")); }, true},
        {"short phone", [](auto& f) { f.setPhone(QStringLiteral("(512) 555")); }, true},
        {"day", [](auto& f) { f.setDay(8); }, false},
        {"same day",
         [](auto& f) {
             f.setDay(8);
             f.setDay(7);
         },
         true},
    };
    // A new form for each case, so that no change carries over to the next.
    for (const Case& c : cases) {
        CustomerFormController form;
        form.setup(sophia(), visit("vip"), QString());
        SCOPED_TRACE(c.what);
        EXPECT_EQ(form.month(), 3);
        EXPECT_EQ(form.day(), 7);
        EXPECT_EQ(form.phone(), QStringLiteral("(512) 555-2000"));
        c.change(form);
        EXPECT_EQ(form.saveDisabled(), c.disabled);
    }
}

// Follows one edit through both of its requests: the note goes to the customer's metadata path
// first, the person second. The result holds changed copies, while the record given to setup()
// keeps its values.
TEST_F(CustomerFormTest, EditSavesNoteThenPersonAndReturnsUpdatedCopies) {
    CustomerFormController form;
    const CustomerModel host = sophia();
    form.setup(host, visit("vip"), QString());
    form.setNote(QStringLiteral("  likes tea  "));
    form.setMonth(12);
    form.setDay(24);
    const QVariant result = save(form);
    ASSERT_TRUE(result.isValid());
    const CustomerEditArg arg = result.value<CustomerEditArg>();
    // Both parts are checked before they are dereferenced below.
    ASSERT_TRUE(arg.customer && arg.visitData);
    // The spaces around the note are trimmed, in the returned copy as well as in the body.
    EXPECT_EQ(arg.visitData->note, QStringLiteral("likes tea"));
    EXPECT_EQ(arg.visitData->points, 12);
    // The model keeps the birthday as text, "12" and "24", while the request carries the numbers
    // 12 and 24.
    EXPECT_EQ(arg.customer->metadata->monthOfBirth, QStringLiteral("12"));
    EXPECT_EQ(arg.customer->metadata->dateOfBirth, QStringLiteral("24"));
    EXPECT_EQ(host.metadata->monthOfBirth, QStringLiteral("3"));  // the host's record is a copy

    const QList<LocalRequest>& all = m_server->requests();
    // The count is exact, so the positions 0 and 1 also prove the order of the two requests.
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.at(0).method, QByteArray("PUT"));
    EXPECT_TRUE(all.at(0).path.endsWith(QStringLiteral("/customers/cust-1/metadata")));
    EXPECT_EQ(bodyJson(all.at(0)),
              QJsonValue(QJsonObject{{QStringLiteral("note"), QStringLiteral("likes tea")}}));
    const QJsonObject birthday{{QStringLiteral("dateOfBirth"), 24},
                               {QStringLiteral("monthOfBirth"), 12}};
    // The name goes out whole as firstName: "Sophia Johnson" from customerName, not the record's
    // own "Sophia".
    EXPECT_EQ(bodyJson(all.at(1)),
              QJsonValue(
                  QJsonObject{{QStringLiteral("firstName"), QStringLiteral("Sophia Johnson")},
                              {QStringLiteral("phoneNumber"), QStringLiteral("5125552000")},
                              {QStringLiteral("phoneCode"), QStringLiteral("1")},
                              {QStringLiteral("email"), QStringLiteral("sophia.johnson@mail.test")},
                              {QStringLiteral("dateOfBirth"), 24},
                              {QStringLiteral("monthOfBirth"), 12},
                              {QStringLiteral("additionalPhoneNumber"), QString()},
                              {QStringLiteral("avatar"), QJsonValue::Null},
                              {QStringLiteral("metadata"), birthday},
                              {QStringLiteral("isAllowToReceiveSMS"), true}}));
}

// The two requests of an edit stand or fall separately. A lost note is logged with the customer's
// id, the person is still sent, and the missing visitData tells the receiver that the note was not
// stored.
TEST_F(CustomerFormTest, AFailedNoteStillSavesThePersonWithoutVisitData) {
    m_server->failures().add(
        {.method = "PUT", .pathPrefix = QStringLiteral("/v3/tenant"), .status = 500});
    CustomerFormController form;
    form.setup(sophia(), visit("vip"), QString());
    form.setNote(QStringLiteral("new"));
    // An invalid result would turn into a default argument here, so the check on customer also
    // shows that the save reported something.
    const CustomerEditArg arg = save(form).value<CustomerEditArg>();
    EXPECT_TRUE(arg.customer);
    EXPECT_FALSE(arg.visitData);
    const LogEntry* log = findLog(QStringLiteral("customer note update failed"));
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->attribute(QStringLiteral("customer.id")).toString(), QStringLiteral("cust-1"));
    EXPECT_EQ(requestsTo("PUT", QStringLiteral("/v3/identity/customers/cust-1")).size(), 1);
}

TEST_F(CustomerFormTest, EditFailuresShowTheRedBarAndKeepTheForm) {
    // The identity service refuses: its message is shown.
    m_server->failures().add({.method = "PUT",
                              .pathPrefix = QStringLiteral("/identity"),
                              .body = R"({"success":false,"message":"Phone is taken"})"});
    CustomerFormController form;
    form.setup(sophia(), visit("vip"), QString());
    form.setNote(QStringLiteral("new"));
    EXPECT_FALSE(save(form).isValid());
    EXPECT_FALSE(form.busy());
    // The transport fails: the fixed text and a log line.
    m_server->failures().add(
        {.method = "PUT", .pathPrefix = QStringLiteral("/identity"), .status = 500});
    // The same form is saved a second time, which works only because the first failure left it
    // open and not busy.
    EXPECT_FALSE(save(form).isValid());
    // Both toasts are compared in order: the service's own message first, then the fixed text.
    EXPECT_EQ(m_toasts.failed, (QStringList{QStringLiteral("Phone is taken"),
                                            QStringLiteral("Update failed, please try again.")}));
    EXPECT_TRUE(hasLog(QStringLiteral("editCustomer failed")));
    EXPECT_EQ(form.note(), QStringLiteral("new"));
}

TEST_F(CustomerFormTest, ACustomerWithoutIdIsNeverPutIntoAPath) {
    CustomerModel nameless = sophia();
    // The id is set but empty, so a check for a missing value alone would let it through.
    nameless.userId = QString();
    CustomerFormController form;
    form.setup(nameless, visit("vip"), QString());
    form.setNote(QStringLiteral("new"));
    EXPECT_FALSE(save(form).isValid());
    // The note is held back too, since its path also contains the customer's id.
    EXPECT_TRUE(m_server->requests().isEmpty());
    EXPECT_EQ(m_toasts.failed, QStringList{QStringLiteral("Update failed, please try again.")});
}

TEST_F(CustomerFormTest, StaffEditShowsTheMaskReadOnlyAndSendsTheStoredNumber) {
    DataConstants::role = QStringLiteral("Staff");
    CustomerFormController form;
    form.setup(sophia(), visit("vip"), QString());
    EXPECT_EQ(form.phone(), QStringLiteral("(xxx) xxx-2000"));
    // Staff can't edit the number, so the mask can't be typed over and end up in the record.
    EXPECT_TRUE(form.phoneReadOnly());
    form.setNote(QStringLiteral("staff note"));
    EXPECT_FALSE(form.saveDisabled());
    ASSERT_TRUE(save(form).isValid());
    const auto puts = requestsTo("PUT", QStringLiteral("/v3/identity/customers/cust-1"));
    ASSERT_EQ(puts.size(), 1);
    // The body carries the phone even when only the note changed; sending the shown "(xxx)
    // xxx-2000" would lose the real number.
    EXPECT_EQ(bodyJson(puts.first())[QStringLiteral("phoneNumber")],
              QJsonValue(QStringLiteral("5125552000")));
}

}  // namespace
