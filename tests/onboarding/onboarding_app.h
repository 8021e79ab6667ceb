#pragma once

#include <QJsonObject>
#include <QStringList>
#include <memory>

#include "support/signed_in_app.h"
#include "utils/dialog_host.h"

// A dialog host that records every toast and hands everything on to the application's.
class ToastRecorder : public DialogHost {
public:
    explicit ToastRecorder(DialogHost* inner) : m_inner(inner) {}
    void showToast(ToastKind kind, const QString& text,
                   std::chrono::milliseconds duration) override {
        toasts.append(text);
        m_inner->showToast(kind, text, duration);
    }
    void openDialog(DialogRequest& request) override { m_inner->openDialog(request); }
    bool isTablet() const override { return m_inner->isTablet(); }

    QStringList toasts;

private:
    DialogHost* m_inner;
};

// The application against the stand-in, with its toasts recorded and the stand-in's
// requests readable by verb and path.
class OnboardingApp : public SignedInApp {
protected:
    void start(QSize size = kPhone);
    void TearDown() override;
    // The body of the last request of that verb whose path starts with `path`.
    QJsonObject lastBody(const QByteArray& method, const QString& path) const;
    int requestCount(const QByteArray& method, const QString& path) const;
    QStringList toasts() const { return m_recorder ? m_recorder->toasts : QStringList(); }
    void clearToasts() {
        if (m_recorder) {
            m_recorder->toasts.clear();
        }
    }

private:
    std::unique_ptr<ToastRecorder> m_recorder;
    DialogHost* m_appHost = nullptr;
};
