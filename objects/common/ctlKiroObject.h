#pragma once
// The interface every device object shares. Each kind (form, string, bitmap,
// line, button ...) derives from ctlKiroObject, keeps its device properties
// with their rules, its property rows, its resource block, and paints itself
// as the device would show it.
//
// Geometry: the object lives in its holder's scene, whose unit is the twip.
// Its top-left corner is pos() (the PC Left and Top); its PC size is
// PCWidth() x PCHeight() twips. The device geometry (KiroBoundsX ...) is in
// device pixels; the PC size is PCTwipsToOrvelPixels times the device size.

#include <QGraphicsObject>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>

#include "app/defs/PropertyList.h"
#include "objects/common/PictureFiles.h"

class ctlKiroForm;
class KiroObjectHolder;

// One object in a table's cells as a form's block lists it: its resource type
// word (CONTROL, STRING ...) and its id as text.
struct CellObjectInfo {
    QString typeWord;
    QString id;
};

class ctlKiroObject : public QGraphicsObject {
    Q_OBJECT
public:
    explicit ctlKiroObject(QGraphicsItem* parent = nullptr);
    ~ctlKiroObject() override;

    // The component that holds the object and answers its events.
    void SetHolder(KiroObjectHolder* holder) { m_holder = holder; }
    KiroObjectHolder* Holder() const { return m_holder; }

    // --- shared members ------------------------------------------------
    bool LinkedToTable() const { return false; }
    virtual bool ResizeOK() const = 0;
    virtual bool VertResizeOK() const = 0;
    virtual bool HorizResizeOK() const = 0;

    bool AllowRedraw() const { return m_allowRedraw; }
    void SetAllowRedraw(bool allow);

    // Twips per device pixel; a numeric value above 0 is taken, anything else
    // refused with "Invalid PCTwipsToOrvelPixels".
    QVariant PCTwipsToOrvelPixels() const { return m_scale; }
    void SetPCTwipsToOrvelPixels(const QVariant& value);
    double Scale() const { return m_scale; }

    QString KiroName() const { return m_name; }
    virtual void SetKiroName(const QString& name);

    int32_t KiroObjectID() const { return m_objectId; }
    virtual void SetKiroObjectID(long long id);

    int32_t KiroRelatedTableID() const { return m_relatedTableId; }
    virtual void SetKiroRelatedTableID(long long id);

    // The device type code (KiroType::...), fixed per class.
    virtual int KiroObjectType() const = 0;
    // The editor's object type code (ObjType::...), fixed per class.
    virtual int ObjectTypeCode() const = 0;

    int KiroBoundsX() const { return m_boundsX; }
    int KiroBoundsY() const { return m_boundsY; }
    int KiroWidth() const { return m_width; }
    int KiroHeight() const { return m_height; }
    virtual void SetKiroBoundsX(long long x);
    virtual void SetKiroBoundsY(long long y);
    virtual void SetKiroWidth(long long width);
    virtual void SetKiroHeight(long long height);

    // Written to the resource file; does not change the drawing.
    bool KiroVisible() const;
    QString KiroVisibleWord() const { return m_visibleWord; }
    void SetKiroVisible(bool visible);
    void SetKiroVisibleWord(const QString& word) { m_visibleWord = word; }

    // --- property list and resource block -------------------------------
    virtual void GetPropertyList(PropertyList& list) = 0;
    virtual bool SetPropertyList(PropertyList& list) = 0;
    // Starts sResText afresh (element 0 alone) and appends the block's lines.
    virtual bool ReturnResourceFileText(QStringList& sResText) = 0;
    virtual bool SetFromResText(const QVariantList& vResText) = 0;

    // The objects held in the cells of a table, row by row and within a row
    // column by column, at 1..k (element 0 unused). Kinds without cells give
    // element 0 alone.
    virtual void GetTableObjectTypesAndIds(QVector<CellObjectInfo>& objects) const;

    // --- the object's window on its holder, in twips --------------------
    double Left() const { return pos().x(); }
    double Top() const { return pos().y(); }
    double PCWidth() const { return m_pcWidth; }
    double PCHeight() const { return m_pcHeight; }
    void SetLeft(double left) { setPos(left, pos().y()); }
    void SetTop(double top) { setPos(pos().x(), top); }
    // Each resize of the window runs OnPCResize once.
    void SetPCWidth(double width);
    void SetPCHeight(double height);
    void SetPCSize(double width, double height);

    QRectF boundingRect() const override;

    // --- public fields -------------------------------------------------
    ctlKiroForm* ParentForm = nullptr;  // the form that embeds the object (never set on a form)
    int iIndex = 0;                     // the element of the holder's array that holds it

    // Tells the holder that one of the object's editor dialogs changed its
    // design values (the dialogs may live outside the object).
    void RaiseEdited();

    // Kinds whose size their picture sets take that size again where a
    // screen edge had narrowed them and a move or resize has made room, as
    // opening their file would; the others keep their size.
    virtual void FitToPicture() {}
    // The size the object's pictures give it, in device pixels, while they
    // set its size; nothing for kinds and states sized otherwise.
    virtual std::optional<QSize> PictureSize() const { return std::nullopt; }
    // The size, in device pixels, the object takes when a file that holds it
    // at the given size is opened, before its holder bounds it to the screen:
    // its pictures' size while they set it, else the size held.
    virtual QSize SizeOnOpening(QSize saved) const { return PictureSize().value_or(saved); }

    // Whether the object's window stands for its device size (PC size =
    // scale x device size). The table's box does not: it keeps the size it
    // was given, whatever its grid measures.
    virtual bool WindowStandsForDeviceSize() const { return true; }

    // The pictures the object holds, in the order its block writes them;
    // none for kinds without pictures.
    std::span<const pictures::PictureGroup> PictureGroups() const;

protected:
    // The kind's own pictures, for PictureGroups and CarryPictureGroups.
    virtual std::span<pictures::PictureGroup> HeldPictureGroups() { return {}; }
    // How every copy routine takes the source's pictures: as the source
    // holds them, names and pictures and their sizes, none read again from
    // its file. A copy is the same object wherever the working folder stands
    // now, and a name the source keeps without its file stays a name.
    void CarryPictureGroups(const ctlKiroObject& source);

    // The control's resize handling: device size from PC size, then layout.
    // Kinds whose device size does not follow their window override it.
    virtual void OnPCResize();
    // Lays out the kind's parts after a resize or a change of scale.
    virtual void LayoutParts() {}

    // Kinds with a "Set Properties" pop-up menu open it on a right-button
    // press instead of raising MouseDown.
    virtual QStringList PropertiesMenuItems() const { return {}; }
    virtual void PropertiesMenuChosen(int /*index*/) {}
    // Whether a right-button press at pos (object coordinates, twips) opens
    // that menu: anywhere on kinds that have one, unless a kind says otherwise.
    virtual bool OpensPropertiesMenuAt(const QPointF& /*pos*/) const { return !PropertiesMenuItems().isEmpty(); }
    // Kinds whose text labels pass the mouse on in the label's own
    // coordinates: the top-left corner of the label under pos, if any. A
    // press on a label keeps those coordinates until the button goes up.
    virtual std::optional<QPointF> LabelOriginAt(const QPointF& /*pos*/) const { return std::nullopt; }
    // Whether a mouse move over the object resets the screen's pointer.
    virtual bool ResetsPointerOnMove() const { return true; }
    // The same for a move at pos (object coordinates, twips): kinds whose
    // child parts leave the pointer alone answer per part.
    virtual bool ResetsPointerAt(const QPointF& /*pos*/) const { return ResetsPointerOnMove(); }

    // Raising events to the holder. A raise may be the last thing the
    // object does: the holder may take it off the scene in its handler.
    void RaiseMouseDown(int button, int shift, double x, double y);
    void RaiseMouseMove(int button, int shift, double x, double y);
    void RaiseMouseUp(int button, int shift, double x, double y);
    void RaiseDeleted();
    void RaiseMoved(int newX, int newY);
    void RaiseResized(int newWidth, int newHeight);
    void RaisePicChanged();

    // Shared steps of SetPropertyList.
    static bool HasShape(const PropertyList& list, int rows);
    // The first of the given button rows that holds true, or 0.
    static int PressedButtonRow(const PropertyList& list, std::initializer_list<int> buttonRows);
    // Row of the name: a valid, changed, unique name is taken; a name in use
    // shows uniqueMessage without a title; an invalid name is passed over.
    void ApplyNameRow(const PropertyList& list, int row, const QString& uniqueMessage);
    void ApplyNameRow(const PropertyList& list, int row);
    // X and Y rows: a changed numeric entry goes through the setter, then
    // Moved is raised with the stored position.
    void ApplyPositionRows(const PropertyList& list, int rowX, int rowY);
    // One X or Y row, for kinds that take a position as entered: an entry
    // that differs from the member (a fraction differs even where it rounds
    // to it) goes through the setter rounded half to even, then Moved is
    // raised with the stored position.
    void ApplyEnteredPositionRow(const PropertyList& list, int row, bool isX);
    // Width and height rows: a changed numeric entry out of 0..160 is refused
    // with "Invalid width value" / "Invalid height value"; otherwise Resized
    // is raised with it and the other dimension unchanged.
    void ApplySizeRows(const PropertyList& list, int rowWidth, int rowHeight);
    // One dimension of the above, for kinds that apply them in another order.
    void ApplyWidthRow(const PropertyList& list, int rowWidth);
    void ApplyHeightRow(const PropertyList& list, int rowHeight);
    // A numeric row value rounded half to even, kept within the range of a
    // 64-bit setter argument; nothing for a non-numeric entry.
    static std::optional<long long> RowNumber(const PropertyList& list, int row);
    // The same for a 16-bit member: a number beyond 16 bits counts as no number.
    static std::optional<int16_t> RowInt16(const PropertyList& list, int row);

    // Shared steps of SetFromResText: the shape of the frame (elements 0 and
    // 1) and of the whole array; then name, bounds and PC size.
    static bool IsGroup(const QVariant& value, int upperBound);
    static bool HasResFrame(const QVariantList& vResText, int upperBound);
    // Sets the name and the bounds through their setters, then the PC width
    // and then the PC height from the device size (two resizes). False (after
    // the "Error" message titled errorTitle) when a value does not convert.
    bool ApplyResFrame(const QVariantList& vResText, const QString& errorTitle);
    static std::optional<long long> ResNumber(const QVariant& value);
    // A resource value for a 16-bit member; nothing when it is no number or
    // does not fit 16 bits.
    static std::optional<int16_t> ResInt16(const QVariant& value);
    static void ShowResError(const QString& errorTitle);

    // Messages of the setters.
    static void ShowInvalidValue(const QString& title = QString());

    // Platform events.
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // For kinds that store their device size without a window resize.
    void StoreWidth(int width) { m_width = width; }
    void StoreHeight(int height) { m_height = height; }
    void StoreBoundsX(int x) { m_boundsX = x; }
    void StoreBoundsY(int y) { m_boundsY = y; }
    // For kinds whose id setters take any value.
    void StoreObjectID(int32_t id) { m_objectId = id; }
    void StoreRelatedTableID(int32_t id) { m_relatedTableId = id; }
    void StorePCSize(double width, double height);

private:
    KiroObjectHolder* m_holder = nullptr;
    bool m_allowRedraw = true;
    double m_scale = 36.59;
    QString m_name;
    int32_t m_objectId = 0;
    int32_t m_relatedTableId = 65535;
    int m_boundsX = 0;
    int m_boundsY = 0;
    int m_width = 0;
    int m_height = 0;
    QString m_visibleWord = QStringLiteral("TRUE");
    double m_pcWidth = 0;
    double m_pcHeight = 0;
    QPointF m_pressOrigin;  // the label origin of the last press, for its moves and release
};

// Mouse button and shift codes of the events, from Qt's.
int16_t MouseButtonCode(Qt::MouseButton button);
int16_t MouseButtonsCode(Qt::MouseButtons buttons);
int16_t ShiftCode(Qt::KeyboardModifiers modifiers);
