#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

#include "core/base/cubit_mixin.h"
#include "models/service/service_category_dto.h"

struct CategoryDetailState {
    bool isEditing = false;
    friend bool operator==(const CategoryDetailState&, const CategoryDetailState&) = default;
};

// One service category while it is created, renamed or deleted.
class CategoryDetailCubit : public CubitMixin<CategoryDetailState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the category views")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY nameErrorChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY stateChanged)
    Q_PROPERTY(bool isNew READ isNew CONSTANT)
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
public:
    explicit CategoryDetailCubit(std::optional<ServiceCategoryDTO> category = std::nullopt,
                                 QObject* parent = nullptr);

    const std::optional<ServiceCategoryDTO>& category() const { return m_category; }
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString nameError() const { return m_nameError; }
    bool isEditing() const { return state().isEditing; }
    bool isNew() const { return !m_category.has_value(); }
    QString categoryName() const {
        return m_category ? m_category->name.value_or(QString()) : QString();
    }

    // The name field's form registers while it is on screen; its check runs only then.
    Q_INVOKABLE void attachForm() { ++m_forms; }
    Q_INVOKABLE void detachForm() { m_forms = std::max(0, m_forms - 1); }
    // "Name is a required field" for an empty text; true when it passes.
    bool validate();
    static QString requiredCheck(const QString& text);

    // Adds (no category) or renames. A rename's callback runs on every path.
    // Completes with whether the server accepted the change (an unchanged name: false).
    QCoro::Task<bool> onModifyCategory(std::function<void()> callback, bool bgFetch = false);
    QCoro::Task<> deleteCategory(std::function<void()> callback = {});
    // Creates a category quietly; the callback gets it on success only.
    QCoro::Task<> onQuickAdd(QString name, std::function<void(ServiceCategoryDTO)> callback);
    Q_INVOKABLE void onEdit();

    // For the views: Save (behind the read-only guard) and pops that many pages after it;
    // the delete confirmation and delete (behind the guard), then pops that many pages.
    Q_INVOKABLE void save(int popPages);
    Q_INVOKABLE void askDelete(int popPages);
    // The phone page's action sheet: "Delete", "Edit", "Cancel".
    Q_INVOKABLE void openActions();

Q_SIGNALS:
    void nameChanged();
    void nameErrorChanged();
    // The name field should take the focus.
    void focusRequested();

private:
    QCoro::Task<> actionSheet();
    QCoro::Task<bool> confirmDelete();

    std::optional<ServiceCategoryDTO> m_category;
    QString m_name;
    QString m_nameError;
    int m_forms = 0;
};
