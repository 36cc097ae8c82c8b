#pragma once
// The surface's record of which names are in use: the names of its live
// objects (by object, so that a lookup finds the bearers of a name at once)
// and the names of the menus of its forms. It also remembers, per naming
// prefix, a number below which every "PREFIX" + n is known to be taken, so
// that naming the thousandth object does not try the first 999 numbers again.
//
// Every answer is checked against the objects' own KiroName. Names change
// through the surface (naming, property edits, values from a file), which
// files the object again each time.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class ctlKiroObject;

class NameIndex {
public:
    void Clear();

    // Files the object under its current name.
    void Add(ctlKiroObject* object);
    // Forgets the object.
    void Remove(ctlKiroObject* object);
    // Files the object again when its name differs from the one it is filed under.
    void Sync(ctlKiroObject* object);

    // The filed objects that bear name exactly.
    QVector<ctlKiroObject*> Bearers(const QString& name) const;

    // The menu names of every form (several menus may share a name).
    void SetMenuNames(const QStringList& names);
    bool MenuHasName(const QString& name) const { return m_menuNames.contains(name); }

    // Whether a new object could take name: no object and no menu bears it.
    bool IsFree(const QString& name) const;
    // The smallest n from 1 for which prefix + n is free.
    QString NextFreeName(const QString& prefix);

private:
    void NoteFreed(const QString& name);

    QHash<QString, QVector<ctlKiroObject*>> m_byName;
    QHash<const ctlKiroObject*, QString> m_filedName;
    QHash<QString, int> m_menuNames;   // name -> number of menus bearing it
    QHash<QString, int> m_firstMaybeFree;  // prefix -> every smaller number is taken
};
