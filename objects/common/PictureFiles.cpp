#include "objects/common/PictureFiles.h"

#include <QFileInfo>

#include "app/defs/Utils.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "resfile/ResFormat.h"

namespace pictures {

namespace {
constexpr double kHimetricPerPixel = 26.5;
}  // namespace

bool PictureFileExists(const QString& file) { return QFileInfo(plat::ResolveInWorkingFolder(file)).isFile(); }

bool IsWritablePictureName(const QString& file) {
    // Only the name and extension reach the file; the folders may be named
    // in any script.
    return res::IsWritableValue(GetPathPart(file, 4));
}

std::optional<DevicePicture> LoadDevicePicture(const QString& file) {
    const plat::Picture picture = plat::LoadPicture(plat::ResolveInWorkingFolder(file));
    if (picture.IsNull()) return std::nullopt;
    return DevicePicture{picture.image, picture.widthHimetric / kHimetricPerPixel,
                         picture.heightHimetric / kHimetricPerPixel};
}

}  // namespace pictures
