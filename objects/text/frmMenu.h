#pragma once
// The menu editor: the modal dialog in which the menus of the current design
// form are created, copied, renamed, deleted and filled with items (at most
// 12 each), the current menu previewed as the device shows it over a picture
// of an empty device form. It works on its own copy of the menus: OK hands
// the whole set back, Cancel throws it away.

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>
#include <optional>

#include "objects/common/ctlKiroForm.h"

class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;
class QListWidget;
class QPushButton;
class ctlKiroMenu;

class frmMenu : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxItems = 12;

    explicit frmMenu(QWidget* parent = nullptr);
    ~frmMenu() override;

    // What the dialog asks of the design. New and Copy To New ask whether a
    // name is free with IsNewNameUnique(old name "", new name); Rename asks
    // IsNameFreeBesideForm, which leaves out the menus of the form being
    // edited (this dialog holds them). OK hands the menus to UpdateMenus.
    std::function<bool(const QString& oldName, const QString& newName)> IsNewNameUnique;
    std::function<bool(const QString& name)> IsNameFreeBesideForm;
    std::function<void(const MenuItemLists& itemLists, const QStringList& names)> UpdateMenus;

    // Adds a menu (items at 1..n of list, element 0 unused) and makes it the
    // current one. The selection argument is not used.
    void AddMenu(const QStringList& list, const QString& name, int selected);
    // Enables or disables together the controls that work on a current menu.
    void SetMenuSelected(bool show);

    const QStringList& MenuNames() const { return m_names; }
    const MenuItemLists& ItemLists() const { return m_itemLists; }
    int MenuCount() const { return m_count; }
    int CurrentMenu() const { return m_current; }

    // The controls, as the dialog names them.
    QComboBox* cmbMenu() const { return m_cmbMenu; }
    QLineEdit* txtNewName() const { return m_txtNewName; }
    QLineEdit* txtNewItem() const { return m_txtNewItem; }
    QListWidget* lbItems() const { return m_lbItems; }
    QPushButton* cmdDelete() const { return m_cmdDelete; }
    QPushButton* cmdNew() const { return m_cmdNew; }
    QPushButton* cmdCopy() const { return m_cmdCopy; }
    QPushButton* cmdRename() const { return m_cmdRename; }
    QPushButton* cmdAdd() const { return m_cmdAdd; }
    QPushButton* cmdRemove() const { return m_cmdRemove; }
    QPushButton* cmdRemoveAll() const { return m_cmdRemoveAll; }
    QPushButton* cmdMoveUp() const { return m_cmdMoveUp; }
    QPushButton* cmdMoveDown() const { return m_cmdMoveDown; }
    QPushButton* cmdSort() const { return m_cmdSort; }
    QPushButton* cmdOK() const { return m_cmdOK; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }
    ctlKiroMenu* ctlSampleMenu() const { return m_sample; }

    void done(int result) override;

private:
    void BuildControls();
    void BuildPreview(QWidget* frame);
    // Selects name in the menu list and chooses it, as a pick would.
    void ShowMenuByName(const QString& name);
    void ChooseMenu();
    void FillMenuList();
    // The candidate name for New, Copy To New and Rename, or nothing when
    // it is empty or refused (with a message).
    std::optional<QString> CheckedName(bool askDesign, bool renaming);
    void RebuildCurrentItems();
    void UpdateMenuPreview(const QStringList& items);
    QStringList& CurrentItems() { return m_itemLists[m_current]; }

    void New();
    void CopyToNew();
    void Rename();
    void Delete();
    void Add();
    void Remove();
    void RemoveAll();
    void MoveUp();
    void MoveDown();
    void Sort();
    void Apply();

    QStringList m_names{QString()};
    MenuItemLists m_itemLists{QStringList()};
    int m_count = 0;
    int m_current = -1;

    QComboBox* m_cmbMenu = nullptr;
    QLineEdit* m_txtNewName = nullptr;
    QLineEdit* m_txtNewItem = nullptr;
    QListWidget* m_lbItems = nullptr;
    QPushButton* m_cmdDelete = nullptr;
    QPushButton* m_cmdNew = nullptr;
    QPushButton* m_cmdCopy = nullptr;
    QPushButton* m_cmdRename = nullptr;
    QPushButton* m_cmdAdd = nullptr;
    QPushButton* m_cmdRemove = nullptr;
    QPushButton* m_cmdRemoveAll = nullptr;
    QPushButton* m_cmdMoveUp = nullptr;
    QPushButton* m_cmdMoveDown = nullptr;
    QPushButton* m_cmdSort = nullptr;
    QPushButton* m_cmdOK = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    QGraphicsScene* m_previewScene = nullptr;
    QGraphicsView* m_preview = nullptr;
    ctlKiroMenu* m_sample = nullptr;  // owned by the scene
};

// The picture of an empty device form the preview stands on: 390 by 390
// pixels, a black title bar with a small icon and "Form Title" in white over
// a light green body.
QImage EmptyDeviceFormPicture();
