#include <gtest/gtest.h>

#include <QJsonObject>

#include "models/appointment/appointment_model.h"

namespace {

// Copies of a booking share its details until one of them changes them: the change stays
// with that copy alone, whichever way it is made.
TEST(AppointmentDetails, AChangeToOneCopyLeavesTheOthersAsTheyWere) {
    const AppointmentModel read = AppointmentModel::fromJson(
        QJsonObject{{QStringLiteral("id"), QStringLiteral("a-1")},
                    {QStringLiteral("metadata"),
                     QJsonObject{{QStringLiteral("label"), QStringLiteral("ANYONE")},
                                 {QStringLiteral("customerName"), QStringLiteral("Mia")}}}});
    const auto labelOf = [](const AppointmentModel& a) {
        return a.metadata ? a.metadata->label.value_or(QString()) : QStringLiteral("<none>");
    };

    AppointmentModel byArrow = read;
    byArrow.metadata->label = QStringLiteral("REQUESTED");
    AppointmentModel byStar = read;
    (*byStar.metadata).customerName = QStringLiteral("Noa");
    AppointmentModel bySet = read;
    bySet.metadata = std::nullopt;
    const AppointmentModel edited =
        read.copyWith([](AppointmentModel& c) { c.metadata->label = QStringLiteral("X"); });

    EXPECT_EQ(labelOf(read), QStringLiteral("ANYONE"));
    EXPECT_EQ(read.metadata->customerName, QStringLiteral("Mia"));
    EXPECT_EQ(labelOf(byArrow), QStringLiteral("REQUESTED"));
    EXPECT_EQ(byStar.metadata->customerName, QStringLiteral("Noa"));
    EXPECT_EQ(labelOf(bySet), QStringLiteral("<none>"));
    EXPECT_EQ(labelOf(edited), QStringLiteral("X"));

    // Equality and hashing read the details, shared or not.
    AppointmentModel same = read;
    same.metadata = MetadataModel(*read.metadata);
    EXPECT_EQ(same, read);
    EXPECT_EQ(qHash(same), qHash(read));
    EXPECT_FALSE(byArrow == read);
    EXPECT_EQ(read.toJson(), AppointmentModel::fromJson(read.toJson()).toJson());
}

}  // namespace
