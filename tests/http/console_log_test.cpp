/*
 * Checks what the HTTP console log prints and what it hides. The ConsoleLogFormat cases call the
 * formatting and masking functions directly on values built in place, while the ConsoleLog cases
 * send requests through the fixture's client to a local server and search the captured messages.
 * Request lines are yellow and error lines red, and secret or personal values in them give way to
 * a mask while ids, flags and product names stay readable. The session cases also look for
 * something that must be printed, since a search for secrets in an empty console would pass
 * without proving anything.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrlQuery>

#include "core/network/console_log_format.h"
#include "core/network/console_log_interceptor.h"
#include "http_fixture.h"
#include "http_outcome.h"
#include "support/coro_wait.h"

namespace {

// ANSI terminal sequences: 33 starts yellow, 31 starts red and 0 ends the colour. Each log line
// carries its own start and reset, so an exact comparison needs both.
const QString kYellow = QStringLiteral("\x1B[33m");
const QString kRed = QStringLiteral("\x1B[31m");
const QString kReset = QStringLiteral("\x1B[0m");

TEST(ConsoleLogFormat, DurationsAndIndentation) {
    // The form is hours without padding, two digits each for minutes and seconds, then
    // microseconds. 3723004 ms is 3600 s, 120 s, 3 s and 4 ms, which gives 1:02:03.004000. A
    // duration that is not set prints as null.
    EXPECT_EQ(console_log::durationText(std::chrono::milliseconds(20000)),
              QStringLiteral("0:00:20.000000"));
    EXPECT_EQ(console_log::durationText(std::chrono::milliseconds(3723004)),
              QStringLiteral("1:02:03.004000"));
    EXPECT_EQ(console_log::durationText(std::nullopt), QStringLiteral("null"));
    // Nesting adds two spaces a level, and no newline follows the closing brace.
    EXPECT_EQ(console_log::prettyJson(
                  QJsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("b"), QJsonArray{true}}}),
              QStringLiteral("{\n  \"a\": 1,\n  \"b\": [\n    true\n  ]\n}"));
}

// The log writes JSON itself, masking as it goes: texts are escaped as Qt's own writer
// escapes them, and the masked form equals indenting the masked copy.
TEST(ConsoleLogFormat, WritesJsonAsQtDoesAndMasksInOnePass) {
    // The samples cover quotes, backslashes, control characters with and without a short escape, a
    // character outside the 16-bit range, a slash and a null string.
    for (const QString& text :
         {QStringLiteral("plain"), QStringLiteral("quote \" and back\\slash"),
          QStringLiteral("tab\tnew\nline\rret\bbs\fff"), QString(QChar(0x01)) + QChar(0x1f),
          QStringLiteral("caf\u00e9 \U0001F485 /slash"), QString()}) {
        // QJsonDocument takes an object or an array at the top, so the text is wrapped in an array
        // and the two brackets are cut off again: ["plain"] leaves "plain" with its quotes.
        const QByteArray qt = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
        EXPECT_EQ(console_log::prettyJson(text), QString::fromUtf8(qt.mid(1, qt.size() - 2)))
            << text.toStdString();
    }
    // The body mixes the shapes on which one pass could drift from two: null, numbers, booleans,
    // an empty list, an empty object, and the key data once holding an object and once a number.
    const QJsonObject body{
        {QStringLiteral("data"), QJsonObject{{QStringLiteral("token"), QStringLiteral("t")}}},
        {QStringLiteral("password"), QStringLiteral("pw")},
        {QStringLiteral("note"), QJsonValue::Null},
        {QStringLiteral("items"),
         QJsonArray{QJsonObject{{QStringLiteral("firstName"), QStringLiteral("Ann")},
                                {QStringLiteral("price"), 12.5},
                                {QStringLiteral("data"), 3}},
                    true, 7, QJsonArray{}}},
        {QStringLiteral("empty"), QJsonObject{}}};
    for (const bool maskData : {false, true}) {
        // This proves that the two ways agree for both settings of maskData, not which keys are
        // masked; the tests below settle that.
        EXPECT_EQ(console_log::maskedPrettyJson(body, maskData),
                  console_log::prettyJson(console_log::maskJson(body, maskData)))
            << maskData;
    }
}

TEST(ConsoleLogFormat, MasksCredentialsAtAnyDepth) {
    // The credentials sit at the top and inside an object in a list, so the masking has to walk
    // through both containers. name and nick are there to show that neighbours of a masked member
    // are left alone.
    const QJsonObject body{
        {QStringLiteral("name"), QStringLiteral("Ann")},
        {QStringLiteral("newPassword"), QStringLiteral("pw")},
        {QStringLiteral("staff"),
         QJsonArray{QJsonObject{{QStringLiteral("passcode"), QStringLiteral("1234")},
                                {QStringLiteral("routingNo"), QStringLiteral("99")},
                                {QStringLiteral("nick"), QStringLiteral("A")}}}}};
    const QJsonObject masked = console_log::maskJson(body).toObject();
    EXPECT_EQ(masked.value(QStringLiteral("name")).toString(), QStringLiteral("Ann"));
    EXPECT_EQ(masked.value(QStringLiteral("newPassword")).toString(), console_log::kMask);
    const QJsonObject staff = masked.value(QStringLiteral("staff")).toArray().first().toObject();
    EXPECT_EQ(staff.value(QStringLiteral("passcode")).toString(), console_log::kMask);
    EXPECT_EQ(staff.value(QStringLiteral("routingNo")).toString(), console_log::kMask);
    EXPECT_EQ(staff.value(QStringLiteral("nick")).toString(), QStringLiteral("A"));
    // Parameters are chosen by name and keep their order; permission passes through with its
    // value.
    EXPECT_EQ(console_log::maskedUrl(
                  QUrl(QStringLiteral("http://h/p?passcode=12&permission=X&email=a%40b.c"))),
              QStringLiteral("http://h/p?passcode=***&permission=X&email=***"));
}

// Signed upload addresses (and the signing parts of any address) and a booking's
// customer contact details are masked like the other secrets; what names a picture or
// a service stays readable.
TEST(ConsoleLogFormat, MasksSignedAddressesAndCustomerContacts) {
    // Each row gives a member name, a sample value and whether it must be masked. The ending of a
    // name does not decide: presignedUrl is masked but publicUrl is not, and customerName is
    // masked but productName and providerName are not.
    const struct {
        const char* key;
        const char* value;
        bool masked;
    } members[] = {
        {"presignedUrl", "https://store.example/a.png?X-Amz-Signature=abc", true},
        {"publicUrl", "https://cdn.example/a.png", false},
        {"filename", "a.png", false},
        {"customerName", "Sophia Johnson", true},
        {"customerPhone", "5125552000", true},
        {"customerEmail", "sophia@mail.test", true},
        {"productName", "Classic Manicure", false},
        {"providerName", "Mia", false},
    };
    for (const auto& m : members) {
        // The member is placed in the metadata of a list item, so masking that looked just at the
        // top level would fail the masked rows.
        const QJsonObject body{
            {QStringLiteral("items"),
             QJsonArray{QJsonObject{
                 {QStringLiteral("metadata"),
                  QJsonObject{{QString::fromLatin1(m.key), QString::fromUtf8(m.value)}}}}}}};
        const QString shown = console_log::maskJson(body)
                                  .toObject()
                                  .value(QStringLiteral("items"))
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QStringLiteral("metadata"))
                                  .toObject()
                                  .value(QString::fromLatin1(m.key))
                                  .toString();
        // The whole value is compared, so a masked row fails if a part of it survives, and an open
        // row fails if anything in it changed.
        EXPECT_EQ(shown, m.masked ? console_log::kMask : QString::fromUtf8(m.value)) << m.key;
    }
    // The host, the path and the algorithm stay readable; the credential and the signature are
    // replaced.
    EXPECT_EQ(console_log::maskedUrl(QUrl(
                  QStringLiteral("https://store.example/a.png?X-Amz-Algorithm=AWS4-HMAC-SHA256"
                                 "&X-Amz-Credential=AKIA%2F20261227&X-Amz-Signature=deadbeef"))),
              QStringLiteral("https://store.example/a.png?X-Amz-Algorithm=AWS4-HMAC-SHA256"
                             "&X-Amz-Credential=***&X-Amz-Signature=***"));
}

// Every member of a customer's and a staff member's record that says something about
// the person is masked wherever the record sits; ids, flags and counts stay readable.
TEST(ConsoleLogFormat, MasksThePersonalMembersOfCustomersAndStaff) {
    const struct {
        const char* key;
        bool masked;
    } members[] = {
        {"customerName", true}, {"firstName", true},     {"lastName", true},
        {"fullName", true},     {"email", true},         {"phone", true},
        {"phoneNumber", true},  {"birthday", true},      {"avatar", true},
        {"note", true},         {"description", true},   {"monthOfBirth", true},
        {"dateOfBirth", true},  {"street", true},        {"address", true},
        {"zipCode", true},      {"stateCode", true},     {"userId", false},
        {"id", false},          {"points", false},       {"totalVisit", false},
        {"phoneCode", false},   {"isAllowLogin", false}, {"role", false},
        {"status", false},      {"color", false},
    };
    for (const auto& m : members) {
        const QString key = QString::fromLatin1(m.key);
        // The value contains its key, as in "value of phone", which makes it easy to find in the
        // output. The key alone would not do as a marker, because a masked member still prints its
        // key.
        const QString value = QStringLiteral("value of ") + key;
        // At the top of a record, in its metadata, and in a list of records.
        const QJsonObject record{{key, value},
                                 {QStringLiteral("metadata"), QJsonObject{{key, value}}}};
        // The records lie in a list under data within data, so the masking has to pass both
        // wrappers to reach them.
        const QJsonObject answer{
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("data"), QJsonArray{record}}}}};
        // printableText takes the answer as text, so the JSON is written out first.
        const QString printed = console_log::printableText(
            QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        // The record holds the value twice. A masked row therefore fails if either copy gets
        // through, while an open row needs just one of them.
        EXPECT_EQ(printed.contains(value), !m.masked) << m.key;
        // The text stops inside the value, as in {"phone": "value of phone, with no closing quote
        // or brace. No JSON parser accepts that, so maskRawText has to find the member in the raw
        // characters.
        const QString cut = QStringLiteral("{\"") + key + QStringLiteral("\": \"") + value;
        EXPECT_EQ(console_log::maskRawText(cut).contains(value), !m.masked) << m.key;
    }
}

TEST(ConsoleLogFormat, GetWithoutBodyPrintsNullWithoutJsonPrefix) {
    // Nothing but the address is set, so the lines below show the defaults of RequestOptions: 20
    // seconds to connect and no send time-out.
    RequestOptions o;
    o.baseUrl = QStringLiteral("http://h");
    o.path = QStringLiteral("/p");
    const QStringList lines = ConsoleLogInterceptor::requestLines(o);
    EXPECT_EQ(lines.first(), kYellow + QStringLiteral("[Request] ->") + kReset);
    EXPECT_TRUE(lines.contains(kYellow + QStringLiteral("Uri: http://h/p") + kReset));
    EXPECT_TRUE(
        lines.contains(kYellow + QStringLiteral("Connection Timeout: 0:00:20.000000") + kReset));
    EXPECT_TRUE(lines.contains(kYellow + QStringLiteral("Send Timeout: null") + kReset));
    EXPECT_TRUE(lines.contains(kYellow + QStringLiteral("Headers:") + kReset));
    // The heading and the value form one entry with a newline inside, wrapped in one pair of
    // colour codes. An entry is thus not always one row on the screen.
    EXPECT_EQ(lines.last(), kYellow + QStringLiteral("Request Body:\nnull") + kReset);
}

// Every line of a request block with headers, extra values, a send time-out and a JSON
// body, in order: the block is written line by line into one reused buffer.
TEST(ConsoleLogFormat, RequestBlockLineByLine) {
    RequestOptions o;
    o.method = "POST";
    o.baseUrl = QStringLiteral("http://h");
    o.path = QStringLiteral("/p");
    // The query, the headers and the body each carry one secret, so the block shows masking in all
    // three places at once.
    o.queryParameters = {{QStringLiteral("passcode"), QStringLiteral("12")},
                         {QStringLiteral("day"), 3}};
    o.headers = {{"Authorization", "Bearer t"}, {"X-Tenant-Id", "shop-1"}};
    o.extra = {{QStringLiteral("k"), QStringLiteral("v")}, {QStringLiteral("n"), 2}};
    o.sendTimeout = std::chrono::milliseconds(1500);
    o.responseType = ResponseType::plain;
    o.body = RequestBody::ofJson(
        QJsonObject{{QStringLiteral("a"), 1}, {QStringLiteral("password"), QStringLiteral("x")}});
    // The send time-out of 1500 ms shows as 0:00:01.500000, while the connection and receive times
    // are defaults. The last entry spans five rows, and its [Json] prefix marks a JSON body.
    const QStringList expected{
        QStringLiteral("[Request] ->"),
        QStringLiteral("Uri: http://h/p?passcode=***&day=3"),
        QStringLiteral("Method: POST"),
        QStringLiteral("Response Type: plain"),
        QStringLiteral("Follow Redirects: true"),
        QStringLiteral("Connection Timeout: 0:00:20.000000"),
        QStringLiteral("Send Timeout: 0:00:01.500000"),
        QStringLiteral("Receive Timeout: 0:01:00.000000"),
        QStringLiteral("Receive Data When Status Error: true"),
        QStringLiteral("Extra: {k: v, n: 2}"),
        QStringLiteral("Headers:"),
        QStringLiteral("\tAuthorization: ***"),
        QStringLiteral("\tX-Tenant-Id: shop-1"),
        QStringLiteral("[Json] Request Body:\n{\n  \"a\": 1,\n  \"password\": \"***\"\n}")};
    QStringList coloured;
    for (const QString& l : expected) {
        coloured << kYellow + l + kReset;
    }
    // Comparing whole lists also catches a line that is missing, added or out of place.
    EXPECT_EQ(ConsoleLogInterceptor::requestLines(o), coloured);
}

// Adds nothing to HttpFixture. It gives these cases their own suite name, with a running server, a
// client and an emptied console for each.
class ConsoleLog : public HttpFixture {};

TEST_F(ConsoleLog, NotFoundPrintsTheErrorBlockWithTheAnswerInRed) {
    // The fixture sets up no route for this path, and the exchange ends in a 404 that the client
    // reports as an error.
    const HttpOutcome out = runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/nothing"))));
    // An ASSERT, because the next line reads the error and must not run without one.
    ASSERT_TRUE(out.error.has_value());
    const QStringList lines = ConsoleLogInterceptor::errorLines(*out.error);
    EXPECT_EQ(lines[0], kRed + QStringLiteral("[Error] ->") + kReset);
    EXPECT_TRUE(lines[1].startsWith(kRed + QStringLiteral("DioException [badResponse]: ")));
    EXPECT_EQ(lines[2], kRed + QStringLiteral("Uri: ") + m_server->baseUrl() +
                            QStringLiteral("/nothing") + kReset);
    EXPECT_EQ(lines[3], kRed + QStringLiteral("Request Method: GET") + kReset);
    EXPECT_EQ(lines[4], kRed + QStringLiteral("Status Code: 404") + kReset);
    // Just the opening is compared: a brace, a new row and two spaces are enough to show that the
    // answer was printed as indented JSON.
    EXPECT_TRUE(lines[5].startsWith(kRed + QStringLiteral("Response Body:\n{\n  \"")));
    // The lines above came from calling errorLines directly; this one shows that the same text
    // also reached the console during the exchange.
    EXPECT_TRUE(console().contains(lines[4]));
}

// With the console log's category off the exchange goes through unprinted.
TEST_F(ConsoleLog, OffPrintsNothing) {
    // Filter rules hold for the whole process. They are cleared right after the exchange and
    // before the assertions, because a failing ASSERT leaves the test at once and would keep the
    // category off for later tests.
    QLoggingCategory::setFilterRules(QStringLiteral("plumeo.http.console.debug=false"));
    const HttpOutcome out = runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/nothing"))));
    QLoggingCategory::setFilterRules(QString());
    ASSERT_TRUE(out.error.has_value());
    EXPECT_FALSE(console().contains(QStringLiteral("[Request] ->")));
    EXPECT_FALSE(console().contains(QStringLiteral("[Error] ->")));
}

// A whole session with a refresh, secrets in headers, body and query: none of them is
// printed, by the console log or by the structured log's console echo.
TEST_F(ConsoleLog, NothingSecretIsPrinted) {
    signIn();
    // The 401 on the POST is what brings the refresh into the session. The outcome below still
    // holds a response, so the caller sees no error from it.
    m_server->failures().add(FailureRule{"POST", QStringLiteral("/quiet"), 1, 401, 0, false, {}});
    RequestOptions post = request("POST", QStringLiteral("/quiet"));
    post.body = RequestBody::ofJson(
        QJsonObject{{QStringLiteral("name"), QStringLiteral("Visible Name")},
                    {QStringLiteral("password"), QStringLiteral("pw-SECRET-5555")},
                    {QStringLiteral("phone"), QStringLiteral("5557654321")},
                    {QStringLiteral("passcode"), QStringLiteral("8642")}});
    ASSERT_TRUE(runTask(outcomeOf(*m_dio, post)).response.has_value());
    RequestOptions get = request("GET", QStringLiteral("/quiet"));
    get.queryParameters = {{QStringLiteral("passcode"), QStringLiteral("97531")},
                           {QStringLiteral("email"), QStringLiteral("ann@shop.example.com")},
                           {QStringLiteral("permission"), QStringLiteral("CHECKOUT")}};
    ASSERT_TRUE(runTask(outcomeOf(*m_dio, get)).response.has_value());

    const QString printed = console();
    // The harmless name shows that the body was printed at all; without it the searches for
    // secrets could pass on an empty log.
    EXPECT_TRUE(printed.contains(QStringLiteral("Visible Name")));
    // Each request prints its own address, the second one's query masked.
    EXPECT_TRUE(printed.contains(QStringLiteral("Uri: ") + m_server->baseUrl() +
                                 QStringLiteral("/quiet\x1B")));
    EXPECT_TRUE(
        printed.contains(QStringLiteral("Uri: ") + m_server->baseUrl() +
                         QStringLiteral("/quiet?passcode=***&email=***&permission=CHECKOUT")));
    EXPECT_TRUE(printed.contains(QStringLiteral("\tAuthorization: ***")));
    EXPECT_TRUE(printed.contains(QStringLiteral("\tx-api-key: ***")));
    // The list holds the stored tokens, the key and the values sent in bodies and queries. The
    // e-mail is sought both plain and percent-encoded, because a query writes its at sign as %40
    // and a plain search would miss that form.
    for (const QString& secret :
         {kAccessToken, kRefreshToken, kApiKey, QStringLiteral("access-1"),
          QStringLiteral("pw-SECRET-5555"), QStringLiteral("5557654321"), QStringLiteral("8642"),
          QStringLiteral("97531"), QStringLiteral("ann@shop.example.com"),
          QStringLiteral("ann%40shop.example.com")}) {
        EXPECT_FALSE(printed.contains(secret)) << secret.toStdString();
    }
}

// A presign answer and a booking from the stand-in: the console shows neither the
// signed address nor the customer's name, phone or e-mail.
TEST_F(ConsoleLog, PresignAnswersAndBookingsPrintNoSignedAddressOrContact) {
    signIn();
    RequestOptions presign =
        request("POST", QStringLiteral("/api/v3/tenant/shops/shop-demo-1/photos/presign"));
    presign.body = RequestBody::ofJson(QJsonObject{
        {QStringLiteral("type"), QStringLiteral("PHOTOS")},
        {QStringLiteral("files"),
         QJsonArray{QJsonObject{{QStringLiteral("filename"), QStringLiteral("nails.png")},
                                {QStringLiteral("contentType"), QStringLiteral("image/png")}}}}});
    const HttpOutcome signedOut = runTask(outcomeOf(*m_dio, presign));
    ASSERT_TRUE(signedOut.response.has_value());
    // Masking applies to what is printed, not to the data handed to the caller, so the real signed
    // address can be read from the response here.
    const QString signedUrl = signedOut.response->data.toObject()
                                  .value(QStringLiteral("data"))
                                  .toObject()
                                  .value(QStringLiteral("uploads"))
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QStringLiteral("presignedUrl"))
                                  .toString();
    const QString signature =
        QUrlQuery(QUrl(signedUrl)).queryItemValue(QStringLiteral("X-Amz-Signature"));
    // An empty string counts as contained in every text, so an empty signature would make the
    // search below fail for the wrong reason.
    ASSERT_FALSE(signature.isEmpty());

    const HttpOutcome booking = runTask(outcomeOf(
        *m_dio, request("GET", QStringLiteral("/scheduling/v3/scheduling/appointments/grp-1"))));
    ASSERT_TRUE(booking.response.has_value());
    // The contact must really be in the answer, or its absence from the console would mean
    // nothing.
    ASSERT_TRUE(QJsonDocument(booking.response->data.toObject())
                    .toJson()
                    .contains("sophia.johnson@mail.test"));

    const QString printed = console();
    // A file name and a service name in clear text show that the presign exchange and the booking
    // were both logged.
    EXPECT_TRUE(printed.contains(QStringLiteral("nails.png")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Classic Manicure")));
    // The signature is sought on its own as well, since a log that altered or shortened the
    // address could still give it away.
    for (const QString& secret :
         {signedUrl, signature, QStringLiteral("Sophia Johnson"),
          QStringLiteral("sophia.johnson@mail.test"), QStringLiteral("5125552000")}) {
        EXPECT_FALSE(printed.contains(secret)) << secret.toStdString();
    }
}

// The customer list and the staff list from the stand-in: the console shows none of a
// customer's or a member's names, birthday or notes.
TEST_F(ConsoleLog, CustomerAndStaffAnswersPrintNoPersonalMember) {
    signIn();
    // The reference leads into the server's own store, but toObject returns a copy. The changed
    // record therefore has to be put back with replace before the request, or the note would not
    // be served.
    QJsonArray& customers = m_server->store().collection(QStringLiteral("customers"));
    QJsonObject sophia = customers.at(0).toObject();
    sophia.insert(QStringLiteral("note"), QStringLiteral("Allergic to acetone"));
    customers.replace(0, sophia);
    ASSERT_TRUE(
        runTask(outcomeOf(*m_dio, request("GET", QStringLiteral("/services/user/v3/customers"))))
            .response.has_value());
    const HttpOutcome staff = runTask(
        outcomeOf(*m_dio, request("GET", QStringLiteral("/scheduling/v3/scheduling/providers"))));
    ASSERT_TRUE(staff.response.has_value());
    // Makes sure that people came back in the staff answer before the console is searched for
    // personal data.
    ASSERT_TRUE(QJsonDocument(staff.response->data.toObject()).toJson().contains("Mia"));

    const QString printed = console();
    // An id stays readable and proves that a record was printed. It is an ASSERT because the
    // searches below are worthless without it.
    ASSERT_TRUE(printed.contains(QStringLiteral("cust-1")));
    for (const QString& personal :
         {QStringLiteral("Sophia"), QStringLiteral("Johnson"), QStringLiteral("1990-01-01"),
          QStringLiteral("Allergic to acetone"), QStringLiteral("Nguyen")}) {
        EXPECT_FALSE(printed.contains(personal)) << personal.toStdString();
    }
}

}  // namespace
