#pragma once
// The two writers of a design: the resource file, which the device's resource
// compiler reads and the editor opens again, and the C header of the ids.
//
// Both ask the design surface for ready lines and print them in a fixed order
// as single-byte text with CR LF after every line. They write through
// QSaveFile: the file at the path is replaced only when the whole new file was
// produced and written, so a failed save leaves the earlier file whole.

#include <QString>
#include <QStringList>
#include <QVector>

class ctlOrvelScreen;

// What the writers ask of the design. The design surface answers in the
// program (the overloads below that take it); a test may answer with a
// stand-in. Line arrays keep element 0 as the unused empty element.
class DesignTextSource {
public:
    virtual ~DesignTextSource() = default;
    virtual void DistributeObjectIds() = 0;
    // The names of one kind's live objects (ObjType code), in the surface's order.
    virtual void GetNameList(int objType, QStringList& names) = 0;
    virtual bool GetKiroResourceText(int objType, const QString& name, QStringList& sResText) = 0;
    // One line array per object in the table's cells, from element 1.
    virtual bool GetTableObjects(const QString& tableName, QVector<QStringList>& objectsText) = 0;
    virtual bool GetMenuResourceText(QStringList& sResText) = 0;
    virtual bool GetHeaderFileText(QStringList& headerText) = 0;
};

struct SaveResult {
    bool ok = true;
    QString path;    // the file the writer was asked to write
    QString reason;  // why it failed (empty on success)
    explicit operator bool() const { return ok; }
};

// Renumbers the ids of the design, then writes every block: forms, tables
// each followed by the objects in its cells, menus, then the other kinds.
// A request that fails (an object that cannot produce its block) or a line
// that cannot be written as one line of single-byte text stops the save.
SaveResult SaveResourceFile(ctlOrvelScreen& screen, const QString& path);
SaveResult SaveResourceFile(DesignTextSource& design, const QString& path);
// Writes the header file with one #define per object and menu. Does not
// renumber: the resource file is written first.
SaveResult SaveHeaderFile(ctlOrvelScreen& screen, const QString& path);
SaveResult SaveHeaderFile(DesignTextSource& design, const QString& path);

// The banner lines both files begin with.
QString BannerRule();          // 91 slashes
QString AuthorCreditLine();    // "// " and the credit
