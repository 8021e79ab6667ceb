/*
 * Turns a route push into an awaitable call by tying its completion to the `closed` signal of the
 * new page's holder.
 */
#include "screens/settings/report/route_result.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

#include "core/base/base_cubit.h"
#include "routes/app_navigator.h"
#include "routes/route_page.h"

QCoro::Task<QVariant> pushNamedForResult(QString name, QVariant argument) {
    AppNavigator* navigator = navigatorKey();
    if (!navigator) {
        co_return QVariant();
    }
    const int depth = navigator->depth();
    navigator->pushNamed(name, argument);
    RoutePage* page = navigator->currentPage();
    // An unchanged depth means nothing was pushed; without this test the page already on top could
    // be awaited instead.
    if (navigator->depth() == depth || !page || page->name() != name) {
        co_return QVariant();
    }
    QPointer<BaseCubit> holder = qobject_cast<BaseCubit*>(page->holder());
    if (!holder) {
        co_return QVariant();
    }
    if (!holder->isClosed()) {
        co_await qCoro(holder.data(), &BaseCubit::closed);
    }
    // The holder may have been deleted during the wait, so the pointer is tested again.
    co_return holder ? holder->property("result") : QVariant();
}
