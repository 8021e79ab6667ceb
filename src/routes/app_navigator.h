#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <memory>
#include <vector>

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

private:
    std::vector<std::unique_ptr<RoutePage, void (*)(RoutePage*)>> m_stack;
    RootScope* m_rootScope = nullptr;
    std::unique_ptr<RoutePage, void (*)(RoutePage*)> m_sheet{nullptr, nullptr};
    double m_sheetFraction = 1.0;
};

// The one navigator of the application (nullptr before the view tree exists).
AppNavigator* navigatorKey();
void setNavigatorKey(AppNavigator* navigator);
