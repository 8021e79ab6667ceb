/*
 * Checks how the services of a booking become preview appointments: those of one provider follow
 * each other, those of different providers start together. The tests pass a customer, a start and
 * services built by line() to onAddAptByService() and read the result from the cubit's state. The
 * start is in shop time and the results are in UTC, so the fixture fixes the shop's zone: 10:00 in
 * Chicago in June is 15:00Z.
 */
#include <gtest/gtest.h>

#include "constants/data_constants.h"
#include "screens/appointment_list/cubits/appointment_preview_cubit.h"

namespace {

ServiceModel line(const char* id, std::optional<QString> staffId, int minutes) {
    ServiceModel s;
    s.id = QString::fromLatin1(id);
    s.name = QString::fromLatin1(id);
    s.time = minutes;
    // Without a staff id the provider stays unset, which makes the service an unstaffed one.
    if (staffId) {
        StaffModel staff;
        staff.id = *staffId;
        staff.firstName = QStringLiteral("First");
        staff.lastName = QStringLiteral("Last");
        s.provider = staff;
    }
    return s;
}

class Preview : public ::testing::Test {
protected:
    void SetUp() override {
        // The zone is a global shared with other tests, so its old value is kept here and put back
        // in TearDown().
        m_zone = shopTimezoneName;
        shopTimezoneName = QStringLiteral("America/Chicago");
    }
    void TearDown() override { shopTimezoneName = m_zone; }
    QString m_zone;
    const QDateTime m_start{QDate(2025, 6, 10), QTime(10, 0)};
};

// Service a runs from 15:00 to 15:30. Service b has the same provider, so it follows until 15:45
// and sits in a's includedItems instead of the top list. Service c has another provider and starts
// at 15:00 too, so three services give two appointments.
TEST_F(Preview, SameProviderChainsOthersRunSideBySide) {
    AppointmentPreviewCubit cubit;
    CustomerModel customer;
    customer.userId = QStringLiteral("cust-1");
    cubit.onAddAptByService(
        customer, m_start,
        {line("a", "staff-1", 30), line("b", "staff-1", 15), line("c", "staff-2", 20)});
    const QList<AppointmentModel>& apts = cubit.state().appointments;
    ASSERT_EQ(apts.size(), 2);
    // The other provider's service first, from the booking start.
    EXPECT_EQ(apts[0].providerId, QStringLiteral("staff-2"));
    EXPECT_EQ(apts[0].fromDate, QStringLiteral("2025-06-10T15:00:00.000Z"));
    EXPECT_EQ(apts[0].toDate, QStringLiteral("2025-06-10T15:20:00.000Z"));
    const AppointmentModel& main = apts[1];
    EXPECT_EQ(main.fromDate, QStringLiteral("2025-06-10T15:00:00.000Z"));
    EXPECT_EQ(main.toDate, QStringLiteral("2025-06-10T15:30:00.000Z"));
    EXPECT_EQ(main.metadata->providerName, QStringLiteral("First Last"));
    EXPECT_EQ(main.metadata->customerId, QStringLiteral("cust-1"));
    EXPECT_EQ(main.metadata->color, QStringLiteral("FFBBE0-FFF1F9"));
    ASSERT_EQ(main.metadata->includedItems->size(), 1);
    const AppointmentModel& extra = main.metadata->includedItems->first();
    EXPECT_EQ(extra.fromDate, QStringLiteral("2025-06-10T15:30:00.000Z"));
    EXPECT_EQ(extra.toDate, QStringLiteral("2025-06-10T15:45:00.000Z"));
    EXPECT_EQ(extra.metadata->isMain, false);
    EXPECT_NE(main.id, extra.id);
    EXPECT_EQ(cubit.state().getAptOfStaffId("staff-2").size(), 1);
}

// An unstaffed service makes no appointment and takes up no time: x comes first with 60 minutes,
// yet a still starts at 15:00Z.
TEST_F(Preview, UnstaffedServicesShiftNothingAndNoStartChangesNothing) {
    AppointmentPreviewCubit cubit;
    cubit.onAddAptByService(std::nullopt, m_start,
                            {line("x", std::nullopt, 60), line("a", "staff-1", 30)});
    ASSERT_EQ(cubit.state().appointments.size(), 1);
    EXPECT_EQ(cubit.state().appointments[0].fromDate, QStringLiteral("2025-06-10T15:00:00.000Z"));
    EXPECT_FALSE(cubit.state().appointments[0].customerId.has_value());
    // Without a start the call is ignored and the earlier appointment stays.
    cubit.onAddAptByService(std::nullopt, std::nullopt, {line("b", "staff-1", 30)});
    EXPECT_EQ(cubit.state().appointments.size(), 1);
    // With a start the new result replaces the old one, so unstaffed services alone leave an empty
    // list.
    cubit.onAddAptByService(std::nullopt, m_start, {line("x", std::nullopt, 60)});
    EXPECT_TRUE(cubit.state().appointments.isEmpty());
}

}  // namespace
