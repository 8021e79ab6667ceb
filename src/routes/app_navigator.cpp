#include "routes/app_navigator.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "routes/route_page.h"
#include "routes/routes_manager.h"
#include "utils/haptics.h"

namespace {

// Pages are deleted later so the QML item that shows one can finish its transition.
void deletePageLater(RoutePage* page) {
    if (page) {
        page->closeHolder();
        page->deleteLater();
    }
}

// A closed transparent route stays alive while its view fades out, then goes.
void deleteTransparentLater(RoutePage* page) {
    if (!page) {
        return;
    }
    page->closeHolder();
    QTimer::singleShot(AppNavigator::transparentFadeMs() + 50, page, &QObject::deleteLater);
}

int& fadeMs() {
    static int ms = 250;
    return ms;
}

QPointer<AppNavigator>& globalNavigator() {
    static QPointer<AppNavigator> navigator;
    return navigator;
}

}  // namespace

AppNavigator::AppNavigator(QObject* parent) : QObject(parent) {}

RoutePage* AppNavigator::adopt(RoutePage* page) {
    if (!page) {
        return page;
    }
    connect(page, &QObject::destroyed, this, [this] { m_memoryRelease.request(this); });
    return page;
}

AppNavigator::~AppNavigator() {
    while (popTransparentRoute()) {
    }
    // An open sheet closes with no result, so whoever waits for it resumes instead of
    // waiting for a signal that can no longer come.
    closeSheet();
    // Close holders in stack order, top first.
    while (!m_stack.empty()) {
        RoutePage* page = m_stack.back().release();
        m_stack.pop_back();
        delete page;
    }
}

void AppNavigator::pushNamed(const QString& name, const QVariant& argument) {
    RoutePage* page = RoutesManager::generateRoute({name, argument}).release();
    if (!page) {
        return;
    }
    m_stack.emplace_back(adopt(page), &deletePageLater);
    Q_EMIT pushed(page);
    Q_EMIT currentChanged();
}

void AppNavigator::pushReplacementNamed(const QString& name, const QVariant& argument) {
    RoutePage* page = RoutesManager::generateRoute({name, argument}).release();
    if (!page) {
        return;
    }
    if (!m_stack.empty()) {
        m_stack.pop_back();
    }
    m_stack.emplace_back(adopt(page), &deletePageLater);
    Q_EMIT replaced(page);
    Q_EMIT currentChanged();
}

void AppNavigator::pushNamedAndRemoveAll(const QString& name, const QVariant& argument) {
    RoutePage* page = RoutesManager::generateRoute({name, argument}).release();
    if (!page) {
        return;
    }
    // A new stack leaves nothing above it: open transparent routes close with none.
    while (popTransparentRoute()) {
    }
    m_stack.clear();
    m_stack.emplace_back(adopt(page), &deletePageLater);
    Q_EMIT resetTo(page);
    Q_EMIT currentChanged();
}

bool AppNavigator::pop() {
    if (m_stack.size() <= 1) {
        return false;
    }
    m_stack.pop_back();
    // Every page the factory built asks for a heavy impact when it is popped.
    Haptics::heavyImpact();
    Q_EMIT popped();
    Q_EMIT currentChanged();
    return true;
}

void AppNavigator::openSheet(std::unique_ptr<RoutePage> page, double heightFraction) {
    if (m_sheet) {
        closeSheet();
    }
    m_sheet =
        std::unique_ptr<RoutePage, void (*)(RoutePage*)>(adopt(page.release()), &deletePageLater);
    m_sheetFraction = heightFraction;
    Q_EMIT sheetChanged();
}

void AppNavigator::closeSheet(const QVariant& result) {
    if (!m_sheet) {
        return;
    }
    m_sheet.reset();
    Q_EMIT sheetChanged();
    Q_EMIT sheetClosed(result);
}

QCoro::Task<QVariant> AppNavigator::pushTransparentRouteWithRouteSetting(
    std::unique_ptr<RoutePage> page) {
    if (!page) {
        co_return QVariant();
    }
    QPointer<AppNavigator> guard(this);
    RoutePage* shown = page.get();
    m_transparent.emplace_back(adopt(page.release()), &deleteTransparentLater);
    Q_EMIT transparentPushed(shown);
    Q_EMIT transparentRoutesChanged();
    while (true) {
        const auto finished = co_await qCoro(guard.data(), &AppNavigator::transparentRouteFinished);
        if (!guard) {
            co_return QVariant();
        }
        if (std::get<0>(finished) == shown) {
            co_return std::get<1>(finished);
        }
    }
}

void AppNavigator::closeTransparentRoute(QObject* page, const QVariant& result) {
    const auto it = std::find_if(m_transparent.begin(), m_transparent.end(),
                                 [page](const auto& open) { return open.get() == page; });
    if (it == m_transparent.end()) {
        return;
    }
    RoutePage* closing = it->get();
    // The entry is taken out first, so a reaction that closes another route finds a
    // consistent list; the page itself outlives its fade-out.
    auto owned = std::move(*it);
    m_transparent.erase(it);
    Q_EMIT transparentClosed(closing);
    Q_EMIT transparentRoutesChanged();
    Q_EMIT transparentRouteFinished(closing, result);
}

bool AppNavigator::popTransparentRoute() {
    if (m_transparent.empty()) {
        return false;
    }
    closeTransparentRoute(m_transparent.back().get());
    return true;
}

RoutePage* AppNavigator::topTransparentRoute() const {
    return m_transparent.empty() ? nullptr : m_transparent.back().get();
}

int AppNavigator::transparentFadeMs() {
    return fadeMs();
}

void AppNavigator::setTransparentFadeMs(int ms) {
    fadeMs() = std::max(0, ms);
}

QString AppNavigator::currentRouteName() const {
    return m_stack.empty() ? QString() : m_stack.back()->name();
}

RoutePage* AppNavigator::currentPage() const {
    return m_stack.empty() ? nullptr : m_stack.back().get();
}

AppNavigator* navigatorKey() {
    return globalNavigator().data();
}

void setNavigatorKey(AppNavigator* navigator) {
    globalNavigator() = navigator;
}
