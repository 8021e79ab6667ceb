#include "support/model_tester.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The tester reports in this category; other messages go on to whoever handled them.
constexpr const char* kCategory = "qt.modeltest";

QtMessageHandler g_previous = nullptr;
int g_active = 0;

void failOnTesterWarning(QtMsgType type, const QMessageLogContext& context,
                         const QString& message) {
    if (context.category && std::strcmp(context.category, kCategory) == 0 && type >= QtWarningMsg) {
        ADD_FAILURE() << "model tester: " << message.toStdString();
        return;
    }
    // Qt hands back its default handler when none was installed, so there always is one.
    g_previous(type, context, message);
}

}  // namespace

ModelTester::ModelTester(QAbstractItemModel* model) {
    if (g_active++ == 0) {
        g_previous = qInstallMessageHandler(failOnTesterWarning);
    }
    m_tester = std::make_unique<QAbstractItemModelTester>(
        model, QAbstractItemModelTester::FailureReportingMode::Warning);
}

ModelTester::~ModelTester() {
    m_tester.reset();
    if (--g_active == 0) {
        // Put the earlier handler back, unless someone replaced ours meanwhile.
        const QtMessageHandler current = qInstallMessageHandler(g_previous);
        if (current != failOnTesterWarning) {
            qInstallMessageHandler(current);
        }
        g_previous = nullptr;
    }
}
