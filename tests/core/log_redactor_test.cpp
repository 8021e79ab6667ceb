/*
 * Pins down what is masked, dropped or cut before log text and attributes leave the program.
 * Messages go through ordered replacement rules and a length limit. Attributes are first filtered
 * by key, and those that stay have their text values redacted and shortened while numbers and
 * booleans keep their type. The last test checks the key rule by itself.
 */
#include <gtest/gtest.h>

#include "core/logging/log_redactor.h"

namespace {

// The name becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct TextCase {
    const char* name;
    QString input;
    QString expected;
};

class SanitizeMessageTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SanitizeMessageTest, MasksInOrder) {
    EXPECT_EQ(sanitizeMessage(GetParam().input), GetParam().expected);
}

// The phone rule needs at least eight digits and lets separators stand between them: 1234567
// stays, while "1234 5678" is masked. A date such as 2026-12-21 also has eight digits and is
// masked as well. The bearer rule ignores case and writes its result with a capital letter and a
// single space.
INSTANTIATE_TEST_SUITE_P(
    Rules, SanitizeMessageTest,
    ::testing::Values(
        TextCase{"bearerLowerCase", QStringLiteral("auth bearer ab.c-d_e9 sent"),
                 QStringLiteral("auth Bearer <token> sent")},
        TextCase{"bearerTabs", QStringLiteral("Bearer\t\tXYZ"), QStringLiteral("Bearer <token>")},
        TextCase{"internationalPhone", QStringLiteral("call +1 555-123-4567 now"),
                 QStringLiteral("call <phone> now")},
        TextCase{"sevenDigitsKept", QStringLiteral("code 1234567"), QStringLiteral("code 1234567")},
        TextCase{"eightDigits", QStringLiteral("id 12345678"), QStringLiteral("id <phone>")},
        TextCase{"twoGroupsOfFour", QStringLiteral("1234 5678"), QStringLiteral("<phone>")},
        TextCase{"isoDate", QStringLiteral("on 2026-12-21 ok"), QStringLiteral("on <phone> ok")},
        TextCase{"email", QStringLiteral("mail a.b+c@shop.example.com"),
                 QStringLiteral("mail <email>")},
        TextCase{"atWithoutDot", QStringLiteral("ping name@host"),
                 QStringLiteral("ping name@host")},
        TextCase{"digitsInsideLongerRun", QStringLiteral("x12345678901234567890y"),
                 QStringLiteral("x<phone>y")},
        // The e-mail rule runs before the phone rule, so digits in an address vanish with it.
        TextCase{"emailBeforePhone", QStringLiteral("55512345678@sms.example.org"),
                 QStringLiteral("<email>")}),
    [](const auto& info) { return std::string(info.param.name); });

// The mark is added after the cut, so 1500 characters become 1024 plus one, or 1025. A message of
// exactly 1024 is left alone.
TEST(SanitizeMessage, CutsAt1024WithEllipsis) {
    const QString message(1500, QLatin1Char('a'));
    const QString out = sanitizeMessage(message);
    EXPECT_EQ(out.size(), 1025);
    EXPECT_EQ(out.left(1024), message.left(1024));
    EXPECT_EQ(out.back(), QChar(0x2026));
    EXPECT_EQ(sanitizeMessage(QString(1024, QLatin1Char('b'))).size(), 1024);
}

TEST(SanitizeAttributes, DropsForbiddenKeysAndKeepsTypes) {
    const LogAttrs in = {
        {QStringLiteral("refreshToken"), QStringLiteral("r-123")},
        {QStringLiteral("http.status"), 401},
        {QStringLiteral("user.email"), QStringLiteral("x@y.com")},
        {QStringLiteral("phone"), QStringLiteral("5551234567")},
        {QStringLiteral("Authorization"), QStringLiteral("Bearer abc")},
        {QStringLiteral("staff.passcode"), QStringLiteral("1234")},
        {QStringLiteral("code"), QStringLiteral("123456")},
        {QStringLiteral("CVC"), QStringLiteral("123")},
        {QStringLiteral("pin.length"), 4},
        {QStringLiteral("absent"), QVariant()},
        {QStringLiteral("ratio"), 0.5},
        {QStringLiteral("ok"), true},
    };
    const LogAttrs out = sanitizeAttributes(in);
    // Of the twelve attributes, six go because of their key and "absent" because it has no value.
    // The other five keep their order, which the indexes below rely on.
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out[0].key, QStringLiteral("http.status"));
    EXPECT_EQ(out[0].value.typeId(), QMetaType::Int);
    EXPECT_EQ(out[0].value.toInt(), 401);
    // A key that merely contains "email" is kept, with its value redacted.
    EXPECT_EQ(out[1].key, QStringLiteral("user.email"));
    EXPECT_EQ(out[1].value.toString(), QStringLiteral("<email>"));
    EXPECT_EQ(out[2].key, QStringLiteral("pin.length"));
    EXPECT_EQ(out[3].value.typeId(), QMetaType::Double);
    EXPECT_EQ(out[4].value.typeId(), QMetaType::Bool);
}

// Attribute values have a lower limit than messages: 600 characters become 512 plus the ellipsis.
TEST(SanitizeAttributes, CutsLongValuesAt512) {
    const LogAttrs out =
        sanitizeAttributes({{QStringLiteral("body"), QString(600, QLatin1Char('z'))}});
    ASSERT_EQ(out.size(), 1);
    const QString value = out[0].value.toString();
    EXPECT_EQ(value.size(), 513);
    EXPECT_EQ(value.back(), QChar(0x2026));
    EXPECT_TRUE(sanitizeAttributes({}).isEmpty());
}

// Some words are forbidden wherever they occur in a key, as in "newPassword". Others count only as
// the whole key: "auth" and "pin" are forbidden, "author" and "spinner" are not. Case makes no
// difference.
TEST(ForbiddenKey, WholeAndContainedRules) {
    for (const char* key : {"password", "newPassword", "ACCESS_TOKEN", "clientSecret", "auth",
                            "EMAIL", "phoneNumber", "pin", "otp", "authorization"}) {
        EXPECT_TRUE(log_redactor::isForbiddenKey(QString::fromLatin1(key))) << key;
    }
    for (const char* key : {"author", "email.domain", "phone.count", "spinner", "http.status"}) {
        EXPECT_FALSE(log_redactor::isForbiddenKey(QString::fromLatin1(key))) << key;
    }
}

}  // namespace
