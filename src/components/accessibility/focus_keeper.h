#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

// Keeps the keyboard focus on a control of a list that is built again (its model handed
// over anew): placed in the list's content, it remembers the focused control inside its
// parent by its accessible name and its place among the controls of that name, and when
// that control goes with the focus on it, gives the focus to the control of the same name
// and place in the new list, with its focus ring when it had one.
class FocusKeeper : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FocusKeeper(QQuickItem* parent = nullptr);

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void watch(QQuickWindow* window);
    void remember();
    void restore();
    // The controls inside the parent named `name`, in Tab order.
    QList<QQuickItem*> controlsNamed(const QString& name) const;

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_watching;
    QPointer<QQuickItem> m_item;
    QString m_name;
    qsizetype m_place = -1;
    bool m_keyboard = false;
};
