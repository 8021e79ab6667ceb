#pragma once

// Frame timing of a list on an offscreen window, shared by the list benchmarks. Each
// frame is rendered synchronously (grabWindow), so both sides of a comparison pay the
// same read-back per frame.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include "components/ui_kit_setup.h"
#include "core/di/dependence_injection.h"
#include "core/storage/credential_store.h"

namespace bench {

// Run before QGuiApplication: the offscreen platform and the software renderer.
inline void useOffscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
}

// The application's services over preferences in a temporary folder and a memory
// credential store, as the views expect them.
inline bool initServices(const QTemporaryDir& dir) {
    bool done = false;
    DependenceInjection::Options options{dir.filePath(QStringLiteral("preferences.ini")),
                                         []() -> QCoro::Task<std::unique_ptr<CredentialStore>> {
                                             co_return std::make_unique<MemoryCredentialStore>();
                                         }};
    const std::function<QCoro::Task<>()> init = [&]() -> QCoro::Task<> {
        auto running = DependenceInjection::init(options);
        co_await std::move(running);
        done = true;
    };
    auto task = init();
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done;
}

// Ends the run once the figures are printed: the services made by initServices hang
// view objects under the application object, and tearing those down after the
// application's font database is gone aborts, so the process leaves without teardown.
[[noreturn]] inline void finish(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

inline double medianMs(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

// A window loaded from QML text, with the given context properties, that holds one
// ListView named "list".
class ListWindow {
public:
    ListWindow(const QByteArray& qml, const std::vector<std::pair<QString, QObject*>>& context) {
        installUiKit(m_engine);
        for (const auto& [name, object] : context) {
            m_engine.rootContext()->setContextProperty(name, object);
        }
        m_engine.loadData(qml);
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().value(0));
        m_list = m_window ? m_window->findChild<QQuickItem*>(QStringLiteral("list")) : nullptr;
    }

    bool ok() const { return m_window && m_list; }

    // Renders one frame; milliseconds taken.
    double frame() {
        QElapsedTimer t;
        t.start();
        QCoreApplication::processEvents();
        m_window->grabWindow();
        return t.nsecsElapsed() / 1e6;
    }

    // Scrolls from the top to the end one list height at a time, a frame per step;
    // milliseconds taken and the number of frames.
    std::pair<double, int> scrollToEnd() {
        QElapsedTimer t;
        t.start();
        int frames = 0;
        m_list->setProperty("contentY", m_list->property("originY"));
        frame();
        ++frames;
        while (!m_list->property("atYEnd").toBool() && frames < 10000) {
            const qreal y = m_list->property("contentY").toReal();
            m_list->setProperty("contentY", y + m_list->height());
            m_list->metaObject()->invokeMethod(m_list, "returnToBounds");
            frame();
            ++frames;
        }
        return {t.nsecsElapsed() / 1e6, frames};
    }

    QQuickItem* list() const { return m_list; }

private:
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    QQuickItem* m_list = nullptr;
};

}  // namespace bench
