/*
 * Shows the setup guide's groups of steps and reacts to taps on them. A tap arrives through
 * select, which turns the group and step numbers into an enum value and calls that group's
 * handler. The handlers of the first three groups open a screen first and then tick the step in a
 * copy of the state, which is emitted only if the tick is new. The constant lists fix the order of
 * the rows, so groups and select must use the same lists for a row number to mean the same step in
 * both.
 */
#include "screens/get_started/get_started_cubit.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QVariantMap>

#include "core/events/event_bus.h"
#include "core/events/ui_events.h"
#include "routes/app_navigator.h"

namespace {

// Builds one entry of groups. It works for each of the step enums because stepText is overloaded
// for all of them. Each row's mark comes from a lookup in the ticked list, so the rows stay in
// guide order whatever order they were tapped in.
template <typename Step>
QVariantMap group(const QString& title, const QList<Step>& all, const QList<Step>& ticked) {
    QVariantList steps;
    for (const Step s : all) {
        steps.append(QVariantMap{{QStringLiteral("text"), stepText(s)},
                                 {QStringLiteral("ticked"), ticked.contains(s)}});
    }
    return {{QStringLiteral("title"), title},
            {QStringLiteral("done"), ticked.size()},
            {QStringLiteral("total"), all.size()},
            {QStringLiteral("steps"), steps}};
}

// Appends the step once; false when it was already there.
template <typename Step>
bool tick(QList<Step>& list, Step step) {
    // Keeps the list free of repeats, so the "done" number counts distinct steps and can't pass
    // "total" through repeated taps.
    if (list.contains(step)) {
        return false;
    }
    list.append(step);
    return true;
}

// The position in these lists is the step number that select receives: 2 in group 0 is
// publishYourSite. Reordering a list moves its rows and their numbers together.
const QList<BasicAccountSetup> kAccount{BasicAccountSetup::enterYourBusinessInfo,
                                        BasicAccountSetup::setupBusinessHour,
                                        BasicAccountSetup::publishYourSite};
const QList<ServiceSetup> kService{ServiceSetup::createCategoriesForService,
                                   ServiceSetup::addYourServices};
const QList<StaffMemberSetup> kStaff{StaffMemberSetup::addYourStaff,
                                     StaffMemberSetup::addWorkHourYouStaff,
                                     StaffMemberSetup::assignServiceToStaff};
const QList<DateTransfer> kTransfer{DateTransfer::makeUsACall};

// Takes the first visible Quick window and runs the step on the application's thread after that
// window has swapped a frame.
void afterNextFrame(std::function<void()> step) {
    QQuickWindow* window = nullptr;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(w); quick && quick->isVisible()) {
            window = quick;
            break;
        }
    }
    if (!window) {
        // With no visible window no frame would ever come, so the step runs on the next pass of
        // the event loop instead.
        QTimer::singleShot(0, qApp, std::move(step));
        return;
    }
    // The connection is held by a shared pointer because the lambda has to know it in order to
    // disconnect itself, yet it exists only once connect has returned.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(window, &QQuickWindow::frameSwapped, qApp,
                                   [connection, step = std::move(step)] {
                                       QObject::disconnect(*connection);
                                       step();
                                   });
    // Asks for a repaint; an idle window might otherwise swap no frame and leave the step waiting.
    window->update();
}

}  // namespace

GetStartedCubit::GetStartedCubit(QObject* parent)
    : CubitMixin<GetStartedState>(GetStartedState{}, parent), m_afterFrame(&afterNextFrame) {}

QVariantList GetStartedCubit::groups() const {
    const GetStartedState& s = state();
    return {group(QStringLiteral("Basic account setup"), kAccount, s.selectAccountSetup),
            group(QStringLiteral("Service setup"), kService, s.selectServiceSetup),
            group(QStringLiteral("Staff members setup"), kStaff, s.selectStaffMemberSetup),
            group(QStringLiteral("Date transfer"), kTransfer, s.selectDateTransfer)};
}

// Without a navigator nothing opens, but the calling handler still goes on to tick the step.
void GetStartedCubit::settingPushName(const QString& route) {
    if (AppNavigator* navigator = navigatorKey()) {
        navigator->pushNamed(route);
    }
}

void GetStartedCubit::onSelectAccountSetup(BasicAccountSetup step) {
    switch (step) {
        case BasicAccountSetup::enterYourBusinessInfo:
            settingPushName(QStringLiteral("/businessDetails"));
            break;
        case BasicAccountSetup::setupBusinessHour:
            settingPushName(QStringLiteral("/businessHours"));
            break;
        case BasicAccountSetup::publishYourSite: {
            // The scroll target is on the pushed page, so the event waits for a drawn frame and
            // then for the scroll delay, 200 ms by default. Fired at once, it could come before
            // the page is there to hear it.
            settingPushName(QStringLiteral("/businessDetails"));
            const int delay = static_cast<int>(m_scrollDelay.count());
            // Captures the delay by value and not the cubit, so the event still fires if the guide
            // is closed meanwhile.
            m_afterFrame([delay] {
                QTimer::singleShot(delay, qApp, [] {
                    EventBusManager::eventBus().fire(ScrollTo::businessHomeUrl);
                });
            });
            break;
        }
    }
    GetStartedState next = state();
    // A second tap on a ticked step opens the screen again but emits nothing.
    if (tick(next.selectAccountSetup, step)) {
        emit(std::move(next));
    }
}

void GetStartedCubit::onSelectServiceSetup(ServiceSetup step) {
    settingPushName(QStringLiteral("/serviceScreen"));
    GetStartedState next = state();
    if (tick(next.selectServiceSetup, step)) {
        emit(std::move(next));
    }
}

void GetStartedCubit::onStaffMemberSetup(StaffMemberSetup step) {
    settingPushName(QStringLiteral("/staffMember"));
    GetStartedState next = state();
    if (tick(next.selectStaffMemberSetup, step)) {
        emit(std::move(next));
    }
}

// The one handler that opens no screen: it only ticks its step.
void GetStartedCubit::onStaffDateTransfer() {
    GetStartedState next = state();
    if (tick(next.selectDateTransfer, DateTransfer::makeUsACall)) {
        emit(std::move(next));
    }
}

// Numbers outside the lists are ignored, so at is not called with a bad index.
void GetStartedCubit::select(int group, int step) {
    switch (group) {
        case 0:
            if (step >= 0 && step < kAccount.size()) {
                onSelectAccountSetup(kAccount.at(step));
            }
            break;
        case 1:
            if (step >= 0 && step < kService.size()) {
                onSelectServiceSetup(kService.at(step));
            }
            break;
        case 2:
            if (step >= 0 && step < kStaff.size()) {
                onStaffMemberSetup(kStaff.at(step));
            }
            break;
        case 3:
            // The step number is not looked at, as this group has a single step.
            onStaffDateTransfer();
            break;
        default:
            break;
    }
}
