#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "../../fuzz/record_readers_harness.h"
#include "record_test_support.h"

// Replays the stored fuzz corpus through every record reader: each input is either
// read or rejected with JsonTypeError, never anything worse.
TEST(FuzzCorpus, EveryStoredInputIsReadOrRejected) {
    const ShopZoneScope restore(shopTimezoneName);
    const QDir corpus(QStringLiteral(PLUMEO_SOURCE_DIR "/fuzz/corpus/records"));
    const QStringList files = corpus.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << corpus.path().toStdString();
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_NO_THROW(record_fuzz::readAll(file.readAll())) << name.toStdString();
    }
}
