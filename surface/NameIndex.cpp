/*
 * Keeps two hashes in step, name to objects and object to filed name, so that Remove finds an
 * object's old bucket even after its KiroName has changed. NextFreeName scans upward from a number
 * remembered per prefix. NoteFreed lowers that number when a removed name falls below it.
 */
#include "surface/NameIndex.h"

#include "objects/common/ctlKiroObject.h"

namespace {

// The n of prefix + n when the rest of name is n written as a new name
// writes it (decimal, no sign, no leading zero); 0 otherwise.
int CandidateNumber(const QString& name, const QString& prefix) {
    if (!name.startsWith(prefix)) return 0;
    const QStringView digits = QStringView(name).mid(prefix.size());
    // Rejects empty tails, tails with a leading zero and tails over nine digits. For example,
    // prefix "Button" with name "Button07" gives 0, since NextFreeName never writes "07". Nine
    // digits at most keep toInt within int.
    if (digits.isEmpty() || digits.front() == u'0' || digits.size() > 9) return 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9') return 0;
    }
    return digits.toInt();
}

}  // namespace

void NameIndex::Clear() {
    m_byName.clear();
    m_filedName.clear();
    m_menuNames.clear();
    m_firstMaybeFree.clear();
}

void NameIndex::Add(ctlKiroObject* object) {
    const QString name = object->KiroName();
    m_filedName.insert(object, name);
    m_byName[name].append(object);
}

void NameIndex::Remove(ctlKiroObject* object) {
    const auto filed = m_filedName.constFind(object);
    if (filed == m_filedName.constEnd()) return;
    const QString name = *filed;
    m_filedName.erase(filed);
    auto bearers = m_byName.find(name);
    if (bearers != m_byName.end()) {
        bearers->removeOne(object);
        if (bearers->isEmpty()) m_byName.erase(bearers);
    }
    NoteFreed(name);
}

void NameIndex::Sync(ctlKiroObject* object) {
    const auto filed = m_filedName.constFind(object);
    // If the object is already filed under its current name there is nothing to do, so the
    // free-number memory is left untouched.
    if (filed != m_filedName.constEnd() && *filed == object->KiroName()) return;
    Remove(object);
    Add(object);
}

QVector<ctlKiroObject*> NameIndex::Bearers(const QString& name) const {
    QVector<ctlKiroObject*> found;
    for (ctlKiroObject* object : m_byName.value(name)) {
        // Re-checks the live name, so an object renamed but not yet synced is not reported under
        // its old name.
        if (object->KiroName() == name) found.append(object);
    }
    return found;
}

void NameIndex::SetMenuNames(const QStringList& names) {
    m_menuNames.clear();
    for (const QString& name : names) ++m_menuNames[name];
    // Menus come and go together; the remembered numbers start afresh.
    m_firstMaybeFree.clear();
}

bool NameIndex::IsFree(const QString& name) const { return Bearers(name).isEmpty() && !MenuHasName(name); }

QString NameIndex::NextFreeName(const QString& prefix) {
    int n = m_firstMaybeFree.value(prefix, 1);
    while (!IsFree(prefix + QString::number(n))) ++n;
    m_firstMaybeFree.insert(prefix, n);
    return prefix + QString::number(n);
}

void NameIndex::NoteFreed(const QString& name) {
    for (auto it = m_firstMaybeFree.begin(); it != m_firstMaybeFree.end(); ++it) {
        const int n = CandidateNumber(name, it.key());
        if (n > 0 && n < it.value()) it.value() = n;
    }
}
