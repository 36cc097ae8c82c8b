#include "resfile/LoadRes.h"

#include <QFile>

#include "platform/Paths.h"
#include "resfile/LoadPhase1.h"
#include "resfile/LoadPhase2.h"
#include "resfile/LoadPhase3.h"
#include "resfile/ResFormat.h"

bool LoadResourceFile(ctlOrvelScreen& screen, const QString& path) {
    plat::SetWorkingFolderFromFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray contents = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    file.close();
    return LoadResourceText(screen, contents);
}

bool LoadResourceText(ctlOrvelScreen& screen, const QByteArray& contents) {
    // A value that does not convert, an id out of range or a block cut off by
    // the end of the file ends the load as a failed one, like every other
    // failure: the caller clears the surface.
    try {
        res::LoadedBlocks blocks;
        res::LineReader reader(contents);
        if (!res::ReadResourceBlocks(reader, blocks)) return false;
        if (!res::CreateLoadedObjects(screen, blocks)) return false;
        res::EmbedLoadedObjects(screen, blocks);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
