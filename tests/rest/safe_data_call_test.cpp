/*
 * Follows one REST call through a cubit's safeDataCall and checks what the user and the log get
 * for each outcome. SafeDataCall::start builds the call on a canned reply and ties its loading,
 * success and error steps to a Seen record, while a recording presenter takes the place of the
 * error dialog. The tests compare these records with the log entries for successes, HTTP failures,
 * cancellation, time-outs and type errors. The last ones close or destroy the cubit around a call
 * or an emit. A Seen must outlive its task, because the steps refer to it.
 */
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTimer>
#include <stdexcept>

#include "core/base/cubit_mixin.h"
#include "core/base/error_dialog_presenter.h"
#include "core/network/dio_client.h"
#include "models/base/payload_readers.h"
#include "rest_fixture.h"
#include "support/coro_wait.h"

namespace {

// The success step in start adds one to the count, so the count shows whether an emit reached the
// state.
struct CounterState {
    int loaded = 0;
    friend bool operator==(const CounterState&, const CounterState&) = default;
};

// The smallest holder that safeDataCall can run on: it adds only a starting state.
class CounterCubit : public CubitMixin<CounterState> {
public:
    CounterCubit() : CubitMixin(CounterState{}) {}
};

// Keeps dialog messages in order instead of showing them, so a test can tell a dialog from a mere
// run of the error step.
class RecordingPresenter : public ErrorDialogPresenter {
public:
    void showOkDialog(const QString& message) override { shown.append(message); }
    QStringList shown;
};

// What the steps of one safe call saw.
struct Seen {
    // Switches in the order they came; a normal run gives exactly true, then false.
    QList<bool> loading;
    QList<QJsonValue> successes;
    // An empty string here means that the error step ran without a text to show, which is not the
    // same as an empty list.
    QStringList errors;
};

class SafeDataCall : public RestFixture {
protected:
    void SetUp() override {
        RestFixture::SetUp();
        // The presenter is installed as a plain pointer to a member, so TearDown has to remove it
        // before the fixture goes away.
        ErrorDialogPresenter::install(&m_presenter);
    }
    void TearDown() override {
        ErrorDialogPresenter::install(nullptr);
        RestFixture::TearDown();
    }

    // Builds the request and returns the task of safeDataCall for the caller to run. The success
    // step also refers to the cubit, and one test destroys the cubit early; that works only
    // because the step is not run then.
    QCoro::Task<> start(
        CounterCubit& cubit, const QString& name, Seen& seen, bool silent = false,
        std::chrono::milliseconds receiveTimeout = std::chrono::milliseconds(60000)) {
        RestRequest request{"GET", QStringLiteral("/t/") + name};
        // The default of 60000 ms means the plain client call. Anything shorter, such as 200 ms,
        // goes through withTimeout.
        QCoro::Task<BaseResponse<QJsonValue>> call =
            receiveTimeout.count() < 60000 ? withTimeout(std::move(request), receiveTimeout)
                                           : client().call(std::move(request), payload::Raw{});
        SafeCallOptions options;
        options.silent = silent;
        options.error = [&seen](const QString& m) { seen.errors.append(m); };
        options.showLoading = [&seen](bool on) { seen.loading.append(on); };
        return cubit.safeDataCall<QJsonValue>(
            std::move(call),
            [&seen, &cubit](QJsonValue v) {
                seen.successes.append(v);
                // The new state is derived from the current one, so a first success turns 0 into
                // 1.
                cubit.emit(CounterState{cubit.state().loaded + 1});
            },
            options);
    }

    // The same call with a short receive time-out.
    QCoro::Task<BaseResponse<QJsonValue>> withTimeout(RestRequest request,
                                                      std::chrono::milliseconds timeout) {
        // The request is turned into the HTTP client's own options so that the receive limit can
        // be set. The answer is then read as an envelope by hand, with the same raw reader as the
        // plain call. Both parameters are taken by value, so they live in the coroutine's frame
        // across the wait.
        RequestOptions options = client().optionsFor(std::move(request));
        options.receiveTimeout = timeout;
        const DioResponse r = co_await DioClient::setup().fetch(std::move(options));
        co_return BaseResponse<QJsonValue>::fromJson(r.data.toObject(), payload::Raw{});
    }

    // For tests that need only the record: the cubit lives just for this call, and the task has
    // ended before the record is returned.
    Seen run(const QString& name, bool silent = false) {
        CounterCubit cubit;
        Seen seen;
        runTask(start(cubit, name, seen, silent));
        return seen;
    }

    RecordingPresenter m_presenter;
};

TEST_F(SafeDataCall, SuccessHandsTheDataOver) {
    reply(QStringLiteral("ok"), LocalReply::envelope(QJsonObject{{QStringLiteral("a"), 1}}));
    CounterCubit cubit;
    Seen seen;
    runTask(start(cubit, QStringLiteral("ok"), seen));
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(seen.successes.size(), 1);
    EXPECT_EQ(seen.successes[0].toObject().value(QStringLiteral("a")).toInt(), 1);
    EXPECT_EQ(seen.loading, (QList<bool>{true, false}));
    EXPECT_TRUE(seen.errors.isEmpty());
    EXPECT_EQ(cubit.state().loaded, 1);
    EXPECT_TRUE(m_presenter.shown.isEmpty());
}

TEST_F(SafeDataCall, EmptyPayloadRunsNeitherStep) {
    // The envelope reports success but has no data. There is nothing to hand over and no failure
    // to show, so only loading and a warning in the log are expected.
    reply(QStringLiteral("empty"),
          LocalReply::json(
              QJsonObject{{QStringLiteral("success"), true}, {QStringLiteral("statusCode"), 200}}));
    const Seen seen = run(QStringLiteral("empty"));
    EXPECT_TRUE(seen.successes.isEmpty());
    EXPECT_TRUE(seen.errors.isEmpty());
    EXPECT_EQ(seen.loading, (QList<bool>{true, false}));
    const LogEntry* warn = findLog(QStringLiteral("safeDataCall empty success payload"));
    ASSERT_NE(warn, nullptr);
    EXPECT_EQ(warn->level, LogLevel::Warning);
    EXPECT_EQ(warn->attribute(QStringLiteral("success")).toBool(), true);
    EXPECT_EQ(warn->attribute(QStringLiteral("http.status")).toInt(), 200);
}

// Failures that reach the user: the error step's text, the dialog, the log's category.
struct Failure {
    // Used as the suffix of the test's name, so it must be unique and hold only characters that
    // GoogleTest accepts.
    const char* name;
    LocalReply reply;
    // Passed on as the option of the same name; it holds back the dialog but not the error step.
    bool silent;
    const char* message;
    // Not simply the reverse of silent: the audit case is not silent and still shows no dialog.
    bool dialog;
    const char* category;
};

class SafeDataCallFailure : public SafeDataCall, public ::testing::WithParamInterface<Failure> {};

TEST_P(SafeDataCallFailure, ReachesTheUserWithItsText) {
    const Failure& f = GetParam();
    // Every case uses the same reply name, which is why the logged path is "/t/f" for all of them.
    reply(QStringLiteral("f"), f.reply);
    const Seen seen = run(QStringLiteral("f"), f.silent);
    EXPECT_TRUE(seen.successes.isEmpty());
    EXPECT_EQ(seen.loading, (QList<bool>{true, false}));
    // The error step gets the text even in the cases where no dialog is shown.
    EXPECT_EQ(seen.errors, QStringList{QString::fromUtf8(f.message)});
    EXPECT_EQ(m_presenter.shown,
              f.dialog ? QStringList{QString::fromUtf8(f.message)} : QStringList{});
    const LogEntry* logged = findLog(QStringLiteral("safeDataCall DioException"));
    ASSERT_NE(logged, nullptr);
    EXPECT_EQ(logged->level, LogLevel::Error);
    EXPECT_EQ(logged->attribute(QStringLiteral("error.category")).toString(),
              QLatin1String(f.category));
    EXPECT_EQ(logged->attribute(QStringLiteral("http.method")).toString(), QStringLiteral("GET"));
    EXPECT_EQ(logged->attribute(QStringLiteral("http.path")).toString(), QStringLiteral("/t/f"));
    EXPECT_EQ(logged->attribute(QStringLiteral("http.host")).toString(),
              QStringLiteral("127.0.0.1"));
    // The expected status is taken from the canned reply, so a new case does not state it twice.
    EXPECT_EQ(logged->attribute(QStringLiteral("http.status")).toInt(), f.reply.status);
}

QByteArray json(const char* text) {
    return QByteArray(text);
}

// The 422 text comes from the message inside the errors array. The two 500 cases differ in silent
// and therefore in the dialog. The 502 answer is an HTML page, so a fixed sentence replaces its
// markup. The 4xx replies here are logged as "client" and the 5xx ones as "server".
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeDataCallFailure,
    ::testing::Values(
        Failure{"unprocessable",
                LocalReply{422, json(R"({"errors": [{"code": "E42", "message": "Phone taken"}]})")},
                false, "Phone taken", true, "client"},
        Failure{"serverError", LocalReply::failure(500, QStringLiteral("Server down")), false,
                "Server down", true, "server"},
        Failure{"silentServerError", LocalReply::failure(500, QStringLiteral("Server down")), true,
                "Server down", false, "server"},
        Failure{"auditType", LocalReply::failure(400, QStringLiteral("Invalid AUDIT type given")),
                false, "Invalid AUDIT type given", false, "client"},
        Failure{"htmlGateway", LocalReply::text("<html>bad gateway</html>", 502, "text/html"),
                false, "The server is temporarily unavailable. Please try again shortly.", true,
                "server"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SafeDataCall, ServerCodeIsLogged) {
    reply(QStringLiteral("f"),
          LocalReply{422, json(R"({"errors": [{"code": "E42", "message": "x"}]})")});
    run(QStringLiteral("f"));
    // The code comes from the body, "E42" here, and has its own attribute beside the HTTP status.
    EXPECT_EQ(findLog(QStringLiteral("safeDataCall DioException"))
                  ->attribute(QStringLiteral("error.server_code"))
                  .toString(),
              QStringLiteral("E42"));
}

TEST_F(SafeDataCall, AuthFailureIsOnlyLogged) {
    reply(QStringLiteral("f"), LocalReply::failure(401, QStringLiteral("expired")));
    const Seen seen = run(QStringLiteral("f"));
    // One empty string: the error step ran once, but the server's word "expired" was not passed
    // on.
    EXPECT_EQ(seen.errors, QStringList{QString()});
    EXPECT_TRUE(m_presenter.shown.isEmpty());
    const LogEntry* logged = findLog(QStringLiteral("safeDataCall auth error"));
    ASSERT_NE(logged, nullptr);
    // A 401 has its own log message at Info level, and the general failure entry must be missing,
    // so it is not counted as an error.
    EXPECT_EQ(logged->level, LogLevel::Info);
    EXPECT_EQ(logged->attribute(QStringLiteral("error.category")).toString(),
              QStringLiteral("auth"));
    EXPECT_FALSE(hasLog(QStringLiteral("safeDataCall DioException")));
}

TEST_F(SafeDataCall, CancelledIsSilent) {
    reply(QStringLiteral("slow"), LocalReply::envelope(QJsonObject{}));
    // The answer must be held back for longer than the 100 ms timer below; otherwise the call
    // would succeed before the session ends.
    m_server->failures().add(FailureRule{"GET", QStringLiteral("/t/slow"), 1, 0, 3000, false, {}});
    CounterCubit cubit;
    Seen seen;
    QCoro::Task<> task = start(cubit, QStringLiteral("slow"), seen);
    // A timer fires only while an event loop runs, so the session ends inside runTask, while the
    // call is still waiting.
    QTimer::singleShot(100, [] { DioClient::endSession(); });
    runTask(std::move(task));
    // A cancelled call runs the error step without a text, so a caller can't take an empty message
    // to mean that nothing ended.
    EXPECT_EQ(seen.errors, QStringList{QString()});
    EXPECT_TRUE(m_presenter.shown.isEmpty());
    EXPECT_FALSE(hasLog(QStringLiteral("safeDataCall DioException")));
    EXPECT_FALSE(hasLog(QStringLiteral("safeDataCall auth error")));
}

TEST_F(SafeDataCall, ReceiveTimeoutIsANetworkFailure) {
    reply(QStringLiteral("slow"), LocalReply::envelope(QJsonObject{}));
    m_server->failures().add(FailureRule{"GET", QStringLiteral("/t/slow"), 1, 0, 2000, false, {}});
    CounterCubit cubit;
    Seen seen;
    // The 200 ms limit sends start through withTimeout, and it must stay well below the delay set
    // by the rule above.
    runTask(start(cubit, QStringLiteral("slow"), seen, false, std::chrono::milliseconds(200)));
    // There is no server text to quote, so the error step and the dialog both get this fixed
    // sentence.
    const QString text =
        QStringLiteral("The request timed out. Please check your connection and try again.");
    EXPECT_EQ(seen.errors, QStringList{text});
    EXPECT_EQ(m_presenter.shown, QStringList{text});
    EXPECT_EQ(findLog(QStringLiteral("safeDataCall DioException"))
                  ->attribute(QStringLiteral("error.category"))
                  .toString(),
              QStringLiteral("network"));
}

TEST_F(SafeDataCall, TypeErrorIsNotAnHttpFailure) {
    // The HTTP exchange itself succeeds; reading the envelope fails because the status code is a
    // string. The failure is therefore logged under its type name, with no dialog and an empty
    // error text.
    reply(QStringLiteral("typed"),
          LocalReply::json(QJsonObject{{QStringLiteral("statusCode"), QStringLiteral("200")}}));
    const Seen seen = run(QStringLiteral("typed"));
    EXPECT_EQ(seen.errors, QStringList{QString()});
    EXPECT_EQ(seen.loading, (QList<bool>{true, false}));
    EXPECT_TRUE(m_presenter.shown.isEmpty());
    const LogEntry* logged = findLog(QStringLiteral("safeDataCall non-DioException"));
    ASSERT_NE(logged, nullptr);
    EXPECT_EQ(logged->attribute(QStringLiteral("error.type")).toString(),
              QStringLiteral("JsonTypeError"));
}

TEST_F(SafeDataCall, FailingSuccessStepSwitchesLoadingOffAgain) {
    reply(QStringLiteral("ok"), LocalReply::envelope(QJsonObject{}));
    CounterCubit cubit;
    Seen seen;
    // The options are built by hand because the success step in start does not throw.
    SafeCallOptions options;
    options.error = [&seen](const QString& m) { seen.errors.append(m); };
    options.showLoading = [&seen](bool on) { seen.loading.append(on); };
    RestRequest request{"GET", QStringLiteral("/t/ok")};
    runTask(cubit.safeDataCall<QJsonValue>(
        client().call(std::move(request), payload::Raw{}),
        [](QJsonValue) { throw std::runtime_error("bad record"); }, options));
    // Loading is already off when the success step throws, and the error path switches it off once
    // more. A showLoading callback therefore has to accept a second false.
    EXPECT_EQ(seen.loading, (QList<bool>{true, false, false}));
    EXPECT_EQ(seen.errors, QStringList{QString()});
    EXPECT_TRUE(hasLog(QStringLiteral("safeDataCall non-DioException")));
}

TEST_F(SafeDataCall, AnswerAfterCloseReachesNothing) {
    reply(QStringLiteral("slow"), LocalReply::failure(500, QStringLiteral("late")));
    m_server->failures().add(FailureRule{"GET", QStringLiteral("/t/slow"), 2, 0, 300, false, {}});
    CounterCubit cubit;
    Seen seen;
    QCoro::Task<> task = start(cubit, QStringLiteral("slow"), seen);
    // A QCoro task starts at once and runs to its first wait, so loading is already on at this
    // point. After close, the late 500 must not reach the error step, the dialog or the log, but
    // loading is still switched off.
    cubit.close();
    runTask(std::move(task));
    EXPECT_TRUE(seen.errors.isEmpty());
    EXPECT_EQ(seen.loading, (QList<bool>{true, false}));
    EXPECT_TRUE(m_presenter.shown.isEmpty());
    EXPECT_FALSE(hasLog(QStringLiteral("safeDataCall DioException")));

    // A holder destroyed while its call is in flight: nothing of it is touched.
    Seen gone;
    auto doomed = std::make_unique<CounterCubit>();
    QCoro::Task<> orphan = start(*doomed, QStringLiteral("slow"), gone);
    doomed.reset();
    // The task is still run to its end although its cubit is gone, so "gone" has to live until
    // then.
    runTask(std::move(orphan));
    // Unlike the closed cubit above, a destroyed one does not even report the end of loading: the
    // list stays at a single true.
    EXPECT_EQ(gone.loading, QList<bool>{true});
    EXPECT_TRUE(gone.errors.isEmpty());
}

TEST_F(SafeDataCall, EmitAfterCloseIsDropped) {
    CounterCubit cubit;
    cubit.emit(CounterState{1});
    cubit.close();
    cubit.emit(CounterState{2});
    // The second emit is ignored without an error, and the state keeps the last value set before
    // close.
    EXPECT_EQ(cubit.state().loaded, 1);
}

}  // namespace
