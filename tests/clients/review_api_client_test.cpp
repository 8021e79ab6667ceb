/*
 * Exercises ReviewApiClient against the fixture's local server, from the request that leaves to
 * the model that comes back. One table-driven test sends the operations and compares method, path,
 * query and body; the other tests run calls to the end with runTask and look at the decoded data.
 * Those tests change what the server holds and read it back through later calls, so the statements
 * inside them depend on their order. A refused request surfaces as DioException, while an answer
 * of the wrong shape surfaces as JsonTypeError.
 */
#include <gtest/gtest.h>

#include <QJsonArray>

#include "clients_fixture.h"
#include "constants/config.h"
#include "core/api/review/review_api_client.h"
#include "core/network/dio_exception.h"
#include "core/storage/preference_keys.h"
#include "models/base/json_reader.h"

namespace {

class ReviewApi : public ClientsFixture {
protected:
    // Takes the address of the Config entry, not its value, so the base URL is read inside
    // client(). Each call returns a new client by value.
    ReviewApiClient tenant() const { return client<ReviewApiClient>(&Config::reviewServiceUrl); }
};

// The row lambdas capture the client and the bodies by reference, so these locals must stay alive
// until expectWireForms has run them.
TEST_F(ReviewApi, WireFormOfEveryOperation) {
    signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner"));
    const ReviewApiClient c = tenant();
    // Only two fields are set, and the registerShop row expects a body of exactly those two keys:
    // unset fields are left out, not sent as null.
    RegisterShopDTO shop;
    shop.email = QStringLiteral("new@shop.test");
    shop.name = QStringLiteral("New Shop");
    const QJsonObject note{{QStringLiteral("note"), QStringLiteral("likes tea")}};
    const QJsonObject amount{{QStringLiteral("amount"), -5}};
    const QJsonObject url{{QStringLiteral("url"), QStringLiteral("https://img.test/a.jpg")}};
    const QJsonObject files{
        {QStringLiteral("files"),
         QJsonArray{QJsonObject{{QStringLiteral("filename"), "a.jpg"},
                                {QStringLiteral("contentType"), "image/jpeg"}}}},
        {QStringLiteral("type"), QStringLiteral("avatar")}};
    const QJsonObject reply{{QStringLiteral("shopId"), "s1"},
                            {QStringLiteral("reviewId"), "rev-1"},
                            {QStringLiteral("reply"), "Thanks"}};
    const QJsonObject sync{{QStringLiteral("shopId"), "s1"}};
    const QString users = QStringLiteral("/v3/tenant/shop-users/");

    // A row holds a label, the call, then the expected method, path, query and, where one is sent,
    // the JSON body. Arguments must be escaped before they join the query: the shop id
    // "s&role=ROLE_ADMIN" has to arrive as s%26role%3DROLE_ADMIN and "u 1" as u+1, which leaves
    // ROLE_PROVIDER as the only role. updatePhotosPosition is handed JSON text, yet its row
    // expects the array itself as the body, not a quoted string. Paths start with /v3 or /api/v3
    // depending on the operation, so the rows can't share one prefix.
    const QList<WireCase> cases{
        {"getMyShops", [&] { sendOnly(c.getMyShops()); }, "GET", users + "my-shops", ""},
        {"getListShopsWithStaff", [&] { sendOnly(c.getListShopsWithStaff("user-staff-1")); }, "GET",
         users + "user-staff-1/shops", ""},
        {"getInfoShop", [&] { sendOnly(c.getInfoShop("shop-demo-1")); }, "GET",
         "/v3/tenant/shops/shop-demo-1", ""},
        {"updateInfoShop", [&] { sendOnly(c.updateInfoShop("shop-demo-1", note)); }, "PUT",
         "/v3/tenant/shops/shop-demo-1", "", note},
        {"registerShop sends only the set keys", [&] { sendOnly(c.registerShop(shop)); }, "POST",
         "/v3/tenant/register", "", QJsonObject{{"email", "new@shop.test"}, {"name", "New Shop"}}},
        {"getDetailStaffRoleStaff keeps its fixed query in the path",
         [&] { sendOnly(c.getDetailStaffRoleStaff("shop-demo-1", "user-staff-1")); }, "GET",
         "/v3/tenant/shop-users", "shop_id=shop-demo-1&user_id=user-staff-1&role=ROLE_PROVIDER"},
        {"getDetailStaffRoleStaff cannot add query pairs",
         [&] { sendOnly(c.getDetailStaffRoleStaff("s&role=ROLE_ADMIN", "u 1")); }, "GET",
         "/v3/tenant/shop-users", "shop_id=s%26role%3DROLE_ADMIN&user_id=u+1&role=ROLE_PROVIDER"},
        {"checkPasscode", [&] { sendOnly(c.checkPasscode("2468")); }, "GET",
         "/v3/tenant/shop/check-passcode", "passcode=2468"},
        {"getCredits", [&] { sendOnly(c.getCredits("shop-demo-1")); }, "GET",
         "/v3/tenant/shops/shop-demo-1/credit", ""},
        {"getVisitCustomer", [&] { sendOnly(c.getVisitCustomer("s1", "cust-1")); }, "GET",
         users + "s1/customers/cust-1/metadata", ""},
        {"updateCustomerNote", [&] { sendOnly(c.updateCustomerNote(note, "cust-1", "s1")); }, "PUT",
         users + "s1/customers/cust-1/metadata", "", note},
        {"updatePoint", [&] { sendOnly(c.updatePoint("s1", "cust-1", amount)); }, "PUT",
         users + "s1/customers/cust-1/points", "", amount},
        {"uploadImage", [&] { sendOnly(c.uploadImage(files, "s1")); }, "POST",
         "/api/v3/tenant/shops/s1/photos/presign", "", files},
        {"uploadPhoto", [&] { sendOnly(c.uploadPhoto(url, "s1")); }, "POST",
         "/api/v3/tenant/shops/s1/photo", "", url},
        {"deletePhoto", [&] { sendOnly(c.deletePhoto(url, "s1")); }, "PUT",
         "/api/v3/tenant/shops/s1/photos", "", url},
        {"updatePhotosPosition", [&] { sendOnly(c.updatePhotosPosition(R"(["b","a"])", "s1")); },
         "PUT", "/api/v3/tenant/shops/s1/photos/position", "", QJsonArray{"b", "a"}},
        {"getVerifyPostSync", [&] { sendOnly(c.getVerifyPostSync()); }, "GET",
         "/api/v3/tenant/verify-pos-sync", ""},
        {"posSync", [&] { sendOnly(c.posSync(sync)); }, "POST", "/api/v3/tenant/pos-sync", "",
         sync},
        {"shopSync", [&] { sendOnly(c.shopSync(sync)); }, "POST", "/api/v3/admin/shops/sync", "",
         sync},
        {"getReviewsV2 first page", [&] { sendOnly(c.getReviewsV2("s1", std::nullopt)); }, "GET",
         "/api/v3/apps-center/get-reviews", "shopId=s1"},
        {"getReviewsV2 next page", [&] { sendOnly(c.getReviewsV2("s1", QStringLiteral("p10"))); },
         "GET", "/api/v3/apps-center/get-reviews", "shopId=s1&pageToken=p10"},
        {"replyReview", [&] { sendOnly(c.replyReview(reply)); }, "POST",
         "/api/v3/apps-center/edit-reply", "", reply},
        {"deleteReplyReview", [&] { sendOnly(c.deleteReplyReview(sync)); }, "POST",
         "/api/v3/apps-center/delete-reply", "", sync},
    };
    // The written return type matters: a deduced one would drop the reference and hand back a copy
    // of the request.
    expectWireForms(this, cases, [this]() -> const LocalRequest& { return lastRequest(); });
    // The photo order enters the client as ready-made text, so its content type is checked apart
    // from the body comparison.
    for (const LocalRequest& r : m_server->requests()) {
        if (r.path.endsWith(QStringLiteral("/photos/position"))) {
            EXPECT_EQ(r.header("Content-Type"), QByteArray("application/json"));
        }
    }
}

TEST_F(ReviewApi, ShopsOfTheSignedInUserAndPartialUpdates) {
    const ReviewApiClient c = tenant();
    EXPECT_THROW(runTask(c.getMyShops()), DioException);  // nobody signed in
    // The client was made before this sign-in and still works after it, so the session has to be
    // looked up when a request is sent, not when the client is built.
    signIn(QStringLiteral("owner@plumeo.test"), QStringLiteral("demo-owner"));
    const auto mine = runTask(c.getMyShops());
    ASSERT_TRUE(mine.data);
    ASSERT_EQ(mine.data->size(), 1);
    EXPECT_EQ(mine.data->first().id, QStringLiteral("shop-demo-1"));
    EXPECT_EQ(runTask(c.getListShopsWithStaff("user-owner-1")).data->size(), 1);
    EXPECT_THROW(runTask(c.getListShopsWithStaff("user-staff-1")), DioException);  // not mine

    // Carries one nested setting and nothing else. The server has to merge it, which is why the
    // name and the booking hours are read back below along with the new status.
    const QJsonObject waiting{{QStringLiteral("metadata"),
                               QJsonObject{{QStringLiteral("statusConfig"),
                                            QJsonObject{{QStringLiteral("status"), "15"},
                                                        {QStringLiteral("isEnabled"), true}}}}}};
    runTask(c.updateInfoShop("shop-demo-1", waiting));
    // Copies the model out of the temporary response; a reference bound here would dangle after
    // this statement.
    const ShopModel shop = *runTask(c.getInfoShop("shop-demo-1")).data;
    EXPECT_EQ(shop.name, QStringLiteral("Lotus Nail Studio"));  // kept
    ASSERT_TRUE(shop.metadata && shop.metadata->statusConfig);
    EXPECT_EQ(shop.metadata->statusConfig->status, QStringLiteral("15"));
    EXPECT_TRUE(shop.metadata->bookingHours.has_value());  // other settings kept

    RegisterShopDTO fresh;
    fresh.email = QStringLiteral("second@shop.test");
    fresh.name = QStringLiteral("Second Shop");
    // The new shop belongs to the signed-in user, so the list grows from one to two. Its id comes
    // from the answer and is used for the lookup.
    const auto registered = runTask(c.registerShop(fresh));
    ASSERT_TRUE(registered.data && registered.data->shopId);
    EXPECT_EQ(runTask(c.getInfoShop(*registered.data->shopId)).data->name, fresh.name);
    EXPECT_EQ(runTask(c.getMyShops()).data->size(), 2);
    EXPECT_THROW(runTask(c.getInfoShop("no-such-shop")), DioException);
}

// Runs without signIn: unlike getMyShops, these calls must be answered with nobody signed in.
TEST_F(ReviewApi, StaffRecordPasscodeAndCredits) {
    const ReviewApiClient c = tenant();
    const auto own = runTask(c.getDetailStaffRoleStaff("shop-demo-1", "user-staff-1"));
    ASSERT_EQ(own.data->size(), 1);
    EXPECT_EQ(own.data->first().id, QStringLiteral("staff-1"));
    // The whole string has to travel as one odd user id that matches nobody. Were the ampersand
    // left raw, the query would carry a second user_id naming a real staff member.
    EXPECT_TRUE(runTask(c.getDetailStaffRoleStaff("shop-demo-1", "x&user_id=user-staff-1"))
                    .data->isEmpty());

    // A wrong or empty passcode is a normal answer with success false, not an exception, so
    // callers have to read the flag.
    EXPECT_EQ(runTask(c.checkPasscode("2468")).success, true);
    EXPECT_EQ(runTask(c.checkPasscode("0000")).success, false);
    EXPECT_EQ(runTask(c.checkPasscode("")).success, false);
    EXPECT_EQ(runTask(c.getCredits("shop-demo-1")).data, QJsonValue(250));
}

TEST_F(ReviewApi, VisitRecordNotesAndPoints) {
    const ReviewApiClient c = tenant();
    const QString shop = QStringLiteral("shop-demo-1");
    const auto visit = runTask(c.getVisitCustomer(shop, "cust-3"));
    // These seeded points are the base for the sums below.
    EXPECT_EQ(visit.data->points, 14);
    EXPECT_EQ(visit.data->totalVisit, 2);
    const auto noted = runTask(c.updateCustomerNote(
        QJsonObject{{QStringLiteral("note"), QStringLiteral("  prefers almond shape ")}}, "cust-3",
        shop));
    // The note comes back trimmed at both ends, with its inner spaces kept.
    EXPECT_EQ(noted.data->note, QStringLiteral("prefers almond shape"));
    // The amount is a change, not a new total: 14 - 4 leaves 10.
    EXPECT_EQ(runTask(c.updatePoint(shop, "cust-3", QJsonObject{{"amount", -4}})).success, true);
    EXPECT_EQ(runTask(c.getVisitCustomer(shop, "cust-3")).data->points, 10);
    // Taking 11 from the remaining 10 would give -1, so the request is refused and throws.
    EXPECT_THROW(runTask(c.updatePoint(shop, "cust-3", QJsonObject{{"amount", -11}})),
                 DioException);
    EXPECT_THROW(runTask(c.getVisitCustomer(shop, "cust-missing")), DioException);
}

TEST_F(ReviewApi, PhotosAndReviews) {
    const ReviewApiClient c = tenant();
    const QString shop = QStringLiteral("shop-demo-1");
    // Uploads a, then b, so that the reversed list sent next proves that the order sent is the
    // order stored.
    for (const char* u : {"https://img.test/a.jpg", "https://img.test/b.jpg"}) {
        runTask(c.uploadPhoto(QJsonObject{{QStringLiteral("url"), u}}, shop));
    }
    const auto moved = runTask(
        c.updatePhotosPosition(R"(["https://img.test/b.jpg","https://img.test/a.jpg"])", shop));
    EXPECT_EQ(moved.data->metadata->photos,
              (QStringList{QStringLiteral("https://img.test/b.jpg"),
                           QStringLiteral("https://img.test/a.jpg")}));
    // Removes the photo that now comes first; the other one must remain alone in the list.
    runTask(c.deletePhoto(QJsonObject{{QStringLiteral("url"), "https://img.test/b.jpg"}}, shop));
    EXPECT_EQ(runTask(c.getInfoShop(shop)).data->metadata->photos,
              QStringList{QStringLiteral("https://img.test/a.jpg")});

    // There are twelve reviews: ten on the first page and two on the second. The first call passes
    // no token, the second passes on the token it was given, and an absent token marks the last
    // page.
    const auto first = runTask(c.getReviewsV2(shop, std::nullopt));
    ASSERT_TRUE(first.data && first.data->reviews && first.data->pagination);
    EXPECT_EQ(first.data->reviews->size(), 10);
    ASSERT_TRUE(first.data->pagination->nextPageToken);
    const auto second = runTask(c.getReviewsV2(shop, first.data->pagination->nextPageToken));
    EXPECT_EQ(second.data->reviews->size(), 2);
    EXPECT_FALSE(second.data->pagination->nextPageToken.has_value());

    const QJsonObject ask{{QStringLiteral("shopId"), shop},
                          {QStringLiteral("reviewId"), "rev-2"},
                          {QStringLiteral("reply"), "Thank you, Noah!"}};
    const auto replied = runTask(c.replyReview(ask));
    ASSERT_TRUE(replied.data && replied.data->result);
    EXPECT_EQ(replied.data->result->comment, QStringLiteral("Thank you, Noah!"));
    // Nothing is asserted on the answer, but a refusal would throw out of runTask and fail the
    // test.
    runTask(c.deleteReplyReview(
        QJsonObject{{QStringLiteral("shopId"), shop}, {QStringLiteral("reviewId"), "rev-2"}}));

    // A photo order answered with a data that is not a shop fails.
    m_server->failures().add(FailureRule{
        {}, "/api/v3/tenant/shops/s/photos/position", 1, 200, 0, false, R"({"data":[1]})"});
    // The rule above has to be in place before this call, and its path names the same shop id,
    // "s". The body is valid JSON, so the failure arises while the list is read as a shop, hence
    // the different exception type.
    EXPECT_THROW(runTask(c.updatePhotosPosition("[]", "s")), JsonTypeError);
}

}  // namespace
