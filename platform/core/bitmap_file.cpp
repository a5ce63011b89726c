// Qt's bitmap writer gives 24-bit bottom-up rows for a 32-bit RGB picture;
// the bytes then go through the atomic file write.
#include "platform/core/bitmap_file.h"

#include <QBuffer>
#include <QImage>

#include "platform/core/file_io.h"

namespace corvala::platform {

FileResult write_bitmap_file(const QImage& picture, const std::string& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
        return {path, "The picture could not be encoded as a bitmap"};
    return write_file_atomically(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace corvala::platform
