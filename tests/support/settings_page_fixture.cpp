#include "support/settings_page_fixture.h"

#include <QDir>

#include "constants/app_settings.h"
#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/routes_manager.h"
#include "support/local_server_fixture.h"
#include "support/quiet_console.h"
#include "support/recorded_requests.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"

namespace {

// Pages open in the "pages" item, under the dialog, toast and loading layers.
const WindowLayers kLayers{.pages = true, .toasts = true, .loading = true};

}  // namespace

void SettingsPageFixture::SetUp() {
    PrefsFixture::SetUp();
    showOnlyQmlWarnings();
    m_server = startLocalServer();
    const QString base = m_server->baseUrl();
    QHash<QString, QString> values;
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), base);
        values.insert(QStringLiteral("dev/") + QLatin1String(role), base);
    }
    Config::install(AppSettings::fromValues(values));
    auto sink = std::make_unique<MemoryReportSink>();
    // The raw pointer is taken before the move, because the local unique_ptr is empty afterwards.
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
    installDialogHost();

    const QJsonObject shop = m_server->store().shop();
    prefs()->setString(PrefKeys::shopId, shop.value(QStringLiteral("id")).toString());
    DataConstants::shopData = ShopModel::fromJson(shop);
    DataConstants::shopMetdata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
}

void SettingsPageFixture::TearDown() {
    AnimationLoading::dismiss();
    // Pages close while the window and engine still exist, and the server stops only after
    // outstanding requests are cancelled.
    while (!m_pages.empty()) {
        closePage();
    }
    m_items.clear();
    closeWindow();
    removeDialogHost();
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    Config::install(AppSettings{});
    DataConstants::clear();
    PrefsFixture::TearDown();
}

void SettingsPageFixture::useShopMetadata(const QJsonObject& metadata) {
    // A reference, so the insert changes the server's own shop and later answers carry the new
    // metadata too.
    QJsonObject& shop = m_server->store().shop();
    shop.insert(QStringLiteral("metadata"), metadata);
    DataConstants::shopData = ShopModel::fromJson(shop);
    DataConstants::shopMetdata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
}

QJsonObject SettingsPageFixture::serverShop() const {
    return m_server->store().shop();
}

void SettingsPageFixture::load(const QSize& size) {
    ASSERT_TRUE(loadWindow(rootDocument(kLayers), size));
}

QQuickItem* SettingsPageFixture::open(const QString& route, const QVariant& argument) {
    // The first open() loads the window at the default size; a test wanting another size calls
    // load() beforehand.
    if (!m_window) {
        load();
    }
    std::unique_ptr<RoutePage> page = RoutesManager::generateRoute({route, argument});
    if (!page) {
        ADD_FAILURE() << "route refused: " << route.toStdString();
        return nullptr;
    }
    // The view only borrows the page through its route property. If creation fails, the page is
    // dropped here and neither list changes.
    std::unique_ptr<QQuickItem> view =
        createFile(page->pageUrl(), {{QStringLiteral("route"), QVariant::fromValue(page.get())}});
    if (!view) {
        return nullptr;
    }
    m_items.push_back(std::move(view));
    m_pages.push_back(std::move(page));
    return m_items.back().get();
}

void SettingsPageFixture::closePage() {
    if (m_pages.empty()) {
        return;
    }
    // The view goes first because it still points at the page.
    if (!m_items.empty()) {
        m_items.pop_back();
    }
    m_pages.back()->closeHolder();
    m_pages.pop_back();
    QCoreApplication::processEvents();
}

void SettingsPageFixture::scrollTo(QQuickItem* flickable, QQuickItem* target) {
    const QPointF inContent =
        target->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
    const qreal maxY =
        std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
    // Leaves 8 pixels above the item, within the scroll range. With content 2000 high in an 800
    // high view, maxY is 1200: an item at 500 scrolls to 492, one at 1900 stops at 1200.
    flickable->setProperty("contentY", std::clamp(inContent.y() - 8, 0.0, maxY));
    QCoreApplication::processEvents();
}

void SettingsPageFixture::capture(const QString& name) {
    spinFor(50);
    saveShot(QDir::current().filePath(QStringLiteral("screens/") + name + QStringLiteral(".png")));
}

QList<LocalRequest> SettingsPageFixture::requestsTo(const QByteArray& method,
                                                    const QString& prefix) const {
    // The leading :: picks the free function; without it the member of the same name would hide
    // it.
    return ::requestsTo(*m_server, method, prefix, PathMatch::Prefix);
}
