/*
 * Builds and takes apart the environment that the staff passcode tests run in: clients bound to a
 * local server, a dialog host, a navigator and, on request, a QML window. SetUp creates everything
 * except the window, because load() hands the navigator to the root document and so needs it to
 * exist already. session() then writes the role and passcode flags straight into the global
 * DataConstants, which tests can change again at will. The remaining methods only observe: they
 * walk the item tree, look at the top transparent route or filter the server's recorded requests.
 * TearDown releases things in dependency order, views before routes before engine.
 */
#include "staffgate/staff_gate_fixture.h"

#include "constants/data_constants.h"
#include "core/api/permission/permission_client.h"
#include "core/api/platform_plumeo_ai/platform_plumeo_ai_client.h"
#include "core/di/get_it.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "routes/route_page.h"
#include "screens/staff_passcode_to_action/verify_passcode_to_action_controller.h"
#include "support/recorded_requests.h"
#include "utils/animation_loading.h"

namespace {

// The root as the application lays it out: its page stack, placed snippets over it, the
// transparent routes, dialogs, toasts, the loading overlay and the Escape key.
const WindowLayers kLayers{
    .pages = true, .toasts = true, .loading = true, .navigator = true, .escapeKey = true};

void warnOnQml(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type >= QtWarningMsg && message.contains(QLatin1String("qml"))) {
        ADD_FAILURE() << "QML warning: " << message.toStdString();
    }
}

}  // namespace

void StaffGateFixture::SetUp() {
    BackendFixture::SetUp();
    // Installed for the whole process, so a QML warning raised anywhere from here on fails the
    // running test, even when its assertions pass.
    qInstallMessageHandler(warnOnQml);
    AppNavigator::setTransparentFadeMs(0);
    const QString base = m_server->baseUrl();
    // The address is captured by value because the factory runs later, after this local has gone.
    getIt().registerFactory<PermissionClient>(
        [base] { return std::make_unique<PermissionClient>(DioClient::setup(), base); });
    getIt().registerFactory<PlatformPlumeoAIClient>(
        [base] { return std::make_unique<PlatformPlumeoAIClient>(DioClient::setup(), base); });
    installDialogHost();
    m_navigator = std::make_unique<AppNavigator>();
    setNavigatorKey(m_navigator.get());
}

// Depth-first search that stops at the first match. The comparison is on the whole string, so
// "Save" does not match "Save changes". An item without a text property reads as an empty string.
bool StaffGateFixture::showsText(QQuickItem* item, const QString& text) {
    if (!item) {
        return false;
    }
    if (item->isVisible() && item->property("text").toString() == text) {
        return true;
    }
    for (QQuickItem* child : item->childItems()) {
        if (showsText(child, text)) {
            return true;
        }
    }
    return false;
}

void StaffGateFixture::TearDown() {
    AnimationLoading::dismiss();
    clearPlaced();
    // Page views go first, while their routes and the engine still exist; then the
    // routes, then the engine.
    if (QQuickItem* stack = m_window ? item(QStringLiteral("rootStack")) : nullptr) {
        QMetaObject::invokeMethod(stack, "clear");
    }
    // Deferred deletions normally wait for the event loop, which is not running here. Flushing
    // them now destroys the page views while their routes are still alive; the second flush does
    // the same for what the navigator leaves behind.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The global key is emptied before the navigator is destroyed, so nothing can reach a dangling
    // pointer through it.
    setNavigatorKey(nullptr);
    m_navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closeWindow();
    removeDialogHost();
    AppNavigator::setTransparentFadeMs(250);
    BackendFixture::TearDown();
}

void StaffGateFixture::load(const QSize& size) {
    ASSERT_TRUE(
        loadWindow(rootDocument(kLayers), size,
                   {{QStringLiteral("navigator"), QVariant::fromValue(m_navigator.get())}}));
}

void StaffGateFixture::session(const QString& role, const std::optional<QString>& staffId,
                               std::optional<bool> settingsCopy, std::optional<bool> recordCopy) {
    DataConstants::role = role;
    // With no id the preference is left untouched rather than removed.
    if (staffId) {
        prefs()->setString(PrefKeys::staffId, *staffId);
    }
    DataConstants::shopMetdata = ShopMetadataModel{};
    DataConstants::shopMetdata.isPasscodeEnabled = settingsCopy;
    DataConstants::shopData = ShopModel{};
    // Without a record copy the shop has no metadata at all, whereas a missing settings copy
    // leaves metadata present with its flag unset.
    if (recordCopy) {
        ShopMetadataModel metadata;
        metadata.isPasscodeEnabled = recordCopy;
        DataConstants::shopData.metadata = metadata;
    }
}

VerifyPasscodeToActionController* StaffGateFixture::keypad() const {
    RoutePage* top = m_navigator->topTransparentRoute();
    // Only the topmost transparent route is examined. A different holder there makes the cast give
    // nullptr, even if a keypad lies beneath it.
    return top ? qobject_cast<VerifyPasscodeToActionController*>(top->holder()) : nullptr;
}

QList<LocalRequest> StaffGateFixture::requestsTo(const QByteArray& method,
                                                 const QString& path) const {
    // The leading :: is needed because the member of the same name hides the free function.
    return ::requestsTo(*m_server, method, path, PathMatch::Exact);
}

void StaffGateFixture::snapshot(const QString& name) {
    const QString dir = qEnvironmentVariable("PLUMEO_SNAPSHOT_DIR");
    if (dir.isEmpty()) {
        return;
    }
    saveShot(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
