/*
 * Checks how a failed request becomes the ApiError shown to the user. Each row of the table
 * describes a failure; make turns it into a DioException, parseDioError converts that, and the
 * result is compared as a whole with the expected error. Rows without an answer depend on the
 * exception type alone, while rows with an answer depend on status and body. Two separate tests
 * cover the length limit for plain text and the printed form of an error.
 */
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "core/base/parse_dio_error.h"
#include "core/network/dio_exception.h"

namespace {

struct Case {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    DioExceptionType type;
    int status;        // 0: no answer
    const char* body;  // JSON object text, or plain text when isText
    bool isText;
    ApiError expected;
};

DioException make(const Case& c) {
    // Without a status no response is attached, so the parser has just the exception type to go
    // by.
    if (c.status == 0) {
        return DioException(c.type, RequestOptions{}, QStringLiteral("failed"));
    }
    DioResponse r;
    r.statusCode = c.status;
    if (c.isText) {
        r.data = QString::fromUtf8(c.body);
        r.isText = true;
    } else {
        // An empty body is not valid JSON and ends up as an empty object, as in the "forbidden"
        // row.
        r.data = QJsonDocument::fromJson(c.body).object();
    }
    return DioException(c.type, RequestOptions{}, QStringLiteral("failed"), r);
}

// The last three flags are auth, network and cancelled, in that order. An error built from a
// server's answer sets none of them here; the 401 and 403 rows spell out their own ApiError
// because they set auth.
ApiError answer(const char* message, std::optional<QString> code, int status) {
    return ApiError{QString::fromUtf8(message), std::move(code), status, false, false, false};
}

// No answer means neither a code nor a status, and the network flag is set. A cancelled request is
// the exception: it sets cancelled instead and has no text.
ApiError noAnswer(const char* message) {
    return ApiError{QString::fromUtf8(message), std::nullopt, std::nullopt, false, true, false};
}

constexpr auto bad = DioExceptionType::badResponse;

class ParseDioError : public ::testing::TestWithParam<Case> {};

// The status is decisive for 401 and 403: the text stays empty even though the body says
// "expired". Otherwise the first object in errors supplies code and text; if it has no message,
// the text for the status is used and the outer "m" is ignored. An entry that is not an object is
// skipped and the outer message counts.
TEST_P(ParseDioError, ChoosesTheText) {
    const ApiError got = parseDioError(make(GetParam()));
    EXPECT_EQ(got, GetParam().expected) << got.toString().toStdString();
}

// A messageKey is matched without regard to case but returned as received, and a detail such as
// "Locked" replaces its standard text. Unknown keys with blank details, blank messages and HTML
// pages fall back to the text for the status. A JSON message keeps its outer spaces, so " Closed
// today " stays as it is, while a plain text body is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Rules, ParseDioError,
    ::testing::Values(
        Case{"unauthorized", bad, 401, R"({"message": "expired"})", false,
             ApiError{QString(), std::nullopt, 401, true, false, false}},
        Case{"forbidden", bad, 403, "", false,
             ApiError{QString(), std::nullopt, 403, true, false, false}},
        Case{"connectTimeout", DioExceptionType::connectionTimeout, 0, "", false,
             noAnswer("The request timed out. Please check your connection and try again.")},
        Case{"receiveTimeout", DioExceptionType::receiveTimeout, 0, "", false,
             noAnswer("The request timed out. Please check your connection and try again.")},
        Case{"certificate", DioExceptionType::badCertificate, 0, "", false,
             noAnswer("Secure connection failed. Please try again later.")},
        Case{"cancelled", DioExceptionType::cancel, 0, "", false,
             ApiError{QString(), std::nullopt, std::nullopt, false, false, true}},
        Case{"connection", DioExceptionType::connectionError, 0, "", false,
             noAnswer("Unable to connect. Please check your internet connection.")},
        Case{"unknown", DioExceptionType::unknown, 0, "", false,
             noAnswer("Something went wrong. Please try again.")},
        Case{"errorsArray", bad, 422, R"({"errors": [{"code": "E42", "message": "Phone taken"}]})",
             false, answer("Phone taken", QStringLiteral("E42"), 422)},
        Case{"errorsArrayNumericCodeNoMessage", bad, 409,
             R"({"errors": [{"code": 7}], "message": "m"})", false,
             answer("This action conflicts with the current state.", QStringLiteral("7"), 409)},
        Case{"errorsNotObjectFallsThrough", bad, 400, R"({"errors": ["x"], "message": "Plain"})",
             false, answer("Plain", std::nullopt, 400)},
        Case{"legacyKey", bad, 400, R"({"messageKey": "SIGNINFAILED"})", false,
             answer("Incorrect username or password", QStringLiteral("SIGNINFAILED"), 400)},
        Case{"legacyKeyLowerCase", bad, 400, R"({"messageKey": "signinfailed"})", false,
             answer("Incorrect username or password", QStringLiteral("signinfailed"), 400)},
        Case{"legacyKeyWithDetails", bad, 400,
             R"({"messageKey": "SIGNINFAILED", "details": ["Locked"]})", false,
             answer("Locked", QStringLiteral("SIGNINFAILED"), 400)},
        Case{"otherLegacyKeys", bad, 400, R"({"messageKey": "UserNotVerified"})", false,
             answer("User is not confirmed.", QStringLiteral("UserNotVerified"), 400)},
        Case{"unknownKey", bad, 404, R"({"messageKey": "NOPE", "details": [""]})", false,
             answer("The requested resource was not found.", QStringLiteral("NOPE"), 404)},
        Case{"blankMessage", bad, 404, R"({"message": "   "})", false,
             answer("The requested resource was not found.", std::nullopt, 404)},
        Case{"untrimmedMessage", bad, 400, R"({"message": " Closed today "})", false,
             answer(" Closed today ", std::nullopt, 400)},
        Case{"htmlPage", bad, 502, "  <!DOCTYPE html><html></html>", true,
             answer("The server is temporarily unavailable. Please try again shortly.",
                    std::nullopt, 502)},
        Case{"shortText", bad, 400, "  Shop is closed now. ", true,
             answer("Shop is closed now.", std::nullopt, 400)},
        Case{"unprocessable", bad, 422, R"({})", false,
             answer("Please review your input and try again.", std::nullopt, 422)},
        Case{"otherClient", bad, 418, R"({"success": false})", false,
             answer("Invalid request. Please try again.", std::nullopt, 418)},
        Case{"redirectStatus", bad, 302, "", true,
             answer("Something went wrong. Please try again.", std::nullopt, 302)}),
    [](const auto& info) { return std::string(info.param.name); });

// Plain text is shown up to and including 300 characters. One more and it is replaced by the text
// for the status, not shortened.
TEST(ParseDioErrorText, TextOf301CharactersIsTooLong) {
    DioResponse r;
    r.statusCode = 400;
    r.isText = true;
    r.data = QString(301, QLatin1Char('x'));
    EXPECT_EQ(parseDioError(DioException(bad, {}, {}, r)).message,
              QStringLiteral("Invalid request. Please try again."));
    r.data = QString(300, QLatin1Char('x'));
    EXPECT_EQ(parseDioError(DioException(bad, {}, {}, r)).message, QString(300, QLatin1Char('x')));
}

// An absent optional is printed as null, and the message comes last.
TEST(ApiErrorText, JoinsEveryField) {
    EXPECT_EQ((ApiError{QStringLiteral("m"), std::nullopt, 404, false, false, false}).toString(),
              QStringLiteral("ApiError(status: 404, serverCode: null, auth: false, network: false, "
                             "cancelled: false, message: m)"));
}

}  // namespace
