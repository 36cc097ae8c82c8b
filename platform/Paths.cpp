#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace plat {
namespace {

constexpr int kMaxShortPathLength = 254;

// Characters that never stand in an 8.3 name.
bool IsShortNameChar(QChar c)
{
    static const QString forbidden = QStringLiteral(" \"*+,:;<=>?[]|\\");
    return c.unicode() >= 0x20 && !forbidden.contains(c);
}

// One folder or file name in 8.3 form: a name of one to eight characters,
// optionally a dot and an extension of at most three. "." and ".." stand for
// folders and pass.
bool FitsShortName(const QString& component)
{
    if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String(".."))
        return true;
    const qsizetype dot = component.indexOf(QLatin1Char('.'));
    const QString name = dot < 0 ? component : component.left(dot);
    const QString extension = dot < 0 ? QString() : component.mid(dot + 1);
    if (name.isEmpty() || name.size() > 8 || extension.size() > 3 || extension.contains(QLatin1Char('.')))
        return false;
    for (QChar c : component) {
        if (c != QLatin1Char('.') && !IsShortNameChar(c))
            return false;
    }
    return true;
}

QString& WorkingFolderStore()
{
    static QString folder;
    return folder;
}

}  // namespace

QString GetShortPath(const QString& path)
{
    // Linux keeps no second, short name for a file: a path is its own short
    // form exactly when every component already fits the 8.3 form. A relative
    // path is looked up in the working folder, as the process's current folder
    // would be, and only its own components are judged.
    if (path.isEmpty() || path.size() > kMaxShortPathLength || !QFileInfo::exists(ResolveInWorkingFolder(path)))
        return QString();
    const QStringList components = path.split(QLatin1Char('/'));
    for (const QString& component : components) {
        if (!FitsShortName(component))
            return QString();
    }
    return path;
}

QString WorkingFolder()
{
    QString& folder = WorkingFolderStore();
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

void SetWorkingFolder(const QString& folder) { WorkingFolderStore() = folder; }

void SetWorkingFolderFromFile(const QString& filePath)
{
    SetWorkingFolder(QFileInfo(filePath).absolutePath());
}

QString ResolveInWorkingFolder(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path))
        return path;
    return QDir(WorkingFolder()).filePath(path);
}

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace plat
