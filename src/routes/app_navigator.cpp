#include "routes/app_navigator.h"

#include <QPointer>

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

QPointer<AppNavigator>& globalNavigator() {
    static QPointer<AppNavigator> navigator;
    return navigator;
}

}  // namespace

AppNavigator::AppNavigator(QObject* parent) : QObject(parent) {}

AppNavigator::~AppNavigator() {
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
    m_stack.emplace_back(page, &deletePageLater);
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
    m_stack.emplace_back(page, &deletePageLater);
    Q_EMIT replaced(page);
    Q_EMIT currentChanged();
}

void AppNavigator::pushNamedAndRemoveAll(const QString& name, const QVariant& argument) {
    RoutePage* page = RoutesManager::generateRoute({name, argument}).release();
    if (!page) {
        return;
    }
    m_stack.clear();
    m_stack.emplace_back(page, &deletePageLater);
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
    m_sheet = std::unique_ptr<RoutePage, void (*)(RoutePage*)>(page.release(), &deletePageLater);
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
