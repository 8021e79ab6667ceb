/*
 * Pins the exact HTTP request that each client operation sends: method, path, encoded query and
 * JSON body. Every test builds its input objects and passes a table of cases to one shared check,
 * which sends each operation to the local server and compares the request recorded there. Answers
 * are ignored, so ids need not exist and bodies need not make sense to the server. The order of
 * query keys counts, while the order of JSON keys does not.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <functional>

#include "models/conversation/conversation_dto.h"
#include "models/conversation/conversation_status.h"
#include "models/service/update_service_dto.h"
#include "models/staff/password_dto.h"
#include "platform_fixture.h"
#include "support/coro_wait.h"

namespace {

// Runs an operation to its end; the wire form is what is checked, not the answer.
template <typename T>
void fire(QCoro::Task<T> task) {
    // Many cases use made-up ids or bodies that the server may refuse. Such an error is dropped
    // because the request has been recorded by then; an operation that fails before sending is
    // still caught by the request count in the check.
    try {
        runTask(std::move(task));
    } catch (const std::exception&) {
    }
}

// One row of a table. The sender receives both clients and uses the one it needs, so platform and
// messaging operations can share a table.
struct WireCase {
    const char* name;
    std::function<void(const PlatformPlumeoAIClient&, const MessageApiClient&)> send;
    QByteArray method;
    QString path;   // after the base URL, encoded
    QString query;  // encoded, in order
    // Undefined stands for "no body may be sent". It is the default, so rows for requests without
    // a body simply leave the field out; a JSON null would be a different value.
    QJsonValue body = QJsonValue(QJsonValue::Undefined);
};

// Holds the comparison loop shared by all the tables. The clients are fetched once per table and
// stay alive until its last case has run.
class PlatformWire : public PlatformFixture {
protected:
    void check(const std::vector<WireCase>& cases) {
        const auto platform = this->platform();
        const auto messages = this->messages();
        for (const WireCase& c : cases) {
            SCOPED_TRACE(c.name);
            const qsizetype before = m_server->requests().size();
            c.send(*platform, *messages);
            // Exactly one new request must have arrived. This catches retries and extra calls, and
            // it guarantees that the last request belongs to this case. On a mismatch the
            // assertion leaves the function, so the remaining rows are not run.
            ASSERT_EQ(m_server->requests().size(), before + 1);
            const LocalRequest& r = lastRequest();
            EXPECT_EQ(r.method, c.method);
            EXPECT_EQ(r.path, c.path);
            // The raw query text is compared, so a changed key order or a different escape fails
            // even where a server would read the same values.
            EXPECT_EQ(rawQuery(r), c.query);
            if (c.body.isUndefined()) {
                EXPECT_TRUE(r.body.isEmpty()) << r.body.constData();
            } else {
                // Bodies are compared as parsed JSON, so spacing and key order are free. Text that
                // does not parse yields an empty object, which fails against any non-empty
                // expected body; the raw bytes are printed to show what was sent.
                const QJsonDocument sent = QJsonDocument::fromJson(r.body);
                EXPECT_EQ(sent.isArray() ? QJsonValue(sent.array()) : QJsonValue(sent.object()),
                          c.body)
                    << r.body.constData();
            }
        }
    }
};

// Paths start after the configured base URL and are in encoded form, as the comparison expects.
const QString kApt = QStringLiteral("/scheduling/v3/scheduling/appointments");
const QString kProviders = QStringLiteral("/scheduling/v3/scheduling/providers");

// The appointment operations take ready-made JSON and must pass it on unchanged, which is why the
// same objects serve both as input and as expected body.
TEST_F(PlatformWire, AppointmentBlockedTimeAndCheckInOperations) {
    const QJsonObject day{{"date", "2026-12-21"}, {"filterStatus", QJsonArray{"CONFIRMED"}}};
    // This range is also the body for creating, updating and checking in. It is no valid
    // appointment, but any distinct object is enough to show that the body passes through
    // untouched.
    const QJsonObject range{{"fromDate", "2026-12-21T06:00:00.000Z"},
                            {"toDate", "2026-12-22T05:59:59.999Z"}};
    const QJsonObject status{{"status", "COMPLETED"}, {"source", "SHOP_APP"}};
    // Deleting appointments sends a DELETE with a JSON body, whereas deleting a blocked time names
    // its id in the path and its source in the query.
    const QJsonObject removal{
        {"id", "grp-2"}, {"items", QJsonArray{"apt-2"}}, {"source", "SHOP_APP"}};
    const QJsonObject counts{{"fromDate", "2026-11-30"},
                             {"toDate", "2027-01-10"},
                             {"filterStatus", QJsonArray{"CONFIRMED"}},
                             {"excludeBlockTime", true}};
    const QJsonObject block{{"providerId", "staff-2"},
                            {"date", "2026-12-21T20:00:00.000Z"},
                            {"duration", 30},
                            {"title", "Blocked time"},
                            {"note", ""},
                            {"anyone", false},
                            {"label", ""},
                            {"source", "SHOP_APP"}};
    const QJsonObject checkIn{{"appointmentItemIds", QJsonArray{"apt-9"}},
                              {"status", "Waiting"},
                              {"source", "CHECKIN_SITE"}};
    // The detail row uses the id "grp/1?x" to test escaping: it must arrive as grp%2F1%3Fx, or the
    // slash would add a path segment and the question mark would start a query. The blocked-time
    // deletion takes just an id, so the client itself adds source=SHOP_APP.
    check({
        {"searchAppointmentsByDay", [&](auto& p, auto&) { fire(p.searchAppointmentsByDay(day)); },
         "POST", kApt + "/search-day", "", day},
        {"searchAppoinments", [&](auto& p, auto&) { fire(p.searchAppoinments(range)); }, "POST",
         kApt + "/search", "", range},
        {"getAppointmentDetail", [](auto& p, auto&) { fire(p.getAppointmentDetail("grp/1?x")); },
         "GET", kApt + "/grp%2F1%3Fx", ""},
        {"createAppointment", [&](auto& p, auto&) { fire(p.createAppointment(range)); }, "POST",
         kApt, "", range},
        {"updateAppointment", [&](auto& p, auto&) { fire(p.updateAppointment(range)); }, "PUT",
         kApt, "", range},
        {"updateStatus", [&](auto& p, auto&) { fire(p.updateStatus("grp-1", status)); }, "PUT",
         kApt + "/grp-1/status", "", status},
        {"deleteAppointment", [&](auto& p, auto&) { fire(p.deleteAppointment(removal)); }, "DELETE",
         kApt, "", removal},
        {"getAppointmentHistories",
         [](auto& p, auto&) { fire(p.getAppointmentHistories("cust-1", 2, 10)); }, "GET",
         kApt + "/customer/cust-1", "page=2&size=10"},
        {"getAppointmentMonthCounts",
         [&](auto& p, auto&) { fire(p.getAppointmentMonthCounts(counts)); }, "POST",
         kApt + "/month-counts", "", counts},
        {"createBlockTime", [&](auto& p, auto&) { fire(p.createBlockTime(block)); }, "POST",
         kApt + "/block-time", "", block},
        {"updateBlockTime", [&](auto& p, auto&) { fire(p.updateBlockTime("block-1", block)); },
         "PUT", kApt + "/block-time/block-1", "", block},
        {"deleteBlockTime", [](auto& p, auto&) { fire(p.deleteBlockTime("block-1")); }, "DELETE",
         kApt + "/block-time/block-1", "source=SHOP_APP"},
        {"checkin", [&](auto& p, auto&) { fire(p.checkin(range)); }, "POST", kApt + "/check-in", "",
         range},
        {"updateCheckIn", [&](auto& p, auto&) { fire(p.updateCheckIn(checkIn)); }, "PUT",
         kApt + "/check-in-status", "", checkIn},
        {"getTimezones", [](auto& p, auto&) { fire(p.getTimezones()); }, "GET",
         "/scheduling/v3/scheduling/timezones", ""},
    });
}

// Staff operations take model objects instead of raw JSON, so this table also covers their
// conversion. Rows that expect toJson() check that the client sends the model's own form; rows
// with literal JSON fix that form as well.
TEST_F(PlatformWire, StaffAndTimeOffOperations) {
    StaffModel staff;
    staff.firstName = QStringLiteral("Zoe");
    staff.status = QStringLiteral("ACTIVE");
    PasswordDTO password;
    password.password = QStringLiteral("s3cret-pass");
    UpdateServiceDTO services;
    services.productIds = QStringList{QStringLiteral("svc-1"), QStringLiteral("svc-2")};
    // Positions are sent as a map from staff id to index, nested under one key, and not as an
    // ordered list.
    const QJsonObject order{{"order", QJsonObject{{"staff-2", 0}, {"staff-1", 1}}}};
    const QJsonObject hours{{"fromDate", "2026-12-21T06:00:00.000Z"},
                            {"toDate", "2026-12-22T05:59:59.999Z"},
                            {"providerIds", QJsonArray{"staff-1"}}};
    TimeOffDTO timeOff;
    // Both times are already UTC, so the expected text shows the same hours. The end carries 999
    // milliseconds to prove that fractions survive: it must be written as 05:59:59.999Z, and the
    // start as 06:00:00.000Z.
    timeOff.fromDate = QDateTime(QDate(2026, 12, 28), QTime(6, 0), QTimeZone::utc());
    timeOff.toDate = QDateTime(QDate(2026, 12, 29), QTime(5, 59, 59, 999), QTimeZone::utc());
    timeOff.note = QStringLiteral("Trip");
    // Time off hangs below the provider address but is keyed by the user id, user-staff-1, while
    // the other staff rows use staff-1.
    const QString timeOffs = kProviders + "/user-staff-1/time-off";
    // Some query values come from the client and not from the caller: the staff list asks for
    // size=1000, and the time-off list adds its sort key, whose comma must be sent as %2C. The
    // page number 2 is passed on without a shift.
    check({
        {"getStaffs", [](auto& p, auto&) { fire(p.getStaffs()); }, "GET", kProviders, "size=1000"},
        {"getDetailStaff", [](auto& p, auto&) { fire(p.getDetailStaff("staff-1")); }, "GET",
         kProviders + "/staff-1", ""},
        {"addNewStaff", [&](auto& p, auto&) { fire(p.addNewStaff(staff)); }, "POST", kProviders, "",
         staff.toJson()},
        {"updateStaffInfo", [&](auto& p, auto&) { fire(p.updateStaffInfo(staff, "staff-1")); },
         "PUT", kProviders + "/staff-1", "", staff.toJson()},
        {"reOrderStaffs", [&](auto& p, auto&) { fire(p.reOrderStaffs(order)); }, "PUT",
         kProviders + "/order", "", order},
        {"updateLoginPassword",
         [&](auto& p, auto&) { fire(p.updateLoginPassword(password, "staff-1")); }, "PUT",
         kProviders + "/staff-1/change-password", "", QJsonObject{{"password", "s3cret-pass"}}},
        {"updateStaffServices",
         [&](auto& p, auto&) { fire(p.updateStaffServices(services, "staff-1")); }, "PUT",
         kProviders + "/staff-1/products", "",
         QJsonObject{{"productIds", QJsonArray{"svc-1", "svc-2"}}}},
        {"getStaffWorkingHours", [&](auto& p, auto&) { fire(p.getStaffWorkingHours(hours)); },
         "POST", kProviders + "/working-hours", "", hours},
        {"getTimeOffs", [](auto& p, auto&) { fire(p.getTimeOffs(2, 20, "user-staff-1")); }, "GET",
         timeOffs, "page=2&size=20&sort=createdDate%2Cdesc"},
        {"addNewTimeOff", [&](auto& p, auto&) { fire(p.addNewTimeOff(timeOff, "user-staff-1")); },
         "POST", timeOffs, "",
         QJsonObject{{"fromDate", "2026-12-28T06:00:00.000Z"},
                     {"toDate", "2026-12-29T05:59:59.999Z"},
                     {"note", "Trip"}}},
        {"updateTimeOff",
         [&](auto& p, auto&) { fire(p.updateTimeOff(timeOff, "user-staff-1", "timeoff-3")); },
         "PUT", timeOffs + "/timeoff-3", "", timeOff.toJson()},
        {"deleteTimeOff",
         [](auto& p, auto&) { fire(p.deleteTimeOff("user-staff-1", "timeoff-3")); }, "DELETE",
         timeOffs + "/timeoff-3", ""},
        {"checkTimeOffConflict",
         [&](auto& p, auto&) { fire(p.checkTimeOffConflict(timeOff, "user-staff-1")); }, "POST",
         timeOffs + "/conflict", "", timeOff.toJson()},
    });
}

// Covers services and their categories, whose models treat unset fields differently: a service
// leaves them out, while a category writes them as null.
TEST_F(PlatformWire, CatalogueOperations) {
    ServiceModel service;
    // The id is set on purpose although the expected body lacks it; a client that copied it into
    // the body would fail both the add and the update row.
    service.id = QStringLiteral("svc-1");
    service.name = QStringLiteral("Dip Powder");
    service.catalogId = QStringLiteral("cat-1");
    ServiceCategoryDTO category;
    category.name = QStringLiteral("Waxing");
    const QJsonObject categoryOrder{{"catalogIds", QJsonArray{"cat-2", "cat-1", "cat-3"}}};
    // Reordering the services and updating a category use the same method and the same path, so
    // the productIds key is what tells the two requests apart.
    const QJsonObject positions{{"productIds", QJsonArray{"svc-2", "svc-1"}}};
    const QString products = QStringLiteral("/scheduling/v3/scheduling/products");
    const QString catalogs = QStringLiteral("/scheduling/v3/scheduling/catalogs");
    // The service id travels in the path alone; a category with only a name sends the
    // other keys as null.
    const QJsonObject serviceBody{{"catalogId", "cat-1"}, {"name", "Dip Powder"}};
    // A default QJsonValue is null and keeps its key in the object. An undefined value would not
    // do here, since the body must contain the key.
    const QJsonObject categoryBody{{"id", QJsonValue()},
                                   {"name", "Waxing"},
                                   {"description", QJsonValue()},
                                   {"products", QJsonValue()}};
    // Both lists ask for everything at once: services with page=0, so pages count from zero there,
    // and size=1000; categories with their products included.
    check({
        {"getServices", [](auto& p, auto&) { fire(p.getServices()); }, "GET", products,
         "page=0&size=1000"},
        {"getServiceDetail", [](auto& p, auto&) { fire(p.getServiceDetail("svc-1")); }, "GET",
         products + "/svc-1", ""},
        {"addNewService", [&](auto& p, auto&) { fire(p.addNewService(service)); }, "POST", products,
         "", serviceBody},
        {"updateService", [&](auto& p, auto&) { fire(p.updateService(service, "svc-1")); }, "PUT",
         products + "/svc-1", "", serviceBody},
        {"deleteService", [](auto& p, auto&) { fire(p.deleteService("svc-9")); }, "DELETE",
         products + "/svc-9", ""},
        {"getCategoryServices", [](auto& p, auto&) { fire(p.getCategoryServices()); }, "GET",
         catalogs, "fetchProducts=true"},
        {"addNewServiceCategory", [&](auto& p, auto&) { fire(p.addNewServiceCategory(category)); },
         "POST", catalogs, "", categoryBody},
        {"updateServiceCategory",
         [&](auto& p, auto&) { fire(p.updateServiceCategory("cat-1", category)); }, "PUT",
         catalogs + "/cat-1", "", categoryBody},
        {"updatePositionService",
         [&](auto& p, auto&) { fire(p.updatePositionService("cat-1", positions)); }, "PUT",
         catalogs + "/cat-1", "", positions},
        {"deleteCategoryService", [](auto& p, auto&) { fire(p.deleteCategoryService("cat-3")); },
         "DELETE", catalogs + "/cat-3", ""},
        {"updateCategoryOrder", [&](auto& p, auto&) { fire(p.updateCategoryOrder(categoryOrder)); },
         "PUT", catalogs + "/order", "", categoryOrder},
    });
}

// Inbox reads go through the platform client and message writes through the messaging client, each
// with its own path prefix. Optional arguments that are absent must drop their query key entirely
// instead of sending it empty.
TEST_F(PlatformWire, ConversationAndMessageOperations) {
    const QString inbox = QStringLiteral("/bff/api/v3/mobile/conversations");
    const QJsonObject reply{{"identityType", "PHONE"},
                            {"identityId", "cust-1"},
                            {"identityName", "Sophia Johnson"},
                            {"channel", "SMS"},
                            {"message", "See you soon"}};
    // The thread rows show the cursor being added at the end just when one is given. The last row
    // leaves out the customer id, so the query must hold identityType alone. Marking as read is a
    // PATCH whose values travel in the query, with no body.
    check({
        {"getConversations without search or status",
         [](auto& p, auto&) {
             // The arguments do not follow the query order: 50 becomes the limit and the 1 after
             // it the page, yet page is written first. Absent search and status leave no trace.
             fire(
                 p.getConversations("2026-12-21", 50, std::nullopt, 1, std::nullopt, std::nullopt));
         },
         "GET", inbox, "date=2026-12-21&page=1&limit=50"},
        {"getConversations with a blank search",
         [](auto& p, auto&) {
             // A search of blanks alone counts as no search, so its key is dropped. The status is
             // sent by name and stands before the page.
             fire(p.getConversations("2026-12-21", 50, std::nullopt, 2, QStringLiteral("   "),
                                     ConversationStatus::NEED_REVIEW));
         },
         "GET", inbox, "date=2026-12-21&status=NEED_REVIEW&page=2&limit=50"},
        {"getConversations with a search",
         [](auto& p, auto&) {
             // Outer blanks are trimmed and the inner one is sent as a plus sign, so " ann lee "
             // becomes ann+lee.
             fire(p.getConversations("2026-12-21", 50, std::nullopt, 1, QStringLiteral(" ann lee "),
                                     std::nullopt));
         },
         "GET", inbox, "date=2026-12-21&search=ann+lee&page=1&limit=50"},
        {"conversationCount", [](auto& p, auto&) { fire(p.conversationCount("2026-12-21")); },
         "GET", inbox + "/counts", "date=2026-12-21"},
        {"conversationThread first page",
         [](auto& p, auto&) { fire(p.conversationThread("conv-1", std::nullopt, 25)); }, "GET",
         inbox + "/thread", "conversationId=conv-1&size=25"},
        {"conversationThread next page",
         [](auto& p, auto&) { fire(p.conversationThread("conv-1", 3, 25)); }, "GET",
         inbox + "/thread", "conversationId=conv-1&size=25&cursor=3"},
        {"sendMessage", [&](auto&, auto& m) { fire(m.sendMessage(reply)); }, "POST",
         "/ai/api/v3/ai/messages/send", "", reply},
        {"readConversation", [](auto&, auto& m) { fire(m.readConversation("cust-1", "PHONE")); },
         "PATCH", "/ai/api/v3/ai/conversations/read", "identityType=PHONE&identityId=cust-1"},
        {"readConversation without a customer id",
         [](auto&, auto& m) { fire(m.readConversation(std::nullopt, "PHONE")); }, "PATCH",
         "/ai/api/v3/ai/conversations/read", "identityType=PHONE"},
    });
}

}  // namespace
