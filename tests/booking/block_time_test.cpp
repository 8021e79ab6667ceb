/*
 * Tests the form that blocks time in the calendar, from its length rules to the requests it sends
 * for a new or a changed block. BlockTime builds the controller for one staff member and submits
 * to the test server, where failure rules queued beforehand decide the answer. The result comes
 * back later as an event, a close signal or a dialog, so each submit is followed by a wait. Tests
 * that submit again first dismiss the open dialog, or the next wait would be met by the old one.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "constants/data_constants.h"
#include "core/events/appointment_events.h"
#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "core/storage/preference_keys.h"
#include "screens/create_block_time/create_block_time_controller.h"
#include "support/booking_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"

namespace {

const QString kBlocks = QStringLiteral("/scheduling/v3/scheduling/appointments/block-time");

StaffModel mia() {
    StaffModel staff;
    staff.id = QStringLiteral("staff-1");
    staff.firstName = QStringLiteral("Mia");
    return staff;
}

// Lengths go down to a multiple of 15: 50 gives 45, 100 gives 90 and 10 gives 0. The usual choices
// are 48 lengths starting at 15. A length missing from them is put in front, so 0 and 750 each
// give 49 choices with themselves first.
TEST(BlockLength, TakenOverLengthsRoundDownAndStayListed) {
    struct Case {
        int taken;
        int length;
        int first;
        qsizetype count;
    };
    for (const Case c : {Case{50, 45, 15, 48}, Case{100, 90, 15, 48}, Case{10, 0, 0, 49},
                         Case{750, 750, 750, 49}}) {
        const int length = CreateBlockTimeController::roundedLength(c.taken);
        EXPECT_EQ(length, c.length);
        const QList<int> choices = CreateBlockTimeController::choicesFor(length);
        EXPECT_EQ(choices.first(), c.first);
        EXPECT_EQ(choices.size(), c.count);
    }
}

class BlockTime : public BookingFixture {
protected:
    std::unique_ptr<CreateBlockTimeController> make(CreateBlockTimeController::Options options) {
        return std::make_unique<CreateBlockTimeController>(mia(), std::move(options));
    }
    QJsonObject lastBody(const QByteArray& method) const {
        // Takes the newest request, as they pile up during a test. At least one must have been
        // sent, since last() needs a list that is not empty.
        return QJsonDocument::fromJson(requestsTo(method, kBlocks).last().body).object();
    }
};

TEST_F(BlockTime, CreatesTheBlockAndPostsItWithItsProvider) {
    CreateBlockTimeController::Options options;
    options.date = QDateTime(QDate(2025, 6, 10), QTime(0, 0));
    options.totalTime = 50;
    auto form = make(options);
    EXPECT_EQ(form->title(), "New Time Block ");
    EXPECT_EQ(form->length(), 45);
    EXPECT_FALSE(form->saveEnabled());  // 00:00 is no time
    form->timePicked(13, 30);
    EXPECT_TRUE(form->saveEnabled());
    form->setNote("Lunch");
    QList<AppointmentModel> posted;
    // The subscription has to exist before submit(), because the new block reaches the test only
    // through this event. The list is declared first, so it outlives the handler that writes to
    // it.
    auto sub = EventBusManager::eventBus().on<NewAptEvent>(
        form.get(), [&](const NewAptEvent& e) { posted = e.appointments; });
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return !posted.isEmpty(); }));
    const QJsonObject body = lastBody("POST");
    // 13:30 in the shop, five hours behind UTC in June, is sent as 18:30Z. The appointment in the
    // event carries the shop's offset of -05:00 instead.
    EXPECT_EQ(body.value("date").toString(), "2025-06-10T18:30:00.000Z");
    // The rounded length is sent, not the 50 minutes passed in.
    EXPECT_EQ(body.value("duration").toInt(), 45);
    EXPECT_EQ(body.value("note").toString(), "Lunch");
    EXPECT_EQ(body.value("title").toString(), "Blocked time");
    ASSERT_TRUE(posted.first().metadata.has_value());
    EXPECT_EQ(posted.first().metadata->providerId, posted.first().providerId);
    EXPECT_TRUE(posted.first().fromDate->endsWith("-05:00"));
}

// One form goes through four failures in a row, so after each of them it must keep its values and
// be ready to submit again.
TEST_F(BlockTime, OverlapAndServerFailuresKeepTheFormWithTheirTexts) {
    load();
    CreateBlockTimeController::Options options;
    options.date = QDateTime(QDate(2025, 6, 10), QTime(11, 0));
    auto form = make(options);
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString message;  // empty: any text but the overlap one
    };
    const QByteArray busy = R"({"statusCode": 0, "success": false, "message": "Calendar is busy"})";
    // The first two rows have the same body and differ in status only: 409 gives the overlap text
    // and 500 must not, so that text follows from the status and not from the words in the answer.
    const Case cases[] = {
        {"overlap", 409, busy, CreateBlockTimeController::kOverlapped},
        {"server error", 500, busy, QString()},
        // Answered, but refused: the service's words, or the generic text without any.
        {"refused", 200, busy, QStringLiteral("Calendar is busy")},
        {"refused without words", 200, R"({"success": false})",
         CreateBlockTimeController::kSaveFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailureRule rule{"POST", kBlocks, 1, c.status};
        rule.body = c.body;
        // The rows with status 200 skip the server's handler, so the refused block is not stored
        // and the number of appointments has to stay the same.
        rule.skipRoute = c.status == 200;
        m_server->failures().add(rule);
        const qsizetype blocks = m_server->store().collection("appointments").size();
        form->submit();
        // Waits for both, so it does not matter whether the dialog or the end of the busy state
        // comes first.
        ASSERT_TRUE(waitUntil([&] { return openDialogs() == 1 && !form->busy(); }));
        const QString message = item("okDialogMessage")->property("text").toString();
        if (c.message.isEmpty()) {
            EXPECT_FALSE(message.isEmpty());
            EXPECT_NE(message, CreateBlockTimeController::kOverlapped);
        } else {
            EXPECT_EQ(message, c.message);
        }
        EXPECT_FALSE(form->busy());
        EXPECT_EQ(form->timeText(), "11:00 AM");
        if (c.status == 200) {
            EXPECT_EQ(m_server->store().collection("appointments").size(), blocks);
        }
        ASSERT_TRUE(click("okDialogOk"));
        ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    }
}

// The order is fixed: an update that fails with 500, one refused inside a 200 answer, then one
// that succeeds and closes the form. Read-only mode is tried last, on the same form.
TEST_F(BlockTime, AFailedUpdateKeepsTheFormAndReadOnlySendsNothing) {
    load(QSize(390, 844));
    const AppointmentModel block =
        AppointmentModel::fromJson(QJsonObject{{"id", "block-x"},
                                               {"type", "BLOCKED"},
                                               {"providerId", "staff-1"},
                                               {"fromDate", "2025-06-10T15:00:00.000Z"},
                                               {"toDate", "2025-06-10T16:40:00.000Z"}});
    // The server needs the block as well, because the last update has no failure rule and must
    // find it.
    m_server->store().collection("appointments").append(block.toJson());
    CreateBlockTimeController::Options options;
    options.date = QDateTime(QDate(2025, 6, 10), QTime(10, 0));
    options.block = block;
    auto form = make(options);
    EXPECT_EQ(form->length(), 90);  // 100 minutes rounded down
    int closes = 0;
    QObject::connect(form.get(), &CreateBlockTimeController::closeRequested, [&] { ++closes; });
    m_server->failures().add(FailureRule{"PUT", kBlocks, 1, 500});
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return item("okDialogMessage") != nullptr; }));
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(click("okDialogOk"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    // A refusal is told too, and keeps the form.
    FailureRule refused{"PUT", kBlocks, 1, 200};
    refused.body = R"({"success": false, "message": "The block is locked"})";
    refused.skipRoute = true;
    m_server->failures().add(refused);
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return item("okDialogMessage") != nullptr; }));
    EXPECT_EQ(item("okDialogMessage")->property("text").toString(), "The block is locked");
    EXPECT_EQ(closes, 0);
    ASSERT_TRUE(click("okDialogOk"));
    ASSERT_TRUE(waitUntil([&] { return openDialogs() == 0; }));
    // Both rules are used up by now, so this update reaches the server's handler and is the first
    // to ask for closing.
    form->submit();
    ASSERT_TRUE(waitUntil([&] { return closes == 1; }));
    // Three requests in all, since the two that failed were sent too.
    EXPECT_EQ(requestsTo("PUT", kBlocks).size(), 3);

    // The flag is set after the form was built, so it must be looked up when an action is taken.
    prefs()->setBool(PrefKeys::isReadOnly, true);
    form->submit();
    form->askDelete();
    // Nothing signals that a request was not sent, so a wrongly sent one gets a moment to arrive
    // before the counting.
    spinFor(100);
    EXPECT_EQ(requestsTo("PUT", kBlocks).size(), 3);
    EXPECT_TRUE(requestsTo("DELETE", kBlocks).isEmpty());
}

TEST_F(BlockTime, LengthEventOnlyOnATablet) {
    QList<int> lengths;
    auto sub = EventBusManager::eventBus().on<UpdateTheBlockSelectedTime>(
        nullptr, [&](const UpdateTheBlockSelectedTime& e) { lengths.append(e.totalTime); });
    // Both sizes choose 60, so a single 60 in the list shows that one window sent the event and
    // the other did not. The window is loaded before the form is built, so its size is set when
    // the length is chosen.
    for (const QSize size : {QSize(1280, 800), QSize(390, 844)}) {
        load(size);
        auto form = make({});
        form->chooseLength(60);
        spinFor(20);
        closeWindow();
    }
    EXPECT_EQ(lengths, QList<int>{60});
}

}  // namespace
