// Every caption of the editor dialogs fits its control: the desktop's font is
// wider than the one the windows were laid out for, so a caption that would
// be cut or run under the control beside it is set smaller. The controls
// keep their places and sizes.

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <memory>

#include "MainWindowFixture.h"
#include "app/defs/CaptionFit.h"
#include "app/frmOptions.h"
#include "app/frmTableObjects.h"
#include "objects/controls/frmCheckbox.h"
#include "objects/controls/frmPopupTrigger.h"
#include "objects/text/frmField.h"
#include "objects/text/frmList.h"
#include "objects/text/frmMenu.h"

namespace {

// The captioned controls of a dialog, the property grid's own rows aside.
QList<QWidget*> Captioned(QDialog& dialog) {
    QList<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->isHidden()) continue;
        bool inGrid = false;
        for (QWidget* up = child->parentWidget(); up != nullptr && up != &dialog; up = up->parentWidget())
            inGrid = inGrid || qobject_cast<ctlPropertyView*>(up) != nullptr;
        if (inGrid) continue;
        if (qobject_cast<QLabel*>(child) || qobject_cast<QPushButton*>(child) || qobject_cast<QCheckBox*>(child))
            controls << child;
    }
    return controls;
}

// Where a label's text stands in its parent: at the left of its box, and
// centred on its height.
QRect TextRect(const QLabel& label) {
    const QRect box = label.contentsRect();
    const int height = label.fontMetrics().height();
    const int top = label.alignment() & Qt::AlignTop ? box.top() : box.top() + (box.height() - height) / 2;
    return QRect(box.left(), top, CaptionTextWidth(&label), height).translated(label.pos());
}

QString Caption(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return static_cast<const QAbstractButton*>(control)->text();
}

TEST_F(MainWindowTest, EveryDialogsCaptionsFitTheirControls) {
    frmMain& w = Load();
    bool warning = true;
    struct Case {
        const char* dialog;
        std::function<QDialog*()> make;
        int captions;  // the captioned controls it shows
    };
    const Case cases[] = {
        {"Checkbox Editor", [&] { return new frmCheckbox(&w); }, 4},
        {"Popup Trigger Editor", [&] { return new frmPopupTrigger(&w); }, 11},
        {"Field Editor", [&] { return new frmField(&w); }, 3},
        {"List Editor", [&] { return new frmList(&w); }, 13},
        {"Menu Editor", [&] { return new frmMenu(&w); }, 16},
        {"Table Object Editor", [&] { return new frmTableObjects(&w); }, 3},
        {"Options", [&] { return new frmOptions(Screen(), warning, &w); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        std::unique_ptr<QDialog> dialog(c.make());
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        const QList<QWidget*> controls = Captioned(*dialog);
        EXPECT_EQ(controls.size(), c.captions);
        for (QWidget* control : controls) {
            SCOPED_TRACE(Caption(control).toStdString());
            EXPECT_LE(CaptionTextWidth(control), CaptionRoom(control));
            const auto* label = qobject_cast<QLabel*>(control);
            if (label == nullptr) continue;
            // A label runs under no control beside it.
            for (QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == control || other->isHidden() || qobject_cast<QGroupBox*>(other)) continue;
                EXPECT_FALSE(TextRect(*label).intersects(other->geometry()))
                    << "under " << other->metaObject()->className();
            }
        }
    }
}

}  // namespace
