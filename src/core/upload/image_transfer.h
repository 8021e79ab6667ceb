#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <chrono>
#include <functional>

class QUrl;

// The direct transfer of one picture to its presigned address in the object store.
namespace image_transfer {

inline constexpr std::chrono::seconds kConnectTimeout{180};

// The Content-Type of the PUT: the MIME type the path's extension gives, "image/jpg"
// when it gives none or the path is empty.
QString putContentType(const QString& path);
// The "contentType" announced in the presign request: the type the extension gives, or
// an empty text when it gives none (sent as null).
QString presignContentType(const QString& path);
// The part of the path after its last "/" (the whole path without one).
QString fileName(const QString& path);

// Only https addresses, or http on the loopback interface (the stand-in back end), may
// receive a file.
bool isAllowedTarget(const QUrl& url);

// PUTs the bytes to the presigned address on a client of its own (connect time-out,
// none of the shared client's headers). Status 200 gives the public address, after
// onSuccess ran with it; anything else gives an empty text. Never throws.
QCoro::Task<QString> uploadCloudflare(QByteArray bytes, QString path, QString publicUrl,
                                      QString presignedUrl,
                                      std::function<void(const QString&)> onSuccess = {},
                                      std::chrono::milliseconds connectTimeout = kConnectTimeout);

}  // namespace image_transfer
