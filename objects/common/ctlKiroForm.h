#pragma once
// The form: one device screen. It is drawn in one of four styles with a
// title and an optional form bitmap, and it is the container of the device
// objects embedded in it, of its menus and of the relations among its lists
// and among its checkboxes.

#include <QImage>
#include <QPair>
#include <QVector>

#include "objects/common/ctlKiroObject.h"

// Menus as they travel between the form, the surface and the menu editor:
// element 0 of every list is the unused empty element; element m holds menu m.
// The items of one menu are a QStringList with its own empty element 0.
using MenuItemLists = QVector<QStringList>;

// One row of the related-checkbox table: a checkbox name and its relation
// flags in the shape the checkbox editor edits.
using RelatedCheckboxRow = QPair<QString, QVariant>;
using RelatedCheckboxTable = QVector<RelatedCheckboxRow>;  // element 0 unused

namespace FormStyle { enum : int { NORMAL = 0, BACKGROUND = 1, BITMAP_DIALOG = 2, NON_BITMAP_DIALOG = 3 }; }
int FormStyleFromText(const QString& word);
QString FormStyleToText(int style);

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

    int KiroFormStyle() const;
    void SetKiroFormStyle(int style);
    QString KiroFormStyleWord() const { return m_styleWord; }
    QString KiroFormTitle() const { return m_title; }
    void SetKiroFormTitle(const QString& title);
    QString KiroFocusedObject() const { return m_focusedObject; }
    void SetKiroFocusedObject(const QString& name);
    int KiroBitmapX() const { return m_bitmapX; }
    int KiroBitmapY() const { return m_bitmapY; }
    void SetKiroBitmapX(long long x);
    void SetKiroBitmapY(long long y);
    int KiroBitmapWidth() const { return m_bitmapWidth; }
    int KiroBitmapHeight() const { return m_bitmapHeight; }
    void SetKiroBitmapWidth(long long width);
    void SetKiroBitmapHeight(long long height);
    QString KiroBitmapFile() const { return m_bitmapFile; }
    void SetKiroBitmapFile(const QString& path);
    int KiroBitmapDepth() const { return m_bitmapDepth; }
    void SetKiroBitmapDepth(int depth);  // keeps 2 or 4, ignores anything else
    int KiroNumEmbeddedObjects() const;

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
    int GetNumMenus() const;
    void SetMenuIDs(int32_t startId);

    // --- related checkboxes and lists --------------------------------------
    void CheckboxRenamed(const QString& oldName, const QString& newName);
    void SetRelatedCheckboxes(const RelatedCheckboxTable& table);
    RelatedCheckboxTable RelatedCheckboxes() const;
    void EditRelatedCheckboxes();
    bool GetRelatedListData(const QString& name, QStringList& lists, QVector<bool>& related) const;
    bool SetRelatedListData(const QString& name, const QStringList& lists, const QVector<bool>& related);
    void GetRelatedListIDs(const QString& name, QVector<int32_t>& ids) const;

    // --- property list and resource block ---------------------------------
    void GetPropertyList(PropertyList& list) override;
    bool SetPropertyList(PropertyList& list) override;
    bool ReturnResourceFileText(QStringList& sResText) override;
    bool SetFromResText(const QVariantList& vResText) override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QString m_styleWord = QStringLiteral("NORMAL");
    QString m_title = QStringLiteral("Form Title");
    QString m_focusedObject;
    int m_bitmapX = 3;
    int m_bitmapY = 3;
    int m_bitmapWidth = 10;
    int m_bitmapHeight = 12;
    QString m_bitmapFile;
    int m_bitmapDepth = 4;
};

void InitFormChoiceLists();
