/*
 * Drives the platform and messaging clients against the local server and checks how its state
 * changes across calls: catalogue, services, staff, time off and conversations. Most steps write
 * something and then read it back through a separate request, so a check covers both the stored
 * state and its decoding. Steps within a test build on each other, and the expected counts include
 * what earlier steps added or removed. Dates are worked out in the shop's time zone and sent as
 * UTC, which is why the fixture fixes that zone before a test body runs.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "constants/data_constants.h"
#include "core/network/dio_exception.h"
#include "models/conversation/conversation_dto.h"
#include "models/conversation/conversation_status.h"
#include "models/service/update_service_dto.h"
#include "platform_fixture.h"
#include "support/coro_wait.h"

namespace {

class CatalogueAndStaff : public PlatformFixture {
protected:
    // The zone is set after the base set-up and before today is derived from it. Today is the
    // shop's date and not the machine's: at 03:00 UTC it is still the previous day in Chicago, and
    // the appointments looked up for today would otherwise be missed.
    void SetUp() override {
        PlatformFixture::SetUp();
        shopTimezoneName = QStringLiteral("America/Chicago");
        zone = QTimeZone("America/Chicago");
        today = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
    }

    // Asks the server again on each call, so the result reflects earlier writes. An unknown id
    // gives a default-constructed category instead of an error, and a list call without data
    // throws from value().
    ServiceCategoryDTO category(const QString& id) {
        const QList<ServiceCategoryDTO> all =
            runTask(platform()->getCategoryServices()).data.value();
        for (const ServiceCategoryDTO& c : all) {
            if (c.id == id) {
                return c;
            }
        }
        return {};
    }

    // A service without an id becomes an empty string instead of being skipped, so the list keeps
    // its length and positions and a comparison shows the gap.
    static QStringList ids(const QList<ServiceModel>& services) {
        QStringList out;
        for (const ServiceModel& s : services) {
            out.append(s.id.value_or(QString()));
        }
        return out;
    }

    // Covers whole shop days with both ends included, from local midnight to the last millisecond
    // of the final day. In Chicago, 28 December alone becomes 06:00:00.000Z on the 28th to
    // 05:59:59.999Z on the 29th.
    TimeOffDTO days(const QDate& from, const QDate& to) const {
        TimeOffDTO t;
        t.fromDate = QDateTime(from, QTime(0, 0), zone).toUTC();
        t.toDate = QDateTime(to, QTime(23, 59, 59, 999), zone).toUTC();
        t.note = QStringLiteral("away");
        return t;
    }

    QTimeZone zone;
    QDate today;
};

// The same category address accepts two kinds of body, and neither may disturb what the other one
// set: reordering keeps the name, and renaming keeps the order.
TEST_F(CatalogueAndStaff, OneCategoryAddressTakesAServiceOrderOrANewName) {
    const ServiceCategoryDTO before = category(QStringLiteral("cat-1"));
    ASSERT_EQ(ids(before.products.value()), QStringList({"svc-1", "svc-2", "svc-3"}));

    const auto ordered = runTask(platform()->updatePositionService(
        QStringLiteral("cat-1"),
        QJsonObject{{"productIds", QJsonArray{"svc-3", "svc-1", "svc-2"}}}));
    EXPECT_EQ(ids(ordered.data->products.value()), QStringList({"svc-3", "svc-1", "svc-2"}));
    EXPECT_EQ(ordered.data->name, QStringLiteral("Manicure"));

    // This copy was read before the reorder and still lists svc-1, svc-2, svc-3. The check below
    // expects svc-3 first, so the product list sent along with a rename must not overwrite the
    // stored order.
    ServiceCategoryDTO renamed = before;
    renamed.name = QStringLiteral("Hands");
    const auto named = runTask(platform()->updateServiceCategory(QStringLiteral("cat-1"), renamed));
    EXPECT_EQ(named.data->name, QStringLiteral("Hands"));
    EXPECT_EQ(ids(category(QStringLiteral("cat-1")).products.value()),
              QStringList({"svc-3", "svc-1", "svc-2"}));
    EXPECT_EQ(category(QStringLiteral("cat-1")).categoryPosition(), 0);

    const auto order = runTask(platform()->updateCategoryOrder(
        QJsonObject{{"catalogIds", QJsonArray{"cat-3", "cat-1", "cat-2"}}}));
    // The answer to a reorder holds one category, the one now in first place; the full order has
    // to be fetched separately.
    EXPECT_EQ(order.data->id, QStringLiteral("cat-3"));
    const auto all = runTask(platform()->getCategoryServices()).data.value();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all.at(0).id, QStringLiteral("cat-3"));
    EXPECT_EQ(all.at(2).id, QStringLiteral("cat-2"));
}

// Follows one service from creation to deletion, then deletes a category and checks that the
// service total is unaffected.
TEST_F(CatalogueAndStaff, ServicesAreAddedChangedAndDeleted) {
    ServiceModel nail;
    nail.name = QStringLiteral("Dip Powder");
    nail.catalogId = QStringLiteral("cat-1");
    ProductMetadata meta;
    meta.time = 50;
    meta.cost = 45.5;
    nail.metadata = meta;
    const ServiceModel added = runTask(platform()->addNewService(nail)).data.value();
    ASSERT_TRUE(added.id.has_value());
    // A new service goes to the end of its category.
    EXPECT_EQ(ids(category(QStringLiteral("cat-1")).products.value()).last(), added.id);

    // The local object still has no id, since the server assigned it in the answer; the update
    // therefore passes the id as a separate argument.
    nail.name = QStringLiteral("Dip Powder Deluxe");
    runTask(platform()->updateService(nail, added.id.value()));
    EXPECT_EQ(runTask(platform()->getServiceDetail(added.id.value())).data->name,
              QStringLiteral("Dip Powder Deluxe"));
    const auto page = runTask(platform()->getServices());
    // Twelve services existed before and one was added. The list length and the reported total
    // must agree, which also shows that everything came in a single page.
    EXPECT_EQ(page.data.value().size(), 13);
    EXPECT_EQ(page.pagination->totalItems, 13);

    // Without a name the server refuses the service, and the client reports that as a thrown
    // exception instead of an answer with success false.
    ServiceModel nameless;
    EXPECT_THROW(runTask(platform()->addNewService(nameless)), DioException);

    EXPECT_TRUE(runTask(platform()->deleteService(added.id.value())).success.value_or(false));
    EXPECT_THROW(runTask(platform()->getServiceDetail(added.id.value())), DioException);

    // A deleted category's services stay, in no category of it.
    EXPECT_TRUE(runTask(platform()->deleteCategoryService(QStringLiteral("cat-3")))
                    .success.value_or(false));
    EXPECT_EQ(runTask(platform()->getServices()).data.value().size(), 12);
    ServiceCategoryDTO fresh;
    fresh.name = QStringLiteral("Waxing");
    const auto made = runTask(platform()->addNewServiceCategory(fresh)).data.value();
    EXPECT_TRUE(made.id.has_value());
    // A new category must answer with an empty list and not with a missing one, because value()
    // throws on an empty optional.
    EXPECT_EQ(made.products.value().size(), 0);
}

// Adds a member and then uses the assigned id for services, order and lookup, so the id check has
// to come first. The working-hours part stands apart and uses a member who was there before.
TEST_F(CatalogueAndStaff, StaffAreAddedOrderedGivenServicesAndWorkingHours) {
    StaffModel zoe;
    zoe.firstName = QStringLiteral("Zoe");
    zoe.lastName = QStringLiteral("Park");
    const StaffModel added = runTask(platform()->addNewStaff(zoe)).data.value();
    ASSERT_TRUE(added.id.has_value());
    EXPECT_FALSE(added.status.has_value());  // active members carry no status

    UpdateServiceDTO services;
    services.productIds = QStringList{QStringLiteral("svc-2"), QStringLiteral("svc-5")};
    runTask(platform()->updateStaffServices(services, added.id.value()));
    EXPECT_EQ(ids(runTask(platform()->getDetailStaff(added.id.value())).data->products.value()),
              QStringList({"svc-2", "svc-5"}));

    // The order maps each staff id to its position. It names all five members, with the new one at
    // 0 and the others moved down by one, so that no two share a place.
    runTask(platform()->reOrderStaffs(QJsonObject{{"order", QJsonObject{{added.id.value(), 0},
                                                                        {"staff-1", 1},
                                                                        {"staff-2", 2},
                                                                        {"staff-3", 3},
                                                                        {"staff-4", 4}}}}));
    const auto staff = runTask(platform()->getStaffs()).data.value();
    ASSERT_EQ(staff.size(), 5);
    EXPECT_EQ(staff.first().id, added.id);

    StaffModel unnamed;
    EXPECT_THROW(runTask(platform()->addNewStaff(unnamed)), DioException);

    // Mia works every day of the week; the answer holds one entry per day of the range.
    const QDate monday = today.addDays(1 - today.dayOfWeek() + 7);
    const QJsonObject range{
        {"fromDate", QDateTime(monday, QTime(0, 0), zone).toUTC().toString(Qt::ISODateWithMs)},
        {"toDate",
         QDateTime(monday.addDays(6), QTime(23, 59, 59), zone).toUTC().toString(Qt::ISODateWithMs)},
        {"providerIds", QJsonArray{"staff-1"}}};
    const auto hours = runTask(platform()->getStaffWorkingHours(range)).data.value();
    ASSERT_EQ(hours.size(), 1);
    const QList<WorkingHoursModel> week = hours.first().workingHours.value();
    // Seven local days give seven entries, in date order, so index 0 is Monday and index 6 is
    // Sunday.
    ASSERT_EQ(week.size(), 7);
    EXPECT_EQ(week.at(0).offline, false);
    EXPECT_EQ(week.at(0).startHour, 9);
    EXPECT_EQ(week.at(6).offline, false);
    EXPECT_EQ(week.at(6).endHour, 19);
}

// Walks one time off through conflict check, creation, change and deletion, all for the same user
// id.
TEST_F(CatalogueAndStaff, TimeOffIsPagedNewestFirstAndItsConflictsComeFromTheBook) {
    // Mia (user-staff-1) has seeded appointments today and none 30 days ahead.
    const auto conflict = runTask(platform()->checkTimeOffConflict(days(today, today),
                                                                   QStringLiteral("user-staff-1")))
                              .data.value();
    EXPECT_EQ(conflict.isConflict, true);
    // The count has to match the listed appointments; the next check keeps both from being zero,
    // which would let the loop below pass without testing anything.
    EXPECT_EQ(conflict.conflictCount, conflict.appointments.value().size());
    EXPECT_GT(conflict.conflictCount.value(), 0);
    for (const AppointmentModel& a : conflict.appointments.value()) {
        EXPECT_EQ(a.providerId, QStringLiteral("user-staff-1"));  // stored by user id
    }
    const QDate far = today.addDays(30);
    const auto none =
        runTask(platform()->checkTimeOffConflict(days(far, far), QStringLiteral("user-staff-1")))
            .data.value();
    EXPECT_EQ(none.isConflict, false);
    EXPECT_EQ(none.conflictCount, 0);

    const auto created = runTask(
        platform()->addNewTimeOff(days(far, far.addDays(1)), QStringLiteral("user-staff-1")));
    EXPECT_TRUE(created.success.value_or(false));
    // The creation answer wraps the new entry in a content list, so its id is taken from the first
    // element.
    const QString id = created.data->content.value().first().id.value();
    const auto page = runTask(platform()->getTimeOffs(0, 20, QStringLiteral("user-staff-1")));
    // One entry was there before, and the new one makes two. After the deletion below the count
    // must be back to one.
    ASSERT_EQ(page.data.value().size(), 2);
    EXPECT_EQ(page.data->first().id, id);  // newest first
    EXPECT_EQ(page.data->first().fromDate->date(), far);

    TimeOffDTO changed = page.data->first().copyWith([&](TimeOffDTO& t) {
        t.toDate = QDateTime(far.addDays(3), QTime(23, 59, 59, 999), zone).toUTC();
    });
    // Both ends are rebuilt from local times and sent as UTC, so the update does not depend on the
    // zone in which the page's values were decoded.
    changed.fromDate = QDateTime(far, QTime(0, 0), zone).toUTC();
    runTask(platform()->updateTimeOff(changed, QStringLiteral("user-staff-1"), id));
    // The end sent is already the following date in UTC. The comparison with the third day
    // therefore holds because the value read back is expressed in the shop's zone.
    EXPECT_EQ(runTask(platform()->getTimeOffs(0, 20, QStringLiteral("user-staff-1")))
                  .data->first()
                  .toDate->date(),
              far.addDays(3));

    // The day is marked in the working hours.
    const QJsonObject range{
        {"fromDate", QDateTime(far, QTime(0, 0), zone).toUTC().toString(Qt::ISODateWithMs)},
        {"toDate", QDateTime(far, QTime(23, 59, 59), zone).toUTC().toString(Qt::ISODateWithMs)},
        {"providerIds", QJsonArray{"user-staff-1"}}};
    EXPECT_EQ(runTask(platform()->getStaffWorkingHours(range))
                  .data->first()
                  .workingHours->first()
                  .staffHaveTimeOff,
              true);

    runTask(platform()->deleteTimeOff(QStringLiteral("user-staff-1"), id));
    EXPECT_EQ(
        runTask(platform()->getTimeOffs(0, 20, QStringLiteral("user-staff-1"))).data.value().size(),
        1);
    // Deleting the same entry again must fail, which shows that the first call removed it.
    EXPECT_THROW(runTask(platform()->deleteTimeOff(QStringLiteral("user-staff-1"), id)),
                 DioException);
}

// The envelope is nested here: the outer data holds another answer, whose own data is the payload,
// hence the double data access throughout.
TEST_F(CatalogueAndStaff, ConversationsAnswerWithNestedEnvelopes) {
    const QString date = today.toString("yyyy-MM-dd");
    const auto page = runTask(
        platform()->getConversations(date, 50, std::nullopt, 1, std::nullopt, std::nullopt));
    ASSERT_TRUE(page.data.has_value());
    const ConversationSummaryResDTO inbox = page.data->data.value();
    EXPECT_EQ(inbox.conversations.value().size(), 4);
    EXPECT_EQ(inbox.summary->total, 4);
    EXPECT_EQ(inbox.summary->needReview, 1);

    const auto review = runTask(platform()->getConversations(
        date, 50, std::nullopt, 1, std::nullopt, ConversationStatus::NEED_REVIEW));
    ASSERT_EQ(review.data->data->conversations.value().size(), 1);
    EXPECT_EQ(review.data->data->conversations->first().customerName,
              QStringLiteral("Charlotte Brown"));
    // The search text has outer blanks and a lower-case name, and it must still find exactly one
    // conversation.
    const auto found = runTask(platform()->getConversations(
        date, 50, std::nullopt, 1, QStringLiteral(" sophia "), std::nullopt));
    ASSERT_EQ(found.data->data->conversations.value().size(), 1);

    const auto counts = runTask(platform()->conversationCount(date));
    EXPECT_EQ(counts.data->data->total, 4);

    const ConversationDto first = found.data->data->conversations->first();
    // The conversation starts unread. Only this makes the read flag checked in the thread further
    // down proof that the read call worked.
    EXPECT_EQ(first.isRead, false);
    // The reply is addressed with fields taken from the conversation itself; value() throws here
    // if the list left one of them out.
    QJsonObject reply{{"identityType", first.identityType.value()},
                      {"identityId", first.customerId.value()},
                      {"identityName", first.customerName.value()},
                      {"channel", first.channel.value()},
                      {"message", "See you tomorrow at 10!"}};
    EXPECT_TRUE(runTask(messages()->sendMessage(reply)).success.value_or(false));
    EXPECT_TRUE(runTask(messages()->readConversation(first.customerId, first.identityType))
                    .success.value_or(false));

    // The thread pages back from its newest message.
    const auto thread =
        runTask(platform()->conversationThread(first.conversationId.value(), std::nullopt, 2));
    const ConversationDto newest = thread.data->data.value();
    // With the reply the thread holds five messages. A page of two returns the latest two, oldest
    // first, so the reply is last; the cursor then fetches the remaining three.
    ASSERT_EQ(newest.messages.value().size(), 2);
    EXPECT_EQ(newest.messages->last().message, QStringLiteral("See you tomorrow at 10!"));
    EXPECT_EQ(newest.isRead, true);
    ASSERT_EQ(newest.hasMore, true);
    const auto older = runTask(
        platform()->conversationThread(first.conversationId.value(), newest.nextCursor, 25));
    EXPECT_EQ(older.data->data->messages.value().size(), 3);
    EXPECT_EQ(older.data->data->hasMore, false);
}

}  // namespace
