// A design of buttons, push buttons and popup triggers, with a value apart
// from the first one in every key, saves to exactly the bytes kept in
// tests/data/controls/, opens back to the same design and saves again to the
// same bytes.

#include <QFile>
#include <QTemporaryDir>

#include "ControlsFixture.h"
#include "objects/common/ctlKiroForm.h"
#include "objects/controls/ctlKiroButton.h"
#include "objects/controls/ctlKiroPopupTrigger.h"
#include "objects/controls/ctlKiroPushButton.h"
#include "resfile/LoadRes.h"
#include "resfile/SaveRes.h"
#include "surface/ctlOrvelScreen.h"

using namespace controls_test;

namespace {

const QString kGoldenDir = QStringLiteral(ORVEL_TEST_DATA_DIR "/controls/");

// Gives an empty array when the file cannot be opened, so a missing golden file fails through
// SameBytes with the first line that differs rather than stopping the test.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Success when the bytes are equal; else the first line that differs.
::testing::AssertionResult SameBytes(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    // Splitting on '\n' keeps a trailing empty piece, so "a\n" gives two pieces and "a" gives one.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    // Runs to the longer list, and QList::value gives an empty line past the end. If the written
    // file has one line more, that line is reported against an empty expected line.
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        // The comparison uses the untrimmed lines, so a difference only in trailing spaces or '\r'
        // is still caught, although the printed lines are trimmed.
        if (a.value(i) != e.value(i))
            return ::testing::AssertionFailure() << "line " << i + 1 << ":\n  expected: "
                                                 << e.value(i).trimmed().toStdString()
                                                 << "\n  written:  " << a.value(i).trimmed().toStdString();
    }
    // Reached when every piece matches but the bytes differ. For example, "a\n" against "a": at
    // index 1 both sides read as empty, so only the final newline differs.
    return ::testing::AssertionFailure() << "the line ends differ";
}

// Builds the six values every control starts with. Callers append the values of their own kind,
// and the name goes first because Create and AddControl read it from there for messages and
// embedding.
QVariantList Head(const QString& name, QVariantList bounds, const QString& style, const QString& text,
                  const QString& alignment, const QVariantList& flags) {
    return {QVariantList{name, 0}, bounds, style, text, alignment, flags};
}

class ControlsRoundTrip : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Save and the tests' extra files write into m_folder, so the test cannot go on without
        // it.
        ASSERT_TRUE(m_folder.isValid());
        // Open sets the same size on the screen it loads into, so the built design and the
        // reopened one share it.
        screen.SetSizeTwips(6255);
    }

    void Create(ctlOrvelScreen& on, int kind, const QVariantList& values) {
        // On failure the message names the object, taken from the first element of its first
        // value.
        EXPECT_TRUE(on.CreateObjectFromText(kind, values)) << values.at(0).toList().at(0).toString().toStdString();
    }
    // The object is created first and then embedded by name, so FORM_CONTROLS must already exist.
    // BuildDesign creates it first.
    void AddControl(int kind, const QVariantList& values) {
        Create(screen, kind, values);
        const QString name = values.at(0).toList().at(0).toString();
        EXPECT_TRUE(screen.EmbedObjectInForm("FORM_CONTROLS", kind, name)) << name.toStdString();
    }

    // Every control kind of this build, each key away from its first value somewhere.
    void BuildDesign() {
        // Every object is made between StartLoading and StopLoading, and any message raised
        // meanwhile is checked at the end.
        screen.StartLoading();
        Create(screen, ObjType::Form, {QVariantList{"FORM_CONTROLS", 0}, QVariantList{0, 0, 160, 160}, 0, "NORMAL",
                                       "Controls", QVariantList{3, 3, 10, 12, QString()}, 0, 4});
        // The two buttons differ in every key: bounds, style, empty or spaced text, alignment,
        // each flag, the value after the flags (0 against 32767, read back as KiroRadius) and the
        // swapped colour pair.
        AddControl(ObjType::Button, Head("BUTTON_PLAIN", {2, 3, 60, 14}, "BUTTON_STYLE_0", "Plain  text", "LEFT",
                                         {"FALSE", "TRUE", "FALSE"}) +
                                        QVariantList{0, QVariantList{"COLOR_GREY1", "COLOR_GREY2"}});
        AddControl(ObjType::Button, Head("BUTTON_FRAMED", {150, 150, 10, 10}, "BUTTON_STYLE_1", "", "RIGHT",
                                         {"TRUE", "FALSE", "TRUE"}) +
                                        QVariantList{32767, QVariantList{"COLOR_WHITE", "COLOR_BLACK"}});
        // Indexed by style, so the last push button repeats CENTRE with a new style.
        const char* alignments[] = {"LEFT", "CENTRE", "RIGHT", "CENTRE"};
        // One push button per style 0 to 3. Style 2, for example, gives PUSH_2 at x 70 with height
        // 22, only its second flag FALSE, trailing flag FALSE and group 14. Style 0 keeps every
        // flag TRUE.
        for (int style = 0; style < 4; ++style) {
            AddControl(ObjType::PushButton,
                       Head(QStringLiteral("PUSH_%1").arg(style), {10 + 30 * style, 40, 28, 20 + style},
                            PushButtonStyleToText(style), QStringLiteral("Push %1").arg(style), alignments[style],
                            {style == 1 ? "FALSE" : "TRUE", style == 2 ? "FALSE" : "TRUE", style == 3 ? "FALSE" : "TRUE"}) +
                           QVariantList{16 + style, QVariantList{"COLOR_GREY2", "COLOR_GREY1"},
                                        style % 2 ? "TRUE" : "FALSE", 7 * style});
        }
        // The item list starts with an empty entry. After reopening, this trigger is checked for
        // this list, selected item 1, top item 2 and text "Green".
        AddControl(ObjType::PopupTrigger,
                   Head("POPUP_ITEMS", {5, 80, 70, 14}, "POPUP_TRIGGER_STYLE_1", "", "CENTRE",
                        {"FALSE", "FALSE", "TRUE"}) +
                       QVariantList{0, 3, 1, 2, QStringList{QString(), "Red", "Green", "Blue"}});
        // The no-items case: a list holding only the empty entry, with -1 among its values.
        AddControl(ObjType::PopupTrigger,
                   Head("POPUP_NONE", {5, 100, 60, 12}, "POPUP_TRIGGER_STYLE_2", "Choose  one", "RIGHT",
                        {"TRUE", "TRUE", "FALSE"}) +
                       QVariantList{9, 0, -1, 0, QStringList{QString()}});
        // An empty item and a non-ASCII item, so the saved bytes also pin down how such text is
        // encoded.
        AddControl(ObjType::PopupTrigger,
                   Head("POPUP_BLANK", {80, 100, 50, 12}, "POPUP_TRIGGER_STYLE_0", "", "LEFT",
                        {"TRUE", "TRUE", "TRUE"}) +
                       QVariantList{2, 2, 0, 1, QStringList{QString(), "", "Caf\u00e9 = 5"}});
        screen.StopLoading();
        EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join('\n').toStdString();
    }

    // Saves both files of the design and returns the resource file's bytes.
    QByteArray Save(ctlOrvelScreen& design, QByteArray* header = nullptr) {
        // Fixed file names, so each call overwrites the files of the call before.
        const QString resource = m_folder.filePath("saved.txt");
        const QString headerPath = m_folder.filePath("saved.h");
        EXPECT_TRUE(SaveResourceFile(design, resource).ok);
        EXPECT_TRUE(SaveHeaderFile(design, headerPath).ok);
        if (header) *header = ReadFile(headerPath);
        return ReadFile(resource);
    }

    // The screen is cleared before loading, so the opened objects do not join whatever it held.
    // StopLoading runs even when the load fails.
    bool Open(ctlOrvelScreen& design, const QString& path) {
        design.SetSizeTwips(6255);
        design.ClearScreen();
        design.StartLoading();
        const bool loaded = LoadResourceFile(design, path);
        design.StopLoading();
        return loaded;
    }

    // QTemporaryDir replaces the XXXXXX and removes the folder when the fixture is destroyed.
    QTemporaryDir m_folder{QStringLiteral("/tmp/ocXXXXXX")};
    ctlOrvelScreen screen;
};

TEST_F(ControlsRoundTrip, TheDesignSavesAsTheGoldenFiles) {
    BuildDesign();
    QByteArray header;
    const QByteArray saved = Save(screen, &header);
    EXPECT_TRUE(SameBytes(saved, ReadFile(kGoldenDir + "controls.txt")));
    EXPECT_TRUE(SameBytes(header, ReadFile(kGoldenDir + "controls.h")));
    // Saving must not change the design, so a second save gives the bytes of the first.
    EXPECT_TRUE(SameBytes(Save(screen), saved)) << "a second save";
}

TEST_F(ControlsRoundTrip, TheGoldenFileOpensToTheSameDesignAndSavesTheSameBytes) {
    // A screen of its own, not the fixture's, so nothing from BuildDesign can leak into what is
    // read.
    ctlOrvelScreen reopened;
    ASSERT_TRUE(Open(reopened, kGoldenDir + "controls.txt"));
    EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join('\n').toStdString();
    QByteArray header;
    EXPECT_TRUE(SameBytes(Save(reopened, &header), ReadFile(kGoldenDir + "controls.txt")));
    EXPECT_TRUE(SameBytes(header, ReadFile(kGoldenDir + "controls.h")));

    // What the writer wrote came back, the push button's group id included.
    ASSERT_EQ(reopened.NumPushButtons(), 4);
    for (int i = 1; i <= 4; ++i) {
        const auto* push = static_cast<ctlKiroPushButton*>(reopened.ObjectAt(ObjType::PushButton, i));
        EXPECT_EQ(push->KiroGroupID(), 7 * (i - 1)) << i;
        EXPECT_EQ(push->KiroControlSubType(), i - 1);
    }
    const auto* popup = static_cast<ctlKiroPopupTrigger*>(reopened.ObjectAt(ObjType::PopupTrigger, 1));
    EXPECT_EQ(popup->Items(), (QStringList{QString(), "Red", "Green", "Blue"}));
    EXPECT_EQ(popup->KiroSelectedItem(), 1);
    EXPECT_EQ(popup->KiroTopItemNum(), 2);
    EXPECT_EQ(popup->KiroText(), "Green");
    const auto* framed = static_cast<ctlKiroButton*>(reopened.ObjectAt(ObjType::Button, 2));
    EXPECT_EQ(framed->KiroRadius(), 32767);
    QStringList embedded;
    ASSERT_TRUE(reopened.GetEmbeddedObjectNamesFromForm("FORM_CONTROLS", embedded));
    // BuildDesign embeds nine controls. Like the list in the editor test, which opens with an
    // empty name, this one holds one entry more.
    EXPECT_EQ(embedded.size(), 10);
}

TEST_F(ControlsRoundTrip, DesignsEditedInTheEditorComeBackByteForByte) {
    BuildDesign();
    // Edits a user can make: an emptied popup trigger whose top item was 2, a
    // push button regrouped, a button restyled.
    auto* popup = static_cast<ctlKiroPopupTrigger*>(screen.ObjectAt(ObjType::PopupTrigger, 1));
    // Empties the list of a trigger that was saved with top item 2.
    ASSERT_TRUE(popup->SetList({QString()}, -1, 0));
    PropertyList list;
    ASSERT_TRUE(screen.GetObjectPropertiesList(list, ObjType::PushButton, "PUSH_2"));
    // Index 16 of a push button's list is the value read back at the end as its group id.
    list.Value(16) = 32767;
    ASSERT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::PushButton, "PUSH_2", list));
    ASSERT_TRUE(screen.GetObjectPropertiesList(list, ObjType::Button, "BUTTON_PLAIN"));
    list.Value(6) = "BUTTON_STYLE_1";
    list.Value(12) = 1;
    ASSERT_TRUE(screen.NotifyObjectOfPropertyChange(ObjType::Button, "BUTTON_PLAIN", list));
    EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join('\n').toStdString();

    const QByteArray first = Save(screen);
    // The first save goes to a file of its own, since saving the reopened design rewrites
    // saved.txt.
    QFile file(m_folder.filePath("first.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(first);
    file.close();
    ctlOrvelScreen reopened;
    ASSERT_TRUE(Open(reopened, file.fileName()));
    EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join('\n').toStdString();
    EXPECT_TRUE(SameBytes(Save(reopened), first));
    // PUSH_2 is the third push button, made for style 2.
    EXPECT_EQ(static_cast<ctlKiroPushButton*>(reopened.ObjectAt(ObjType::PushButton, 3))->KiroGroupID(), 32767);
}

}  // namespace
