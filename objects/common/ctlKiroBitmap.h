#pragma once
// The bitmap: a picture placed on a form. It holds two pictures of one size,
// bitmap 1 (clicked), which is shown, and bitmap 2 (unclicked), which is only
// kept. Its size follows its pictures; the user cannot resize it. A right
// click opens its "Set Properties" menu.

#include <QImage>
#include <QSizeF>

#include "objects/common/ctlKiroObject.h"

// "BITMAP_STYLE_0" / "BITMAP_STYLE_1" in any letter case to 0 / 1; else 0.
int BitmapStyleFromText(const QString& word);
// 0 / 1 to "BITMAP_STYLE_0" / "BITMAP_STYLE_1"; else "".
QString BitmapStyleToText(int style);

class ctlKiroBitmap : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroBitmap(QGraphicsItem* parent = nullptr);
    void FitToPicture() override;
    // The size of the first picture loaded (both are of one size).
    std::optional<QSize> PictureSize() const override;

    bool ResizeOK() const override { return false; }
    bool VertResizeOK() const override { return false; }
    bool HorizResizeOK() const override { return false; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    // Ids are taken as they come.
    void SetKiroObjectID(long long id) override;
    void SetKiroRelatedTableID(long long id) override;
    // Refusals name the member and the value, titled with the object's name.
    void SetKiroBoundsX(long long x) override;
    void SetKiroBoundsY(long long y) override;
    void SetKiroWidth(long long width) override;
    void SetKiroHeight(long long height) override;

    int KiroBitmapStyle() const;
    QString KiroBitmapStyleWord() const { return m_styleWord; }
    void SetKiroBitmapStyle(int style);

    // Picture 1 or 2: the geometry written for its group, its file, its depth.
    int KiroBitmap1X() const { return m_pic[0].x; }
    int KiroBitmap1Y() const { return m_pic[0].y; }
    int KiroBitmap2X() const { return m_pic[1].x; }
    int KiroBitmap2Y() const { return m_pic[1].y; }
    int KiroBitmap1Width() const { return m_pic[0].width; }
    int KiroBitmap1Height() const { return m_pic[0].height; }
    int KiroBitmap2Width() const { return m_pic[1].width; }
    int KiroBitmap2Height() const { return m_pic[1].height; }
    void SetKiroBitmap1Width(long long width);
    void SetKiroBitmap1Height(long long height);
    void SetKiroBitmap2Width(long long width);
    void SetKiroBitmap2Height(long long height);
    QString KiroBitmap1File() const { return m_pic[0].file; }
    QString KiroBitmap2File() const { return m_pic[1].file; }
    // Loads the picture ("" removes it) and raises PicChanged; a picture that
    // fails its checks leaves the bitmap as it was.
    void SetKiroBitmap1File(const QString& file) { SetBitmapFile(0, file); }
    void SetKiroBitmap2File(const QString& file) { SetBitmapFile(1, file); }
    int KiroBitmap1Depth() const { return m_pic[0].depth; }
    int KiroBitmap2Depth() const { return m_pic[1].depth; }
    // Keep 2 or 4 and ignore any other value (the copy routines use them).
    void SetKiroBitmap1Depth(int depth) { SetDepth(0, depth); }
    void SetKiroBitmap2Depth(int depth) { SetDepth(1, depth); }

    bool KiroActive() const;
    void SetKiroActive(bool active);
    bool KiroEnable() const;
    void SetKiroEnable(bool enable);

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // The commands of the "Set Properties" menu (which: 1 or 2).
    void SetBitmapCommand(int which);
    void RemoveBitmapCommand(int which);

    // What is drawn: picture 1 at the top-left corner at its own size
    // (picture 2 is kept, never shown).
    bool Bitmap1Shown() const { return !m_pic[0].image.isNull(); }
    QSizeF ImageSize(int which) const { return m_pic[which - 1].imageSize; }
    bool HasPicture(int which) const { return !m_pic[which - 1].image.isNull(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    friend bool CopyBitmapProperties(const ctlKiroBitmap& source, ctlKiroBitmap& target);

protected:
    std::span<pictures::PictureGroup> HeldPictureGroups() override { return m_pic; }
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;
    bool ResetsPointerOnMove() const override { return false; }

private:

    using Picture = pictures::PictureGroup;

    void SetBitmapFile(int index, const QString& file);
    bool LoadBitmapPicture(int index, const QString& file);
    void ClearPicture(int index);
    // The size of the other picture, when one is loaded: the new picture
    // must be the same size (the pictures themselves are compared, not the
    // object's size, which the holder may have narrowed at a screen edge).
    bool OtherPictureSize(int index, int& width, int& height) const;
    void SetDepth(int index, int depth);
    void SetPictureX(int index, long long x);
    void SetPictureY(int index, long long y);
    void RefuseValue(const QString& what, long long value) const;
    bool ApplyPictureGroup(int index, const QVariant& group);
    void AppendPictureGroup(QStringList& lines, int index);

    QString m_styleWord = QStringLiteral("BITMAP_STYLE_0");
    QString m_activeWord = QStringLiteral("TRUE");
    QString m_enableWord = QStringLiteral("TRUE");
    Picture m_pic[2];
};

// Carries every design property of source into target: place, size, style,
// flags, the related table id, both pictures as the source holds them (see
// CarryPictureGroups) and the parent form. Name, id and scale stay the
// target's own.
bool CopyBitmapProperties(const ctlKiroBitmap& source, ctlKiroBitmap& target);

void InitBitmapChoiceLists();
