/*
 * Loads the appointment page into a test window, takes the grid from the scope found there and
 * puts a model tester on it, so a test calls load() before it touches m_scope.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "calendar/calendar_support.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "support/model_tester.h"
#include "support/wait_until.h"
#include "support/window_fixture.h"

// The calendar page on the demo owner's Wednesday in a window of its own, shown once
// its grid holds cards.
class CalendarPageFixture : public CalendarFixture, public WindowFixture {
protected:
    void load(QSize size = QSize(1280, 800)) {
        ASSERT_TRUE(loadItems("AppointmentListPage { anchors.fill: parent }", size));
        m_scope = m_window->findChild<CalendarTabScope*>();
        ASSERT_NE(m_scope, nullptr);
        m_gridChecked = std::make_unique<ModelTester>(m_scope->grid());
        // With no day loading yet, idle() alone would already hold, so a row is required too.
        ASSERT_TRUE(waitUntil([this] { return idle() && m_scope->grid()->rowCount() > 0; }));
    }
    void TearDown() override {
        // The tester goes first, while the window and the grid it was built on still exist.
        m_gridChecked.reset();
        closeWindow();
        CalendarFixture::TearDown();
    }
    bool idle() const { return m_scope->list().state().loadingDays.isEmpty(); }

    CalendarTabScope* m_scope = nullptr;
    std::unique_ptr<ModelTester> m_gridChecked;
};
