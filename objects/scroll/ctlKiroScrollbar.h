#pragma once
// The scrollbar: a device scrollbar in one of four styles (0 arrows and a box
// thumb, vertical; 1 and 2 a framed track with a square thumb, horizontal;
// 3 a bar whose length shows the value, with a text over it). Its minimum,
// maximum, current value and number of lines are coupled by their setters;
// the style decides the orientation it allows. Two arrow pictures, set from
// its "Set Properties" menu, are shown by style 0.
//
// Every setter that redraws runs the Resize handler (OnPCResize), which
// takes the device size from the PC size and lays out the current style.

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <functional>

#include "objects/common/ctlKiroObject.h"

// "HORIZONTAL" 0 and "VERTICAL" 1, letter case counting; anything else 0.
int ScrollbarTypeFromText(const QString& word);
// 0 "HORIZONTAL", 1 "VERTICAL"; any other code "".
QString ScrollbarTypeToText(long long code);
// "SCROLLBAR_STYLE_0" .. "SCROLLBAR_STYLE_3" in any letter case to 0..3; else 0.
int ScrollbarStyleFromText(const QString& word);
// 0..3 to "SCROLLBAR_STYLE_0" .. "SCROLLBAR_STYLE_3"; any other code "".
QString ScrollbarStyleToText(long long code);
// Style 0 takes only VERTICAL, styles 1 to 3 only HORIZONTAL, others any.
bool IsScrollbarTypeSupported(long long style, long long orientation);

class ctlKiroScrollbar : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroScrollbar(QGraphicsItem* parent = nullptr);
    // Widens a style 0 bar to its arrows, as opening its file would.
    void FitToPicture() override;
    // Loading its arrows widens a style 0 bar to the wider one shown.
    QSize SizeOnOpening(QSize saved) const override;

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    QString KiroText() const { return m_text; }
    // Stores the text for the next redraw; refuses text the file cannot carry.
    void SetKiroText(const QString& text);
    bool KiroActive() const;
    void SetKiroActive(bool active);
    bool KiroEnable() const;
    void SetKiroEnable(bool enable);
    QString KiroActiveWord() const { return m_activeWord; }
    QString KiroEnableWord() const { return m_enableWord; }

    // The coupled range: minimum <= current value <= maximum and the number
    // of lines maximum - minimum + 1, kept by these three setters.
    int KiroScrollbarMax() const { return m_max; }
    int KiroScrollbarMin() const { return m_min; }
    int KiroCurrentValue() const { return m_current; }
    void SetKiroScrollbarMax(long long value);
    void SetKiroScrollbarMin(long long value);
    void SetKiroCurrentValue(long long value);
    // Stored without the coupling; the page size redraws, the line count not.
    int KiroPageSize() const { return m_pageSize; }
    void SetKiroPageSize(long long value);
    int KiroNumLines() const { return m_numLines; }
    void SetKiroNumLines(long long value);

    // Orientation: 0 HORIZONTAL, 1 VERTICAL. Setting it applies the style's rule.
    int KiroScrollbarType() const { return ScrollbarTypeFromText(m_orientationWord); }
    void SetKiroScrollbarType(long long orientation);
    // Reading the style applies its rule: an orientation the style does not
    // take is switched (and logged) before the style is returned.
    int KiroScrollbarStyle();
    void SetKiroScrollbarStyle(long long style);
    QString KiroOrientationWord() const { return m_orientationWord; }
    QString KiroStyleWord() const { return m_styleWord; }

    // The arrow pictures: 1 the up or left arrow, 2 the down or right arrow.
    int KiroBitmap1X() const { return m_arrow[0].x; }
    int KiroBitmap1Y() const { return m_arrow[0].y; }
    int KiroBitmap2X() const { return m_arrow[1].x; }
    int KiroBitmap2Y() const { return m_arrow[1].y; }
    int KiroBitmap1Width() const { return m_arrow[0].width; }
    int KiroBitmap1Height() const { return m_arrow[0].height; }
    int KiroBitmap2Width() const { return m_arrow[1].width; }
    int KiroBitmap2Height() const { return m_arrow[1].height; }
    void SetKiroBitmap1Width(long long width) { SetArrowWidth(0, width); }
    void SetKiroBitmap1Height(long long height) { SetArrowHeight(0, height); }
    void SetKiroBitmap2Width(long long width) { SetArrowWidth(1, width); }
    void SetKiroBitmap2Height(long long height) { SetArrowHeight(1, height); }
    QString KiroBitmap1File() const { return m_arrow[0].file; }
    QString KiroBitmap2File() const { return m_arrow[1].file; }
    // Loads the picture ("" removes it); a missing file or a picture that
    // fails its checks changes nothing.
    void SetKiroBitmap1File(const QString& file) { SetArrowFile(0, file); }
    void SetKiroBitmap2File(const QString& file) { SetArrowFile(1, file); }
    int KiroBitmap1Depth() const { return m_arrow[0].depth; }
    int KiroBitmap2Depth() const { return m_arrow[1].depth; }

    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // The commands "Set Up/Left Bitmap" (1) and "Set Down/Right Bitmap" (2).
    void SetBitmapCommand(int which);

    // What the last layout placed, in the control's twips.
    struct Parts {
        bool borderVisible = false;
        QRectF border{120, 120, 3615, 495};
        bool labelVisible = true;
        QRectF label{2670, 240, 675, 300};
        QString caption = QStringLiteral("Text");
        QRectF thumb{1800, 0, 375, 495};
        bool thumbFilled = false;
        bool arrowsVisible = true;
        QPointF arrow2Pos{960, 0};
    };
    const Parts& LaidOut() const { return m_parts; }
    // The arrow image's place and PC size (it stretches its picture).
    QRectF ArrowImageRect(int which) const;
    bool HasArrowPicture(int which) const { return !m_arrow[which - 1].image.isNull(); }

    // Where the orientation repair's log lines go (the log window keeps
    // none; tests listen here).
    static void SetLogLineSink(std::function<void(const QString&)> sink);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    // The Resize handler.
    void OnPCResize() override;
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;
    // The arrow images pass the mouse on in their own coordinates.
    std::optional<QPointF> LabelOriginAt(const QPointF& pos) const override;

    std::span<pictures::PictureGroup> HeldPictureGroups() override { return m_arrow; }

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    friend bool CopyScrollbarProperties(const ctlKiroScrollbar& source, ctlKiroScrollbar& target);

    // Each arrow's image keeps the size of a 10 x 10 picture until one is read.
    using Arrow = pictures::PictureGroup;
    static constexpr double kFirstImageSide = 735;  // twips

    void Redraw();
    void DrawArrowScrollbar();
    void DrawSliderScrollbar();
    void DrawProgressScrollbar();

    void SetArrowWidth(int index, long long width);
    void SetArrowHeight(int index, long long height);
    void SetArrowX(int index, long long x);
    void SetArrowY(int index, long long y);
    void SetArrowDepth(int index, long long depth);
    void SetArrowFile(int index, const QString& file);
    bool LoadBitmapPicture(int index, const QString& file);
    // A file named by a resource file: missing, it keeps its name (unless it
    // is the name written for "no picture").
    void ApplyArrowFileFromFile(int index, const QString& file);
    void AppendArrowLines(QStringList& lines, int index);
    // The width of the wider arrow picture shown, 0 while neither shows one.
    // An upright bar of style 0 is at least that wide: loading its arrows
    // widens it so when its file is opened.
    int WidestShownArrow() const;
    // The width row of a bar that will be of the given style: narrower than
    // its arrows it is refused, as opening its file would widen it again.
    void ApplyArrowWidthRow(const PropertyList& list, int row, int style);

    // The text label of style 3 takes the mouse itself and passes nothing on.
    bool IsOnLabel(const QPointF& pos) const { return m_parts.labelVisible && m_parts.label.contains(pos); }

    int m_max = 0;
    int m_min = 0;
    int m_current = 0;
    int m_pageSize = 0;
    int m_numLines = 0;
    QString m_orientationWord;
    QString m_styleWord;
    QString m_text;
    QString m_activeWord;
    QString m_enableWord;
    Arrow m_arrow[2];
    bool m_resizeInProgress = false;
    Parts m_parts;
    bool m_pressOnLabel = false;
};

// Carries every design property of source into target (the PC place stays
// the target's; its PC size follows the copied device size).
bool CopyScrollbarProperties(const ctlKiroScrollbar& source, ctlKiroScrollbar& target);

void InitScrollbarChoiceLists();
