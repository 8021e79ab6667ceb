/*
 * Adds a fixed shop, a fixed time zone and a pinned clock to the back end. The base set-up runs
 * first because the shop id goes into the preference store it registers. Tear-down closes the
 * window before the dialog host, clock and server go away.
 */
#include "support/booking_fixture.h"

#include <QDir>
#include <QTimeZone>

#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "support/recorded_requests.h"
#include "utils/app_clock.h"

void BookingFixture::SetUp() {
    BackendFixture::SetUp();
    getIt().get<SharedPrefManager>()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
    m_previousZone = shopTimezoneName;
    shopTimezoneName = QStringLiteral("America/Chicago");
    m_now = QDateTime(QDate(2025, 6, 10), QTime(8, 0), QTimeZone("America/Chicago"));
    // The source reads m_now at each call, so a test moves the time by assigning it; it captures
    // this, so TearDown() must replace it.
    AppClock::setSource([this] { return m_now; });
    installDialogHost();
}

void BookingFixture::TearDown() {
    closeWindow();
    removeDialogHost();
    AppClock::setSource({});
    shopTimezoneName = m_previousZone;
    DataConstants::clear();
    BackendFixture::TearDown();
}

void BookingFixture::load(const QSize& size) {
    ASSERT_TRUE(loadWindow(rootDocument({}), size));
}

void BookingFixture::snap(const QString& name) const {
    saveShot(
        QDir::temp().filePath(QStringLiteral("plumeo_screens/") + name + QStringLiteral(".png")));
}

QList<LocalRequest> BookingFixture::requestsTo(const QByteArray& method,
                                               const QString& prefix) const {
    // The leading :: picks the free function, which this member's name hides.
    return ::requestsTo(*m_server, method, prefix, PathMatch::Prefix);
}

void BookingFixture::seed(const QString& collection, const QJsonObject& record) {
    m_server->store().collection(collection).append(record);
}
