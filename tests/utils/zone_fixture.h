/*
 * Gives time-dependent tests a shared base with a settable shop zone, a fixed clock and short
 * builders for dates.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>

#include "constants/data_constants.h"
#include "utils/app_clock.h"

// Sets the shop's zone for one test and pins the clock; both are restored afterwards.
class ZoneFixture : public ::testing::Test {
protected:
    void TearDown() override {
        shopTimezoneName.clear();
        AppClock::setSource({});
    }

    static void setShopZone(const char* name) { shopTimezoneName = QString::fromLatin1(name); }
    static void pinNow(const QDateTime& now) {
        // Captures a copy, so the source stays valid after the caller's value is gone.
        AppClock::setSource([now] { return now; });
    }
    static QDateTime utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
    }
    // Qt::LocalTime means the machine's zone, not the one given to setShopZone.
    static QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
    }
};
