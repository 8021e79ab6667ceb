#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <memory>

#include "screens/settings/customer/customer_list_model.h"

class AppDebounce;
class CustomerCubit;

// The view state of the customer list page (the main shell's tab or "/customers"): the
// permission flag, the debounced search, the load-more footer, and the row and add taps.
class CustomerListScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CustomerCubit* cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(CustomerListModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool isMainTab MEMBER m_isMainTab NOTIFY isMainTabChanged)
    Q_PROPERTY(bool permitted READ permitted NOTIFY permittedChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    // The pause after the last keystroke before a search is sent.
    Q_PROPERTY(int debounceMs READ debounceMs WRITE setDebounceMs NOTIFY debounceMsChanged)
public:
    explicit CustomerListScreenModel(QObject* parent = nullptr);
    ~CustomerListScreenModel() override;

    CustomerCubit* cubit() const { return m_cubit; }
    void setCubit(CustomerCubit* cubit);
    CustomerListModel* rows() const { return m_rows.get(); }
    bool permitted() const { return m_permitted; }
    QString searchText() const { return m_searchText; }
    int debounceMs() const;
    void setDebounceMs(int ms);

    // The page became visible or hidden (its tab or the top of the page stack): each time
    // it shows, the customer permission is asked again.
    Q_INVOKABLE void onVisibleChanged(bool visible);
    // The search field's text as typed: searched after the pause.
    Q_INVOKABLE void textEdited(const QString& text);
    // The clear button: the empty search at once.
    Q_INVOKABLE void clearSearch();
    // The footer came into view: the next page, unless the list is finished or a page is
    // already on the way.
    Q_INVOKABLE void loadMore();
    // The list scrolled: the footer counts as shown when its top is within the view.
    Q_INVOKABLE void onScrolled(double contentY, double viewHeight, double contentHeight,
                                double footerHeight);
    QCoro::Task<> loadMoreTask();
    Q_INVOKABLE void openCustomer(int row);
    Q_INVOKABLE void addCustomer();

Q_SIGNALS:
    void cubitChanged();
    void isMainTabChanged();
    void permittedChanged();
    void searchTextChanged();
    void debounceMsChanged();
    // The field is to show this text (the clear button).
    void fieldTextReset(const QString& text);

private:
    void setPermitted(bool permitted);
    void askWhenEmpty();

    QPointer<CustomerCubit> m_cubit;
    std::unique_ptr<CustomerListModel> m_rows;
    std::unique_ptr<AppDebounce> m_debounce;
    bool m_isMainTab = true;
    bool m_permitted = true;
    bool m_loadingMore = false;
    QString m_searchText;
};
