#pragma once
// What the kinds that carry pictures by file name share: where a name is
// looked up, whether the resource file can carry it, and a picture's size in
// device pixels. Each kind keeps its own messages and its own rules on top.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <optional>

namespace pictures {

// The largest picture, in device pixels either way, that a kind accepts.
inline constexpr double kLargestPicture = 160;

// True when a file of that name exists; a bare name is looked up in the
// working folder (the resource file's folder).
bool PictureFileExists(const QString& file);

// True when the name fits the resource file: the part a picture line
// carries (the name with its extension) reads back as written. The folders
// are not written, so any characters may name them.
bool IsWritablePictureName(const QString& file);

// A picture read from its file, with its size in device pixels as the
// platform measures it (HIMETRIC / 26.5, not rounded).
struct DevicePicture {
    QImage image;
    double width = 0;
    double height = 0;
    bool FitsScreen() const { return width <= kLargestPicture && height <= kLargestPicture; }
};

// The picture of the file (resolved as above), or nothing when it cannot be
// read as a picture.
std::optional<DevicePicture> LoadDevicePicture(const QString& file);

// One picture of an object as the object holds it: the values its block
// writes for it (place, size, name, depth) and the picture read from that
// name, with the sizes it was read at. The name is kept whether or not its
// file was there, and the picture is read only when the name is set, never
// again afterwards: a bare name resolves in the working folder, which a file
// dialog may since have moved.
struct PictureGroup {
    int x = 0;
    int y = 0;
    int width = 10;
    int height = 10;
    QString file;
    int depth = 4;
    QImage image;      // null while no picture is shown
    QSizeF imageSize;  // twips, the size it is drawn at; kept when the picture goes
    QSize pixels;      // whole device pixels it was read at, for kinds it sizes

    friend bool operator==(const PictureGroup&, const PictureGroup&) = default;
};

}  // namespace pictures
