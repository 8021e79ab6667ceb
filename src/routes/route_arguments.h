#pragma once

#include <QString>
#include <QVariant>
#include <functional>

// What a route accepts as its argument. A check gives the empty text when the argument
// fits, else a short description of what was expected.
using RouteArgumentCheck = std::function<QString(const QVariant& argument)>;

namespace route_arguments {

// No argument is read (anything passes).
RouteArgumentCheck none();
// A value of type T must be present.
template <typename T>
RouteArgumentCheck required(const char* what) {
    return [what](const QVariant& a) {
        return a.metaType() == QMetaType::fromType<T>()
                   ? QString()
                   : QString::fromLatin1(what) + QStringLiteral(" required");
    };
}
// Either nothing or a value of type T.
template <typename T>
RouteArgumentCheck optional(const char* what) {
    return [what](const QVariant& a) {
        return !a.isValid() || a.isNull() || a.metaType() == QMetaType::fromType<T>()
                   ? QString()
                   : QString::fromLatin1(what) + QStringLiteral(" or nothing expected");
    };
}
// A map of text keys that must be given (keys are checked by its page).
RouteArgumentCheck requiredMap();
// The staff list's map: none, or a map whose "isWorkingHour" is a truth value.
RouteArgumentCheck staffMemberMap();
}  // namespace route_arguments
