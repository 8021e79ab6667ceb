/*
 * Runs UploadImageRepo against the local server and follows a picture through the presign POST,
 * the PUT of its bytes and the public address handed back. Other outcomes are produced by adding
 * rules to the server before the upload starts. Each test then compares the returned value with
 * the toasts, logs and requests that were recorded. For a single picture the result has three
 * forms: no value when no usable presign entry was obtained, an empty string when the transfer was
 * refused or failed, and otherwise the address.
 */
#include <gtest/gtest.h>

#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <algorithm>

#include "components_pickers/pickers_fixture.h"
#include "components_pickers/picture_files.h"
#include "core/api/review/review_api_client.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "core/upload/image_transfer.h"
#include "core/upload/upload_image_repo.h"
#include "support/coro_wait.h"
#include "utils/animation_loading.h"

namespace {

// One text serves every failure, so the tests tell the causes apart by the returned value, the log
// message and the requests sent.
const QString kFailed = QStringLiteral("Upload image failed");

class UploadRepoTest : public PickersFixture {
protected:
    void SetUp() override {
        PickersFixture::SetUp();
        ASSERT_TRUE(m_files.isValid());
        // The shop id becomes part of the presign path, which the first test checks in full.
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        m_repo = std::make_unique<UploadImageRepo>(
            std::make_unique<ReviewApiClient>(DioClient::setup(), m_server->baseUrl()));
    }

    // The bytes are PNG whatever the name says, so a file with an odd extension still holds a real
    // picture. The check is an EXPECT because ASSERT macros cannot be used in a function that
    // returns a value.
    QString picture(const QString& name) {
        const QString path = m_files.filePath(name);
        EXPECT_TRUE(picture_files::noise(16, 16).save(path, "PNG"));
        return path;
    }

    QJsonObject lastPresignBody() const {
        const auto presigns = requestsTo("POST", QStringLiteral("/api/v3/tenant/shops/"));
        // Without any presign this gives an empty object, so later lookups fail as ordinary
        // expectations instead of reading from an empty list.
        return presigns.isEmpty() ? QJsonObject() : presigns.last().jsonObject();
    }

    // A presign answer with one entry for the file name.
    void answerPresignWith(const QJsonArray& uploads) {
        // The failure mechanism is used here to shape a successful answer: the rule sets a body
        // but no status. The entries sit under data.uploads, next to a success flag.
        FailureRule rule;
        rule.method = "POST";
        rule.pathPrefix = QStringLiteral("/api/v3/tenant/shops/");
        rule.body = QJsonDocument(QJsonObject{{QStringLiteral("success"), true},
                                              {QStringLiteral("data"),
                                               QJsonObject{{QStringLiteral("uploads"), uploads}}}})
                        .toJson();
        m_server->failures().add(rule);
    }

    // The directory deletes itself with the test object, and the pictures written into it go too.
    QTemporaryDir m_files;
    std::unique_ptr<UploadImageRepo> m_repo;
};

// Reads an address with a bare network manager instead of the app's client, so the picture must be
// available without the app's own headers. The manager is declared before the reply, so the reply
// is destroyed first.
QByteArray fetch(const QString& url) {
    QNetworkAccessManager network;
    std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(QUrl(url))));
    // The reply is passed as a parameter because a coroutine copies its parameters into its frame.
    // A capture would live in the temporary lambda, which may be gone when the coroutine resumes.
    runTask([](QNetworkReply* r) -> QCoro::Task<> { co_await r; }(reply.get()));
    return reply->readAll();
}

TEST_F(UploadRepoTest, StoresThePictureAndItIsServedAtItsPublicAddress) {
    const QString path = picture(QStringLiteral("avatar.png"));
    const std::optional<QString> address = runTask(m_repo->uploadImage(path, true));
    ASSERT_TRUE(address.has_value());
    ASSERT_FALSE(address->isEmpty());

    const QJsonObject body = lastPresignBody();
    // A single picture is announced as "avatar", while several together are announced as "PHOTOS".
    EXPECT_EQ(body.value(QStringLiteral("type")).toString(), QStringLiteral("avatar"));
    const QJsonObject file = body.value(QStringLiteral("files")).toArray().first().toObject();
    EXPECT_EQ(file.value(QStringLiteral("filename")).toString(), QStringLiteral("avatar.png"));
    EXPECT_EQ(file.value(QStringLiteral("contentType")).toString(), QStringLiteral("image/png"));
    EXPECT_TRUE(
        requestsTo("POST", QStringLiteral("/api/v3/tenant/shops/shop-demo-1/photos/presign"))
            .size() == 1);

    // The empty prefix selects every PUT, so the size check also rules out a second transfer to
    // some other path.
    const auto puts = requestsTo("PUT", QString());
    ASSERT_EQ(puts.size(), 1);
    const LocalRequest& put = puts.first();
    EXPECT_EQ(put.header("User-Agent"), QByteArray("Grelmond"));
    EXPECT_EQ(put.header("Accept"), QByteArray("*/*"));
    EXPECT_EQ(put.header("Content-Type"), QByteArray("image/png"));
    EXPECT_EQ(put.header("Content-Length"), QByteArray::number(put.body.size()));
    // A presigned address carries its own permission, so the API credentials must not travel with
    // the file.
    EXPECT_TRUE(put.header("Authorization").isEmpty());
    EXPECT_TRUE(put.header("x-api-key").isEmpty());
    EXPECT_EQ(put.body, picture_files::bytesOf(path));

    // The bytes are compared twice, as received in the PUT and as served again from the public
    // address.
    EXPECT_EQ(fetch(*address), picture_files::bytesOf(path));
    EXPECT_EQ(m_host->succeeded, QStringList{QStringLiteral("Upload image successfully")});
    EXPECT_TRUE(m_host->failed.isEmpty());
    // The loading animation must be gone once the upload ends; the failed presign test checks the
    // same on its path.
    EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
}

TEST_F(UploadRepoTest, WithoutTheFlagAStoredPictureShowsNothing) {
    const std::optional<QString> address =
        runTask(m_repo->uploadImage(picture(QStringLiteral("a.png")), false));
    // Having a value is not enough, since a failed transfer also returns one, only empty.
    ASSERT_TRUE(address && !address->isEmpty());
    EXPECT_TRUE(m_host->succeeded.isEmpty());
    EXPECT_TRUE(m_host->failed.isEmpty());
}

// Only 200 stores a picture; any other outcome is an empty address, reported.
TEST_F(UploadRepoTest, ATransferThatDoesNotEndWith200IsEmptyAndReported) {
    // 201 and 204 are success codes in HTTP, yet they have to be treated here just like 500.
    for (const int status : {201, 204, 500}) {
        SCOPED_TRACE(status);
        // The host keeps notices across rounds; without this the second round would find two where
        // one is expected.
        m_host->failed.clear();
        FailureRule rule;
        rule.method = "PUT";
        rule.status = status;
        m_server->failures().add(rule);
        const std::optional<QString> address =
            runTask(m_repo->uploadImage(picture(QStringLiteral("b.png")), true));
        // The presign went through and only the transfer failed, so there is a value and it is
        // empty.
        ASSERT_TRUE(address.has_value());
        EXPECT_TRUE(address->isEmpty());
        EXPECT_EQ(m_host->failed, QStringList{kFailed});
        EXPECT_TRUE(m_host->succeeded.isEmpty());
    }
}

TEST_F(UploadRepoTest, AFailedPresignGivesNoneWithTheNotice) {
    // Without a path prefix the rule is not tied to the presign address. Presigning is the first
    // step, so its failure must end the upload before any PUT.
    FailureRule rule;
    rule.method = "POST";
    rule.status = 500;
    m_server->failures().add(rule);
    const std::optional<QString> address =
        runTask(m_repo->uploadImage(picture(QStringLiteral("c.png")), true));
    EXPECT_FALSE(address.has_value());
    EXPECT_EQ(m_host->failed, QStringList{kFailed});
    EXPECT_TRUE(hasLog(QStringLiteral("upload single image failed")));
    EXPECT_TRUE(requestsTo("PUT", QString()).isEmpty());
    EXPECT_EQ(AnimationLoading::instance().content(), AnimationLoading::Content::None);
}

TEST_F(UploadRepoTest, AnAnswerWithoutAUsableEntryGivesNone) {
    // Each entry lacks exactly one of the two addresses. The second one names a working upload
    // path on the local server, so the absent public address is the only reason to turn it down.
    const QJsonObject noPresigned{{QStringLiteral("publicUrl"), QStringLiteral("https://x/y")},
                                  {QStringLiteral("filename"), QStringLiteral("d.png")}};
    const QJsonObject noPublic{
        {QStringLiteral("presignedUrl"), m_server->baseUrl() + QStringLiteral("/uploads/k-d.png")},
        {QStringLiteral("filename"), QStringLiteral("d.png")}};
    // Three answers in turn: no entries, an entry with nowhere to send the file, and an entry with
    // no address to hand back.
    for (const QJsonArray& uploads :
         {QJsonArray(), QJsonArray{noPresigned}, QJsonArray{noPublic}}) {
        m_host->failed.clear();
        answerPresignWith(uploads);
        EXPECT_FALSE(runTask(m_repo->uploadImage(picture(QStringLiteral("d.png")), true)));
        EXPECT_EQ(m_host->failed, QStringList{kFailed});
    }
    // Checked once after the loop, so it covers all three rounds: a file is not sent when its
    // public address would be unknown.
    EXPECT_TRUE(requestsTo("PUT", QString()).isEmpty());
}

// Files go only to https addresses, or http on loopback; nothing is sent elsewhere.
TEST_F(UploadRepoTest, RefusesAddressesOfOtherSchemesAndHosts) {
    // The targets fail for different reasons: the first names loopback but has the wrong scheme,
    // the second is plain http to a remote host, and the last two are not network addresses at
    // all.
    for (const char* target : {"ftp://127.0.0.1/uploads/k", "http://example.com/uploads/k",
                               "file:///tmp/k", "javascript:alert(1)"}) {
        SCOPED_TRACE(target);
        m_host->failed.clear();
        // The entry is otherwise complete and its file name matches the picture, so only the
        // upload target can cause the refusal.
        answerPresignWith(
            QJsonArray{QJsonObject{{QStringLiteral("presignedUrl"), QString::fromLatin1(target)},
                                   {QStringLiteral("publicUrl"), QStringLiteral("https://cdn/k")},
                                   {QStringLiteral("filename"), QStringLiteral("e.png")}}});
        const std::optional<QString> address =
            runTask(m_repo->uploadImage(picture(QStringLiteral("e.png")), true));
        // A refused target counts as a failed transfer, not as an unusable answer, so the value is
        // present and empty.
        ASSERT_TRUE(address.has_value());
        EXPECT_TRUE(address->isEmpty());
        EXPECT_EQ(m_host->failed, QStringList{kFailed});
    }
    EXPECT_TRUE(requestsTo("PUT", QString()).isEmpty());
    // The accepting side of the same rule: https to a remote host, and http to the local machine
    // by name and with a port.
    EXPECT_TRUE(image_transfer::isAllowedTarget(QUrl(QStringLiteral("https://store.example/x"))));
    EXPECT_TRUE(image_transfer::isAllowedTarget(QUrl(QStringLiteral("http://localhost:9/x"))));
}

TEST_F(UploadRepoTest, SeveralPicturesComeBackInTheAnswersOrder) {
    const QString png = picture(QStringLiteral("one.png"));
    // This file holds PNG bytes under an unknown extension, so its content type shows that the
    // name decides and not the content.
    const QString odd = picture(QStringLiteral("two.unknownext"));
    const QStringList addresses = runTask(m_repo->uploadImages({png, odd}));
    ASSERT_EQ(addresses.size(), 2);
    // Reading each address back ties it to its file; the count alone would miss two swapped
    // addresses.
    EXPECT_EQ(fetch(addresses.at(0)), picture_files::bytesOf(png));
    EXPECT_EQ(fetch(addresses.at(1)), picture_files::bytesOf(odd));

    const QJsonObject body = lastPresignBody();
    EXPECT_EQ(body.value(QStringLiteral("type")).toString(), QStringLiteral("PHOTOS"));
    const QJsonArray files = body.value(QStringLiteral("files")).toArray();
    ASSERT_EQ(files.size(), 2);
    // An unknown extension is announced as null but sent as "image/jpg".
    EXPECT_TRUE(files.at(1).toObject().value(QStringLiteral("contentType")).isNull());
    QByteArrayList types;
    for (const LocalRequest& put : requestsTo("PUT", QString())) {
        types.append(put.header("Content-Type"));
    }
    // The test does not rely on the order in which the PUTs arrive, so the types are sorted before
    // they are compared.
    std::sort(types.begin(), types.end());
    EXPECT_EQ(types, (QByteArrayList{"image/jpg", "image/png"}));
    EXPECT_TRUE(m_host->failed.isEmpty());
}

// Two pictures of one name from different folders are each stored, under their own
// address, with their own bytes.
TEST_F(UploadRepoTest, PicturesOfTheSameNameEachSendTheirOwnFile) {
    QDir(m_files.path()).mkdir(QStringLiteral("other"));
    const QString first = picture(QStringLiteral("same.png"));
    const QString second = m_files.filePath(QStringLiteral("other/same.png"));
    // 24 by 12 instead of 16 by 16 makes the two files differ. The check after it matters because
    // with equal bytes a mix-up of the files would go unnoticed.
    ASSERT_TRUE(picture_files::noise(24, 12).save(second, "PNG"));
    ASSERT_NE(picture_files::bytesOf(first), picture_files::bytesOf(second));

    // The stand-in's own answer: one entry per file, in their order.
    const QStringList stored = runTask(m_repo->uploadImages({first, second}));
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(fetch(stored.at(0)), picture_files::bytesOf(first));
    EXPECT_EQ(fetch(stored.at(1)), picture_files::bytesOf(second));
    EXPECT_TRUE(m_host->failed.isEmpty());

    // An answer with an entry for no file between them: that entry is skipped, and the
    // later entry of the name still takes the second file.
    m_server->clearRequests();
    const QString base = m_server->baseUrl() + QStringLiteral("/uploads/");
    // Upload and public address are the same here, so fetching an entry's address returns what was
    // sent to that very key.
    auto entry = [&](const QString& key, const QString& name) {
        return QJsonObject{{QStringLiteral("presignedUrl"), base + key},
                           {QStringLiteral("publicUrl"), base + key},
                           {QStringLiteral("filename"), name}};
    };
    answerPresignWith(QJsonArray{entry(QStringLiteral("k1"), QStringLiteral("same.png")),
                                 entry(QStringLiteral("k2"), QStringLiteral("nobody.png")),
                                 entry(QStringLiteral("k3"), QStringLiteral("same.png"))});
    const QStringList addresses = runTask(m_repo->uploadImages({first, second}));
    // Each entry takes the next unused file of its name: k1 the first, k3 the second. Pairing by
    // position would leave k3 without a file, and matching by name alone would send the first file
    // twice.
    EXPECT_EQ(addresses, (QStringList{base + QStringLiteral("k1"), base + QStringLiteral("k3")}));
    EXPECT_EQ(fetch(addresses.at(0)), picture_files::bytesOf(first));
    EXPECT_EQ(fetch(addresses.at(1)), picture_files::bytesOf(second));
    EXPECT_TRUE(m_host->failed.isEmpty());

    // A file that no entry takes is not stored, and the user is told.
    answerPresignWith(QJsonArray{entry(QStringLiteral("k4"), QStringLiteral("same.png"))});
    // Two files meet one entry: k4 takes the first, the second is left over, and the result holds
    // one address plus a single notice.
    EXPECT_EQ(runTask(m_repo->uploadImages({first, second})).size(), 1);
    EXPECT_EQ(m_host->failed, QStringList{kFailed});
}

TEST_F(UploadRepoTest, AFailedPresignForSeveralGivesAnEmptyList) {
    FailureRule rule;
    rule.method = "POST";
    rule.status = 503;
    m_server->failures().add(rule);
    // Several pictures give a plain list, so a failed presign shows as an empty list where the
    // single upload returns no value.
    EXPECT_TRUE(runTask(m_repo->uploadImages({picture(QStringLiteral("f.png"))})).isEmpty());
    EXPECT_EQ(m_host->failed, QStringList{kFailed});
    // The log text differs from that of the single upload, so the log shows which of the two paths
    // failed.
    EXPECT_TRUE(hasLog(QStringLiteral("upload multi image failed")));
}

TEST(ImageTransferNames, FileNameIsThePartAfterTheLastSlash) {
    // A name without any slash is returned whole.
    EXPECT_EQ(image_transfer::fileName(QStringLiteral("plain.png")), QStringLiteral("plain.png"));
    EXPECT_EQ(image_transfer::fileName(QStringLiteral("/a/b/c.jpg")), QStringLiteral("c.jpg"));
    // The fallback "image/jpg" is spelled differently from the "image/jpeg" of a recognised .jpg
    // name, so the two cases stay distinguishable in the request.
    EXPECT_EQ(image_transfer::putContentType(QString()), QStringLiteral("image/jpg"));
    EXPECT_EQ(image_transfer::putContentType(QStringLiteral("x.jpg")),
              QStringLiteral("image/jpeg"));
}

}  // namespace
