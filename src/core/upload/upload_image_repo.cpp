/*
 * Uploads pictures in two steps: a presign request that names the files, then one direct transfer
 * for each address used from the answer. Both public coroutines run the presign step inside a try
 * block, gather bytes and addresses there, and go on only when a flag says the result is usable.
 * Failures of that step end in one toast and an empty result, while failures of a transfer come
 * back as empty texts. The loading animation covers the presign step only, not the transfers.
 */
#include "core/upload/upload_image_repo.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/api/review/review_api_client.h"
#include "core/di/get_it.h"
#include "core/logging/app_logger.h"
#include "core/storage/preference_keys.h"
#include "core/storage/shared_pref_manager.h"
#include "utils/animation_loading.h"
#include "utils/dialog_utils.h"

namespace {

const QString kFailed = QStringLiteral("Upload image failed");
const QString kStored = QStringLiteral("Upload image successfully");

// A presign answer that cannot be used, or a file that cannot be read.
class UploadStepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString storedShopId() {
    // With no handle registered the shop id is simply empty, so the request can still be built.
    if (!getIt().isRegistered<SharedPrefManager>()) {
        return {};
    }
    return getIt().get<SharedPrefManager>()->getString(PrefKeys::shopId).value_or(QString());
}

QJsonObject fileEntry(const QString& path) {
    const QString type = image_transfer::presignContentType(path);
    // A default QJsonValue is null rather than undefined, so the "contentType" key stays in the
    // object even when the type is unknown.
    return QJsonObject{{QStringLiteral("filename"), image_transfer::fileName(path)},
                       {QStringLiteral("contentType"), type.isEmpty() ? QJsonValue() : type}};
}

QJsonObject presignBody(const QStringList& paths, const QString& kind) {
    QJsonArray files;
    for (const QString& path : paths) {
        files.append(fileEntry(path));
    }
    return QJsonObject{{QStringLiteral("files"), files}, {QStringLiteral("type"), kind}};
}

// The answer's "uploads"; none counts as an empty list, anything but a list fails.
QJsonArray uploadsOf(const BaseResponse<QJsonValue>& answer) {
    if (!answer.data) {
        return {};
    }
    if (!answer.data->isObject()) {
        throw UploadStepError("presign data is not an object");
    }
    const QJsonValue uploads = answer.data->toObject().value(QStringLiteral("uploads"));
    if (uploads.isUndefined() || uploads.isNull()) {
        return {};
    }
    if (!uploads.isArray()) {
        throw UploadStepError("presign uploads is not a list");
    }
    return uploads.toArray();
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw UploadStepError("the picture file cannot be read");
    }
    return file.readAll();
}

// A missing key and a value of another kind both read as an empty text, so callers only need to
// test for emptiness.
QString textOf(const QJsonObject& entry, const char* key) {
    const QJsonValue value = entry.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

// Braced lists stay out of the coroutine bodies below (GCC 12 mishandles some of them).
void logSingleFailure() {
    logError(QStringLiteral("upload single image failed"),
             LogErrorArgs{currentLoggedError(), QString(), {}});
}

void logMultiFailure(qsizetype count) {
    logError(QStringLiteral("upload multi image failed"),
             LogErrorArgs{currentLoggedError(),
                          QString(),
                          {{QStringLiteral("image.count"), static_cast<int>(count)}}});
}

QStringList oneFile(const QString& path) {
    return QStringList{path};
}

// The presign call can throw before the dismissal that follows it is reached, so the animation is
// taken down here as well. After an answer that was merely unusable this is a second dismissal.
void reportFailure() {
    DialogUtils::showFailedToast(kFailed);
    AnimationLoading::dismiss();
}

}  // namespace

UploadImageRepo::UploadImageRepo(std::unique_ptr<ReviewApiClient> client)
    : m_client(std::move(client)) {}

UploadImageRepo::~UploadImageRepo() = default;

UploadImageRepo& UploadImageRepo::instance() {
    // The client is fetched from the locator once, at the first call, and kept by this static
    // object. It must be registered by then, and a later registration does not replace it.
    static UploadImageRepo repo(getIt().get<ReviewApiClient>());
    return repo;
}

// The path is taken by value because it is read again after the first suspension, when the
// caller's own text may be gone.
QCoro::Task<std::optional<QString>> UploadImageRepo::uploadImage(QString filePath,
                                                                 bool showDialog) {
    QByteArray bytes;
    QString presignedUrl;
    QString publicUrl;
    // Becomes true only as the last act of the presign step, so a half-filled set of addresses and
    // bytes never reaches the transfer.
    bool usable = false;
    try {
        AnimationLoading::showDotLoading();
        const QString shopId = storedShopId();
        const QJsonObject body = presignBody(oneFile(filePath), QStringLiteral("avatar"));
        const BaseResponse<QJsonValue> answer = co_await m_client->uploadImage(body, shopId);
        AnimationLoading::dismiss();
        // An answer that carries no success flag counts as unsuccessful. It is reported to the
        // user below but not logged, as nothing was thrown.
        if (answer.success.value_or(false)) {
            const QJsonArray uploads = uploadsOf(answer);
            // An empty list, or a first entry that is not an object, becomes an empty object. Its
            // presigned address then reads as empty and the step ends as unusable.
            const QJsonObject first =
                uploads.isEmpty() ? QJsonObject() : uploads.first().toObject();
            presignedUrl = textOf(first, "presignedUrl");
            if (!presignedUrl.isEmpty()) {
                // The file is read only once there is an address to send it to. A read error
                // throws and lands in the handler below, where it is logged.
                bytes = readWhole(filePath);
                if (!first.value(QStringLiteral("publicUrl")).isString()) {
                    throw UploadStepError("presign entry without publicUrl");
                }
                publicUrl = textOf(first, "publicUrl");
                usable = true;
            }
        }
    } catch (...) {
        logSingleFailure();
        usable = false;
    }
    if (!usable) {
        reportFailure();
        co_return std::nullopt;
    }
    // The transfer calls this only after status 200, before its own result is returned. The flag
    // is captured by value, so the notice does not depend on this frame.
    auto notice = [showDialog](const QString&) {
        if (showDialog) {
            DialogUtils::showSuccessToast(kStored);
        }
    };
    QCoro::Task<QString> transfer = image_transfer::uploadCloudflare(
        std::move(bytes), filePath, publicUrl, presignedUrl, notice, m_connectTimeout);
    const QString stored = co_await std::move(transfer);
    if (stored.isEmpty()) {
        // A transfer that did not store the picture is a failure the user must see.
        DialogUtils::showFailedToast(kFailed);
    }
    co_return stored;
}

QCoro::Task<QStringList> UploadImageRepo::uploadImages(QStringList filePaths) {
    struct Matched {
        QByteArray bytes;
        QString path;
        QString publicUrl;
        QString presignedUrl;
    };
    QList<Matched> matched;
    bool usable = false;
    try {
        AnimationLoading::showDotLoading();
        const QString shopId = storedShopId();
        const QJsonObject body = presignBody(filePaths, QStringLiteral("PHOTOS"));
        const BaseResponse<QJsonValue> answer = co_await m_client->uploadImage(body, shopId);
        AnimationLoading::dismiss();
        // An unsuccessful answer is treated like one without entries: the list is empty, the flag
        // below stays false and the failure toast is shown.
        const QJsonArray uploads =
            answer.success.value_or(false) ? uploadsOf(answer) : QJsonArray();
        usable = !uploads.isEmpty();
        // Each file is sent once: an entry takes the file at its own position when the
        // names agree, else the first file of its name not taken yet. Two pictures of the
        // same name from different folders thus each reach their own address.
        std::vector<bool> taken(static_cast<size_t>(filePaths.size()), false);
        // For files x.jpg, y.jpg and entries y.jpg, x.jpg: entry 0 disagrees with file 0, so the
        // search finds file 1; entry 1 finds file 1 taken, so the search gives file 0. The result
        // is -1 when no free file has the name.
        const auto fileFor = [&](qsizetype position, const QString& name) -> qsizetype {
            if (position < filePaths.size() && !taken[static_cast<size_t>(position)] &&
                image_transfer::fileName(filePaths.at(position)) == name) {
                return position;
            }
            for (qsizetype i = 0; i < filePaths.size(); ++i) {
                if (!taken[static_cast<size_t>(i)] &&
                    image_transfer::fileName(filePaths.at(i)) == name) {
                    return i;
                }
            }
            return -1;
        };
        for (qsizetype position = 0; position < uploads.size(); ++position) {
            const QJsonObject entry = uploads.at(position).toObject();
            const QString presignedUrl = textOf(entry, "presignedUrl");
            const QString publicUrl = textOf(entry, "publicUrl");
            const QString name = textOf(entry, "filename");
            // Skipped before any file is taken, so the file stays free for a later entry of the
            // same name. If none comes, it counts as failed in the size comparison further down.
            if (presignedUrl.isEmpty() || publicUrl.isEmpty()) {
                continue;
            }
            const qsizetype file = fileFor(position, name);
            if (file < 0) {
                continue;
            }
            taken[static_cast<size_t>(file)] = true;
            Matched m;
            // An unreadable file throws out of the loop and gives up the whole batch, including
            // files already read, before any transfer has started.
            m.bytes = readWhole(filePaths.at(file));
            m.path = filePaths.at(file);
            m.publicUrl = publicUrl;
            m.presignedUrl = presignedUrl;
            matched.append(std::move(m));
        }
    } catch (...) {
        logMultiFailure(filePaths.size());
        usable = false;
    }
    if (!usable) {
        reportFailure();
        co_return QStringList();
    }
    // Every transfer starts at once; they run side by side and their results keep the
    // order they were started in.
    std::vector<QCoro::Task<QString>> transfers;
    for (Matched& m : matched) {
        // The bytes are moved to avoid a second copy of each picture, and the coroutine owns all
        // its arguments. The empty callback means that no success notice is shown for single
        // pictures.
        transfers.push_back(image_transfer::uploadCloudflare(
            std::move(m.bytes), m.path, m.publicUrl, m.presignedUrl, {}, m_connectTimeout));
    }
    // With three files and two matched entries there are two results, and the failure toast
    // appears even if both transfers succeed. Callers therefore cannot pair results with their own
    // paths by index.
    QStringList results;
    // A picture that no entry of the answer took is not stored either.
    bool anyFailed = matched.size() < filePaths.size();
    // Waiting in starting order does not hold the others up, because they are already running; the
    // whole wait is about as long as the slowest transfer.
    for (QCoro::Task<QString>& transfer : transfers) {
        results.append(co_await std::move(transfer));
        anyFailed = anyFailed || results.constLast().isEmpty();
    }
    if (anyFailed) {
        DialogUtils::showFailedToast(kFailed);
    }
    co_return results;
}
