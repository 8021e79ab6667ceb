#pragma once

#include <QDate>

class LocalStore;

// The demo shop as people look at it (the screen gallery, scripts/run): on top of the
// seed, customers with visits, notes and birthdays, bookings with their creation time,
// an archived staff member, a blacklist and holiday days, placed around `today` in the
// shop's zone. Tests keep the plain seed.
namespace showcase_data {

void addTo(LocalStore& store, const QDate& today);

}  // namespace showcase_data
