#include "platform/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

#include "platform/Files.h"
#include "platform/Ui.h"

namespace plat {

Picture LoadPicture(const QString& path)
{
    if (path.isEmpty())
        return Picture();
    // Only a regular file is read: a pipe or a device given as a picture
    // would hold the editor up for good.
    QFile file;
    const ReadStatus status = OpenRegularFile(file, path);
    if (status == ReadStatus::NotRegular)
        MsgBox(QStringLiteral("Could not open ") + path + QStringLiteral(":  ") + NotRegularReason());
    if (status != ReadStatus::Read)
        return Picture();
    // The name's extension is the first guess at the format, as when the
    // picture is read by name.
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    Picture picture;
    picture.image = reader.read();
    if (picture.image.isNull())
        return Picture();
    picture.widthHimetric = PixelsToHimetric(picture.image.width());
    picture.heightHimetric = PixelsToHimetric(picture.image.height());
    return picture;
}

int PixelsToHimetric(int pixels)
{
    // 2540 HIMETRIC to the inch at 96 pixels to the inch; a half rounds away
    // from zero, as the platform's own scaling does.
    return static_cast<int>(std::lround(pixels * 2540.0 / 96.0));
}

}  // namespace plat
