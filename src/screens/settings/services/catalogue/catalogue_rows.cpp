/*
 * Flattens the cubit's groups into list rows and turns drags over those rows into reorder calls.
 * Rows hold indexes, not data: data() looks them up in the cubit's current state, so the rows are
 * rebuilt on each state change. A drag runs from beginDrag to either drop or cancelDrag, with
 * m_dragRow marking the row in between. drop only works out the new position; the cubit changes
 * the order, and its new state brings the rows up to date.
 */
#include "screens/settings/services/catalogue/catalogue_rows.h"

#include "constants/data_constants.h"
#include "utils/haptics.h"

CatalogueRows::CatalogueRows(QObject* parent) : QAbstractListModel(parent) {}

void CatalogueRows::setCubit(SettingServiceCubit* cubit) {
    if (m_cubit == cubit) {
        return;
    }
    if (m_cubit) {
        // Without this the previous cubit would go on triggering rebuilds of a list that no longer
        // shows it.
        disconnect(m_cubit, nullptr, this, nullptr);
    }
    m_cubit = cubit;
    if (m_cubit) {
        connect(m_cubit, &BaseCubit::stateChanged, this, &CatalogueRows::rebuild);
    }
    rebuild();
    Q_EMIT cubitChanged();
}

void CatalogueRows::setPhone(bool phone) {
    if (m_phone != phone) {
        m_phone = phone;
        Q_EMIT phoneChanged();
    }
}

void CatalogueRows::rebuild() {
    // A full reset, because a reorder or a reload can change any row.
    beginResetModel();
    m_rows = m_cubit ? rowsOf(m_cubit->state().categories) : QList<Row>();
    endResetModel();
}

// A group with two services gives four rows: category, two services, "Add new service". An empty
// group, or one without a product list, still gives two.
QList<CatalogueRows::Row> CatalogueRows::rowsOf(const QList<ServiceCategoryDTO>& groups) {
    QList<Row> rows;
    for (int g = 0; g < groups.size(); ++g) {
        rows.append(Row{Kind::Category, g, -1});
        const qsizetype count = groups.at(g).products ? groups.at(g).products->size() : 0;
        for (int s = 0; s < count; ++s) {
            rows.append(Row{Kind::Service, g, s});
        }
        rows.append(Row{Kind::AddService, g, -1});
    }
    return rows;
}

int CatalogueRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant CatalogueRows::data(const QModelIndex& index, int role) const {
    if (!m_cubit || !index.isValid() || index.row() >= m_rows.size()) {
        return {};
    }
    const Row& r = m_rows.at(index.row());
    const SettingServiceState& s = m_cubit->state();
    const ServiceCategoryDTO& group = s.categories.at(r.group);
    // Service rows exist only for groups that have a product list, so the dereference relies on
    // rows and state matching.
    const ServiceModel* service =
        r.kind == Kind::Service ? &group.products->at(r.service) : nullptr;
    switch (role) {
        case KindRole:
            return QVariant::fromValue(r.kind);
        case NameRole:
            if (r.kind == Kind::AddService) {
                return QStringLiteral("Add new service");
            }
            return service ? service->name.value_or(QString()) : group.name.value_or(QString());
        case GroupRole:
            return r.group;
        case ServiceRole:
            return r.service;
        case HiddenRole:
            // The "Add new service" rows hide along with the services, leaving only the categories
            // as drop places.
            return m_hideServices && r.kind != Kind::Category;
        case SelectableRole:
            return r.kind != Kind::Category || !group.id.value_or(QString()).isEmpty();
        case SelectedRole:
            if (r.kind == Kind::Category) {
                // Categories compare by name: two of one name both show as selected.
                return s.selectedCategory && s.selectedCategory->name == group.name;
            }
            return service && s.selectedService && s.selectedService->id == service->id;
        default:
            return {};
    }
}

QHash<int, QByteArray> CatalogueRows::roleNames() const {
    return {{KindRole, "kind"},
            {NameRole, "name"},
            {GroupRole, "group"},
            {ServiceRole, "service"},
            {SelectableRole, "selectable"},
            {SelectedRole, "selected"},
            {HiddenRole, "hidden"}};
}

// Accepts one drag at a time. "Add new service" rows stay put, and a category in the first group
// is a special case.
bool CatalogueRows::beginDrag(int row) {
    if (row < 0 || row >= m_rows.size() || m_dragRow >= 0) {
        return false;
    }
    const Row r = m_rows.at(row);
    if (r.kind == Kind::AddService) {
        return false;
    }
    // Off the phone the first category can be picked up, but without the haptic tap and without
    // hiding the services.
    if (r.kind == Kind::Category && r.group == 0) {
        if (m_phone) {
            return false;
        }
        m_dragRow = row;
        Q_EMIT draggingChanged();
        return true;
    }
    Haptics::heavyImpact();
    m_dragRow = row;
    if (r.kind == Kind::Category) {
        setHideServices(true);
    }
    Q_EMIT draggingChanged();
    return true;
}

void CatalogueRows::setHideServices(bool hide) {
    if (m_hideServices == hide) {
        return;
    }
    m_hideServices = hide;
    if (!m_rows.isEmpty()) {
        // One change over the whole list, limited to the hidden role, so a view need not read the
        // other roles again.
        Q_EMIT dataChanged(index(0), index(static_cast<int>(m_rows.size()) - 1), {HiddenRole});
    }
}

void CatalogueRows::cancelDrag() {
    endDrag();
}

void CatalogueRows::endDrag() {
    if (m_dragRow < 0) {
        return;
    }
    // The fallback row covers a list that became shorter during the drag; it counts as an ordinary
    // drag.
    const Row dragged = m_rows.value(m_dragRow, Row{Kind::AddService, 0, -1});
    // Mirrors beginDrag: the first category started without a tap, so it ends without one.
    const bool tapped = !(dragged.kind == Kind::Category && dragged.group == 0);
    // Cleared before the signals, so that a listener reading dragging() already gets false.
    m_dragRow = -1;
    setHideServices(false);
    if (tapped) {
        Haptics::heavyImpact();
    }
    Q_EMIT draggingChanged();
}

// Works in three steps: find the drop place in the list without the dragged row, turn it into a
// position among categories or within the service's own group, then end the drag and run the move.
// A place that gives no valid new position only ends the drag.
void CatalogueRows::drop(int row) {
    if (m_dragRow < 0 || !m_cubit) {
        return;
    }
    const Row dragged = m_rows.at(m_dragRow);
    QList<Row> others = m_rows;
    others.removeAt(m_dragRow);
    // The row under the drop point, in the list without the dragged row: the dragged row
    // goes before it.
    const int at = std::clamp(row > m_dragRow ? row - 1 : row, 0, static_cast<int>(others.size()));
    std::function<void()> move;
    if (dragged.kind == Kind::Category) {
        // The new position: how many categories stand above the drop place.
        int position = 0;
        // With A and B, dropping A at the very end counts one category above it, so A goes from 0
        // to 1. Dropping A just before B counts none and changes nothing.
        for (int i = 0; i < at; ++i) {
            position += others.at(i).kind == Kind::Category ? 1 : 0;
        }
        const int from = dragged.group;
        if (position != from) {
            // The move keeps plain values and a guarded pointer, since the guard decides when it
            // runs.
            move = [cubit = m_cubit, from, position] {
                if (cubit) {
                    cubit->onChangeCatalogOrder(from, position);
                }
            };
        }
    } else if (dragged.kind == Kind::Service) {
        const ServiceCategoryDTO& group = m_cubit->state().categories.at(dragged.group);
        const int count = static_cast<int>(group.products->size());
        int position = -1;
        // Only places within the dragged service's own group count, so a drop never moves a
        // service to another category.
        if (at < others.size() && others.at(at).group == dragged.group) {
            const Row& before = others.at(at);
            if (before.kind == Kind::Service) {
                // Service indexes still include the dragged one, so those after it drop by one:
                // dragging service 0 before service 2 gives position 1.
                position = before.service > dragged.service ? before.service - 1 : before.service;
            } else if (before.kind == Kind::AddService) {
                position = count - 1;  // just above "Add new service": last
            }
        } else if (at > 0 && others.at(at - 1).group == dragged.group &&
                   others.at(at - 1).kind == Kind::AddService) {
            position = count;  // below "Add new service": past the end, nothing changes
        }
        // A drop right before the group's category row leaves the position at -1 and is ignored.
        if (position >= 0 && position != dragged.service) {
            const int from = dragged.service;
            const QString id = group.id.value_or(QString());
            move = [cubit = m_cubit, from, position, id] {
                if (cubit) {
                    cubit->onChangeServicePosition(from, position, id);
                }
            };
        }
    }
    // Has to come before the move: the cubit's new state rebuilds the rows, and m_dragRow would
    // then point into a different list.
    endDrag();
    if (move) {
        DataConstants::checkReadOnlyInvoke(move);
    }
}
