#pragma once
// The checkbox: an on/off control shown as one of its two pictures, bitmap 1
// (the "On" picture) while its initial value is true and bitmap 2 (the "Off"
// picture) while it is false. Its size is the size of its pictures, which
// must be one size; the user cannot resize it by hand. Text, alignment and
// group id are kept for the block but never drawn. Its menu opens the
// Checkbox Editor on the related checkboxes of its form.

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <optional>

#include "objects/controls/ctlKiroControl.h"

// "CHECKBOX_STYLE_0" in any letter case, and any other word, give 0.
int CheckboxStyleFromText(const QString& word);
// 0 to "CHECKBOX_STYLE_0"; any other code "".
QString CheckboxStyleToText(int style);

class ctlKiroCheckbox : public ctlKiroControl {
    Q_OBJECT
public:
    explicit ctlKiroCheckbox(QGraphicsItem* parent = nullptr);
    void FitToPicture() override;
    // The size of the picture the checkbox shows (both are of one size), or
    // nothing while it shows none: opening a file sizes it so again.
    std::optional<QSize> PictureSize() const override;

    // True only while a newly loaded picture reports its size.
    bool ResizeOK() const override { return m_resizeOK; }
    bool VertResizeOK() const override { return false; }
    bool HorizResizeOK() const override { return false; }
    int ObjectTypeCode() const override;

    // An accepted position is also both bitmaps' position.
    void SetKiroBoundsX(long long x) override;
    void SetKiroBoundsY(long long y) override;

    // 0 to 32767; anything else is refused with "Invalid checkbox group ID".
    int KiroGroupID() const { return m_groupId; }
    void SetKiroGroupID(long long groupId);
    // The initial value, kept as "TRUE" or "FALSE"; it picks the picture shown.
    bool KiroControlValue() const;
    QString KiroControlValueWord() const { return m_valueWord; }
    void SetKiroControlValue(bool checked);

    // Bitmap 1 is the "On" picture, bitmap 2 the "Off" picture. Their x and y
    // follow the object's position; their widths and heights (0 to 160, else
    // "Invalid value" without a title) are design values the block carries.
    int KiroBitmap1X() const { return m_pic[0].x; }
    int KiroBitmap1Y() const { return m_pic[0].y; }
    int KiroBitmap2X() const { return m_pic[1].x; }
    int KiroBitmap2Y() const { return m_pic[1].y; }
    int KiroBitmap1Width() const { return m_pic[0].width; }
    int KiroBitmap1Height() const { return m_pic[0].height; }
    int KiroBitmap2Width() const { return m_pic[1].width; }
    int KiroBitmap2Height() const { return m_pic[1].height; }
    void SetKiroBitmap1Width(long long width) { SetPictureWidth(0, width); }
    void SetKiroBitmap1Height(long long height) { SetPictureHeight(0, height); }
    void SetKiroBitmap2Width(long long width) { SetPictureWidth(1, width); }
    void SetKiroBitmap2Height(long long height) { SetPictureHeight(1, height); }
    // "" removes the picture; a picture that fails its checks (no such file,
    // larger than 160, not the other picture's size, not a picture) changes
    // nothing. A change raises PicChanged and redraws.
    QString KiroBitmap1File() const { return m_pic[0].file; }
    QString KiroBitmap2File() const { return m_pic[1].file; }
    void SetKiroBitmap1File(const QString& file) { SetBitmapFile(0, file); }
    void SetKiroBitmap2File(const QString& file) { SetBitmapFile(1, file); }
    // 2 or 4; any other value is ignored.
    int KiroBitmap1Depth() const { return m_pic[0].depth; }
    int KiroBitmap2Depth() const { return m_pic[1].depth; }
    void SetKiroBitmap1Depth(int depth) { SetDepth(0, depth); }
    void SetKiroBitmap2Depth(int depth) { SetDepth(1, depth); }

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    // Takes relation flags and names from index 1 and keeps nothing: the
    // relations live in the form's table, which the Checkbox Editor edits.
    void SetRelatedCheckboxes(const QVector<bool>& /*bRel*/, const QStringList& /*sNames*/) {}
    bool SetFromResText(const QVariantList& vResText) override;

    // The commands of the "Set Properties" menu (which: 1 "On", 2 "Off").
    void SetBitmapCommand(int which);
    // Opens the Checkbox Editor on the form's related checkboxes; nothing
    // without a form.
    void RelatedCheckboxesCommand();

    // What is drawn: the image box of the value's picture at the top-left
    // corner, at the size its picture gave it.
    bool CheckedBitmapShown() const { return m_checkedShown; }
    bool HasPicture(int which) const { return !m_pic[which - 1].image.isNull(); }
    QSizeF ImageSize(int which) const { return m_pic[which - 1].imageSize; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    std::span<pictures::PictureGroup> HeldPictureGroups() override { return m_pic; }
    void LayoutParts() override;
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;
    bool ResetsPointerOnMove() const override { return false; }

private:
    friend bool CopyCheckboxProperties(const ctlKiroCheckbox& source, ctlKiroCheckbox& target);

    using Picture = pictures::PictureGroup;

    // Width and height rows: while a picture is shown the object keeps its
    // size, as opening its file would give it back.
    void ApplyPictureSizedRows(const PropertyList& list, int rowWidth, int rowHeight);

    void SetPictureX(int index, long long x);
    void SetPictureY(int index, long long y);
    void SetPictureWidth(int index, long long width);
    void SetPictureHeight(int index, long long height);
    void SetDepth(int index, int depth);
    void SetBitmapFile(int index, const QString& file);
    bool LoadCheckboxBitmap(int which, const QString& file);
    void ClearPicture(int index);
    // A picture named in a resource file: a name whose file is not there is
    // kept without a picture.
    void ApplyBitmapFileFromFile(int index, const QString& file);
    bool ApplyPictureSize(int index, const QVariant& group);

    bool m_resizeOK = false;
    int m_groupId = 0;
    QString m_valueWord = QStringLiteral("FALSE");
    Picture m_pic[2];
    bool m_checkedShown = false;
};

// Carries every design property of source into target (name, id, scale and
// the PC place excepted), through the target's setters: the size (its window
// standing for it), then the pictures as the source holds them (see
// CarryPictureGroups), then the value and the group id.
bool CopyCheckboxProperties(const ctlKiroCheckbox& source, ctlKiroCheckbox& target);

void InitCheckboxChoiceLists();
