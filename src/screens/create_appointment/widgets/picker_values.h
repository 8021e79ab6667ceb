#pragma once

#include <QDateTime>
#include <QVariant>
#include <optional>

// Reading the optional dates and numbers that QML hands over (a JavaScript Date, a
// QDateTime, undefined or null).
namespace picker_values {

std::optional<QDateTime> dateOf(const QVariant& value);
std::optional<double> numberOf(const QVariant& value);
// The device's present moment, from the application clock.
QDateTime now();

}  // namespace picker_values
