/*
 * Checks which colour a hint ends up with on a given fill, and the two ends of the contrast scale
 * behind such choices.
 */
#include <gtest/gtest.h>

#include <QColor>

#include "components/hint_colour.h"

namespace {

TEST(HintColour, AHintThatDoesNotReadOnItsFillTakesTheMutedColour) {
    // The array has to outlive the table, because muted points into its bytes.
    const QByteArray mutedName = QColor::fromRgba(HintColour::kMuted).name().toLatin1();
    const char* muted = mutedName.constData();
    const struct {
        const char* hint;
        const char* fill;
        const char* shown;
    } cases[] = {
        {"#DDDDDD", "#E5E5E5", muted},  // the field's own defaults
        {"#DDDDDD", "#FFFFFF", muted},
        {"#707B99", "#F1F2F6", "#707b99"},  // the search field's pair reads
        {"#DDDDDD", "#433B54", "#dddddd"},  // light on dark reads
    };
    for (const auto& c : cases) {
        // QColor::name() writes lower-case hex, so the expected names are in lower case even where
        // the hint is given in capitals.
        EXPECT_EQ(HintColour::readable(QColor(c.hint), QColor(c.fill)).name(),
                  QLatin1String(c.shown))
            << c.hint << " on " << c.fill;
    }
    // A transparent fill leaves the hint as given.
    EXPECT_EQ(HintColour::readable(QColor("#DDDDDD"), QColor(Qt::transparent)).name(),
              QStringLiteral("#dddddd"));
}

TEST(HintColour, ContrastRunsFromOneToTwentyOne) {
    // Black on white is the widest pair, (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
    EXPECT_NEAR(HintColour::contrast(Qt::black, Qt::white), 21.0, 1e-6);
    EXPECT_NEAR(HintColour::contrast(QColor("#E5E5E5"), QColor("#E5E5E5")), 1.0, 1e-6);
}

}  // namespace
