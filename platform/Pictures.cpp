#include "platform/Pictures.h"

#include <cmath>

namespace plat {

Picture LoadPicture(const QString& path)
{
    Picture picture;
    if (path.isEmpty() || !picture.image.load(path))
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
