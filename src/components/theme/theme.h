#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <span>
#include <string_view>

#include "components/theme/theme_roles.h"

namespace theme {

// The roles' values for C++ painters and models.
namespace rgb {
#define PLUMEO_THEME_CONSTANT(name, value) inline constexpr QRgb name = value;
PLUMEO_THEME_ROLES(PLUMEO_THEME_CONSTANT)
#undef PLUMEO_THEME_CONSTANT
}  // namespace rgb

struct Role {
    std::string_view name;
    QRgb value;
};

// Every role, in the table's order.
std::span<const Role> roles();
// The role's colour; an invalid colour for a name that is no role.
QColor colour(std::string_view name);

}  // namespace theme

// The theme as QML sees it: one constant colour property per role (Theme.accent, ...).
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

#define PLUMEO_THEME_PROPERTY(name, value)         \
    Q_PROPERTY(QColor name READ name CONSTANT)     \
public:                                            \
    QColor name() const {                          \
        return QColor::fromRgba(theme::rgb::name); \
    }                                              \
                                                   \
private:
    PLUMEO_THEME_ROLES(PLUMEO_THEME_PROPERTY)
#undef PLUMEO_THEME_PROPERTY

public:
    using QObject::QObject;
};
