#include "resfile/LoadRes.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Ui.h"
#include "resfile/LoadPhase1.h"
#include "resfile/LoadPhase2.h"
#include "resfile/LoadPhase3.h"
#include "resfile/ResFormat.h"

bool LoadResourceFile(ctlOrvelScreen& screen, const QString& path) {
    plat::SetWorkingFolderFromFile(path);
    // Only a regular file of a sensible size is read: a pipe or a device
    // would hold the editor up for good, and a huge file would exhaust it.
    plat::FileContents file = plat::ReadRegularFile(path, res::kLargestFileBytes);
    const auto refuse = [&path](const QString& reason) {
        plat::MsgBox(QStringLiteral("Could not open ") + path + QStringLiteral(":  ") + reason);
        return false;
    };
    switch (file.status) {
    case plat::ReadStatus::Read: return LoadResourceText(screen, std::move(file.bytes));
    case plat::ReadStatus::NotRegular: return refuse(plat::NotRegularReason());
    case plat::ReadStatus::TooLarge:
        return refuse(QStringLiteral("the file is larger than %1 MB, the most the editor opens")
                          .arg(res::kLargestFileMegabytes));
    case plat::ReadStatus::CannotOpen:
    case plat::ReadStatus::Failed: break;
    }
    return false;
}

bool LoadResourceText(ctlOrvelScreen& screen, QByteArray contents) {
    // A value that does not convert, an id out of range or a block cut off by
    // the end of the file ends the load as a failed one, like every other
    // failure: the caller clears the surface.
    try {
        res::LoadedBlocks blocks;
        {
            res::LineReader reader(std::move(contents));
            if (!res::ReadResourceBlocks(reader, blocks)) return false;
        }  // the file's bytes go here, before the objects are made
        if (!res::CreateLoadedObjects(screen, blocks)) return false;
        res::EmbedLoadedObjects(screen, blocks);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
