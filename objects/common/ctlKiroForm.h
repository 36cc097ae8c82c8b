#pragma once
// The form: one device screen. It is drawn in one of four styles with a
// title and an optional form bitmap, and it is the container of the device
// objects embedded in it, of its menus and of the relations among its lists
// and among its checkboxes.
//
// The form does not own what it embeds: the holder does. It keeps guarded
// references, so an object destroyed behind its back leaves no dangling
// entry (its entry is dropped as if the holder had reported the deletion).

#include <QImage>
#include <QLineF>
#include <QPair>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include <functional>

#include "objects/common/ctlKiroObject.h"

// Menus as they travel between the form, the surface and the menu editor:
// element 0 of every list is the unused empty element; element m holds menu m.
// The items of one menu are a QStringList with its own empty element 0.
using MenuItemLists = QVector<QStringList>;

// One row of the related-checkbox table: a checkbox name and its relation
// flags in the shape the checkbox editor edits: a QVariantList of bools,
// element k (1..C) true when the checkbox is related to the one of row k,
// element 0 unused.
using RelatedCheckboxRow = QPair<QString, QVariant>;
using RelatedCheckboxTable = QVector<RelatedCheckboxRow>;  // element 0 unused

// One row of the related-list table: a list's name and its flags, element j
// (1..L) true when the list of row j is related to this one; element 0 and
// the row's own element stay false.
struct RelatedListRow {
    QString name;
    QVector<bool> flags;
    bool operator==(const RelatedListRow&) const = default;
};
using RelatedListTable = QVector<RelatedListRow>;  // element 0 unused

namespace FormStyle { enum : int { NORMAL = 0, BACKGROUND = 1, BITMAP_DIALOG = 2, NON_BITMAP_DIALOG = 3 }; }
// The style code of a word, upper-cased first; any other word gives NORMAL.
int FormStyleFromText(const QString& word);
// The word of a style code; "" for a code outside 0..3.
QString FormStyleToText(int style);

// Where the form's parts stand after its last redraw, in twips from the
// form's top-left corner. The form paints from it.
struct FormParts {
    QRectF titleBar;
    bool titleBarVisible = true;
    QRectF titleLabel;
    bool titleCentred = false;
    bool titleVisible = true;
    QString titleCaption;
    QRectF bitmap;
    bool bitmapVisible = true;
    QLineF lnLeft, lnTop, lnRight, lnBottom;
    bool linesVisible = true;
};

class ctlKiroForm : public ctlKiroObject {
    Q_OBJECT
public:
    explicit ctlKiroForm(QGraphicsItem* parent = nullptr);
    ~ctlKiroForm() override;

    bool ResizeOK() const override { return true; }
    bool VertResizeOK() const override { return true; }
    bool HorizResizeOK() const override { return true; }
    int KiroObjectType() const override;
    int ObjectTypeCode() const override;

    // Trims blanks; refuses a name that is then empty with "Invalid name".
    void SetKiroName(const QString& name) override;

    // Any code is taken; one outside 0..3 stores the empty word (read as 0).
    // Every set redraws the form.
    int KiroFormStyle() const;
    void SetKiroFormStyle(int style);
    QString KiroFormStyleWord() const { return m_styleWord; }
    QString KiroFormTitle() const { return m_title; }
    void SetKiroFormTitle(const QString& title);
    // "" or the exact name of an embedded object; anything else is refused.
    QString KiroFocusedObject() const { return m_focusedObject; }
    void SetKiroFocusedObject(const QString& name);
    // Sets the focused object when name is that of an embedded object, else
    // leaves it; no message. For the loader, which restores it by name.
    bool SetFocusedObjectByName(const QString& name);
    int KiroBitmapX() const { return m_bitmap.x; }
    int KiroBitmapY() const { return m_bitmap.y; }
    void SetKiroBitmapX(long long x);
    void SetKiroBitmapY(long long y);
    int KiroBitmapWidth() const { return m_bitmap.width; }
    int KiroBitmapHeight() const { return m_bitmap.height; }
    void SetKiroBitmapWidth(long long width);
    void SetKiroBitmapHeight(long long height);
    // "" removes the bitmap; a path is checked and loaded (LoadFormBitmap).
    QString KiroBitmapFile() const { return m_bitmap.file; }
    void SetKiroBitmapFile(const QString& path);
    int KiroBitmapDepth() const { return m_bitmap.depth; }
    void SetKiroBitmapDepth(int depth);  // keeps 2 or 4, ignores anything else
    int KiroNumEmbeddedObjects() const;

    // The placeholder the block names when the form has no bitmap.
    static QString PlaceholderBitmapFile();

    // --- the container of embedded objects ---------------------------------
    void NotifyEmbeddedObjectNameChanged(const QString& oldName, const QString& newName);
    // Names at 1..n and resource words at 1..n, element 0 empty.
    void GetEmbeddedObjectList(QStringList& names, QStringList& words) const;
    bool EmbedObject(int objType, const QString& name, ctlKiroObject* object);
    bool NotifyObjectDeleted(const QString& name);
    void HideEmbeddedObjects();
    void ShowEmbeddedObjects();
    // References at 1..n, element 0 null.
    void GetEmbeddedObjectReferenceList(QVector<ctlKiroObject*>& refs) const;
    ctlKiroObject* GetFirstEmbeddedObjectReference() const;
    void SetEmbeddedObjectReferenceList(const QVector<ctlKiroObject*>& refs);
    void UpdateReferenceList(const QString& name, ctlKiroObject* newRef);

    // --- menus ------------------------------------------------------------
    void SetMenus(const MenuItemLists& itemLists, const QStringList& names);
    void GetMenus(MenuItemLists& itemLists, QStringList& names, QVector<int32_t>* ids = nullptr) const;
    // One menu more at the end, as SetMenus would store the lists with it
    // appended, without copying the menus the form holds already. Its id is
    // 0 until the next renumbering.
    void AddMenu(const QString& name, const QStringList& items);
    int GetNumMenus() const;
    void SetMenuIDs(int32_t startId);

    // --- related checkboxes and lists --------------------------------------
    void CheckboxRenamed(const QString& oldName, const QString& newName);
    void SetRelatedCheckboxes(const RelatedCheckboxTable& table);
    RelatedCheckboxTable RelatedCheckboxes() const;
    // Opens the checkbox editor on this form's table, through the opener the
    // editor's layer installs; without one it does nothing.
    void EditRelatedCheckboxes();
    using CheckboxEditorOpener = std::function<void(ctlKiroForm& form)>;
    static void SetCheckboxEditorOpener(CheckboxEditorOpener opener);
    bool GetRelatedListData(const QString& name, QStringList& lists, QVector<bool>& related) const;
    bool SetRelatedListData(const QString& name, const QStringList& lists, const QVector<bool>& related);
    void GetRelatedListIDs(const QString& name, QVector<int32_t>& ids) const;
    // The whole related-list table, for the property copy routine.
    RelatedListTable GetRelatedListTable() const { return m_relatedLists; }
    void SetRelatedListTable(const RelatedListTable& table);

    // --- property list and resource block ---------------------------------
    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    // --- the "Set Properties" commands -------------------------------------
    void SetFormBitmapCommand();     // "Set Form Bitmap..."
    void RemoveFormBitmapCommand();  // "Remove Form Bitmap"

    // --- drawing ------------------------------------------------------------
    const FormParts& Parts() const { return m_parts; }
    QImage FormBitmapPicture() const { return m_bitmap.image; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    friend bool CopyFormProperties(const ctlKiroForm& source, ctlKiroForm& target);

protected:
    std::span<pictures::PictureGroup> HeldPictureGroups() override { return {&m_bitmap, 1}; }
    void LayoutParts() override;
    QStringList PropertiesMenuItems() const override;
    void PropertiesMenuChosen(int index) override;
    bool ResetsPointerAt(const QPointF& pos) const override;

private:
    struct EmbeddedEntry {
        QString name;
        QString word;
        QPointer<ctlKiroObject> ref;
        const QObject* key = nullptr;  // identifies the object once it is being destroyed
    };

    bool LoadFormBitmap(const QString& path);
    void ApplyBitmapFileFromFile(const QString& file);
    void DrawFramedForm();
    void DrawBackgroundForm();
    void DrawFrameLines(bool visible);
    void DrawTitleBar(bool visible);
    QFont TitleFont() const;

    bool IsEmbeddedObjectName(const QString& name) const;
    bool GetEmbeddedObjectID(const QString& name, int32_t& id) const;
    void Watch(EmbeddedEntry& entry, ctlKiroObject* object);
    void OnEmbeddedObjectDestroyed(QObject* object);
    void RemoveEntry(int index);
    void AddRelatedListRow(const QString& name);
    void RemoveRelatedListRow(const QString& name);
    void AddRelatedCheckboxRow(const QString& name);
    void RemoveRelatedCheckboxRow(const QString& name);
    void AppendObjectPairs(QStringList& lines) const;

    QString m_styleWord = QStringLiteral("NORMAL");
    QString m_title = QStringLiteral("Form Title");
    QString m_focusedObject;
    pictures::PictureGroup m_bitmap;  // first at 3, 3, 10 x 12
    FormParts m_parts;

    QVector<EmbeddedEntry> m_embedded;  // embedding order, 0-based
    QStringList m_menuNames{QString()};
    MenuItemLists m_menuItems{QStringList()};
    QVector<int32_t> m_menuIds{0};
    RelatedListTable m_relatedLists{RelatedListRow()};
    RelatedCheckboxTable m_relatedCheckboxes{RelatedCheckboxRow()};
};

// Carries every design property of source into target: the form bitmap as
// the source holds it (see CarryPictureGroups), place, size, style and title; then the
// menus, the embedded objects (which now point back at the target), the
// relations among its checkboxes and among its lists, and the focused object.
// Name, id and scale stay the target's own; the source keeps its own lists.
bool CopyFormProperties(const ctlKiroForm& source, ctlKiroForm& target);

// Builds the form's choice-list table: styles at entry 7, depths at 9;
// entry 6 (the focused object) is filled by every GetPropertyList.
void InitFormChoiceLists();
