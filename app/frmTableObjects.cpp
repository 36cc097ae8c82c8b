#include "app/frmTableObjects.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/ctlPropertyView.h"
#include "app/defs/CaptionFit.h"
#include "app/defs/ChoiceLists.h"
#include "app/defs/TwipGeometry.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroBitmap.h"
#include "objects/common/ctlKiroString.h"
#include "objects/controls/ctlKiroButton.h"
#include "objects/controls/ctlKiroCheckbox.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/controls/ctlKiroPushButton.h"
#include "objects/controls/ctlKiroRepeatButton.h"
#include "objects/scroll/ctlKiroScrollbar.h"
#include "objects/table/TableCellKinds.h"
#include "objects/table/ctlKiroTable.h"
#include "objects/table/frmTable.h"
#include "objects/text/ctlKiroField.h"
#include "objects/text/ctlKiroList.h"
#include "objects/text/ctlKiroTextbox.h"
#include "platform/Ui.h"
#include "surface/ctlOrvelScreen.h"

namespace {

// Where the template on show stands, in twips.
constexpr double kTemplateLeft = 120;
constexpr double kTemplateTop = 120;
// The device screen's width and height in pixels.
constexpr int kScreenPixels = 160;

struct KindWord {
    const char* word;
    int objType;
};
// The kind box's words in the order they are added.
constexpr KindWord kKinds[] = {
    {"Button", ObjType::Button},       {"PushButton", ObjType::PushButton},
    {"Bitmap", ObjType::Bitmap},       {"Checkbox", ObjType::Checkbox},
    {"String", ObjType::String},       {"Field", ObjType::Field},
    {"List", ObjType::List},           {"PopupTrigger", ObjType::PopupTrigger},
    {"RepeatButton", ObjType::RepeatButton}, {"Scrollbar", ObjType::Scrollbar},
    {"Textbox", ObjType::Textbox},
};

// A template as the dialog stores it: the kind's own defaults, a few values
// of its own, and its window's size in twips.
ctlKiroObject* NewTemplate(int objType) {
    switch (objType) {
        case ObjType::Button: {
            auto* button = new ctlKiroButton;
            button->SetPCSize(1695, 735);
            return button;
        }
        case ObjType::PushButton: {
            auto* button = new ctlKiroPushButton;
            button->SetKiroControlText(QStringLiteral("Button Text"));
            button->SetPCSize(1215, 1215);
            return button;
        }
        case ObjType::RepeatButton: {
            auto* button = new ctlKiroRepeatButton;
            button->SetKiroControlText(QStringLiteral("Button Text"));
            button->SetKiroTextAlignment(0);
            button->SetKiroBitmapHeight(10);
            button->SetPCSize(1215, 1215);
            return button;
        }
        case ObjType::Checkbox: {
            auto* checkbox = new ctlKiroCheckbox;
            checkbox->SetKiroTextAlignment(0);
            checkbox->SetPCSize(1455, 1335);
            return checkbox;
        }
        case ObjType::PopupTrigger: {
            auto* trigger = new ctlKiroPopupTrigger;
            trigger->SetKiroName(QStringLiteral("POPUPTRIGGER_"));
            trigger->SetKiroTopItemNum(0);
            trigger->SetPCSize(1935, 855);
            return trigger;
        }
        case ObjType::String: {
            auto* string = new ctlKiroString;
            string->SetPCSize(1935, 375);
            return string;
        }
        case ObjType::Bitmap: {
            auto* bitmap = new ctlKiroBitmap;
            bitmap->SetPCSize(1215, 1215);
            return bitmap;
        }
        case ObjType::Textbox: {
            auto* textbox = new ctlKiroTextbox;
            textbox->SetPCSize(1575, 1335);
            return textbox;
        }
        case ObjType::Field: {
            auto* field = new ctlKiroField;
            field->SetPCSize(1695, 1455);
            return field;
        }
        case ObjType::List: {
            auto* list = new ctlKiroList;
            list->SetKiroNumItemsDisplayed(10);
            list->SetKiroTopItemNum(0);
            list->SetPCSize(1215, 1215);
            return list;
        }
        case ObjType::Scrollbar: {
            auto* scrollbar = new ctlKiroScrollbar;
            scrollbar->SetKiroBitmap1Width(10);
            scrollbar->SetKiroBitmap1Height(10);
            scrollbar->SetKiroBitmap2Width(10);
            scrollbar->SetKiroBitmap2Height(10);
            scrollbar->SetPCSize(1935, 375);
            return scrollbar;
        }
        default: return nullptr;
    }
}

}  // namespace

frmTableObjects::frmTableObjects(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(QStringLiteral("Table Object Editor"));
    setFont(WindowFont());
    setFixedSize(TwipsToPx(11295), TwipsToPx(6960));

    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(0, 0, 6000, 6000);
    m_view = new QGraphicsView(m_scene, this);
    m_view->setObjectName(QStringLiteral("TemplateView"));
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setTransform(QTransform::fromScale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel));
    m_view->setGeometry(TwipRect(0, 0, 6000, 6000));
    m_view->setBackgroundBrush(palette().window());

    // The templates start afresh with every opening, hidden until picked.
    for (const KindWord& kind : kKinds) {
        ctlKiroObject* object = NewTemplate(kind.objType);
        if (object == nullptr) continue;
        object->SetHolder(this);
        object->setVisible(false);
        object->setPos(kTemplateLeft, kTemplateTop);
        m_scene->addItem(object);
        m_templates[kind.objType] = object;
    }

    m_propView = new ctlPropertyView(this);
    m_propView->setObjectName(QStringLiteral("ctlPropView"));
    m_propView->setGeometry(TwipRect(6120, 120, 5055, 5775));
    m_kindLabel = new QLabel(QStringLiteral("Object Type"), this);
    m_kindLabel->setGeometry(TwipRect(120, 6240, 975, 255));
    // Its box reaches into the kind box beside it: the text ends before it.
    FitCaption(m_kindLabel, TwipsToPx(RoomBefore(120, 1080)));
    m_kinds = new QComboBox(this);
    m_kinds->setObjectName(QStringLiteral("cmbObjects"));
    m_kinds->setEditable(false);
    QStringList words = KindWords();
    std::sort(words.begin(), words.end());
    m_kinds->addItems(words);
    m_kinds->setCurrentIndex(-1);
    m_kinds->setGeometry(TwipRect(1080, 6240, 2175, 315));
    FitChoices(m_kinds);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(TwipRect(9960, 6000, 1215, 375));
    FitCaption(m_ok);
    m_cancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setGeometry(TwipRect(9960, 6480, 1215, 375));
    FitCaption(m_cancel);

    connect(m_kinds, &QComboBox::currentIndexChanged, this, &frmTableObjects::KindPicked);
    connect(m_propView, &ctlPropertyView::PropertyChanged, this, &frmTableObjects::PropertyEdited);
    connect(m_ok, &QPushButton::clicked, this, &frmTableObjects::OK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The kind's own editors and message boxes belong to this dialog while
    // it is open: the windows beneath it wait, and an editor that gives its
    // owner input again when it closes must not wake them.
    m_savedDialogParent = plat::DialogParent();
    plat::SetDialogParent(this);

    // Centred on its owner.
    if (parent != nullptr) move(parent->geometry().center() - rect().center());
}

QDialog* frmTableObjects::Open(frmTable& editor, ctlKiroTable& table, int row, int column, int maxHeight, int maxWidth,
                               const ctlKiroObject* object) {
    auto* objects = new frmTableObjects(&editor);
    objects->setAttribute(Qt::WA_DeleteOnClose);
    objects->PCTwipsOrvelPixel = editor.PCTwips_OrvelPixel;
    objects->frmTableRef = &editor;
    objects->ctlSourceTable = &table;
    objects->SetObject(row, column, maxHeight, maxWidth, object);
    return objects;
}

frmTableObjects::~frmTableObjects() {
    // The templates go before the holder they report to.
    for (ctlKiroObject*& object : m_templates) {
        if (object != nullptr) object->SetHolder(nullptr);
        object = nullptr;
    }
    delete m_scene;
    m_scene = nullptr;
    RestoreDialogParent();
}

void frmTableObjects::RestoreDialogParent() {
    if (plat::DialogParent() == this) plat::SetDialogParent(m_savedDialogParent);
}

QStringList frmTableObjects::KindWords() {
    QStringList words;
    for (const KindWord& kind : kKinds) words << QString::fromLatin1(kind.word);
    return words;
}

int frmTableObjects::KindOfWord(const QString& word) {
    for (const KindWord& kind : kKinds)
        if (word == QLatin1String(kind.word)) return kind.objType;
    return ObjType::None;
}

ctlKiroObject* frmTableObjects::Template(int objType) const {
    if (objType < 0 || objType >= ObjType::Count) return nullptr;
    return m_templates[objType];
}

// --- the cell ----------------------------------------------------------------------------------

void frmTableObjects::SetObject(int irow, int iCol, int iMaxHt, int iMaxWth, const ctlKiroObject* objRef) {
    m_maxHeight = iMaxHt;
    m_maxWidth = iMaxWth;
    m_cellRow = irow;
    m_cellColumn = iCol;
    const auto pick = [this](int objType) {
        for (const KindWord& kind : kKinds) {
            if (kind.objType == objType) m_kinds->setCurrentIndex(m_kinds->findText(QString::fromLatin1(kind.word)));
        }
    };
    if (objRef == nullptr) {
        // An empty cell offers a button, at the template's own size.
        m_template = Template(ObjType::Button);
        pick(ObjType::Button);
        return;
    }
    const int kind = GetTableCellObjectType(objRef);
    if (ctlKiroObject* target = Template(kind)) {
        const KindInfo* info = FindKind(kind);
        if (info == nullptr || !info->copyProperties || !info->copyProperties(*objRef, *target)) {
            plat::MsgBox(QStringLiteral("Error - set object"));
            return;
        }
        m_template = target;
        pick(kind);
    }
    if (m_template == nullptr) return;
    // The template takes the cell object's size.
    const double scale = PCTwipsOrvelPixel;
    m_template->SetPCHeight(scale * objRef->KiroHeight());
    m_template->SetPCWidth(scale * objRef->KiroWidth());
    KindPicked();
}

void frmTableObjects::KindPicked() {
    if (m_template != nullptr) m_template->hide();
    const QString word = m_kinds->currentText();
    const int kind = KindOfWord(word);
    ctlKiroObject* shown = Template(kind);
    if (shown == nullptr) return;
    PropertyList list;
    shown->GetPropertyList(list);
    PossiblePropertyList choices;
    GetPossiblePropertyValues(kind, choices);
    m_propView->SetProperties(list, choices, word);
    shown->setPos(kTemplateLeft, kTemplateTop);
    shown->show();
    m_template = shown;
    m_templateType = kind;
    m_template->SetPCTwipsToOrvelPixels(PCTwipsOrvelPixel);
}

void frmTableObjects::RefillGrid() {
    if (m_template == nullptr) return;
    PropertyList list;
    m_template->GetPropertyList(list);
    PossiblePropertyList choices;
    GetPossiblePropertyValues(m_templateType, choices);
    m_propView->SetProperties(list, choices);
}

// The grid's list is copied first: refilling the grid replaces the one it handed over.
void frmTableObjects::PropertyEdited(PropertyList& list) {
    if (m_template == nullptr) return;
    PropertyList edited = list;
    const bool applied = m_template->SetPropertyList(edited);
    if (!applied)
        plat::MsgBox(QStringLiteral("Could not change object properties"), QStringLiteral("Table Object Editor"));
    // Rows that change no size can still change what opening makes of it:
    // a style that shows the arrows, a place typed in the grid past which
    // the template had no room to widen to them.
    const QSize size(m_template->KiroWidth(), m_template->KiroHeight());
    if (const QSize inCell = SizeInCell(*m_template, size); inCell != size) SetTemplateSize(*m_template, inCell);
    RefillGrid();
}

void frmTableObjects::ObjectResized(ctlKiroObject& object, int16_t& newWidth, int16_t& newHeight) {
    const QSize held(std::min<int>(newWidth, m_maxWidth), std::min<int>(newHeight, m_maxHeight));
    const QSize size = SizeInCell(object, held);
    newWidth = static_cast<int16_t>(size.width());
    newHeight = static_cast<int16_t>(size.height());
    SetTemplateSize(object, size);
    if (&object == m_template) RefillGrid();
}

QSize frmTableObjects::SizeInCell(const ctlKiroObject& object, QSize size) {
    return object.SizeOnOpening(size).boundedTo(QSize(kScreenPixels, kScreenPixels));
}

void frmTableObjects::SetTemplateSize(ctlKiroObject& object, QSize size) {
    const float scale = static_cast<float>(PCTwipsOrvelPixel);
    object.SetPCWidth(static_cast<float>(size.width()) * scale);
    object.SetPCHeight(static_cast<float>(size.height()) * scale);
}

bool frmTableObjects::IsNewNameUnique(const QString&, const QString&) { return true; }

bool frmTableObjects::GetObjectID(const QString&, int32_t&) { return false; }

// --- closing ---------------------------------------------------------------------------------------

void frmTableObjects::OK() {
    if (m_template != nullptr && ctlSourceTable) {
        // An empty cell takes one more object, and so one more id: past the
        // last id a file can number, the design would save a file that does
        // not open again. The surface says so, and the cell stays as it was.
        ctlKiroObject* old = nullptr;
        ctlSourceTable->GetObject(m_cellRow, m_cellColumn, old);
        auto* screen = dynamic_cast<ctlOrvelScreen*>(ctlSourceTable->Holder());
        if (screen != nullptr && old == nullptr && !screen->HasRoomForIds(1)) return;
        m_template->SetKiroBoundsX(0);
        m_template->SetKiroBoundsY(0);
        // The new object's id is counted at once, so the next one is
        // weighed against the limit with it.
        if (ctlSourceTable->SetObject(m_cellRow, m_cellColumn, m_template) && screen != nullptr && old == nullptr)
            screen->DistributeObjectIds();
    }
    accept();
}

void frmTableObjects::done(int result) {
    QDialog::done(result);
    if (m_closed) return;
    m_closed = true;
    RestoreDialogParent();
    // However it closes, the Table Editor takes input again and applies its panel.
    if (frmTableRef) {
        frmTableRef->setEnabled(true);
        frmTableRef->DoneEditingObject();
    }
}
