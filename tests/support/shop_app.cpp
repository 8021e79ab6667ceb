/*
 * Drives the complete application through its real window, with a local server answering its
 * requests. start() writes a session into a preferences file, launches the application on that
 * file and then fixes the window size. The tap and typing helpers find items by object name in
 * that window and send mouse and key events to it, so they need start() to have run. sentTo()
 * reads back what the server received.
 */
#include "support/shop_app.h"

#include <QtQuickTest/quicktest.h>
#include <QTest>

#include "constants/app_settings.h"
#include "constants/data_constants.h"
#include "core/di/get_it.h"
#include "core/logging/crash_reporting.h"
#include "core/storage/credential_store.h"
#include "core/storage/preference_keys.h"
#include "core/storage/preference_store.h"
#include "core/storage/shared_pref_manager.h"
#include "main/my_app.h"
#include "support/coro_wait.h"
#include "support/qml_finder.h"
#include "support/wait_until.h"
#include "utils/animation_loading.h"

namespace {
// QML warnings show; the HTTP client's console lines stay quiet.
void qmlWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug and info messages are dropped whatever they say; others pass only if they mention qml
    // in lower or upper case.
    if (type != QtDebugMsg && type != QtInfoMsg &&
        (message.contains(QLatin1String("qml")) || message.contains(QLatin1String("QML")))) {
        fprintf(stderr, "%s\n", qPrintable(message));
    }
}
}  // namespace

void ShopApp::start(const QSize& size) {
    qInstallMessageHandler(qmlWarnings);
    DataConstants::clear();
    const QString base = m_server->baseUrl();
    QHash<QString, QString> values;
    for (const char* role :
         {"platform", "tenant", "auth", "user", "permission", "notification", "salon"}) {
        values.insert(QStringLiteral("prod/") + QLatin1String(role), base);
        values.insert(QStringLiteral("dev/") + QLatin1String(role), base);
    }
    const QString file = m_dir.filePath(QStringLiteral("preferences.ini"));
    {
        // The inner scope ends the seeding store, after its sync, before the application opens the
        // same file.
        PreferenceStore seed(file, std::make_unique<MemoryCredentialStore>());
        SharedPrefManager p(seed);
        p.setString(PrefKeys::shopId, m_shopId);
        p.setString(PrefKeys::role, QStringLiteral("Admin"));
        seed.sync();
    }
    m_app = std::make_unique<PlumeoApplication>(PlumeoApplication::Options{
        AppSettings::fromValues(values),
        DependenceInjection::Options{file,
                                     []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                         // A fresh memory store, separate from the one used for
                                         // seeding, so the two share only the preferences file.
                                         co_return std::make_unique<MemoryCredentialStore>();
                                     }},
        std::make_unique<MemoryReportSink>()});
    // Blocks until the start-up coroutine is done; the preferences and window used below come from
    // the started application.
    runTask(m_app->startUp());
    getIt().get<SharedPrefManager>()->setString(PrefKeys::accessToken, QStringLiteral("t"));
    // Start-up shows the window full screen; a test pins its size.
    window().showNormal();
    window().resize(size);
    // Resizing can take effect later, so the event loop runs until the width matches, for at most
    // one second.
    waitUntil([&] { return window().width() == size.width(); }, 1000);
}

void ShopApp::TearDown() {
    AnimationLoading::dismiss();
    // The application goes before the base class tears down the back end it talks to.
    m_app.reset();
    DataConstants::clear();
    BackendFixture::TearDown();
}

QQuickItem* ShopApp::item(const QString& objectName) {
    QQuickItem* found = nullptr;
    waitUntil([&] {
        // The search is repeated on each pass, since the item may be created while waiting. Hidden
        // or zero-width matches are passed over, and null comes back after the default five
        // seconds.
        for (QQuickItem* candidate : findItems(&window(), objectName)) {
            if (candidate->isVisible() && candidate->width() > 0) {
                found = candidate;
                return true;
            }
        }
        return false;
    });
    return found;
}

bool ShopApp::tapItem(QQuickItem* target) {
    if (!target) {
        return false;
    }
    // Layouts place their items at polish time: tap where the item will be drawn.
    QQuickTest::qWaitForPolish(&window());
    // An item 100 by 40 whose corner lies at (20, 300) in the scene is tapped at (70, 320).
    const QPoint at =
        target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QTest::mouseClick(&window(), Qt::LeftButton, {}, at);
    return true;
}

bool ShopApp::tap(const QString& objectName) {
    // A null item from a timed-out wait becomes false in tapItem().
    return tapItem(item(objectName));
}

bool ShopApp::typeInto(const QString& fieldObjectName, const QString& text) {
    QQuickItem* field = item(fieldObjectName);
    if (!field) {
        return false;
    }
    // The named item is the whole form field; key events must go to the input nested in it.
    QQuickItem* input = findItem(field, QStringLiteral("appFormFieldInput"));
    if (!input) {
        return false;
    }
    input->forceActiveFocus();
    for (const QChar ch : text) {
        // Characters outside Latin-1 turn into 0 here, so test text has to stay within that range.
        QTest::keyClick(&window(), ch.toLatin1());
    }
    return true;
}

void ShopApp::backspace(int times) {
    for (int i = 0; i < times; ++i) {
        // Keys go to whatever holds the focus, normally the field last used with typeInto().
        QTest::keyClick(&window(), Qt::Key_Backspace);
    }
}

QList<LocalRequest> ShopApp::sentTo(const QByteArray& method, const QString& prefix) const {
    QList<LocalRequest> out;
    for (const LocalRequest& r : m_server->requests()) {
        // The path needs only to begin with the prefix, so "/shops" also matches "/shops/7".
        // Matches keep the order of the server's list.
        if (r.method == method && r.path.startsWith(prefix)) {
            out.append(r);
        }
    }
    return out;
}
