#include "appointment_detail/detail_fixture.h"

#include <QTimeZone>

#include "constants/data_constants.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "screens/appointment_detail/appointment_detail_model.h"
#include "support/coro_wait.h"

void DetailFixture::SetUp() {
    BookingFixture::SetUp();
    m_navigator = std::make_unique<AppNavigator>();
    setNavigatorKey(m_navigator.get());
    // Set after the base fixture's SetUp, so that this role is the one in force; a test that needs
    // another changes it itself.
    DataConstants::role = QStringLiteral("Admin");
}

void DetailFixture::TearDown() {
    // Tests install starters that capture their own local variables by reference; left in place,
    // one would be called after those are gone.
    AppointmentDetailModel::setPosStarter({});
    AppointmentDetailModel::setActivityLimit(std::chrono::seconds(10));
    // The global key is cleared before the navigator is destroyed, so it is not left pointing at a
    // deleted object.
    setNavigatorKey(nullptr);
    m_navigator.reset();
    BookingFixture::TearDown();
}

AppointmentModel DetailFixture::readGroup(const QString& groupId) {
    const auto client = getIt().get<PlatformPlumeoAIClient>();
    auto response = runTask(client->getAppointmentDetail(groupId));
    // EXPECT and not ASSERT, since ASSERT can only be used in functions returning void. A missing
    // answer is recorded as a failure and the test goes on with an empty model.
    EXPECT_TRUE(response.data.has_value());
    return AppointmentDetailModel::completeFromItems(response.data.value_or(AppointmentModel{}));
}

QString DetailFixture::seedGroup(const QString& customerId, int daysAgo,
                                 const QStringList& services, const QString& status) {
    // The counter belongs to the fixture object, which is new for each test, so ids start again at
    // grp-test-1 and differ only within one test.
    const QString group = QStringLiteral("grp-test-%1").arg(++m_seeded);
    const QTimeZone zone = m_server->store().shopZone();
    // The start is 10:00 in the shop's time zone, not the machine's; the stored times are
    // converted to UTC below.
    const QDateTime start(QDate::currentDate().addDays(-daysAgo), QTime(10, 0), zone);
    // A reference into the store, so the appended items are there for the next request.
    QJsonArray& all = m_server->store().collection(QStringLiteral("appointments"));
    for (qsizetype i = 0; i < services.size(); ++i) {
        // Items follow each other without a gap: the third service runs from 11:00 to 11:30. Price
        // and minutes are deliberately not round, so that the formatting of both can be checked.
        const QDateTime from = start.addSecs(i * 1800);
        all.append(QJsonObject{
            {QStringLiteral("id"), QStringLiteral("%1-item-%2").arg(group).arg(i + 1)},
            {QStringLiteral("appointmentId"), group},
            {QStringLiteral("appointmentSource"), QStringLiteral("SHOP_APP")},
            {QStringLiteral("fromDate"), from.toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("toDate"), from.addSecs(1800).toUTC().toString(Qt::ISODateWithMs)},
            {QStringLiteral("providerId"), QStringLiteral("user-staff-1")},
            {QStringLiteral("providerName"), QStringLiteral("Mia")},
            {QStringLiteral("customerId"), customerId},
            {QStringLiteral("status"), status},
            {QStringLiteral("metadata"),
             QJsonObject{{QStringLiteral("isMain"), i == 0},
                         {QStringLiteral("productName"), services.at(i)},
                         {QStringLiteral("productCost"), 1234.5},
                         {QStringLiteral("productTime"), 30.7},
                         {QStringLiteral("providerId"), QStringLiteral("user-staff-1")},
                         {QStringLiteral("providerName"), QStringLiteral("Mia")},
                         {QStringLiteral("customerId"), customerId},
                         {QStringLiteral("customerName"), QStringLiteral("Sophia Johnson")},
                         {QStringLiteral("customerEmail"), QStringLiteral("sophia@mail.test")},
                         {QStringLiteral("customerPhone"), QStringLiteral("5125552000")}}},
        });
    }
    return group;
}

QList<LocalRequest> DetailFixture::statusPuts(const QString& groupId) const {
    // The group id together with the "/status" ending leaves out updates to other groups and other
    // kinds of request.
    return requestsTo("PUT", QStringLiteral("/scheduling/v3/scheduling/appointments/") + groupId +
                                 QStringLiteral("/status"));
}
