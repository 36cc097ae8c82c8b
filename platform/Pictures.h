#pragma once
// Loading BMP pictures. Sizes are reported in HIMETRIC units as the device
// objects expect them: a device pixel is 26.5 HIMETRIC in their arithmetic.

#include <QImage>
#include <QString>

namespace plat {

struct Picture {
    QImage image;
    int widthHimetric = 0;
    int heightHimetric = 0;
    bool IsNull() const { return image.isNull(); }
};

// Loads the picture at path; a null picture when it cannot be read. A path
// that names no regular file (a folder, a device, a pipe) is refused with a
// message that names it.
Picture LoadPicture(const QString& path);

// HIMETRIC size of a picture of the given pixel extent (96 pixels per inch).
int PixelsToHimetric(int pixels);

}  // namespace plat
