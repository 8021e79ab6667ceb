#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <memory>

#include "utils/dialog_error_presenter.h"

#include "app/app_cubit.h"
#include "routes/app_navigator.h"
#include "screens/appointment_list/day_of_calendar_cubit.h"
#include "screens/checkin/checkin_cubit.h"
#include "screens/notification/notification_cubit.h"
#include "screens/settings/customer/customer_cubit.h"

class QJSEngine;
class QKeyEvent;
class QQmlEngine;
class QmlDialogHost;
class WindowManager;

// The root of the view tree: the application-wide state holders, the navigator and the
// F11 full-screen key. QML reaches it as the singleton MyApp of its engine.
class MyApp : public QObject, public RootScope {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AppNavigator* navigator READ navigator CONSTANT)
    Q_PROPERTY(CheckinCubit* checkinCubit READ checkinCubit CONSTANT)
    Q_PROPERTY(DayOfCalendarCubit* dayOfCalendarCubit READ dayOfCalendarCubit CONSTANT)
    Q_PROPERTY(AppCubit* appCubit READ appCubit CONSTANT)
    Q_PROPERTY(NotificationCubit* notificationCubit READ notificationCubit CONSTANT)
    Q_PROPERTY(CustomerCubit* customerCubit READ customerCubit CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QmlDialogHost* dialogHost READ dialogHost CONSTANT)
    Q_MOC_INCLUDE("utils/qml_dialog_host.h")
public:
    // The kiosk's holder is made by the caller at once and handed in; the window manager
    // outlives this object.
    MyApp(std::unique_ptr<CheckinCubit> checkinCubit, WindowManager& windowManager,
          QObject* parent = nullptr);
    ~MyApp() override;

    // The instance an engine was given with attachTo().
    static MyApp* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);
    void attachTo(QQmlEngine& engine);

    AppNavigator* navigator() const { return m_navigator.get(); }
    CheckinCubit* checkinCubit() const override { return m_checkinCubit.get(); }
    DayOfCalendarCubit* dayOfCalendarCubit() override;
    AppCubit* appCubit() override;
    NotificationCubit* notificationCubit() const override { return m_notificationCubit.get(); }
    CustomerCubit* customerCubit() const override { return m_customerCubit.get(); }
    QString title() const { return QStringLiteral("Plumeo"); }

    // The first route, from the stored session.
    static QString resolveInitialRoute();
    // Opens the first route on the navigator.
    void openInitialRoute();

    // True when the event was the F11 key going down (not a repeat); full screen is
    // then toggled.
    bool handleKeyEvent(const QKeyEvent& event);

    // What DialogUtils shows its dialogs and toasts on; drawn by the QML root.
    QmlDialogHost* dialogHost() const { return m_dialogHost.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Registers the root holders' resets with the session, for a shop change and sign-out.
    void addSessionResets();

    WindowManager& m_windowManager;
    std::unique_ptr<AppNavigator> m_navigator;
    std::unique_ptr<CheckinCubit> m_checkinCubit;
    std::unique_ptr<DayOfCalendarCubit> m_dayOfCalendarCubit;
    std::unique_ptr<AppCubit> m_appCubit;
    std::unique_ptr<NotificationCubit> m_notificationCubit;
    std::unique_ptr<CustomerCubit> m_customerCubit;
    std::unique_ptr<QmlDialogHost> m_dialogHost;
    DialogErrorPresenter m_errorPresenter;
};
