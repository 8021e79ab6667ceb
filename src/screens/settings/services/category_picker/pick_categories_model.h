#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <optional>

#include "models/service/service_category_dto.h"

class ServiceDetailCubit;
class CategoryDetailCubit;

// The category picker of the phone's service page: a working list the sheet changes, the
// part of it the search shows, the quick add of the searched text, and per category a
// rename and a delete. Every change of the list is posted as UpdateCategories.
class PickCategoriesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ServiceDetailCubit* holder READ holder WRITE setHolder NOTIFY holderChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool showQuickAdd READ showQuickAdd NOTIFY rowsChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The add and rename sheet.
    Q_PROPERTY(bool modifyOpen READ modifyOpen NOTIFY modifyChanged)
    Q_PROPERTY(QString modifyTitle READ modifyTitle NOTIFY modifyChanged)
    Q_PROPERTY(QString modifyName READ modifyName WRITE setModifyName NOTIFY modifyChanged)
    Q_PROPERTY(QString modifyError READ modifyError NOTIFY modifyChanged)
public:
    explicit PickCategoriesModel(QObject* parent = nullptr);
    ~PickCategoriesModel() override;

    ServiceDetailCubit* holder() const { return m_holder.data(); }
    // Takes the holder and starts from its category list.
    void setHolder(ServiceDetailCubit* holder);
    // For tests and callers without a holder list.
    void setCategories(QList<ServiceCategoryDTO> categories);

    const QList<ServiceCategoryDTO>& working() const { return m_working; }
    const QList<ServiceCategoryDTO>& shown() const { return m_shown; }
    QVariantList rows() const;
    QString searchText() const { return m_searchText; }
    bool showQuickAdd() const { return m_shown.isEmpty() && !m_searchText.isEmpty(); }
    bool busy() const { return m_busy; }

    // Every keystroke: the quick-add row's text.
    Q_INVOKABLE void setTyped(const QString& text);
    // The debounced search (and the cleared field at once).
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void tapRow(int index);
    QCoro::Task<> quickAdd();
    Q_INVOKABLE void tapQuickAdd() { quickAdd(); }
    // The row's more button: "Edit", "Delete", "Cancel".
    Q_INVOKABLE void openMore(int index);
    // Delete of a category: the confirmation, then the delete; the lists and the
    // service's selection change once the server accepted it.
    QCoro::Task<> deleteCategory(ServiceCategoryDTO category, CategoryDetailCubit* actions);

    // The add (-1) or rename sheet.
    Q_INVOKABLE void openModify(int index);
    bool modifyOpen() const { return m_modifyOpen; }
    QString modifyTitle() const {
        return m_modifyTarget ? QStringLiteral("Edit") : QStringLiteral("Add");
    }
    QString modifyName() const { return m_modifyName; }
    void setModifyName(const QString& name);
    QString modifyError() const { return m_modifyError; }
    QCoro::Task<> modifyDone();
    Q_INVOKABLE void tapModifyDone() { modifyDone(); }
    Q_INVOKABLE void modifyCancel();

Q_SIGNALS:
    void holderChanged();
    void rowsChanged();
    void searchTextChanged();
    void busyChanged();
    void modifyChanged();

private:
    void setBusy(bool busy);
    void postList();
    void putFirst(const ServiceCategoryDTO& category);
    void replaceById(const ServiceCategoryDTO& category);
    void closeModify();
    QCoro::Task<> moreSheet(ServiceCategoryDTO category);

    QPointer<ServiceDetailCubit> m_holder;
    QList<ServiceCategoryDTO> m_working;
    QList<ServiceCategoryDTO> m_shown;
    QString m_searchText;
    bool m_busy = false;
    bool m_lastDeleteAccepted = false;
    bool m_modifyOpen = false;
    bool m_modifyBusy = false;
    std::optional<ServiceCategoryDTO> m_modifyTarget;
    QString m_modifyName;
    QString m_modifyError;
};
