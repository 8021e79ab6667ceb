#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "components/selection_dialog/dialog_selection_view.h"

class AppDebounce;

// The picker's state behind DialogSelectionView.qml: the shown rows (services under
// their categories, else a flat list), the customer search with its 500 ms debounce,
// and what each row closes the picker with.
//
// Rows are maps: {kind: "staff", ref, name, avatar}, {kind: "category", name, services:
// [service rows]}, {kind: "service", ref, name, duration}, {kind: "customer", ref, name,
// phone} or {kind: "text", ref, text}; resultFor(ref) gives the row's result.
class DialogSelectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant setup READ setup WRITE setSetup NOTIFY setupChanged)
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(bool hideSearch READ hideSearch NOTIFY setupChanged)
    Q_PROPERTY(bool isCustomer READ isCustomer NOTIFY setupChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    // The trimmed search text the "Add" row offers (customer mode).
    Q_PROPERTY(QString addText READ addText NOTIFY searchTextChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
public:
    explicit DialogSelectionModel(QObject* parent = nullptr);
    ~DialogSelectionModel() override;

    QVariant setup() const { return QVariant::fromValue(m_view); }
    // Takes the picker's options and builds the first rows.
    void setSetup(const QVariant& setup);
    void setView(DialogSelectionView view);

    QString title() const { return m_view.title; }
    bool hideSearch() const { return m_view.hideSearch; }
    bool isCustomer() const { return m_view.isCustomer; }
    const QVariantList& rows() const { return m_rows; }
    const QString& searchText() const { return m_searchText; }
    QString addText() const { return m_searchText.trimmed(); }
    bool searching() const { return m_searching; }
    // The customers found by the last answered search (customer mode).
    const QList<CustomerModel>& foundCustomers() const { return m_found; }

    // The search text changed: filters the items, or (customer mode) searches the
    // server 500 ms after the last change.
    Q_INVOKABLE void getSuggestions(const QString& text);
    // The clear button: empties the text and the found customers, shows every item.
    Q_INVOKABLE void clear();
    // What the row of this ref closes the picker with (an invalid QVariant for none).
    Q_INVOKABLE QVariant resultFor(int ref) const;
    // The "Add" row, after the picker has closed: hands the trimmed text to onAdd.
    Q_INVOKABLE void add(const QString& text);
    // The picker closed: stops the pending search; later answers are dropped.
    Q_INVOKABLE void dispose();

    // Runs one customer search now (what the debounce runs).
    void searchCustomer(const QString& text);

Q_SIGNALS:
    void setupChanged();
    void rowsChanged();
    void searchTextChanged();
    void searchingChanged();

private:
    void showItems(const DialogSelectionView::Items& items);
    void showCustomers();
    void setSearching(bool searching);
    int addResult(QVariant result);

    DialogSelectionView m_view;
    QVariantList m_rows;
    QList<QVariant> m_results;
    QList<CustomerModel> m_found;
    QString m_searchText;
    bool m_searching = false;
    bool m_disposed = false;
    // Each search gets the next number; only the answer of the newest one is shown.
    int m_searchSerial = 0;
    std::unique_ptr<AppDebounce> m_debounce;
};
