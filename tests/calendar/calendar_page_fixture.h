#pragma once

#include <gtest/gtest.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <memory>

#include "calendar/calendar_support.h"
#include "components/ui_kit_setup.h"
#include "screens/appointment_list/widgets/calendar_tab_scope.h"
#include "screens/appointment_list/widgets/day_grid_model.h"
#include "support/model_tester.h"
#include "support/wait_until.h"

// The calendar page on the demo owner's Wednesday in a window of its own, shown once
// its grid holds cards.
class CalendarPageFixture : public CalendarFixture {
protected:
    void load(QSize size = QSize(1280, 800)) {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        installUiKit(*m_engine);
        m_engine->loadData(QByteArray("import QtQuick\nimport QtQuick.Window\nimport Plumeo\n"
                                      "Window { visible: true; width: ") +
                           QByteArray::number(size.width()) +
                           "; height: " + QByteArray::number(size.height()) +
                           "\n AppointmentListPage { anchors.fill: parent } }");
        ASSERT_FALSE(m_engine->rootObjects().isEmpty());
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_scope = m_window->findChild<CalendarTabScope*>();
        ASSERT_NE(m_scope, nullptr);
        m_gridChecked = std::make_unique<ModelTester>(m_scope->grid());
        ASSERT_TRUE(waitUntil([this] { return idle() && m_scope->grid()->rowCount() > 0; }));
    }
    void TearDown() override {
        m_gridChecked.reset();
        m_engine.reset();
        CalendarFixture::TearDown();
    }
    bool idle() const { return m_scope->list().state().loadingDays.isEmpty(); }

    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QQuickWindow* m_window = nullptr;
    CalendarTabScope* m_scope = nullptr;
    std::unique_ptr<ModelTester> m_gridChecked;
};
