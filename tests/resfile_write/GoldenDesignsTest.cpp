// Small designs built on a real design surface save to exactly the bytes
// kept in tests/data/write/, and saving again gives the same bytes.

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "app/defs/ObjectTypes.h"
#include "objects/KindRegistry.h"
#include "objects/common/ctlKiroForm.h"
#include "resfile/SaveRes.h"
#include "support/PlatformRecorder.h"
#include "surface/ctlOrvelScreen.h"

namespace {

class GoldenDesigns : public test::PlatformTest {
protected:
    void SetUp() override {
        RegisterBuiltKinds();
        // Pictures live in a folder whose path is in the 8.3 form.
        ASSERT_TRUE(m_pictures.isValid());
        screen.StartLoading();
    }

    // A BMP picture of the given size in the short picture folder.
    QString Picture(const QString& fileName, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QString path = m_pictures.filePath(fileName);
        EXPECT_TRUE(image.save(path, "BMP"));
        return path;
    }

    void Create(int objType, const QVariantList& values) {
        EXPECT_TRUE(screen.CreateObjectFromText(objType, values)) << values.at(0).toList().at(0).toString().toStdString();
    }

    ctlKiroForm* Form(int index) { return static_cast<ctlKiroForm*>(screen.ObjectAt(ObjType::Form, index)); }

    // Saves both files twice and compares each with its golden file.
    void ExpectGolden(const QString& name) {
        screen.StopLoading();
        EXPECT_TRUE(platform.ui.messages.empty()) << platform.ui.MessageTexts().join('\n').toStdString();
        for (int pass = 1; pass <= 2; ++pass) {
            const QString resourcePath = m_output.filePath(name + ".txt");
            const QString headerPath = m_output.filePath(name + ".h");
            const SaveResult resource = SaveResourceFile(screen, resourcePath);
            const SaveResult header = SaveHeaderFile(screen, headerPath);
            ASSERT_TRUE(resource.ok) << resource.reason.toStdString();
            ASSERT_TRUE(header.ok) << header.reason.toStdString();
            EXPECT_TRUE(golden::Matches(ReadFile(resourcePath), name + ".txt")) << "pass " << pass;
            EXPECT_TRUE(golden::Matches(ReadFile(headerPath), name + ".h")) << "pass " << pass;
        }
    }

    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_pictures{QStringLiteral("/tmp/owXXXXXX")};
    QTemporaryDir m_output;
    ctlOrvelScreen screen;
};

TEST_F(GoldenDesigns, EmptyDesignIsTheBannerAlone) { ExpectGolden("empty"); }

}  // namespace
