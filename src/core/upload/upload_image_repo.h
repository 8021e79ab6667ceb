#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

#include "core/upload/image_transfer.h"

class ReviewApiClient;

// Puts pictures into the shop's photo storage: asks the tenant service for presigned
// addresses, PUTs each file's bytes straight to its address and hands back the public
// addresses. Keeps no state between calls and never retries.
class UploadImageRepo {
public:
    explicit UploadImageRepo(std::unique_ptr<ReviewApiClient> client);
    ~UploadImageRepo();
    UploadImageRepo(const UploadImageRepo&) = delete;
    UploadImageRepo& operator=(const UploadImageRepo&) = delete;

    // The process-wide instance, made on first use over the locator's ReviewApiClient.
    static UploadImageRepo& instance();

    // One picture of kind "avatar". The public address when it was stored; an empty
    // text when the transfer failed; none when the presign step failed. Every failure
    // shows "Upload image failed"; showDialog asks for "Upload image successfully".
    QCoro::Task<std::optional<QString>> uploadImage(QString filePath, bool showDialog = true);

    // Several pictures of kind "PHOTOS": one text per matched entry of the answer, in
    // the answer's order; an empty text where that file's transfer failed. An entry is
    // matched to the file at its own position when the names agree, else to the first
    // file of its name not matched yet. A failed transfer, or a file that no entry
    // matched, is shown once as "Upload image failed". An empty list when the presign
    // step failed.
    QCoro::Task<QStringList> uploadImages(QStringList filePaths);

    // The connect time-out of each transfer (tests shorten it).
    void setConnectTimeout(std::chrono::milliseconds timeout) { m_connectTimeout = timeout; }

private:
    std::unique_ptr<ReviewApiClient> m_client;
    std::chrono::milliseconds m_connectTimeout = image_transfer::kConnectTimeout;
};
