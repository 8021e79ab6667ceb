/*
 * Finds the card that keyboard focus moves to from a given one. Cards are gathered column by
 * column in m_columns order, and the neighbour's key and rectangle come back as a map, which is
 * empty when there is no neighbour.
 */
#include <algorithm>

#include "screens/appointment_list/widgets/day_grid_model.h"

QVariantMap DayGridModel::tabNeighbour(const QString& key, bool forward) const {
    // Every laid-out card, not only those near the view: the keyboard reaches the whole day.
    const QString lifted = liftedKey();
    QList<const Card*> order;
    for (const QString& column : m_columns) {
        const auto layout = m_layouts.constFind(column);
        if (layout == m_layouts.constEnd()) {
            continue;
        }
        const qsizetype first = order.size();
        for (const Card& c : layout->cards) {
            if (c.width > kTextInset && c.height > 0 && c.key != lifted) {
                order.append(&c);
            }
        }
        // Sorting begins at first, so only this column's cards are reordered. Cards with equal y
        // go from left to right.
        std::stable_sort(order.begin() + first, order.end(), [](const Card* a, const Card* b) {
            return a->y != b->y ? a->y < b->y : a->x < b->x;
        });
    }
    if (order.isEmpty()) {
        return {};
    }
    qsizetype at = -1;
    if (!key.isEmpty()) {
        const auto found = std::find_if(order.cbegin(), order.cend(),
                                        [&key](const Card* c) { return c->key == key; });
        at = found == order.cend() ? -1 : found - order.cbegin();
    }
    qsizetype next = 0;
    // An empty or unlisted key enters at an end of the order: the first card going forward, the
    // last going back.
    if (at < 0) {
        next = forward ? 0 : order.size() - 1;
    } else {
        next = forward ? at + 1 : at - 1;
    }
    // The order does not wrap: forward from the last of 5 cards gives 5, hence an empty map.
    if (next < 0 || next >= order.size()) {
        return {};
    }
    const Card& c = *order[next];
    return {{QStringLiteral("key"), c.key},
            {QStringLiteral("x"), c.x},
            {QStringLiteral("y"), c.y},
            {QStringLiteral("width"), c.width},
            {QStringLiteral("height"), c.height}};
}
