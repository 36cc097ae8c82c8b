#pragma once
// The repeat button: a picture on a light-blue area. Its size is the size of
// its picture, which the user cannot change by hand; its control text and
// alignment are kept for the block but never drawn. Besides its bounds it
// keeps a bitmap rectangle, which follows the bounds' position and takes the
// size of each newly loaded picture.

#include <QImage>
#include <QSize>
#include <QSizeF>

#include "objects/controls/ctlKiroControl.h"

// "REPEATBUTTON_STYLE_0" in any letter case, and any other word, give 0.
int RepeatButtonStyleFromText(const QString& word);
// 0 to "REPEATBUTTON_STYLE_0"; any other code "".
QString RepeatButtonStyleToText(int style);

class ctlKiroRepeatButton : public ctlKiroControl {
    Q_OBJECT
public:
    explicit ctlKiroRepeatButton(QGraphicsItem* parent = nullptr);
    void FitToPicture() override;
    // The size its picture reported when it was loaded, while it has one.
    std::optional<QSize> PictureSize() const override;

    // True only while a newly loaded picture reports its size.
    bool ResizeOK() const override { return m_resizeOK; }
    bool VertResizeOK() const override { return false; }
    bool HorizResizeOK() const override { return false; }
    int ObjectTypeCode() const override;

    // An accepted position is also the bitmap rectangle's.
    void SetKiroBoundsX(long long x) override;
    void SetKiroBoundsY(long long y) override;

    // The bitmap rectangle, device pixels: 0 to 159 and 0 to 160, else
    // "Invalid value" without a title.
    int KiroBitmapX() const { return m_bitmap.x; }
    int KiroBitmapY() const { return m_bitmap.y; }
    int KiroBitmapWidth() const { return m_bitmap.width; }
    int KiroBitmapHeight() const { return m_bitmap.height; }
    void SetKiroBitmapX(long long x);
    void SetKiroBitmapY(long long y);
    void SetKiroBitmapWidth(long long width);
    void SetKiroBitmapHeight(long long height);

    // "" removes the picture; a name must be a file that loads as a picture,
    // else nothing changes ("Bitmap not found" when there is no such file).
    QString KiroBitmapFile() const { return m_bitmap.file; }
    void SetKiroBitmapFile(const QString& file);
    // 2 or 4; any other value is ignored.
    int KiroBitmapDepth() const { return m_bitmap.depth; }
    void SetKiroBitmapDepth(int depth);

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // The commands of the "Set Properties" menu.
    void SetRepeatButtonBitmapCommand();
    void RemoveRepeatButtonBitmapCommand();

    // What is drawn: the picture, stretched over the image's rectangle
    // (twips, inside the control), which keeps its size when the picture goes.
    bool HasPicture() const { return !m_bitmap.image.isNull(); }
    QRectF ImageRect() const { return QRectF(QPointF(kImageOffset, kImageOffset), m_bitmap.imageSize); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    static constexpr double kImageOffset = 1;  // twips from the left and the top

protected:
    std::span<pictures::PictureGroup> HeldPictureGroups() override { return {&m_bitmap, 1}; }
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;
    // A move over the picture leaves the pointer alone.
    bool ResetsPointerAt(const QPointF& pos) const override;

private:
    friend bool CopyRepeatButtonProperties(const ctlKiroRepeatButton& source, ctlKiroRepeatButton& target);

    bool LoadRepeatButtonBitmap(const QString& file);
    void ClearPicture();
    // A picture named in a resource file.
    void ApplyBitmapFileFromFile(const QString& file);
    // Keeps a name whose file is not there, without a picture.
    void KeepMissingBitmapFile(const QString& file);
    void ApplyPositionRow(const PropertyList& list, int row, bool isX);

    bool m_resizeOK = false;
    // The picture's pixels are the size it reported when it was loaded.
    pictures::PictureGroup m_bitmap;
};

// Carries every design property of source into target (name, id, scale and
// the PC place excepted), through the target's setters: sizes, then the
// picture with its rectangle and depth as the source holds them (see
// CarryPictureGroups), then the flags.
bool CopyRepeatButtonProperties(const ctlKiroRepeatButton& source, ctlKiroRepeatButton& target);

void InitRepeatButtonChoiceLists();
