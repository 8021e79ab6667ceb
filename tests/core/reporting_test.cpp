/*
 * Checks what reaches the report sink when the application logs, boots or catches an exception.
 * The fixture starts reporting with a sink that keeps entries in memory, and the tests send
 * entries either straight to CrashReporting or through the logging functions, then inspect what
 * arrived. Reporting is global state, so each fixture test starts it and stops it again.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/logging/app_logger.h"
#include "core/logging/crash_reporting.h"
#include "main/build_info.h"
#include "main/reporting_setup.h"

namespace {

class Reporting : public ::testing::Test {
protected:
    void SetUp() override {
        auto sink = std::make_unique<MemoryReportSink>();
        // The raw pointer is taken before ownership moves into CrashReporting. It is for
        // inspection only and must not be used once reporting has stopped.
        m_sink = sink.get();
        CrashReporting::start(
            reporting_setup::options(QString(), QStringLiteral("1.4.2"), QStringLiteral("17")),
            std::move(sink));
    }
    void TearDown() override { CrashReporting::stop(); }

    MemoryReportSink* m_sink = nullptr;
};

// The release name joins version and build with a plus sign, so 1.4.2 and 17 end in "1.4.2+17".
// The build number alone serves as the distribution.
TEST(ReportingSetup, ReleaseName) {
    EXPECT_EQ(reporting_setup::releaseName(QStringLiteral("1.4.2"), QStringLiteral("17")),
              QStringLiteral("tarnvale@1.4.2+17"));
    const auto o = reporting_setup::options(QStringLiteral("dsn"), QStringLiteral("1.4.2"),
                                            QStringLiteral("17"));
    EXPECT_EQ(o.distribution, QStringLiteral("17"));
    EXPECT_TRUE(o.enableLogs);
}

// Three entries go in and one comes out: Debug and Trace are dropped before the sink. The Info
// entry keeps the platform it was given and gains the version and build it lacked.
TEST_F(Reporting, HookDropsLowLevelsAndAddsMissingAttributes) {
    CrashReporting::captureLog({LogLevel::Debug, QStringLiteral("debug entry"), {}, {}});
    CrashReporting::captureLog({LogLevel::Trace, QStringLiteral("trace entry"), {}, {}});
    CrashReporting::captureLog({LogLevel::Info,
                                QStringLiteral("kept"),
                                {{QStringLiteral("platform"), QStringLiteral("linux")}},
                                {}});
    ASSERT_EQ(m_sink->logs.size(), 1);
    const LogEntry& e = m_sink->logs.first();
    EXPECT_EQ(e.attribute(QStringLiteral("platform")), QStringLiteral("linux"));
    EXPECT_EQ(e.attribute(QStringLiteral("app.version")), QStringLiteral("1.4.2"));
    EXPECT_EQ(e.attribute(QStringLiteral("app.build")), QStringLiteral("17"));
}

// Announcing the boot does two things: it sets tags on the sink and sends one Info entry.
TEST_F(Reporting, BootSetsTagsAndLogsAppBoot) {
    reporting_setup::announceBoot(QStringLiteral("1.4.2"), QStringLiteral("17"));
    ASSERT_EQ(m_sink->logs.size(), 1);
    EXPECT_EQ(m_sink->logs.first().message, QStringLiteral("app boot"));
    EXPECT_EQ(m_sink->logs.first().level, LogLevel::Info);
    EXPECT_EQ(m_sink->lastTags.value(QStringLiteral("platform")), build_info::platformName());
    EXPECT_EQ(m_sink->lastTags.value(QStringLiteral("app.build")), QStringLiteral("17"));
}

TEST(BuildInfo, PlatformNameIsTheRunningSystem) {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    EXPECT_EQ(build_info::platformName(), QStringLiteral("linux"));
#elif defined(Q_OS_WIN)
    EXPECT_EQ(build_info::platformName(), QStringLiteral("windows"));
#elif defined(Q_OS_MACOS)
    EXPECT_EQ(build_info::platformName(), QStringLiteral("macos"));
#endif
}

// The redaction rules apply on the way to the sink: the token in the message is masked and the
// attribute with the forbidden key is removed. The status must arrive as an integer, not as the
// text "401".
TEST_F(Reporting, WarningSendsOnlyAllowedTypedAttributes) {
    logWarn(QStringLiteral("refresh failed for bearer abc.def"),
            {{QStringLiteral("refreshToken"), QStringLiteral("r-secret")},
             {QStringLiteral("http.status"), 401}});
    ASSERT_EQ(m_sink->logs.size(), 1);
    const LogEntry& e = m_sink->logs.first();
    EXPECT_EQ(e.level, LogLevel::Warning);
    EXPECT_EQ(e.message, QStringLiteral("refresh failed for Bearer <token>"));
    EXPECT_FALSE(e.hasAttribute(QStringLiteral("refreshToken")));
    EXPECT_EQ(e.attribute(QStringLiteral("http.status")).typeId(), QMetaType::Int);
    EXPECT_EQ(e.attribute(QStringLiteral("http.status")).toInt(), 401);
}

TEST_F(Reporting, ErrorWithExceptionReportsItWithTheRedactedMessage) {
    try {
        // A real throw is needed because currentLoggedError is called inside the handler, where
        // the exception is still the current one.
        throw std::runtime_error("boom for owner@shop.com");
    } catch (...) {
        logError(QStringLiteral("checkout payment failed for owner@shop.com"),
                 {.error = currentLoggedError(),
                  .stack = QStringLiteral("#0 main"),
                  .attrs = {{QStringLiteral("error.type"), QStringLiteral("overwritten")}}});
    }
    ASSERT_EQ(m_sink->logs.size(), 1);
    const LogEntry& e = m_sink->logs.first();
    EXPECT_EQ(e.level, LogLevel::Error);
    EXPECT_EQ(e.message, QStringLiteral("checkout payment failed for <email>"));
    // The type taken from the exception wins over the attribute of the same name passed by the
    // caller.
    EXPECT_EQ(e.attribute(QStringLiteral("error.type")), QStringLiteral("std::runtime_error"));
    EXPECT_EQ(e.attribute(QStringLiteral("error.message")), QStringLiteral("boom for <email>"));
    // One logged error produces two records, a log entry and an exception report. The report
    // carries the log message as a hint, which must be redacted as well, or the address would leak
    // by that second route.
    ASSERT_EQ(m_sink->exceptions.size(), 1);
    EXPECT_EQ(m_sink->exceptions.first().stack, QStringLiteral("#0 main"));
    EXPECT_EQ(m_sink->exceptions.first().hint.value(QStringLiteral("log_message")),
              QStringLiteral("checkout payment failed for <email>"));
}

}  // namespace
