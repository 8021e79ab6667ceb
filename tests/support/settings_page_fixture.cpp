#include "support/settings_page_fixture.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QTest>

#include "components/ui_kit_setup.h"
#include "constants/app_settings.h"
#include "constants/config.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/routes_manager.h"
#include "support/local_server_fixture.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

const char* const kRoot = R"(
import QtQuick
import Plumeo

Window {
    id: window
    property QmlDialogHost host: null
    visible: true
    color: "white"

    Item {
        id: content
        objectName: "content"
        anchors.fill: parent
        Item { objectName: "pages"; anchors.fill: parent }
        DialogLayer { objectName: "dialogLayerUnderTest"; anchors.fill: parent; host: window.host; z: 10 }
        ToastLayer { anchors.fill: parent; host: window.host; z: 11 }
    }
    AnimationLoadingWidget { anchors.fill: parent; backdrop: content }
}
)";

void quiet(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // QML warnings show; the HTTP client's console lines stay quiet.
    if (type == QtWarningMsg && message.contains(QLatin1String("qml"))) {
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}

QString textOf(QQuickItem* item) {
    return item->property("text").toString();
}

}  // namespace

void ToastRecordingHost::showToast(ToastKind kind, const QString& text,
                                   std::chrono::milliseconds duration) {
    (kind == ToastKind::Failed    ? failed
     : kind == ToastKind::Success ? succeeded
                                  : plain)
        .append(text);
    QmlDialogHost::showToast(kind, text, duration);
}

void SettingsPageFixture::SetUp() {
    PrefsFixture::SetUp();
    qInstallMessageHandler(quiet);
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
    m_sink = sink.get();
    CrashReporting::start(CrashReporting::Options{}, std::move(sink));
    m_host = std::make_unique<ToastRecordingHost>([this]() -> QWindow* { return m_window; });
    DialogUtils::setHost(m_host.get());

    const QJsonObject shop = m_server->store().shop();
    prefs()->setString(PrefKeys::shopId, shop.value(QStringLiteral("id")).toString());
    DataConstants::shopData = ShopModel::fromJson(shop);
    DataConstants::shopMetdata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
}

void SettingsPageFixture::TearDown() {
    AnimationLoading::dismiss();
    while (!m_pages.empty()) {
        closePage();
    }
    m_items.clear();
    m_window = nullptr;
    m_engine.reset();
    DialogUtils::setHost(nullptr);
    m_host.reset();
    DioClient::setup().cancelAll();
    CrashReporting::stop();
    qInstallMessageHandler(nullptr);
    m_server.reset();
    Config::install(AppSettings{});
    DataConstants::clear();
    PrefsFixture::TearDown();
}

void SettingsPageFixture::useShopMetadata(const QJsonObject& metadata) {
    QJsonObject& shop = m_server->store().shop();
    shop.insert(QStringLiteral("metadata"), metadata);
    DataConstants::shopData = ShopModel::fromJson(shop);
    DataConstants::shopMetdata = DataConstants::shopData.metadata.value_or(ShopMetadataModel{});
}

QJsonObject SettingsPageFixture::serverShop() const {
    return m_server->store().shop();
}

void SettingsPageFixture::load(const QSize& size) {
    m_engine = std::make_unique<QQmlApplicationEngine>();
    installUiKit(*m_engine);
    m_engine->setInitialProperties({{QStringLiteral("host"), QVariant::fromValue(m_host.get())},
                                    {QStringLiteral("width"), size.width()},
                                    {QStringLiteral("height"), size.height()}});
    m_engine->loadData(kRoot);
    ASSERT_FALSE(m_engine->rootObjects().isEmpty());
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    ASSERT_NE(m_window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
}

QQuickItem* SettingsPageFixture::open(const QString& route, const QVariant& argument) {
    if (!m_window) {
        load();
    }
    std::unique_ptr<RoutePage> page = RoutesManager::generateRoute({route, argument});
    if (!page) {
        ADD_FAILURE() << "route refused: " << route.toStdString();
        return nullptr;
    }
    QQmlComponent component(m_engine.get(), page->pageUrl());
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("route"), QVariant::fromValue(page.get())}}));
    if (!object) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    auto* view = qobject_cast<QQuickItem*>(object.release());
    QQuickItem* pages = item(QStringLiteral("pages"));
    view->setParentItem(pages);
    view->setSize(pages->size());
    m_items.emplace_back(view);
    m_pages.push_back(std::move(page));
    QCoreApplication::processEvents();
    return view;
}

void SettingsPageFixture::closePage() {
    if (m_pages.empty()) {
        return;
    }
    if (!m_items.empty()) {
        m_items.pop_back();
    }
    m_pages.back()->closeHolder();
    m_pages.pop_back();
    QCoreApplication::processEvents();
}

QQuickItem* SettingsPageFixture::item(const QString& objectName) const {
    return findItem(m_window, objectName);
}

QQuickItem* SettingsPageFixture::visibleItem(const QString& objectName, QQuickItem* root) const {
    for (QQuickItem* i : findItems(root ? static_cast<QObject*>(root) : m_window, objectName)) {
        if (i->isVisible()) {
            return i;
        }
    }
    return nullptr;
}

QQuickItem* SettingsPageFixture::itemWithText(const QString& text) const {
    QList<QQuickItem*> stack{m_window->contentItem()};
    while (!stack.isEmpty()) {
        QQuickItem* i = stack.takeLast();
        if (!i->isVisible()) {
            continue;
        }
        if (textOf(i) == text) {
            return i;
        }
        const QList<QQuickItem*> children = i->childItems();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            stack.append(*it);
        }
    }
    return nullptr;
}

void SettingsPageFixture::clickItem(QQuickItem* target) {
    const QPointF p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, p.toPoint());
    QCoreApplication::processEvents();
}

bool SettingsPageFixture::click(const QString& objectName) {
    QQuickItem* target = visibleItem(objectName);
    if (!target) {
        return false;
    }
    clickItem(target);
    return true;
}

bool SettingsPageFixture::clickText(const QString& text) {
    QQuickItem* target = itemWithText(text);
    if (!target) {
        return false;
    }
    clickItem(target);
    return true;
}

void SettingsPageFixture::typeText(const QString& text) {
    for (const QChar key : text) {
        QTest::keyClick(m_window, key.toLatin1());
    }
    QCoreApplication::processEvents();
}

void SettingsPageFixture::scrollTo(QQuickItem* flickable, QQuickItem* target) {
    const QPointF inContent =
        target->mapToItem(flickable->property("contentItem").value<QQuickItem*>(), QPointF(0, 0));
    const qreal maxY =
        std::max(0.0, flickable->property("contentHeight").toReal() - flickable->height());
    flickable->setProperty("contentY", std::clamp(inContent.y() - 8, 0.0, maxY));
    QCoreApplication::processEvents();
}

void SettingsPageFixture::capture(const QString& name) {
    spinFor(50);
    const QString dir = QDir::current().filePath(QStringLiteral("screens"));
    QDir().mkpath(dir);
    m_window->grabWindow().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

int SettingsPageFixture::openDialogs() const {
    QQuickItem* layer = item(QStringLiteral("dialogLayerUnderTest"));
    return layer ? layer->property("openCount").toInt() : -1;
}

QList<LocalRequest> SettingsPageFixture::requestsTo(const QByteArray& method,
                                                    const QString& prefix) const {
    QList<LocalRequest> found;
    for (const LocalRequest& r : m_server->requests()) {
        if (r.method == method && r.path.startsWith(prefix)) {
            found.append(r);
        }
    }
    return found;
}
