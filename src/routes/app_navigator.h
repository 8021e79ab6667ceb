#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

#include "core/platform/memory_release.h"
#include "routes/root_scope.h"
#include "routes/route_page.h"

// The application's navigator: the stack of pages, reachable from any C++ code through
// navigatorKey(). The QML root carries out each change on its StackView.
class AppNavigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Provided by the application")
    Q_PROPERTY(QString currentRouteName READ currentRouteName NOTIFY currentChanged)
    Q_PROPERTY(int depth READ depth NOTIFY currentChanged)
    Q_PROPERTY(RoutePage* sheet READ sheet NOTIFY sheetChanged)
    Q_PROPERTY(double sheetHeightFraction READ sheetHeightFraction NOTIFY sheetChanged)
    Q_PROPERTY(int transparentFadeMs READ transparentFadeMs CONSTANT)
    Q_PROPERTY(int transparentRouteCount READ transparentRouteCount NOTIFY transparentRoutesChanged)
public:
    explicit AppNavigator(QObject* parent = nullptr);
    ~AppNavigator() override;

    Q_INVOKABLE void pushNamed(const QString& name, const QVariant& argument = {});
    // Replaces the top page.
    Q_INVOKABLE void pushReplacementNamed(const QString& name, const QVariant& argument = {});
    // Replaces the whole stack with one page.
    Q_INVOKABLE void pushNamedAndRemoveAll(const QString& name, const QVariant& argument = {});
    // Pops the top page unless it is the last one; true when a page was popped.
    Q_INVOKABLE bool pop();

    QString currentRouteName() const;
    int depth() const { return static_cast<int>(m_stack.size()); }
    RoutePage* currentPage() const;

    // The page shown as a bottom sheet over the stack (one at a time), or nullptr.
    RoutePage* sheet() const { return m_sheet.get(); }
    double sheetHeightFraction() const { return m_sheetFraction; }
    // Shows the page as a sheet starting at the given fraction of the window's height;
    // a sheet still open closes first, with no value.
    void openSheet(std::unique_ptr<RoutePage> page, double heightFraction);
    // Closes the sheet with the value its opener receives.
    Q_INVOKABLE void closeSheet(const QVariant& result = {});

    // Shows the page over everything as a transparent full-window route: it fades in and
    // out over transparentFadeMs, keeps its state while open and ignores taps outside its
    // own content. Several can be open; the newest is on top. Completes with the value
    // given to closeTransparentRoute, or with none when the route is closed otherwise
    // (a back action, the stack being reset, the navigator going away).
    QCoro::Task<QVariant> pushTransparentRouteWithRouteSetting(std::unique_ptr<RoutePage> page);
    // Closes one open transparent route with the value its opener receives; a page that
    // is not open (already closed) is ignored.
    Q_INVOKABLE void closeTransparentRoute(QObject* page, const QVariant& result = {});
    // Closes the newest transparent route with none (the back action); false when none
    // is open.
    Q_INVOKABLE bool popTransparentRoute();
    int transparentRouteCount() const { return static_cast<int>(m_transparent.size()); }
    RoutePage* topTransparentRoute() const;

    // The fade of transparent routes (250 ms; tests set 0).
    static int transparentFadeMs();
    static void setTransparentFadeMs(int ms);

    // The root state holders around this navigator (set by the root view).
    RootScope* rootScope() const { return m_rootScope; }
    void setRootScope(RootScope* scope) { m_rootScope = scope; }

Q_SIGNALS:
    void pushed(RoutePage* page);
    void replaced(RoutePage* page);
    void resetTo(RoutePage* page);
    void popped();
    void currentChanged();
    void sheetChanged();
    void sheetClosed(const QVariant& result);
    // The root view shows a new transparent route, and hides it again.
    void transparentPushed(RoutePage* page);
    void transparentClosed(RoutePage* page);
    void transparentRoutesChanged();
    // One transparent route has closed with this value (none: without a result).
    void transparentRouteFinished(QObject* page, const QVariant& result);

private:
    // A page the navigator now holds: once it is deleted, its freed heap goes back.
    RoutePage* adopt(RoutePage* page);

    std::vector<std::unique_ptr<RoutePage, void (*)(RoutePage*)>> m_stack;
    RootScope* m_rootScope = nullptr;
    std::unique_ptr<RoutePage, void (*)(RoutePage*)> m_sheet{nullptr, nullptr};
    double m_sheetFraction = 1.0;
    std::vector<std::unique_ptr<RoutePage, void (*)(RoutePage*)>> m_transparent;
    MemoryRelease m_memoryRelease;
};

// The one navigator of the application (nullptr before the view tree exists).
AppNavigator* navigatorKey();
void setNavigatorKey(AppNavigator* navigator);
