#include <gtest/gtest.h>

#include "components/highlight_splitter.h"

namespace {

struct SplitCase {
    const char* text;
    const char* query;
    bool phone;
    QList<HighlightSpan> expected;
};

QString s(const char* text) {
    return QString::fromUtf8(text);
}

class HighlightSplitterTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HighlightSplitterTest, SplitsAroundEveryMatch) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(splitHighlight(s(c.text), s(c.query), c.phone), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HighlightSplitterTest,
    ::testing::Values(
        // Case is ignored; the matched stretches keep the text's own letters.
        SplitCase{"Anna Banana",
                  "an",
                  false,
                  {{s("An"), true},
                   {s("na B"), false},
                   {s("an"), true},
                   {s("an"), true},
                   {s("a"), false}}},
        // A digits-only query takes the shape of a displayed phone number.
        SplitCase{"(555) 123-4567", "55", true, {{s("(55"), true}, {s("5) 123-4567"), false}}},
        SplitCase{"(555) 123-4567", "5551234", true, {{s("(555) 123-4"), true}, {s("567"), false}}},
        // Letters in the query: no reshaping, even with the phone flag.
        SplitCase{"(555) 123-4567 ab", "5a", true, {{s("(555) 123-4567 ab"), false}}},
        SplitCase{
            "call 55 now", "55", false, {{s("call "), false}, {s("55"), true}, {s(" now"), false}}},
        // Matches do not overlap: "aa" in "aaa" matches once, then the rest stays plain.
        SplitCase{"aaa", "aa", false, {{s("aa"), true}, {s("a"), false}}},
        SplitCase{"Anna", "", false, {{s("Anna"), false}}},
        SplitCase{"Anna", "xyz", false, {{s("Anna"), false}}}, SplitCase{"", "an", false, {}}));

TEST(PhoneShapedQuery, GrowsWithTheDigits) {
    EXPECT_EQ(phoneShapedQuery(s("12")), s("(12"));
    EXPECT_EQ(phoneShapedQuery(s("123")), s("(123"));
    EXPECT_EQ(phoneShapedQuery(s("1234")), s("(123) 4"));
    EXPECT_EQ(phoneShapedQuery(s("1234567")), s("(123) 456-7"));
    EXPECT_EQ(phoneShapedQuery(s("123456789012")), s("(123) 456-7890"));
}

TEST(HighlightSplitterQml, KeepsEdgeBlanksForDisplay) {
    const QVariantList spans = HighlightSplitter::spans(s("Anna Banana"), s("an"), false);
    ASSERT_EQ(spans.size(), 5);
    const QVariantMap second = spans[1].toMap();
    EXPECT_EQ(second.value(QStringLiteral("text")).toString(), s("na B"));
    EXPECT_EQ(second.value(QStringLiteral("display")).toString(),
              QStringLiteral("na") + QChar(0x00A0) + QStringLiteral("B"));
    EXPECT_FALSE(second.value(QStringLiteral("highlighted")).toBool());
}

}  // namespace
