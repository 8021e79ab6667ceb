#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

#include "constants/app_settings.h"
#include "core/di/dependence_injection.h"
#include "core/logging/report_sink.h"
#include "core/platform/window_manager.h"

class MyApp;
class QQmlApplicationEngine;
class QQmlComponent;
class QQuickWindow;

// The running application: runs the start-up sequence and owns what lives for the run
// (the QML engine, the window, the root view).
class PlumeoApplication : public QObject {
    Q_OBJECT
public:
    struct Options {
        AppSettings settings;
        DependenceInjection::Options storage;
        // Where reports go; the JSON-lines file in the data folder when empty.
        std::unique_ptr<ReportSink> reportSink;
    };

    explicit PlumeoApplication(Options options, QObject* parent = nullptr);
    ~PlumeoApplication() override;

    // The start-up sequence. The QML engine compiles the root view and the first route's
    // page on its loader thread while the fonts, the stored session and the reporting are
    // set up; the views are made once all of those are in. Fails (throws) when a step
    // fails; no view exists then.
    QCoro::Task<> startUp();

    MyApp* myApp() const { return m_myApp.get(); }
    QQuickWindow* window() const;
    WindowManager& windowManager() { return m_windowManager; }

Q_SIGNALS:
    // The root window showed its first frame.
    void firstFrameShown();

private:
    void runApp(const QString& version, const QString& buildNumber);
    // Starts compiling a component on the engine's loader thread; its compiled form is
    // what a later load of the same address finds.
    void compileAhead(const QUrl& url);

    Options m_options;
    WindowManager m_windowManager;
    std::unique_ptr<MyApp> m_myApp;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    // The components compiled ahead, held until the first frame.
    std::vector<std::unique_ptr<QQmlComponent>> m_compiledAhead;
};
