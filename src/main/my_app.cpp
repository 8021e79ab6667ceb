/*
 * Ties the application's root objects together: it owns the navigator, the dialog host and the
 * root cubits, and publishes some of them through process-wide hooks. The constructor installs
 * those hooks, an event filter and the session resets; the destructor takes them back. QML gets
 * this same object through an engine property, so attachTo has to run before QML first asks for
 * the singleton. Stored preferences decide the first route, and F11 toggles full screen.
 */
#include "main/my_app.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>

#include "app/app_cubit.h"
#include "core/di/get_it.h"
#include "core/platform/window_manager.h"
#include "core/session/session.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "routes/app_navigator.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/checkin/checkin_cubit.h"
#include "screens/notification/notification_cubit.h"
#include "screens/settings/customer/customer_cubit.h"
#include "utils/dialog_utils.h"
#include "utils/orientation.h"
#include "utils/qml_dialog_host.h"

namespace {

const char* const kEngineProperty = "plumeoMyApp";

// The names the root holders' resets are registered under with the session.
const QString kAppReset = QStringLiteral("appCubit");
const QString kDayReset = QStringLiteral("dayOfCalendarCubit");
const QString kNotificationReset = QStringLiteral("notificationCubit");
const QString kCustomerReset = QStringLiteral("customerCubit");
const QString kCheckinReset = QStringLiteral("checkinCubit");

}  // namespace

// The dialog host gets a function rather than a window pointer, so the window is looked up when
// needed and need not exist yet.
MyApp::MyApp(std::unique_ptr<CheckinCubit> checkinCubit, WindowManager& windowManager,
             QObject* parent)
    : QObject(parent),
      m_windowManager(windowManager),
      m_navigator(std::make_unique<AppNavigator>()),
      m_checkinCubit(std::move(checkinCubit)),
      m_notificationCubit(std::make_unique<NotificationCubit>()),
      m_customerCubit(std::make_unique<CustomerCubit>()),
      m_dialogHost(
          std::make_unique<QmlDialogHost>([&windowManager] { return windowManager.window(); })) {
    setNavigatorKey(m_navigator.get());
    m_navigator->setRootScope(this);
    ErrorDialogPresenter::install(&m_errorPresenter);
    DialogUtils::setHost(m_dialogHost.get());
    setOrientation();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
    }
    addSessionResets();
}

MyApp::~MyApp() {
    // The registered resets capture this object, so they are removed before the cubits they call
    // are destroyed.
    for (const QString& name :
         {kAppReset, kDayReset, kNotificationReset, kCustomerReset, kCheckinReset}) {
        Session::current().removeReset(name);
    }
    if (QCoreApplication* app = QCoreApplication::instance()) {
        app->removeEventFilter(this);
    }
    // The host, like the error presenter and the navigator key below, is cleared only while it is
    // still this object's own. One installed since by another owner stays in place.
    if (DialogUtils::host() == m_dialogHost.get()) {
        DialogUtils::setHost(nullptr);
    }
    if (ErrorDialogPresenter::current() == &m_errorPresenter) {
        ErrorDialogPresenter::install(nullptr);
    }
    if (navigatorKey() == m_navigator.get()) {
        setNavigatorKey(nullptr);
    }
}

MyApp* MyApp::create(QQmlEngine* qmlEngine, QJSEngine*) {
    // Without the property the conversion gives a null pointer, and QML then gets no singleton.
    auto* app = qmlEngine->property(kEngineProperty).value<MyApp*>();
    if (app) {
        // The engine would otherwise take ownership of the returned singleton and delete an object
        // that C++ code owns.
        QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
    }
    return app;
}

void MyApp::attachTo(QQmlEngine& engine) {
    engine.setProperty(kEngineProperty, QVariant::fromValue(this));
}

void MyApp::addSessionResets() {
    using Scope = Session::Scope;
    const Session::Stage stage = Session::Stage::Holders;
    Session& session = Session::current();
    // They run in this order. A shop change keeps the bottom bar; sign-out starts it again
    // on the calendar.
    session.addReset(kAppReset, Scope::Account, stage, [this] { appCubit()->reset(); });
    session.addReset(kDayReset, Scope::Shop, stage, [this] { dayOfCalendarCubit()->reset(); });
    session.addReset(kNotificationReset, Scope::Shop, stage,
                     [this] { m_notificationCubit->reset(); });
    session.addReset(kCustomerReset, Scope::Shop, stage, [this] { m_customerCubit->reset(); });
    // Unlike the other holders, check-in is not reset as a whole; only its
    // clearServiceOfOldSession step runs.
    session.addReset(kCheckinReset, Scope::Shop, stage,
                     [this] { m_checkinCubit->clearServiceOfOldSession(); });
}

// Made on the first call and kept until this object is destroyed. Callers get a plain pointer and
// must not delete it.
DayOfCalendarCubit* MyApp::dayOfCalendarCubit() {
    if (!m_dayOfCalendarCubit) {
        m_dayOfCalendarCubit = std::make_unique<DayOfCalendarCubit>();
    }
    return m_dayOfCalendarCubit.get();
}

AppCubit* MyApp::appCubit() {
    if (!m_appCubit) {
        m_appCubit = std::make_unique<AppCubit>();
    }
    return m_appCubit.get();
}

// The order of the checks matters: a stored shop id without a token still leads to "/login". A
// token with an empty shop id gives "/list_shop"; with both present, the mode decides.
QString MyApp::resolveInitialRoute() {
    if (!SharedPrefManager::haveSession()) {
        return QStringLiteral("/login");
    }
    if (!SharedPrefManager::haveShopId()) {
        return QStringLiteral("/list_shop");
    }
    // An absent mode is an empty optional, which compares unequal to the text, so it falls through
    // to "/mainShell".
    if (getIt().get<SharedPrefManager>()->getString(PrefKeys::mode) == QStringLiteral("checkin")) {
        return QStringLiteral("/fillPhone");
    }
    return QStringLiteral("/mainShell");
}

void MyApp::openInitialRoute() {
    m_navigator->pushNamedAndRemoveAll(resolveInitialRoute());
}

bool MyApp::handleKeyEvent(const QKeyEvent& event) {
    // Auto-repeat is left out because holding F11 down would otherwise switch full screen on and
    // off repeatedly.
    if (event.type() != QEvent::KeyPress || event.isAutoRepeat() || event.key() != Qt::Key_F11) {
        return false;
    }
    m_windowManager.setFullScreen(!m_windowManager.isFullScreen());
    return true;
}

bool MyApp::eventFilter(QObject* watched, QEvent* event) {
    // Key events reach the application filter once per receiver; only the window's own
    // delivery is considered, so one key press toggles once.
    if (event->type() == QEvent::KeyPress && watched == m_windowManager.window()) {
        // A true result consumes the event, so the window never sees that F11 press; for other
        // keys false lets normal delivery continue.
        return handleKeyEvent(static_cast<const QKeyEvent&>(*event));
    }
    return QObject::eventFilter(watched, event);
}
