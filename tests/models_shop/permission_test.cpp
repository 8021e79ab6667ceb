/*
 * Pins the staff permission flags and the user record that carries them. Each flag is an optional
 * boolean, so unset, false and true are three states, and they differ in comparison and in JSON.
 * The tests walk the enum by index and use its names as JSON keys, which ties the enum, the names
 * and the written keys together.
 */
#include <gtest/gtest.h>

#include "json_text.h"
#include "models/base/json_reader.h"
#include "models/permission/permission.h"
#include "models/permission/permission_user_info.h"

namespace {

// An unset flag answers as not allowed, so the other types must return false although the JSON
// never mentions them.
TEST(PermissionRecord, OnlyTheGivenFlagIsAllowed) {
    const Permission p = Permission::fromJson(obj(R"({"createBooking": true})"));
    for (int i = 0; i < kStaffPermissionTypeCount; ++i) {
        const auto type = static_cast<StaffPermissionType>(i);
        EXPECT_EQ(p.havePermission(type), type == StaffPermissionType::createBooking)
            << staffPermissionTypeName(type).toStdString();
    }
}

TEST(PermissionRecord, WritesAll32KeysInTheNamesOfTheTypes) {
    const QJsonObject json = Permission::fromJson(obj(R"({"createBooking": true})")).toJson();
    ASSERT_EQ(json.size(), 32);
    int nulls = 0;
    for (int i = 0; i < kStaffPermissionTypeCount; ++i) {
        const QString key = staffPermissionTypeName(static_cast<StaffPermissionType>(i));
        // Presence is checked first because value() on a missing key gives undefined, which
        // isNull() does not count as null.
        ASSERT_TRUE(json.contains(key)) << key.toStdString();
        nulls += json.value(key).isNull() ? 1 : 0;
    }
    // All 32 keys are written, and the single flag that was set leaves 31 nulls.
    EXPECT_EQ(nulls, 31);
    EXPECT_EQ(json.value(QStringLiteral("createBooking")), QJsonValue(true));
    // The order of the type is the order of the flags.
    EXPECT_EQ(staffPermissionTypeName(StaffPermissionType::accessService),
              QStringLiteral("accessService"));
    EXPECT_EQ(staffPermissionTypeName(StaffPermissionType::createArchiveUnarchiveStaff),
              QStringLiteral("createArchiveUnarchiveStaff"));
    // Pins the last enum value to 31; adding or removing a type before it breaks this check.
    EXPECT_EQ(static_cast<int>(StaffPermissionType::createArchiveUnarchiveStaff), 31);
}

TEST(PermissionRecord, ReadsEveryFlagBackAndRefusesNonBooleans) {
    QJsonObject all;
    for (int i = 0; i < kStaffPermissionTypeCount; ++i) {
        // Alternating values make a swap between neighbouring flags visible, which a uniform set
        // would hide.
        all.insert(staffPermissionTypeName(static_cast<StaffPermissionType>(i)), i % 2 == 0);
    }
    const Permission p = Permission::fromJson(all);
    EXPECT_EQ(p.toJson(), all);
    EXPECT_TRUE(p.havePermission(StaffPermissionType::accessService));
    EXPECT_FALSE(p.havePermission(StaffPermissionType::createBooking));

    EXPECT_THROW(Permission::fromJson(obj(R"({"accessService": "yes"})")), JsonTypeError);
    EXPECT_THROW(Permission::fromJson(obj(R"({"createArchiveUnarchiveStaff": 1})")), JsonTypeError);
    // A null counts as unset and an unknown key is ignored, even with a value that is not boolean.
    EXPECT_NO_THROW(Permission::fromJson(obj(R"({"accessService": null, "other": 3})")));
}

TEST(PermissionRecord, EqualityHashAndCopy) {
    Permission allFalse;
    for (int i = 0; i < kStaffPermissionTypeCount; ++i) {
        // Each pass supplies one false flag and copyWith keeps those from earlier passes, so after
        // the loop every flag is false.
        allFalse = allFalse.copyWith(Permission::fromJson(
            QJsonObject{{staffPermissionTypeName(static_cast<StaffPermissionType>(i)), false}}));
    }
    EXPECT_NE(Permission{}, allFalse);  // unset is not the same as false
    EXPECT_EQ(allFalse.toJson().size(), 32);

    const Permission a = Permission::fromJson(obj(R"({"createBooking": true})"));
    const Permission b = Permission::fromJson(obj(R"({"createBooking": true})"));
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    // The hash depends on which flag is set, not only on how many.
    EXPECT_NE(qHash(Permission{.accessService = true}), qHash(Permission{.createBooking = true}));

    // A flag given replaces, a flag not given keeps.
    const Permission c = a.copyWith({.deleteBooking = false});
    EXPECT_EQ(c.createBooking, true);
    EXPECT_EQ(c.deleteBooking, false);
    // An empty set of changes must give back an equal record.
    EXPECT_EQ(c.copyWith({}), c);
}

TEST(PermissionUserInfoRecord, ComparesFlagsByValueAndWritesThreeKeys) {
    const QJsonObject json =
        obj(R"({"passcode": "1234", "permissions": {"createBooking": true}, "providerId": "p1"})");
    const PermissionUserInfo a = PermissionUserInfo::fromJson(json);
    const PermissionUserInfo b = PermissionUserInfo::fromJson(json);
    EXPECT_EQ(a, b);
    // Turning the one flag from true to false inside the nested record is enough to make the outer
    // records differ.
    EXPECT_NE(a, a.copyWith({.permissions = Permission{.createBooking = false}}));

    const QJsonObject written = a.toJson();
    EXPECT_EQ(sortedKeys(written), sorted({"passcode", "permissions", "providerId"}));
    // A set permissions record is written with all its flags, though only one was read.
    EXPECT_EQ(written.value(QStringLiteral("permissions")).toObject().size(), 32);

    const QJsonObject empty = PermissionUserInfo{}.toJson();
    EXPECT_EQ(empty.size(), 3);
    // Without a permissions record the key is still written, as a plain null and not as an object
    // full of nulls.
    EXPECT_TRUE(empty.value(QStringLiteral("permissions")).isNull());

    const PermissionUserInfo copy = a.copyWith({.passcode = QStringLiteral("9999")});
    EXPECT_EQ(copy.passcode, QStringLiteral("9999"));
    EXPECT_EQ(copy.providerId, QStringLiteral("p1"));
    EXPECT_EQ(copy.permissions, a.permissions);
    EXPECT_THROW(PermissionUserInfo::fromJson(obj(R"({"permissions": []})")), JsonTypeError);
}

}  // namespace
