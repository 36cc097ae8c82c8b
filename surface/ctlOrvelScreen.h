#pragma once
// The design surface: the 160 x 160 device screen shown enlarged. It owns
// every form and device object of the design (one array per kind, kept
// without gaps), draws new objects with a rubber band, selects, drags,
// resizes, embeds, names, numbers and deletes them, manages the menus of
// forms, and hands the resource, menu and header text of the design to the
// writers.
//
// Scene coordinates are twips; the view shows one screen pixel for 15 twips.
// Lists handed out (name lists, line arrays) keep element 0 as an unused
// empty element, with the entries at 1 to n.

#include <QGraphicsView>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <array>
#include <cstdint>
#include <span>
#include <memory>

#include "app/defs/PropertyList.h"
#include "objects/common/KiroObjectHolder.h"
#include "objects/common/ctlKiroForm.h"
#include "surface/NameIndex.h"

class QGraphicsScene;
class ctlKiroObject;
class ctlEditorLine;
class RubberBand;
class ScreenBackground;
class ScreenGrid;
struct SurfaceMouse;
class SelectionHandles;
struct HandleMouse;

class ctlOrvelScreen : public QGraphicsView, public KiroObjectHolder {
    Q_OBJECT
public:
    explicit ctlOrvelScreen(QWidget* parent = nullptr);
    ~ctlOrvelScreen() override;

    // The surface's size in twips (it stays square: the height follows the width).
    void SetSizeTwips(int widthTwips);
    int WidthTwips() const;
    int HeightTwips() const;

    // --- state -------------------------------------------------------------
    bool GridVisible() const;
    int GridInterval() const;
    void SetGridInterval(int interval);  // SetGrid(interval, GridVisible())
    int GridSpacing() const;
    double PixelScale() const;
    bool AllowDrawingOnObjects() const;
    void SetAllowDrawingOnObjects(bool allow);
    int CreateObjectType() const;
    void SetCreateObjectType(int objType);
    QString CurrentDesignForm() const;
    ctlKiroForm* CurrentFormObject() const;
    int SelectedObjectType() const;
    QString SelectedObjectName() const;
    ctlKiroObject* SelectedObjectRef() const;
    bool AllowDrawing() const;
    void SetAllowDrawing(bool allow);
    int EditState() const;

    // The live objects of a kind: element 0 unused (null), 1..count live.
    int Count(int objType) const;
    ctlKiroObject* ObjectAt(int objType, int index) const;
    int NumForms() const;
    int NumButtons() const;
    int NumRepeatButtons() const;
    int NumStrings() const;
    int NumBitmaps() const;
    int NumCheckboxes() const;
    int NumPushButtons() const;
    int NumTextboxes() const;
    int NumFields() const;
    int NumLines() const;
    int NumLists() const;
    int NumMenus() const;
    int NumPopupTriggers() const;
    int NumScrollbars() const;
    int NumSchedulerLines() const;
    int NumTables() const;

    // The ids a saved file can number: its "ID=" lines hold 0 to 32767.
    static constexpr int kIdCapacity = 32768;
    // The ids the design takes: its objects, the objects in table cells and
    // its menus. Nothing is created that would need one more than kIdCapacity.
    int IdsInUse() const { return m_idsInUse; }
    bool IdsExhausted() const { return m_idsInUse >= kIdCapacity; }
    // Whether count more objects or menus can still be given ids; when not,
    // says so (once per load while loading) and the caller creates nothing.
    bool HasRoomForIds(int count);

    // --- grid and geometry ---------------------------------------------------
    void ShowGrid(bool show);
    void SetGrid(int interval, bool show);
    void GetClosestNode(int actualX, int actualY, int& nodeX, int& nodeY) const;
    void PlaceNodes(ctlKiroObject* selected, bool lineNodes);

    // --- creating, selecting, deleting, moving, resizing -----------------------
    bool CreateObject(int curObject);
    bool SelectObject(int curSelection, const QString& name, ctlKiroObject* selected = nullptr);
    bool DeleteObject(int delObject, const QString& name, bool tellForm = true);
    bool ResizeObject(int objType, const QString& name, int x1, int y1, int x2, int y2);
    bool MoveObject(int objType, const QString& name, int x, int y);
    bool DeleteSelectedObject();

    // --- resource and header text --------------------------------------------
    bool GetKiroResourceText(int objType, const QString& name, QStringList& sResText);
    bool GetMenuResourceText(QStringList& sResText);
    bool GetHeaderFileText(QStringList& headerText);
    void DistributeObjectIds();
    // The same, where only objects of changedKind were added at the end of its array.
    void DistributeObjectIdsFrom(int changedKind);
    // The blocks of the objects in a table's cells, one line array each, element 0 unused.
    bool GetTableObjects(const QString& tableName, QVector<QStringList>& objectsText);

    // --- queries and property routing ----------------------------------------
    bool GetObjectType(const QString& name, int& objType) const;
    bool GetObjectPropertiesList(PropertyList& list, int objType, const QString& name);
    bool NotifyObjectOfPropertyChange(int objType, const QString& name, PropertyList& list);
    bool IsNewNameUnique(const QString& oldName, const QString& newName) override;
    bool GetObjectID(const QString& name, int32_t& id) override;
    // The names of one kind's live objects, in array order.
    void GetNameList(int objType, QStringList& names) const;
    void GetFormNameList(QStringList& names) const;
    void GetButtonNameList(QStringList& names) const;
    void GetStringNameList(QStringList& names) const;
    void GetBitmapNameList(QStringList& names) const;
    void GetCheckboxNameList(QStringList& names) const;
    void GetPushButtonNameList(QStringList& names) const;
    void GetRepeatButtonNameList(QStringList& names) const;
    void GetFieldNameList(QStringList& names) const;
    void GetTextboxNameList(QStringList& names) const;
    void GetListNameList(QStringList& names) const;
    void GetLineNameList(QStringList& names) const;
    void GetMenuNameList(QStringList& names) const;
    void GetPopupTriggerNameList(QStringList& names) const;
    void GetScrollbarNameList(QStringList& names) const;
    void GetSchedulerLineNameList(QStringList& names) const;
    void GetTableNameList(QStringList& names) const;
    bool GetEmbeddedObjectNamesFromForm(const QString& formName, QStringList& objectNames) const;

    // --- forms and menus --------------------------------------------------------
    bool HideForm(const QString& name);
    bool ShowForm(const QString& name);
    bool EmbedObjectInForm(const QString& formName, int embObject, const QString& objectName);
    void ShowMenuEditor();
    void UpdateMenus(const MenuItemLists& itemLists, const QStringList& names);
    // vResText: element 0 the menu's name, element 1 its items (a QStringList, element 0 empty).
    bool CreateNewMenuInForm(const QVariantList& vResText, const QString& formName);

    // --- loading and clearing ---------------------------------------------------
    bool CreateObjectFromText(int objSubType, const QVariantList& vResText);
    void StartLoading();
    void StopLoading();
    void UnloadAll();
    void ClearScreen();
    bool CreateObjectInTable(int row, int column, const QString& tableName, int objType,
                             const QVariantList& vObjectData);

    // --- answers to the objects' events (KiroObjectHolder) -------------------------
    void ObjectMouseDown(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) override;
    void ObjectMouseMove(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) override;
    void ObjectMouseUp(ctlKiroObject& object, int16_t& button, int16_t& shift, float& x, float& y) override;
    void ObjectDeleted(ctlKiroObject& object) override;
    void ObjectMoved(ctlKiroObject& object, int16_t& newX, int16_t& newY) override;
    void ObjectResized(ctlKiroObject& object, int16_t& newWidth, int16_t& newHeight) override;
    void LineResized(ctlKiroObject& object, int16_t& startX, int16_t& startY, int16_t& endX,
                     int16_t& endY) override;
    void ObjectPicChanged(ctlKiroObject& object) override;
    void ObjectEdited(ctlKiroObject& object) override;

    // --- what tests and tools look at ------------------------------------------
    const SelectionHandles& Handles() const { return *m_handles; }
    const RubberBand& Bands() const { return *m_bands; }
    ctlEditorLine& EditorLine();
    // The band rectangle: anchor (x1, y1) and moving corner (x2, y2), twips.
    int BandX1() const { return m_bandX1; }
    int BandY1() const { return m_bandY1; }
    int BandX2() const { return m_bandX2; }
    int BandY2() const { return m_bandY2; }
    int DragOffsetX() const { return m_dragOffsetX; }
    int DragOffsetY() const { return m_dragOffsetY; }

signals:
    void MouseMove(int button, int shift, float x, float y);
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void CreatedObject(int objType, const QString& name);
    void DeletedObject(int objType, const QString& name);
    void SelectedObject(int objType, const QString& name);
    void ChangedObject(int objType, const QString& name);
    // A design value changed through an editor dialog (menus included).
    void DesignEdited();

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    // --- store ------------------------------------------------------------------
    QVector<ctlKiroObject*>& Store(int objType) { return m_store[objType]; }
    const QVector<ctlKiroObject*>& Store(int objType) const { return m_store[objType]; }
    static bool IsKind(int objType);
    ctlKiroForm* FormAt(int index) const;
    // A new live element of the kind, hidden, on the scene; null when this
    // build has no such kind.
    ctlKiroObject* LoadElement(int objType);
    // Takes the object off the scene and destroys it (later, when it may be
    // running one of its own handlers).
    void ReleaseObject(ctlKiroObject* object);
    // Hands the scene with every object on it to the event loop to destroy,
    // and moves the surface's own items to a fresh one.
    void RetireScene();
    QGraphicsScene* NewScene();
    static constexpr int kIndexDepth = 8;
    // Whether object is the live element of its slot in the kind's array.
    bool IsLiveAt(int objType, const ctlKiroObject* object) const;
    int KindOf(const ctlKiroObject* object) const;

    // --- lookups ----------------------------------------------------------------
    bool FindObject(int objType, const QString& name, int& index, ctlKiroObject*& object) const;
    ctlKiroObject* FindObject(int objType, const QString& name) const;
    ctlKiroObject* FirstBearer(const QString& name, std::span<const int> kindOrder) const;
    // The first live element of the kind bearing name, by walking the kind.
    ctlKiroObject* WalkKind(int objType, const QString& name) const;
    void RebuildMenuNames();

    // --- geometry -----------------------------------------------------------------
    int DevicePosition(double twips, int extent) const;  // clamped to 0..159
    int TwipsPosition(int pixels) const;
    void UpdatePixelScaling();
    void ShowNodes(bool visible, bool lineNodes);
    void DrawRubberBand(bool show, int x1, int y1, int x2, int y2, bool line);
    void PlaceFixedSize(ctlKiroObject* object);
    static void AddLogLine(const QString& line);

    // --- the surface's own mouse ------------------------------------------------------
    void SurfaceMouseDown(int button, int shift, double x, double y);
    void SurfaceMouseMove(int button, int shift, double x, double y);
    void SurfaceMouseUp(int button, int shift, double x, double y);
    void SnapBandCorner(double x, double y);
    void OnBackgroundMouse(const SurfaceMouse& mouse);

    // --- handles ---------------------------------------------------------------------
    void OnHandleMouse(const HandleMouse& mouse);
    void HandleMouseDown(int handle);
    void HandleMouseMove(int handle, QPointF scenePoint);
    void BeginNodeResize(int x1, int y1, int x2, int y2, ctlKiroObject* object);
    void EndNodeResize();

    // --- deleting --------------------------------------------------------------------
    bool DeleteAt(int objType, int index, bool tellForm);
    void CloseGap(int objType, int index);
    bool DeleteAllEmbededObjectsFromForm(ctlKiroForm* form);
    void ForgetParentForm(const ctlKiroForm* form);

    // --- dragging -------------------------------------------------------------------
    void DragStep(ctlKiroObject& object, double x, double y);

    QGraphicsScene* m_scene = nullptr;
    std::array<QVector<ctlKiroObject*>, 16> m_store;
    mutable NameIndex m_names;  // a look-up files again a name it finds changed
    bool m_menuNamesDirty = false;
    QVector<QPointer<ctlKiroObject>> m_retired;  // released, waiting for the event loop
    static constexpr qsizetype kRetiredPruneMinimum = 64;
    qsizetype m_retiredPruneAt = kRetiredPruneMinimum;
    std::unique_ptr<RubberBand> m_bands;
    std::unique_ptr<SelectionHandles> m_handles;
    ScreenBackground* m_background = nullptr;  // owned by the scene
    ScreenGrid* m_grid = nullptr;              // owned by the scene

    int m_width = 0;
    int m_height = 0;
    float m_pixelScale = 0;
    int m_numMenus = 0;
    int m_idsInUse = 0;  // counted by DistributeObjectIds, and by each creation since
    bool m_idLimitTold = false;  // this load has said that the ids ran out

    int m_editState = 0;
    int m_createObjectType = 16;
    bool m_allowDrawing = false;
    bool m_allowDrawingOnObjects = false;
    QString m_currentDesignForm;
    ctlKiroForm* m_currentFormObject = nullptr;
    // The form hidden last: the current form before the Form tool was picked,
    // shown again when the tool is left without a new form.
    QPointer<ctlKiroObject> m_lastHiddenForm;
    int m_selectedObjectType = 16;
    QString m_selectedObjectName;
    ctlKiroObject* m_selectedObjectRef = nullptr;
    bool m_gridVisible = false;
    int m_gridInterval = 55;
    int m_gridSpacing = 1;
    int m_bandX1 = 0, m_bandY1 = 0, m_bandX2 = 0, m_bandY2 = 0;
    int m_dragOffsetX = 0, m_dragOffsetY = 0;
    // The handle whose drag is under way: the handles hide while it lasts, so
    // the background keeps the mouse for it.
    int m_nodeDragHandle = -1;
};
