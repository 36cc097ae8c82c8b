// The form's members, its styles as drawn, its mouse and key handling.
#include "ObjectTestSupport.h"

#include <QPainter>
#include <functional>

using objtest::NewForm;
using objtest::ProbeObject;

namespace {

// Each test gets a form named FORM_1 adopted by the recording holder, and s, the form's scale: a
// device size of n units is a PC size of s * n, so s * 100 reads back as KiroWidth 100.
class Form : public objtest::ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        form = NewForm(holder);
        s = form->Scale();
    }
    // Owned here, not by any scene: tests that add it to a local scene remove it before that scene
    // is destroyed, since a QGraphicsScene deletes the items it still holds.
    std::unique_ptr<ctlKiroForm> form;
    double s = 0;
};

// Built directly rather than through NewForm, so no holder and no name are involved; the style
// word matches the style number.
TEST_F(Form, StartsWithItsFirstValues) {
    ctlKiroForm fresh;
    EXPECT_EQ(fresh.KiroFormStyle(), FormStyle::NORMAL);
    EXPECT_EQ(fresh.KiroFormStyleWord(), "NORMAL");
    EXPECT_EQ(fresh.KiroObjectType(), KiroType::FORM);
    EXPECT_EQ(fresh.KiroFormTitle(), "Form Title");
    EXPECT_EQ(fresh.KiroBitmapX(), 3);
    EXPECT_EQ(fresh.KiroBitmapY(), 3);
    EXPECT_EQ(fresh.KiroBitmapWidth(), 10);
    EXPECT_EQ(fresh.KiroBitmapHeight(), 12);
    EXPECT_EQ(fresh.KiroBitmapDepth(), 4);
    EXPECT_EQ(fresh.KiroWidth(), 160);
    EXPECT_EQ(fresh.KiroHeight(), 160);
    EXPECT_TRUE(fresh.KiroBitmapFile().isEmpty());
    EXPECT_TRUE(fresh.KiroFocusedObject().isEmpty());
    EXPECT_EQ(fresh.KiroNumEmbeddedObjects(), 0);
    EXPECT_EQ(fresh.GetNumMenus(), 0);
    EXPECT_DOUBLE_EQ(fresh.Scale(), 36.59);
    EXPECT_TRUE(fresh.ResizeOK() && fresh.VertResizeOK() && fresh.HorizResizeOK());
    EXPECT_FALSE(fresh.LinkedToTable());
}

// One setter trial: the getter returns a QVariant so text and number members share one table, and
// title is checked only when message is not "".
struct FormSetterCase {
    const char* what;
    std::function<void(ctlKiroForm&)> set;
    std::function<QVariant(const ctlKiroForm&)> get;
    QVariant expected;
    const char* message;
    const char* title;
};

TEST_F(Form, SettersCheckTheirValues) {
    // A blank name, a bad bitmap X or width, an unembedded focus name and a title with a line
    // break, a // mark, a trailing blank or a character beyond Latin-1 each show one box; style 7
    // and depth 3 are dropped with no box, leaving an empty style word and depth 4.
    const FormSetterCase cases[] = {
        {"name trimmed", [](auto& f) { f.SetKiroName("  Main  "); }, [](auto& f) { return f.KiroName(); }, "Main", "", ""},
        {"blank name", [](auto& f) { f.SetKiroName("   "); }, [](auto& f) { return f.KiroName(); }, "FORM_1",
         "Invalid name", "KiroName"},
        {"style 7", [](auto& f) { f.SetKiroFormStyle(7); }, [](auto& f) { return f.KiroFormStyleWord(); }, "", "", ""},
        {"style 2", [](auto& f) { f.SetKiroFormStyle(2); }, [](auto& f) { return f.KiroFormStyle(); }, 2, "", ""},
        {"bitmap x 160", [](auto& f) { f.SetKiroBitmapX(160); }, [](auto& f) { return f.KiroBitmapX(); }, 3,
         "Invalid value", ""},
        {"bitmap y 159", [](auto& f) { f.SetKiroBitmapY(159); }, [](auto& f) { return f.KiroBitmapY(); }, 159, "", ""},
        {"bitmap width 161", [](auto& f) { f.SetKiroBitmapWidth(161); }, [](auto& f) { return f.KiroBitmapWidth(); },
         10, "Invalid value", ""},
        {"bitmap height 0", [](auto& f) { f.SetKiroBitmapHeight(0); }, [](auto& f) { return f.KiroBitmapHeight(); },
         0, "", ""},
        {"depth 3", [](auto& f) { f.SetKiroBitmapDepth(3); }, [](auto& f) { return f.KiroBitmapDepth(); }, 4, "", ""},
        {"depth 2", [](auto& f) { f.SetKiroBitmapDepth(2); }, [](auto& f) { return f.KiroBitmapDepth(); }, 2, "", ""},
        {"focus not embedded", [](auto& f) { f.SetKiroFocusedObject("STRING_7"); },
         [](auto& f) { return f.KiroFocusedObject(); }, "", "Invalid value", ""},
        {"title with a line break", [](auto& f) { f.SetKiroFormTitle("a\nb"); },
         [](auto& f) { return f.KiroFormTitle(); }, "Form Title", "Invalid value", "KiroFormTitle"},
        {"title with a comment mark", [](auto& f) { f.SetKiroFormTitle("a // b"); },
         [](auto& f) { return f.KiroFormTitle(); }, "Form Title", "Invalid value", "KiroFormTitle"},
        {"title ending in a blank", [](auto& f) { f.SetKiroFormTitle("Title "); },
         [](auto& f) { return f.KiroFormTitle(); }, "Form Title", "Invalid value", "KiroFormTitle"},
        {"title beyond Latin-1", [](auto& f) { f.SetKiroFormTitle(QString::fromUtf8("\xe2\x82\xac")); },
         [](auto& f) { return f.KiroFormTitle(); }, "Form Title", "Invalid value", "KiroFormTitle"},
        {"title", [](auto& f) { f.SetKiroFormTitle(QString::fromLatin1("Caf\xe9")); }, [](auto& f) { return f.KiroFormTitle(); },
         QString::fromLatin1("Caf\xe9"), "", ""},
    };
    // Each case gets its own form, cleared of messages after naming, so a refusal cannot carry
    // into the next case and only the setter's boxes are counted.
    for (const FormSetterCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto subject = NewForm(holder);
        ClearMessages();
        c.set(*subject);
        EXPECT_EQ(c.get(*subject), c.expected);
        EXPECT_EQ(Messages(), *c.message ? QStringList{c.message} : QStringList{});
        if (*c.message) {
            EXPECT_EQ(Titles(), QStringList{c.title});
        }
    }
    // Covers the fixture's form and every case form, all adopted by the same holder.
    EXPECT_TRUE(holder.events.isEmpty());
}

// The setter matches embedded names case-sensitively and takes "" to clear focus;
// SetFocusedObjectByName reports a miss only by returning false and keeps the current focus, so
// only the "label" refusal shows a box.
TEST_F(Form, FocusedObjectTakesOnlyEmbeddedNamesExactly) {
    ProbeObject a(KiroType::STRING, "Label");
    form->EmbedObject(ObjType::String, "Label", &a);
    form->SetKiroFocusedObject("label");
    EXPECT_EQ(Messages(), QStringList{"Invalid value"});
    form->SetKiroFocusedObject("Label");
    EXPECT_EQ(form->KiroFocusedObject(), "Label");
    form->SetKiroFocusedObject("");
    EXPECT_EQ(form->KiroFocusedObject(), "");
    EXPECT_TRUE(form->SetFocusedObjectByName("Label"));
    EXPECT_FALSE(form->SetFocusedObjectByName("Other"));
    EXPECT_EQ(form->KiroFocusedObject(), "Label");
    EXPECT_EQ(Messages().size(), 1) << "the loader's restore shows nothing";
}

// Parts are placed in PC units, device units times s; for NORMAL the label starts at 15 * s and
// runs to the right edge. The frame lines sit 5 and 10 PC units in from the edges, unscaled, for
// every style.
TEST_F(Form, StylesPlaceTheTitleBarBitmapTitleAndFrameLines) {
    form->SetPCSize(s * 100, s * 80);
    // Read back from the form so the expectations use the stored PC size; at s = 36.59, w is 3659
    // and the right frame line lies at x = 3649.
    const double w = form->PCWidth(), h = form->PCHeight();
    const struct {
        int style;
        double barHeight;
        QRectF bitmap;
        bool bitmapVisible;
        QRectF label;
        bool centred;
    } cases[] = {
        {FormStyle::NORMAL, 16, QRectF(2 * s, 2 * s, 10 * s, 12 * s), true, QRectF(15 * s, 4 * s, w - 15 * s, 8 * s), false},
        {FormStyle::BITMAP_DIALOG, 27, QRectF(5 * s, 3 * s, 10 * s, 12 * s), true,
         QRectF(17 * s, 3 * s, w - 17 * s, 8 * s), false},
        {FormStyle::NON_BITMAP_DIALOG, 17, QRectF(), false, QRectF(0, 4 * s, w, 8 * s), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        form->SetKiroFormStyle(c.style);
        const FormParts& p = form->Parts();
        EXPECT_EQ(p.titleBar, QRectF(0, 0, w, c.barHeight * s));
        EXPECT_TRUE(p.titleBarVisible && p.titleVisible && p.linesVisible);
        EXPECT_EQ(p.bitmapVisible, c.bitmapVisible);
        if (c.bitmapVisible) {
            EXPECT_EQ(p.bitmap, c.bitmap);
        }
        EXPECT_EQ(p.titleLabel, c.label);
        EXPECT_EQ(p.titleCentred, c.centred);
        EXPECT_EQ(p.titleCaption, "Form Title");
        EXPECT_EQ(p.lnLeft, QLineF(5, 5, 5, h - 5));
        EXPECT_EQ(p.lnTop, QLineF(10, 10, w - 10, 10));
        EXPECT_EQ(p.lnRight, QLineF(w - 10, 10, w - 10, h - 10));
        EXPECT_EQ(p.lnBottom, QLineF(10, h - 10, w - 10, h - 10));
        EXPECT_TRUE(form->AllowRedraw());
    }
    // BACKGROUND hides every drawn part and NORMAL brings them back; no style switch changes the
    // 100 by 80 device size.
    form->SetKiroFormStyle(FormStyle::BACKGROUND);
    const FormParts& p = form->Parts();
    EXPECT_FALSE(p.titleBarVisible || p.titleVisible || p.bitmapVisible || p.linesVisible);
    form->SetKiroFormStyle(FormStyle::NORMAL);
    EXPECT_TRUE(form->Parts().titleBarVisible && form->Parts().bitmapVisible && form->Parts().linesVisible);
    EXPECT_EQ(form->KiroWidth(), 100);
    EXPECT_EQ(form->KiroHeight(), 80);
}

// The bitmap size setters only store the value; 40 reaches Parts at the redraw SetPCSize triggers,
// and on the 30-unit form the label's width, which would then be negative, is held at 0.
TEST_F(Form, TitleLabelNeverGetsANegativeWidthAndBitmapSizeShowsAtTheNextRedraw) {
    form->SetKiroBitmapWidth(40);
    EXPECT_EQ(form->Parts().bitmap.width(), 10 * s) << "the bitmap size setters do not redraw";
    form->SetPCSize(s * 30, s * 30);
    EXPECT_EQ(form->Parts().titleLabel.width(), 0);
    EXPECT_EQ(form->Parts().bitmap.width(), 40 * s);
}

// Renders the form at one screen pixel for 15 twips, as the surface shows it.
QImage Render(ctlKiroForm& form) {
    // The form is added to this local scene and removed before return so the scene's destructor
    // does not delete it.
    QGraphicsScene scene;
    scene.addItem(&form);
    // One pixel per 15 PC units: a 160-unit form at s = 36.59 is 5854.4 PC units, 390 pixels wide.
    // Magenta marks any pixel left unpainted.
    QImage image(qRound(form.PCWidth() / 15), qRound(form.PCHeight() / 15), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(image.rect()), form.sceneBoundingRect());
    }
    scene.removeItem(&form);
    return image;
}

TEST_F(Form, PaintsBackgroundTitleBarAndBitmapAsTheStyleSays) {
    // The bitmap file must sit under a short path, as ShortTempDir gives.
    const auto dir = objtest::ShortTempDir();
    QImage white(8, 8, QImage::Format_RGB32);
    white.fill(Qt::white);
    white.save(dir->path() + "/w.bmp", "BMP");
    form->SetKiroBitmapFile(dir->path() + "/w.bmp");
    form->SetKiroFormStyle(FormStyle::NORMAL);  // back to the bitmap size members
    const QColor back(0xDE, 0xFC, 0xD1);
    // Maps device units to an image pixel: (80, 100) becomes (2927.2 / 15, 3659 / 15), truncated
    // to (195, 243).
    const auto at = [this](const QImage& image, double xPixels, double yPixels) {
        return QColor(image.pixel(int(xPixels * s / 15), int(yPixels * s / 15)));
    };
    QImage image = Render(*form);
    EXPECT_EQ(at(image, 80, 100), back);
    // Inside the 16-unit title bar and below the label, which ends at y 12.
    EXPECT_EQ(at(image, 150, 14), QColor(Qt::black)) << "title bar";
    // Inside the NORMAL bitmap at (2, 2), 10 by 12 units, painted from the white file.
    EXPECT_EQ(at(image, 7, 8), QColor(Qt::white)) << "form bitmap";
    // PC x w - 10 is 5844.4 for the default form, column 389 after truncation.
    const int rightLine = int((form->PCWidth() - 10) / 15);
    EXPECT_EQ(QColor(image.pixel(rightLine, 200)), QColor(Qt::black)) << "right frame line";

    form->SetKiroFormStyle(FormStyle::BACKGROUND);
    image = Render(*form);
    EXPECT_EQ(at(image, 150, 14), back);
    EXPECT_EQ(at(image, 7, 8), back);
    EXPECT_EQ(QColor(image.pixel(rightLine, 200)), back);
}

// 170 by 180 exceeds the 160-unit limit on both sides: each dimension is refused with its own box
// and 100 by 100 stays.
TEST_F(Form, FormGrowingBeyondTheScreenKeepsItsDeviceSize) {
    form->SetPCSize(s * 100, s * 100);
    ClearMessages();
    form->SetPCSize(s * 170, s * 180);
    EXPECT_EQ(form->KiroWidth(), 100);
    EXPECT_EQ(form->KiroHeight(), 100);
    EXPECT_EQ(Messages(), QStringList({"Invalid value", "Invalid value"}));
}

// Points are given in form coordinates and reach the holder unchanged by the form's scene
// position. Values are the button, 0, then x and y; the move, sent with no button but the left
// held, still carries 1.
TEST_F(Form, MouseOnTheFormTitleAndBitmapReachesTheHolderInFormCoordinates) {
    QGraphicsScene scene;
    scene.addItem(form.get());
    form->setPos(200, 200);
    const QPointF onTitle = form->Parts().titleLabel.center();
    objtest::SendMouse(scene, *form, QEvent::GraphicsSceneMousePress, Qt::LeftButton, onTitle, Qt::LeftButton);
    objtest::SendMouse(scene, *form, QEvent::GraphicsSceneMouseMove, Qt::NoButton, {900, 900}, Qt::LeftButton);
    objtest::SendMouse(scene, *form, QEvent::GraphicsSceneMouseRelease, Qt::LeftButton, {901, 902});
    scene.removeItem(form.get());
    ASSERT_EQ(holder.Kinds(), QStringList({"MouseDown", "MouseMove", "MouseUp"}));
    // The coordinates are raised in single precision: compared at it.
    const QVector<QVector<double>> expected = {
        {1, 0, onTitle.x(), onTitle.y()}, {1, 0, 900, 900}, {1, 0, 901, 902}};
    for (int e = 0; e < expected.size(); ++e) {
        ASSERT_EQ(holder.events[e].values.size(), expected[e].size()) << e;
        for (int v = 0; v < expected[e].size(); ++v)
            EXPECT_FLOAT_EQ(holder.events[e].values[v], expected[e][v]) << e << " " << v;
    }
}

// A right press on the title label and one below the title bar both open the form's bitmap menu,
// and neither raises MouseDown.
TEST_F(Form, RightClickOpensTheMenuAndRaisesNoMouseDown) {
    QGraphicsScene scene;
    scene.addItem(form.get());
    for (const QPointF& at : {form->Parts().titleLabel.center(), QPointF(2000, 3000)}) {
        objtest::SendMouse(scene, *form, QEvent::GraphicsSceneMousePress, Qt::RightButton, at, Qt::RightButton);
    }
    scene.removeItem(form.get());
    ASSERT_EQ(platform.ui.popups.size(), 2u);
    EXPECT_EQ(platform.ui.popups[0], QStringList({"Set Form Bitmap...", "Remove Form Bitmap"}));
    EXPECT_EQ(holder.Count("MouseDown"), 0);
}

// Delete raises Deleted once, Backspace raises nothing, and the form stays in the scene: removal
// is left to the holder.
TEST_F(Form, DeleteKeyRaisesDeletedAndTheFormStays) {
    QGraphicsScene scene;
    scene.addItem(form.get());
    objtest::SendKey(scene, *form, Qt::Key_Delete);
    objtest::SendKey(scene, *form, Qt::Key_Backspace);
    EXPECT_EQ(holder.Kinds(), QStringList{"Deleted"});
    EXPECT_EQ(form->scene(), &scene);
    scene.removeItem(form.get());
}

}  // namespace
