// The table's property list, its menu commands and the check of its cell bitmap.
#include <QFileInfo>

#include "app/defs/Captions.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/Converters.h"
#include "app/defs/ObjectTypes.h"
#include "app/defs/Utils.h"
#include "objects/table/ctlKiroTable.h"
#include "objects/common/PictureFiles.h"
#include "platform/Paths.h"
#include "platform/Pictures.h"
#include "platform/StringTable.h"
#include "platform/Ui.h"
#include "resfile/ResFormat.h"

namespace {

constexpr int kMessageTooLarge = 5007;
constexpr int kMessageNotFound = 5008;
constexpr int kMessageNotShortPath = 5013;
constexpr double kHimetricPerPixel = 26.5;
constexpr int kLargestPicture = 160;

ctlKiroTable::TableEditorOpener& EditorOpener() {
    static ctlKiroTable::TableEditorOpener opener;
    return opener;
}

bool FileExists(const QString& path) { return QFileInfo(plat::ResolveInWorkingFolder(path)).isFile(); }

}  // namespace

// --- property list ------------------------------------------------------------------

void ctlKiroTable::GetPropertyList(PropertyList& list) {
    list.Redim(3, 11);
    list.SetRow(1, PropertyCaption(101), EditText, KiroName());
    list.SetRow(2, PropertyCaption(102), EditText, KiroBoundsX());
    list.SetRow(3, PropertyCaption(103), EditText, KiroBoundsY());
    list.SetRow(4, PropertyCaption(2201), EditChoice, m_styleWord);
    list.SetRow(5, PropertyCaption(113), EditChoice, m_backColorWord);
    list.SetRow(6, PropertyCaption(106), EditChoice, m_enableWord);
    list.SetRow(7, PropertyCaption(2202), EditChoice, m_scrollbarWord);
    list.SetRow(8, PropertyCaption(107), EditChoice, m_activeWord);
    list.SetRow(9, PropertyCaption(119), EditChoice, m_highlightEnableWord);
    list.SetRow(10, PropertyCaption(108), EditChoice, KiroVisibleWord());
    list.SetRow(11, PropertyCaption(2205), EditButton, false);
}

bool ctlKiroTable::SetPropertyList(PropertyList& list) {
    if (!HasShape(list, 11)) return false;
    if (list.ButtonPressed(11)) {
        EditTableCommand();
        return true;
    }
    ApplyNameRow(list, 1);
    ApplyPositionRows(list, 2, 3);
    const auto word = [&list](int row) { return ValueText(list.Value(row)); };
    SetKiroTableStyle(TableStyleFromText(word(4)));
    SetKiroBackColor(StringToColor(word(5)));
    SetKiroVisible(StringToBoolean(word(10)));
    SetKiroActive(StringToBoolean(word(8)));
    SetKiroScrollbar(StringToBoolean(word(7)));
    SetKiroEnable(StringToBoolean(word(6)));
    SetKiroHighlightEnable(StringToBoolean(word(9)));
    return true;
}

void InitTableChoiceLists() {
    PossiblePropertyList table = NewChoiceTable(11);
    table[4] = WordList{QStringLiteral("TABLE_STYLE_0"), QStringLiteral("TABLE_STYLE_1"), QStringLiteral("TABLE_STYLE_2")};
    table[5] = ColorNames();
    for (int row : {10, 7, 8, 6, 9}) table[row] = FlagWords();
    ChoiceListTable(ObjType::Table) = table;
}

// --- menu commands ----------------------------------------------------------------------

QStringList ctlKiroTable::PropertiesMenuItems() const {
    // "Set Bitmap..." is a hidden entry of the menu and is never offered.
    return {QStringLiteral("Edit Table...")};
}

void ctlKiroTable::PropertiesMenuChosen(int index) {
    if (index == 0) EditTableCommand();
}

void ctlKiroTable::SetTableEditorOpener(TableEditorOpener opener) { EditorOpener() = std::move(opener); }

void ctlKiroTable::EditTableCommand() {
    if (EditorOpener()) EditorOpener()(*this);
}

void ctlKiroTable::SetBitmapCommand() {
    plat::FileDialogRequest request;
    request.defaultExt = QStringLiteral("bmp");
    request.filter = QStringLiteral("*.bmp|*.bmp");
    const QString path = plat::FileDialog(request);
    if (!path.isEmpty()) plat::SetWorkingFolderFromFile(path);
    SetKiroBitmapFile(path);
}

// --- the cell bitmap ----------------------------------------------------------------------

void ctlKiroTable::SetKiroBitmapFile(const QString& path) {
    // The name must read back as written. The line carries the whole path in
    // its short form; a folder named beyond what the file can carry leaves
    // the line without a path (CellBitmapLinePath), so only a path the file
    // could carry is held to the line's own rules.
    if (!pictures::IsWritablePictureName(path) || (res::IsLatin1(path) && !res::IsWritableValue(path))) {
        ShowInvalidValue(QStringLiteral("KiroBitmapFile"));
        return;
    }
    if (!CheckCellBitmapFile(path)) return;
    m_bitmapFile = path;
    m_bitmapGroupWithoutFile = false;
}

bool ctlKiroTable::CheckCellBitmapFile(const QString& path) {
    if (path.isEmpty()) return true;
    if (!FileExists(path)) {
        plat::MsgBox(plat::LoadResString(kMessageNotFound), KiroName());
        return false;
    }
    if (plat::GetShortPath(path) != path) {
        plat::MsgBox(plat::LoadResString(kMessageNotShortPath), KiroName());
        return false;
    }
    const plat::Picture picture = plat::LoadPicture(plat::ResolveInWorkingFolder(path));
    if (picture.IsNull()) return false;
    const double width = picture.widthHimetric / kHimetricPerPixel;
    const double height = picture.heightHimetric / kHimetricPerPixel;
    if (width > kLargestPicture || height > kLargestPicture) {
        plat::MsgBox(plat::LoadResString(kMessageTooLarge), KiroName());
        return false;
    }
    SetKiroBitmapX(0);
    SetKiroBitmapY(0);
    SetKiroBitmapHeight(RoundHalfEven(height));
    SetKiroBitmapWidth(RoundHalfEven(width));
    return true;
}

// A cell bitmap named in a resource file goes through the setter with its
// checks and messages; one that is missing keeps its name (after "Bitmap
// not found"), so that saving the design names it again instead of losing it.
// A group whose line names no file is kept as such, so that it is written
// again as it was read.
void ctlKiroTable::ApplyCellBitmapFromFile(const QString& file, bool groupWritten) {
    if (file.isEmpty()) {
        SetKiroBitmapFile(QString());
        m_bitmapGroupWithoutFile = groupWritten;
        return;
    }
    if (!FileExists(file) && res::IsWritableValue(file)) {
        plat::MsgBox(plat::LoadResString(kMessageNotFound), KiroName());
        m_bitmapFile = file;
        m_bitmapGroupWithoutFile = false;
        return;
    }
    SetKiroBitmapFile(file);
}

QString ctlKiroTable::CellBitmapLinePath() const {
    const QString shortPath = plat::GetShortPath(m_bitmapFile);
    const QString path = shortPath.isEmpty() ? m_bitmapFile : shortPath;
    return res::IsWritableValue(path) ? path : QString();
}
