#include <gtest/gtest.h>

#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <string_view>

#include "components/hint_colour.h"
#include "components/theme/theme.h"

namespace {

constexpr double kText = 4.5;   // text under 18 px
constexpr double kLarge = 3.0;  // text of 18 px and more, hints, control outlines

// A translucent colour as it shows over the given opaque one.
QColor over(const QColor& top, const QColor& under) {
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a),
                            top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

QColor role(std::string_view name) {
    const QColor c = theme::colour(name);
    EXPECT_TRUE(c.isValid()) << "no role " << name;
    return c;
}

struct Pair {
    const char* ink;
    const char* fill;
    double minimum;
};

// Each text, hint or outline role on each fill the screens draw it on. A translucent fill
// is judged over the surface it lies on.
constexpr Pair kPairs[] = {
    // body and secondary texts on the page, the cards, the fields and the grey bands
    {"text", "surface", kText},
    {"text", "fieldFill", kText},
    {"text", "fillStrong", kText},
    {"text", "accentTint", kText},
    {"text", "accentTintStrong", kText},
    {"textHeading", "surface", kText},
    {"textHeading", "fieldFill", kText},
    {"textBody", "surface", kText},
    {"textSubtle", "surface", kText},
    {"textSubtle", "fill", kText},
    {"textSecondary", "surface", kText},
    {"textSecondary", "background", kText},
    {"textSecondary", "fieldFill", kText},
    {"textSecondary", "fill", kText},
    {"textSecondary", "fillStrong", kText},
    {"textMuted", "surface", kText},
    {"textMuted", "background", kText},
    {"textMuted", "fieldFill", kText},
    {"textMuted", "fill", kText},
    {"textMuted", "fillLight", kText},
    {"textMuted", "accentTint", kText},
    {"textMuted", "fillStrong", kText},
    {"textDisabled", "surface", kText},
    {"textDisabled", "background", kText},
    {"textDisabled", "fillDisabled", kText},
    // hints in every field fill, control outlines on the surface
    {"hint", "surface", kLarge},
    {"hint", "background", kLarge},
    {"hint", "fieldFill", kLarge},
    {"hint", "fill", kLarge},
    {"hint", "fillStrong", kLarge},
    {"outline", "surface", kLarge},
    {"outline", "background", kLarge},
    // accent and state texts
    {"accentStrong", "surface", kText},
    {"accentStrong", "background", kText},
    {"accentStrong", "fieldFill", kText},
    {"accentStrong", "accentTint", kText},
    {"dangerText", "surface", kText},
    {"dangerText", "background", kText},
    {"dangerText", "dangerTint", kText},
    {"successText", "surface", kText},
    {"successText", "successTint", kText},
    {"violet", "surface", kText},
    {"dialogAction", "surface", kText},
    // labels on strong fills
    {"onAccent", "accentStrong", kText},
    {"onAccent", "textHeading", kText},
    {"onAccent", "violet", kText},
    {"onAccent", "inverseFill", kText},
    {"onAccent", "conversationGreen", kText},
    {"onAccent", "dangerText", kText},
    {"onAccentDisabled", "accentDisabled", kText},
    {"onAccent", "toastSuccess", kText},
    {"onAccent", "toastError", kText},
    {"onAccentFaded", "accentFaded", kText},
    // conversation statuses: counts (18 px) and labels on their own tints, badges
    {"conversationGreen", "conversationGreenTint", kText},
    {"conversationOrange", "conversationOrangeTint", kText},
    {"conversationPurple", "conversationPurpleTint", kText},
    {"conversationGreen", "surface", kText},
    {"conversationOrange", "surface", kText},
    {"conversationPurple", "surface", kText},
    {"conversationRed", "surface", kText},
    {"conversationGrey", "surface", kText},
    // the calendar's cards: their texts on each status body
    {"text", "statusUnconfirmedBody", kText},
    {"text", "statusConfirmedBody", kText},
    {"text", "statusCheckInBody", kText},
    {"text", "statusInServiceBody", kText},
    {"text", "statusNoShowBody", kText},
    {"text", "statusCompletedBody", kText},
    {"text", "statusCancelledBody", kText},
    {"text", "blockedCard", kText},
};

TEST(ThemeContrast, EveryTextRoleReadsOnTheFillsItIsDrawnOn) {
    const QColor surface = role("surface");
    for (const Pair& p : kPairs) {
        const QColor ink = role(p.ink);
        const QColor fill = over(role(p.fill), surface);
        const double ratio = HintColour::contrast(over(ink, fill), fill);
        EXPECT_GE(ratio, p.minimum) << p.ink << " on " << p.fill << ": "
                                    << QString::number(ratio, 'f', 2).toStdString() << ":1";
    }
}

TEST(ThemeContrast, AConversationsInitialsReadOnTheirAvatar) {
    // The avatar is the status colour at 15 % with the initials in the full colour.
    const QColor surface = role("surface");
    for (const char* name : {"conversationGreen", "conversationOrange", "conversationPurple",
                             "conversationRed", "conversationGrey"}) {
        QColor tint = role(name);
        tint.setAlphaF(0.15f);
        EXPECT_GE(HintColour::contrast(role(name), over(tint, surface)), kText) << name;
    }
}

TEST(ThemeContrast, TheBusyDotsReadOnTheAccentButtonAtTheirFaintest) {
    // The white dots pulse in opacity; at their faintest they still read as a control's
    // state on the accent button that shows them.
    QFile file(QStringLiteral(":/assets/json/loading_dot_white.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray layers = QJsonDocument::fromJson(file.readAll()).object()[u"layers"].toArray();
    ASSERT_EQ(layers.size(), 3);
    const QColor button = role("accentStrong");
    for (const QJsonValue& layer : layers) {
        double faintest = 100;
        for (const QJsonValue& key : layer[u"ks"][u"o"][u"k"].toArray()) {
            faintest = std::min(faintest, key[u"s"][0].toDouble());
        }
        QColor dot = role("onAccent");
        dot.setAlphaF(static_cast<float>(faintest / 100));
        EXPECT_GE(HintColour::contrast(over(dot, button), button), kLarge)
            << layer[u"nm"].toString().toStdString() << " at " << faintest << " %";
    }
}

TEST(ThemeContrast, TheCalendarColoursCarryTheirCardsText) {
    // Every calendar colour's body holds a card's black text; the strip holds nothing.
    const QColor text = role("text");
    for (const theme::Role& r : theme::roles()) {
        if (r.name.starts_with("calendar") && r.name.ends_with("Body")) {
            EXPECT_GE(HintColour::contrast(text, QColor::fromRgba(r.value)), kText) << r.name;
        }
    }
}

TEST(Theme, NoQmlFileWritesAColourLiteral) {
    // Colours come from the theme by role; a literal in a view escapes the contrast rule.
    const QRegularExpression literal(QStringLiteral(
        R"re("(#[0-9A-Fa-f]{3,8}|white|black|red|green|blue|gr[ae]y)"|Qt\.rgba\(\s*[0-9])re"));
    QDirIterator files(QStringLiteral(PLUMEO_SOURCE_DIR "/src"), {QStringLiteral("*.qml")},
                       QDir::Files, QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ++seen;
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            const QString text = QString::fromUtf8(file.readLine());
            const auto match = literal.match(text);
            EXPECT_FALSE(match.hasMatch()) << file.fileName().toStdString() << ":" << line << " "
                                           << match.captured(0).toStdString();
        }
    }
    EXPECT_GT(seen, 100);
}

}  // namespace
