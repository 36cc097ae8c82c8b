/*
 * Runs the Menu Editor, which edits many menus at once. Each menu has a name in m_names and an
 * item list in m_itemLists, both read at 1..m_count, with items from element 1 on. The combo box
 * lists the names sorted without regard to case; choosing one sets m_current and loads its items
 * into m_lbItems. Each item command changes the list widget and the current item list together,
 * then redraws the preview: a ctlKiroMenu in a scene over a drawn empty device form. CheckedName
 * vets new names, also through the IsNewNameUnique and IsNameFreeBesideForm callbacks, and OK
 * hands every menu to UpdateMenus.
 */
#include "objects/text/frmMenu.h"

#include <QComboBox>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "app/defs/CaptionFit.h"
#include "app/defs/TwipGeometry.h"
#include "app/defs/Utils.h"
#include "objects/text/ItemEntry.h"
#include "objects/text/ctlKiroMenu.h"
#include "platform/Ui.h"

namespace {

const QString kTitle = QStringLiteral("Menu Editor");
const QString kInvalidName = QStringLiteral("Invalid Name");
const QString kIllegalName = QStringLiteral(
    "The name you have entered contains illegal characters or starts with a number.  Names must start with a letter "
    "or underscore, and contain only letters, numbers and underscores");
const QString kNameTaken = QStringLiteral("This name is being used by another object.  Please choose another");
const QString kDefaultNewName = QStringLiteral("MENU_");

// The preview's picture, in the frame's twips, and the menu's scale.
constexpr double kPictureLeft = 120;
constexpr double kPictureTop = 240;
// The picture is 390 pixels drawn across 5850 twips, so each picture pixel covers 15 twips.
constexpr double kPictureSize = 5850;
constexpr int kPicturePixels = 390;
constexpr double kPreviewScale = 36.6;
constexpr double kPreviewLeftInset = 146.4;  // 4 device pixels
// The menu's bottom edge sits this far above the picture's bottom edge.
constexpr double kPreviewBottomGap = 120;

// An etched rule across the command part.
void AddRule(QWidget* parent, double top) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    rule->setGeometry(TwipRect(120, top, 4320, 30));
}

}  // namespace

// Draws the empty device form that the preview menu sits over: a 390-pixel square body and a
// 30-pixel black title bar with a small icon and white bold title text.
QImage EmptyDeviceFormPicture() {
    QImage picture(kPicturePixels, kPicturePixels, QImage::Format_RGB32);
    picture.fill(QColor(0xC8, 0xE6, 0xB4));  // the light green body
    QPainter painter(&picture);
    const int titleBar = 30;
    painter.fillRect(0, 0, kPicturePixels, titleBar, Qt::black);
    // The small icon: a white box with a little black square inside.
    painter.fillRect(6, 6, 18, 18, Qt::white);
    painter.fillRect(11, 11, 8, 8, Qt::black);
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(32, 0, kPicturePixels - 40, titleBar), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Form Title"));
    return picture;
}

frmMenu::frmMenu(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(kTitle);
    setModal(true);
    setFont(WindowFont());
    setFixedSize(TwipsToPx(10800), TwipsToPx(6600));
    BuildControls();
    // A freshly loaded editor: no menus, none current.
    m_sample->SetPCTwipsToOrvelPixels(kPreviewScale);
    SetMenuSelected(false);
}

frmMenu::~frmMenu() = default;

void frmMenu::BuildControls() {
    AddFittedLabel(this, QStringLiteral("Current Menu"), 120, 120, RoomBefore(120, 4560));
    m_cmbMenu = new QComboBox(this);
    m_cmbMenu->setEditable(false);
    m_cmbMenu->setGeometry(TwipRect(120, 360, 2775, 315));
    FitChoices(m_cmbMenu);
    m_cmdDelete = AddFittedButton(this, QStringLiteral("Delete"), 3000, 360, 1335);
    AddRule(this, 840);
    AddFittedLabel(this, QStringLiteral("New Menu Name"), 120, 960, RoomBefore(120, 1440));
    m_txtNewName = new QLineEdit(kDefaultNewName, this);
    m_txtNewName->setGeometry(TwipRect(1440, 960, 2895, 285));
    m_cmdNew = AddFittedButton(this, QStringLiteral("New"), 120, 1440, 1335);
    m_cmdCopy = AddFittedButton(this, QStringLiteral("Copy To New"), 1560, 1440, 1335);
    m_cmdRename = AddFittedButton(this, QStringLiteral("Rename"), 3000, 1440, 1335);
    AddRule(this, 2040);
    AddFittedLabel(this, QStringLiteral("Item Name"), 120, 2220, 1455, 255);
    AddFittedLabel(this, QStringLiteral("Menu Items"), 1680, 2220, 1095, 255);
    m_txtNewItem = new QLineEdit(this);
    m_txtNewItem->setGeometry(TwipRect(120, 2520, 1455, 285));
    m_cmdAdd = AddFittedButton(this, QStringLiteral("Add"), 120, 2880, 1455);
    m_cmdAdd->setDefault(true);  // Enter adds the item
    m_lbItems = new QListWidget(this);
    m_lbItems->setGeometry(TwipRect(1680, 2460, 1575, 2595));
    m_cmdRemove = AddFittedButton(this, QStringLiteral("Remove"), 3360, 2460, 1095);
    m_cmdRemoveAll = AddFittedButton(this, QStringLiteral("Remove All"), 3360, 2940, 1095);
    m_cmdMoveUp = AddFittedButton(this, QStringLiteral("Move Up"), 3360, 3420, 1095);
    m_cmdMoveDown = AddFittedButton(this, QStringLiteral("Move Down"), 3360, 3900, 1095);
    m_cmdSort = AddFittedButton(this, QStringLiteral("Sort Alphabetically"), 120, 4860, 1455);
    AddRule(this, 5520);
    m_cmdOK = AddFittedButton(this, QStringLiteral("OK"), 120, 5760, 1095);
    m_cmdCancel = AddFittedButton(this, QStringLiteral("Cancel"), 1320, 5760, 1095);

    auto* frame = new QGroupBox(QStringLiteral("Preview"), this);
    frame->setGeometry(TwipRect(4560, 240, 6135, 6255));
    BuildPreview(frame);

    connect(m_cmbMenu, &QComboBox::activated, this, &frmMenu::ChooseMenu);
    connect(m_cmdDelete, &QPushButton::clicked, this, &frmMenu::Delete);
    connect(m_cmdNew, &QPushButton::clicked, this, &frmMenu::New);
    connect(m_cmdCopy, &QPushButton::clicked, this, &frmMenu::CopyToNew);
    connect(m_cmdRename, &QPushButton::clicked, this, &frmMenu::Rename);
    connect(m_cmdAdd, &QPushButton::clicked, this, &frmMenu::Add);
    connect(m_cmdRemove, &QPushButton::clicked, this, &frmMenu::Remove);
    connect(m_cmdRemoveAll, &QPushButton::clicked, this, &frmMenu::RemoveAll);
    connect(m_cmdMoveUp, &QPushButton::clicked, this, &frmMenu::MoveUp);
    connect(m_cmdMoveDown, &QPushButton::clicked, this, &frmMenu::MoveDown);
    connect(m_cmdSort, &QPushButton::clicked, this, &frmMenu::Sort);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmMenu::Apply);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The picture and the menu share one scene in the frame's twips, shown at
// one screen pixel for 15 twips.
void frmMenu::BuildPreview(QWidget* frame) {
    m_previewScene = new QGraphicsScene(this);
    m_previewScene->setSceneRect(kPictureLeft, kPictureTop, kPictureSize, kPictureSize);
    auto* picture = m_previewScene->addPixmap(QPixmap::fromImage(EmptyDeviceFormPicture()));
    picture->setPos(kPictureLeft, kPictureTop);
    // A scale of 5850 / 390 = 15 makes the picture fill the scene rect exactly.
    picture->setScale(kPictureSize / kPicturePixels);
    // The sample starts empty and hidden, and it shows only once a menu's items are put into it.
    // The scene owns it once it is added.
    m_sample = new ctlKiroMenu;
    m_sample->SetKiroName(QStringLiteral("MENU_"));
    m_sample->SetKiroWidth(0);
    m_sample->SetKiroHeight(0);
    m_sample->SetKiroSelectedItem(0);
    m_sample->SetKiroVisible(false);
    m_sample->setPos(240, 3120);
    m_sample->setVisible(false);
    m_previewScene->addItem(m_sample);

    m_preview = new QGraphicsView(m_previewScene, frame);
    m_preview->setGeometry(TwipRect(kPictureLeft, kPictureTop, kPictureSize, kPictureSize));
    m_preview->setFrameShape(QFrame::NoFrame);
    m_preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_preview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Maps scene twips to screen pixels, so the picture's 5850 twips show as 390 pixels.
    m_preview->setTransform(QTransform::fromScale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel));
}

void frmMenu::done(int result) {
    QDialog::done(result);
    if (QWidget* main = plat::DialogParent()) main->setEnabled(true);
}

// --- menus --------------------------------------------------------------------

void frmMenu::AddMenu(const QStringList& list, const QString& name, int) {
    // Appends to both arrays in step, so index m_count names the new menu in each. Whatever list
    // holds at element 0 is replaced by an empty string.
    ++m_count;
    m_itemLists.append(QStringList{QString()} + list.mid(1));
    m_names.append(name);
    // The menu list keeps its entries sorted.
    int at = 0;
    while (at < m_cmbMenu->count() && QString::compare(m_cmbMenu->itemText(at), name, Qt::CaseInsensitive) <= 0) ++at;
    m_cmbMenu->insertItem(at, name);
    // Makes the new menu current, which loads its items and its preview.
    ShowMenuByName(name);
}

void frmMenu::SetMenuSelected(bool show) {
    // These are the controls that act on a current menu; the menu list, the name box, New, OK and
    // Cancel stay enabled.
    for (QWidget* control : {static_cast<QWidget*>(m_cmdRename), static_cast<QWidget*>(m_cmdCopy),
                             static_cast<QWidget*>(m_cmdDelete), static_cast<QWidget*>(m_txtNewItem),
                             static_cast<QWidget*>(m_lbItems), static_cast<QWidget*>(m_cmdAdd),
                             static_cast<QWidget*>(m_cmdRemove), static_cast<QWidget*>(m_cmdRemoveAll),
                             static_cast<QWidget*>(m_cmdSort), static_cast<QWidget*>(m_cmdMoveUp),
                             static_cast<QWidget*>(m_cmdMoveDown)})
        control->setEnabled(show);
}

void frmMenu::ShowMenuByName(const QString& name) {
    // The match is exact and case-sensitive, so after a rename only the new spelling is found.
    const int index = m_cmbMenu->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (index < 0) return;
    m_cmbMenu->setCurrentIndex(index);
    ChooseMenu();
}

void frmMenu::ChooseMenu() {
    if (m_cmbMenu->currentIndex() < 0) return;
    // Coming from the no-menu state, the first choice turns the menu controls on.
    if (m_current == -1) SetMenuSelected(true);
    const QString chosen = m_cmbMenu->currentText();
    // Names are searched from 1 to m_count and the first match wins. If none matches, the previous
    // m_current stays.
    for (int k = 1; k <= m_count; ++k) {
        if (m_names.at(k) == chosen) {
            m_current = k;
            break;
        }
    }
    if (m_current < 1) return;
    m_lbItems->clear();
    m_lbItems->addItems(CurrentItems().mid(1));
    UpdateMenuPreview(CurrentItems());
}

void frmMenu::FillMenuList() {
    QStringList names = m_names.mid(1);
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    m_cmbMenu->clear();
    m_cmbMenu->addItems(names);
    m_cmbMenu->setCurrentIndex(-1);
}

// Returns the trimmed name only when it can be used. An empty box, or a rename to the current name
// unchanged, gives nothing without a message. An illegal or taken name gives nothing after a
// message.
std::optional<QString> frmMenu::CheckedName(bool askDesign, bool renaming) {
    QString candidate = m_txtNewName->text();
    TrimSpaces(candidate);
    if (candidate.isEmpty()) return std::nullopt;
    if (renaming && m_current >= 1 && candidate == m_names.at(m_current)) return std::nullopt;
    if (!IsValidObjectName(candidate)) {
        plat::MsgBox(kIllegalName, kInvalidName);
        return std::nullopt;
    }
    // The other menus are checked first, case-sensitively from element 1. askDesign adds the
    // design-wide check through IsNewNameUnique when that callback is set.
    bool taken = m_names.indexOf(candidate, 1) >= 1;
    if (!taken && askDesign && IsNewNameUnique) taken = !IsNewNameUnique(QString(), candidate);
    // A new name for a menu is checked against every other name of the
    // design too, so no two menus or objects ever share one.
    if (!taken && renaming && IsNameFreeBesideForm) taken = !IsNameFreeBesideForm(candidate);
    if (taken) {
        plat::MsgBox(kNameTaken, kInvalidName);
        return std::nullopt;
    }
    return candidate;
}

void frmMenu::New() {
    const std::optional<QString> name = CheckedName(true, false);
    if (!name) return;
    AddMenu(QStringList{QString()}, *name, -1);
    // Only New resets the name box; Copy To New leaves the used name in it.
    m_txtNewName->setText(kDefaultNewName);
}

void frmMenu::CopyToNew() {
    if (m_current < 1) return;
    // The copy is taken before CheckedName runs. AddMenu replaces its element 0 and keeps the
    // items from element 1 on.
    const QStringList copy = CurrentItems();
    const std::optional<QString> name = CheckedName(true, false);
    if (!name) return;
    AddMenu(copy, *name, -1);
}

void frmMenu::Rename() {
    if (m_current < 1) return;
    const std::optional<QString> name = CheckedName(false, true);
    if (!name) return;
    // Rebuilding the whole combo list keeps it sorted under the new name.
    m_names[m_current] = *name;
    FillMenuList();
    ShowMenuByName(*name);
}

void frmMenu::Delete() {
    if (m_current < 1) return;
    // The last menu moves into the deleted slot, so the indexes stay 1..m_count with no gaps:
    // deleting menu 2 of 4 puts menu 4 at 2. When the deleted menu is the last one, it is copied
    // onto itself and then dropped.
    m_itemLists[m_current] = m_itemLists[m_count];
    m_names[m_current] = m_names[m_count];
    m_itemLists.removeLast();
    m_names.removeLast();
    --m_count;
    FillMenuList();
    // FillMenuList leaves no entry chosen, so nothing is current and the menu controls and the
    // preview are turned off.
    m_current = -1;
    SetMenuSelected(false);
    m_sample->setVisible(false);
}

// --- items ---------------------------------------------------------------------

void frmMenu::RebuildCurrentItems() {
    QStringList items{QString()};
    for (int row = 0; row < m_lbItems->count(); ++row) items << m_lbItems->item(row)->text();
    // CurrentItems is assigned through, so the call refers to the stored list of m_current.
    CurrentItems() = items;
}

void frmMenu::Add() {
    if (m_current < 1) return;
    // A menu read from a file may hold more; none grows beyond the limit here.
    if (m_lbItems->count() >= kMaxItems) {
        item_entry::ShowLimitReached();
        return;
    }
    const std::optional<QString> text = item_entry::TakeNewItem(*m_txtNewItem, *m_lbItems, kTitle);
    // A refused entry leaves the row list, the stored items and the box unchanged.
    if (!text) return;
    m_lbItems->addItem(*text);
    RebuildCurrentItems();
    m_txtNewItem->clear();
    UpdateMenuPreview(CurrentItems());
}

void frmMenu::Remove() {
    const int row = m_lbItems->currentRow();
    if (m_current < 1 || row < 0) return;
    delete m_lbItems->takeItem(row);
    m_lbItems->setCurrentItem(nullptr);
    RebuildCurrentItems();
    UpdateMenuPreview(CurrentItems());
}

void frmMenu::RemoveAll() {
    if (m_current < 1) return;
    m_lbItems->clear();
    CurrentItems() = QStringList{QString()};
    UpdateMenuPreview(CurrentItems());
}

void frmMenu::MoveUp() {
    const int p = m_lbItems->currentRow();
    if (m_current < 1 || p <= 0) return;
    m_lbItems->insertItem(p - 1, m_lbItems->takeItem(p));
    m_lbItems->setCurrentRow(p - 1);
    // The stored items sit one place past the rows: row p is element p + 1, so moving row 3 up
    // swaps elements 3 and 4.
    CurrentItems().swapItemsAt(p, p + 1);
    UpdateMenuPreview(CurrentItems());
}

void frmMenu::MoveDown() {
    const int p = m_lbItems->currentRow();
    if (m_current < 1 || p < 0 || p >= m_lbItems->count() - 1) return;
    m_lbItems->insertItem(p + 1, m_lbItems->takeItem(p));
    m_lbItems->setCurrentRow(p + 1);
    // Row 3 moving down swaps elements 4 and 5.
    CurrentItems().swapItemsAt(p + 1, p + 2);
    UpdateMenuPreview(CurrentItems());
}

void frmMenu::Sort() {
    if (m_current < 1) return;
    QStringList items{QString()};
    for (int row = 0; row < m_lbItems->count(); ++row) items << m_lbItems->item(row)->text();
    // SortArray gets the list with its empty element 0. The rows are refilled from element 1, and
    // the stored list takes the same sorted result.
    SortArray(items);
    m_lbItems->clear();
    m_lbItems->addItems(items.mid(1));
    CurrentItems() = items;
    UpdateMenuPreview(CurrentItems());
}

void frmMenu::UpdateMenuPreview(const QStringList& items) {
    m_sample->SetList(items);
    // The left edge is 4 device pixels in from the picture, at 266.4 twips. The top is set so the
    // bottom sits 120 twips above the picture's bottom: a menu 600 twips high goes to 5850 - 600 +
    // 120 = 5370 and ends at 5970, against the picture's 6090.
    m_sample->setPos(kPictureLeft + kPreviewLeftInset, kPictureSize - m_sample->PCHeight() + kPreviewBottomGap);
    m_sample->setVisible(true);
}

void frmMenu::Apply() {
    // Every menu goes over at once, not only the current one. Without UpdateMenus set, OK still
    // closes and hands nothing over.
    if (UpdateMenus) UpdateMenus(m_itemLists, m_names);
    accept();
}
