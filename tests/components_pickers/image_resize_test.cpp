/*
 * Checks how pictures are brought under the upload size limit and how they are then uploaded. The
 * first fixture calls the resizing function directly on generated files. The second runs the
 * notifier against the local server, so that one awaited task covers compression, upload and the
 * change to the photo list. Padded PNG files meet the limit to the byte, and the server's recorded
 * requests show what was really sent.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "components_pickers/pickers_fixture.h"
#include "components_pickers/picture_files.h"
#include "core/api/review/review_api_client.h"
#include "core/network/dio_client.h"
#include "core/storage/preference_keys.h"
#include "core/upload/upload_image_repo.h"
#include "support/coro_wait.h"
#include "utils/image_picker/resize_image.h"
#include "utils/image_picker/upload_image_notifier.h"

namespace {

class ImageResizeTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // directory.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QTemporaryDir m_dir;
};

TEST_F(ImageResizeTest, AFileAtTheLimitIsKeptAndOneByteMoreIsCompressedIntoACopy) {
    const QString atLimit = m_dir.filePath(QStringLiteral("at.png"));
    const QString above = m_dir.filePath(QStringLiteral("above.png"));
    ASSERT_TRUE(picture_files::writePaddedPng(atLimit, kImageSizeLimit));
    ASSERT_TRUE(picture_files::writePaddedPng(above, kImageSizeLimit + 1));
    const QByteArray original = picture_files::bytesOf(above);

    const ResizedImage kept = resizeImageBelowSize(atLimit);
    EXPECT_EQ(kept.path, atLimit);
    EXPECT_FALSE(kept.isCopy());

    // Declared outside the block because the path is still needed after the ResizedImage holding
    // the copy is destroyed.
    QString copyPath;
    {
        const ResizedImage shrunk = resizeImageBelowSize(above);
        ASSERT_TRUE(shrunk.isCopy());
        copyPath = shrunk.path;
        EXPECT_NE(copyPath, above);
        EXPECT_LE(QFileInfo(copyPath).size(), kImageSizeLimit);
        // The size check alone would pass for a truncated file; decoding shows that the copy is
        // still a picture.
        EXPECT_FALSE(QImage(copyPath).isNull());
        EXPECT_TRUE(copyPath.endsWith(QStringLiteral("above.jpg")));
    }
    // The user's file is never written; the working copy goes with its last holder.
    EXPECT_EQ(picture_files::bytesOf(above), original);
    EXPECT_FALSE(QFileInfo::exists(copyPath));
}

TEST_F(ImageResizeTest, ALargeNoisyPictureIsScaledDownUnderTheLimit) {
    const QString path = m_dir.filePath(QStringLiteral("noisy.png"));
    ASSERT_TRUE(picture_files::noise(1400, 1400).save(path, "PNG"));
    // Guards the premise of the test: 1400 x 1400 pixels with 3 random bytes each make about 5.9
    // MB, which PNG can hardly shrink. A file within the limit would be kept as it is and nothing
    // would be scaled.
    ASSERT_GT(QFileInfo(path).size(), kImageSizeLimit);
    const ResizedImage shrunk = resizeImageBelowSize(path);
    EXPECT_LE(QFileInfo(shrunk.path).size(), kImageSizeLimit);
    EXPECT_TRUE(shrunk.isCopy());
}

TEST_F(ImageResizeTest, AMissingFileComesBackAndALargeNonPictureFails) {
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    // A missing file is no error here: its path comes back unchanged and nothing is thrown.
    EXPECT_EQ(resizeImageBelowSize(missing).path, missing);

    const QString junk = m_dir.filePath(QStringLiteral("junk.png"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The content has to exceed the limit, or compression would not be attempted and could not
    // fail.
    file.write(QByteArray(kImageSizeLimit + 10, 'x'));
    // Closing flushes the buffered bytes, so the resizer sees the file at its full size.
    file.close();
    EXPECT_THROW(resizeImageBelowSize(junk), ImageCompressionError);
}

class UploadNotifierTest : public PickersFixture {
protected:
    void SetUp() override {
        PickersFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        prefs()->setString(PrefKeys::shopId, QStringLiteral("shop-demo-1"));
        m_repo = std::make_unique<UploadImageRepo>(
            std::make_unique<ReviewApiClient>(DioClient::setup(), m_server->baseUrl()));
        m_notifier = std::make_unique<UploadImageNotifier>(nullptr, m_repo.get());
    }
    QString bigPicture() {
        const QString path = m_dir.filePath(QStringLiteral("big.png"));
        // EXPECT rather than ASSERT, because the ASSERT macros need a function that returns void.
        EXPECT_TRUE(picture_files::writePaddedPng(path, kImageSizeLimit + 100));
        return path;
    }

    QTemporaryDir m_dir;
    // Declared before the notifier, which gets a plain pointer to it: members are destroyed in
    // reverse order, so the notifier goes first.
    std::unique_ptr<UploadImageRepo> m_repo;
    std::unique_ptr<UploadImageNotifier> m_notifier;
};

TEST_F(UploadNotifierTest, NoFileEmptiesTheListWithOneNotice) {
    const QStringList seed{QStringLiteral("https://cdn/old.jpg")};
    m_notifier->initData(std::optional<QStringList>(seed));
    QSignalSpy changes(m_notifier.get(), &UploadImageNotifier::photosChanged);
    EXPECT_TRUE(runTask(m_notifier->pickImage(std::nullopt)));
    EXPECT_TRUE(m_notifier->photos().isEmpty());
    EXPECT_EQ(changes.count(), 1);
    // Emptying the notifier's photos does not reach the list it was seeded with.
    EXPECT_EQ(seed.size(), 1);
}

TEST_F(UploadNotifierTest, AnUploadedPictureBecomesTheOnlyEntryAndTheCompressedCopyGoesUp) {
    m_notifier->initData(
        std::optional<QStringList>(QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    const QString path = bigPicture();
    const QByteArray original = picture_files::bytesOf(path);
    EXPECT_TRUE(runTask(m_notifier->pickImage(path, true, false)));
    ASSERT_EQ(m_notifier->photos().size(), 1);
    EXPECT_TRUE(m_notifier->photos().first().startsWith(m_server->baseUrl()));
    // What went up was the compressed copy, under the limit; the original is untouched.
    const auto puts = requestsTo("PUT", QString());
    // The empty prefix matches every path, so this counts all PUT requests the server saw.
    ASSERT_EQ(puts.size(), 1);
    EXPECT_LE(puts.first().body.size(), kImageSizeLimit);
    EXPECT_EQ(puts.first().header("Content-Type"), QByteArray("image/jpeg"));
    EXPECT_EQ(picture_files::bytesOf(path), original);
}

TEST_F(UploadNotifierTest, AnEmptyAddressKeepsTheList) {
    m_notifier->initData(
        std::optional<QStringList>(QStringList{QStringLiteral("https://cdn/old.jpg")}));
    FailureRule rule;
    rule.method = "PUT";
    rule.status = 500;
    // The upload's PUT is answered with 500, so no address comes back: pickImage yields false and
    // photosChanged stays silent.
    m_server->failures().add(rule);
    QSignalSpy changes(m_notifier.get(), &UploadImageNotifier::photosChanged);
    EXPECT_FALSE(runTask(m_notifier->pickImage(bigPicture())));
    EXPECT_EQ(m_notifier->photos(), QStringList{QStringLiteral("https://cdn/old.jpg")});
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(UploadNotifierTest, ACompressionFailureIsLoggedAndYieldsFalse) {
    const QString junk = m_dir.filePath(QStringLiteral("junk.jpg"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(kImageSizeLimit + 10, 'x'));
    file.close();
    EXPECT_FALSE(runTask(m_notifier->pickImage(junk)));
    EXPECT_TRUE(hasLog(QStringLiteral("image upload failed")));
    // Compression comes before the upload's requests, so when it fails the server does not see a
    // single POST.
    EXPECT_TRUE(requestsTo("POST", QString()).isEmpty());
}

}  // namespace
