#pragma once
// The Table Object Editor: chooses and edits the device object of one table
// cell. It never edits the cell's object itself: it holds one template of
// each kind a cell can hold, copies the cell's object into the template of
// its kind, shows one template at a time with its own property grid, and on
// OK puts a copy of the template on show into the cell. Cancel leaves the
// cell as it was.
//
// The Table Editor opens it and waits, disabled, until it closes; however it
// closes, the Table Editor takes input again and applies its panel.

#include <QDialog>
#include <QPointer>
#include <QSize>
#include <array>

#include "app/defs/ObjectTypes.h"
#include "app/defs/PropertyList.h"
#include "objects/common/KiroObjectHolder.h"
#include "objects/table/frmTable.h"

class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;
class ctlKiroObject;
class ctlKiroTable;
class ctlPropertyView;

class frmTableObjects : public QDialog, public KiroObjectHolder {
    Q_OBJECT
public:
    explicit frmTableObjects(QWidget* parent = nullptr);
    ~frmTableObjects() override;

    // Set by the opener before SetObject.
    QPointer<frmTable> frmTableRef;
    QPointer<ctlKiroTable> ctlSourceTable;
    double PCTwipsOrvelPixel = 36.59;

    // The Table Editor's "Edit Kiro Object..." command: a new editor over
    // the Table Editor, loaded with the cell, not yet shown.
    static QDialog* Open(frmTable& editor, ctlKiroTable& table, int row, int column, int maxHeight, int maxWidth,
                         const ctlKiroObject* object);

    // Loads the cell (its row and column, its row height and column width as
    // the largest size a template takes, and its object or null) and shows
    // the template of the object's kind, the button for an empty cell.
    void SetObject(int irow, int iCol, int iMaxHt, int iMaxWth, const ctlKiroObject* objRef);

    // The words of the kind box, as they are added (the box shows them sorted).
    static QStringList KindWords();
    // The template on show (null before SetObject) and its kind code.
    ctlKiroObject* ObjectTemplate() const { return m_template; }
    int TemplateType() const { return m_templateType; }
    // The template of a kind code; null for a kind no cell holds.
    ctlKiroObject* Template(int objType) const;
    int CellRow() const { return m_cellRow; }
    int CellColumn() const { return m_cellColumn; }

    ctlPropertyView* ctlPropView() const { return m_propView; }
    QComboBox* cmbObjects() const { return m_kinds; }
    QPushButton* cmdOK() const { return m_ok; }
    QPushButton* cmdCancel() const { return m_cancel; }
    QGraphicsView* TemplateView() const { return m_view; }

    void done(int result) override;

    // --- what the templates ask of their holder ------------------------------------
    // Every valid name is taken: a template's name never reaches the cell.
    bool IsNewNameUnique(const QString& oldName, const QString& newName) override;
    bool GetObjectID(const QString& name, int32_t& id) override;
    void ObjectMouseDown(ctlKiroObject&, int16_t&, int16_t&, float&, float&) override {}
    void ObjectMouseMove(ctlKiroObject&, int16_t&, int16_t&, float&, float&) override {}
    void ObjectMouseUp(ctlKiroObject&, int16_t&, int16_t&, float&, float&) override {}
    void ObjectDeleted(ctlKiroObject&) override {}
    void ObjectMoved(ctlKiroObject&, int16_t&, int16_t&) override {}
    // A size asked for is held to the cell, then takes what opening the
    // saved file would make of it (see SizeInCell).
    void ObjectResized(ctlKiroObject& object, int16_t& newWidth, int16_t& newHeight) override;
    void LineResized(ctlKiroObject&, int16_t&, int16_t&, int16_t&, int16_t&) override {}
    void ObjectPicChanged(ctlKiroObject&) override {}

private:
    void KindPicked();
    void PropertyEdited(PropertyList& list);
    void RefillGrid();
    // The size an object of the given size takes in the cell: the size
    // opening the saved file gives it, so that the cell's object comes back
    // as it was placed. Its pictures' size stands past the cell, held only
    // to the screen from the cell's corner, where OK places it.
    static QSize SizeInCell(const ctlKiroObject& object, QSize size);
    void SetTemplateSize(ctlKiroObject& object, QSize size);
    void OK();
    static int KindOfWord(const QString& word);
    void RestoreDialogParent();

    int m_cellRow = 0;
    int m_cellColumn = 0;
    int m_maxHeight = 0;
    int m_maxWidth = 0;
    ctlKiroObject* m_template = nullptr;
    int m_templateType = ObjType::None;
    bool m_closed = false;
    QPointer<QWidget> m_savedDialogParent;
    std::array<ctlKiroObject*, ObjType::Count> m_templates{};

    QGraphicsScene* m_scene = nullptr;
    QGraphicsView* m_view = nullptr;
    ctlPropertyView* m_propView = nullptr;
    QLabel* m_kindLabel = nullptr;
    QComboBox* m_kinds = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
