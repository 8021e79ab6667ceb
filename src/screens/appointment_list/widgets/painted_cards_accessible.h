#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <optional>

#include "screens/appointment_list/widgets/day_grid_model.h"

class DayGridCardPainter;

// The accessible view of the card painter: a group whose children are the painted cards
// in view, one button each, so that assistive technology reads and presses the cards
// that have no item of their own. The children are made when first asked for and kept
// per card while the card stays in view, so a client keeps the same object for a card.
class PaintedCardsAccessible : public QAccessibleObject {
public:
    explicit PaintedCardsAccessible(DayGridCardPainter* painter);
    ~PaintedCardsAccessible() override;
    PaintedCardsAccessible(const PaintedCardsAccessible&) = delete;
    PaintedCardsAccessible& operator=(const PaintedCardsAccessible&) = delete;

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    DayGridCardPainter* painter() const;
    // The painted card of the key while it is in view, or none.
    std::optional<DayGridModel::PaintedCard> card(const QString& key) const;
    // A rectangle of grid pixels on the screen, cut to the painter's area.
    QRect screenRect(const QRectF& gridBox) const;

private:
    // The keys of the painted cards in view, in paint order; the children follow them.
    QStringList keysInView() const;
    void sync() const;

    mutable QStringList m_keys;
    mutable QHash<QString, QAccessible::Id> m_children;
};

// One painted card: a button named by its texts whose press acts as a tap on it.
class PaintedCardAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PaintedCardAccessible(DayGridCardPainter* painter, QString key);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    const QString& key() const { return m_key; }

private:
    PaintedCardsAccessible* group() const;

    QPointer<DayGridCardPainter> m_painter;
    QString m_key;
};

// Makes every card painter of the process use PaintedCardsAccessible. Installed once;
// later calls do nothing.
void installPaintedCardsAccessibility();
