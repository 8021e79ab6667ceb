#pragma once

#include <QString>
#include <memory>
#include <stdexcept>

class QTemporaryDir;

inline constexpr qint64 kImageSizeLimit = 1048576;

// A picture file at most kImageSizeLimit bytes long: the picked file itself, or a
// compressed working copy in a temporary folder that is removed with the last copy of
// this value (so keep it until the upload has finished).
struct ResizedImage {
    QString path;
    std::shared_ptr<QTemporaryDir> workDir;

    bool isCopy() const { return workDir != nullptr; }
};

// The picture could not be brought under the limit (not a picture, or still too large
// after every pass).
class ImageCompressionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Brings the file under kImageSizeLimit bytes. A missing file, or one within the limit,
// comes back unchanged. Otherwise the picture is re-encoded as JPEG into a working copy,
// first at falling quality and then at falling size, for a bounded number of passes;
// the picked file is never written. Throws ImageCompressionError when no pass gets
// under the limit.
ResizedImage resizeImageBelowSize(const QString& path);
