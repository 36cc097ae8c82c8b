/*
 * Keeps the id table as two parallel string lists indexed by id, with index 0 present from
 * construction. GrowTo pads both lists with empty entries, and Store then fills one id, records
 * the lowest id per non-empty name and moves the first free index past taken ones. FirstIndexNamed
 * and FreeVariantOf answer from that bookkeeping.
 */
#include "resfile/LoadRecords.h"

namespace res {

ResIdTable::ResIdTable() : m_names{QString()}, m_types{QString()} {}

QString ResIdTable::Name(long long id) const {
    if (!Contains(id)) throw LoadFault();
    return m_names.at(id);
}

QString ResIdTable::TypeWord(long long id) const {
    if (!Contains(id)) throw LoadFault();
    return m_types.at(id);
}

void ResIdTable::GrowTo(int id) {
    if (id < 0) throw LoadFault();
    while (UpperBound() < id) {
        m_names.append(QString());
        m_types.append(QString());
    }
}

int ResIdTable::FirstIndexNamed(const QString& name) const {
    // m_firstFree passes UpperBound once every index is taken, so an empty name then gets -1.
    if (name.isEmpty()) return m_firstFree <= UpperBound() ? m_firstFree : -1;
    return m_firstIndexOfName.value(name, -1);
}

QString ResIdTable::FreeVariantOf(const QString& base) {
    if (!NameInUse(base)) return base;
    int& k = m_lastSuffixOf[base];
    if (k < 2) k = 2;
    QString name = base + QLatin1Char('_') + QString::number(k);
    while (NameInUse(name)) name = base + QLatin1Char('_') + QString::number(++k);
    return name;
}

// id must already be within UpperBound, as GrowTo makes it; the lists are indexed without a check.
void ResIdTable::Store(int id, const QString& name, const QString& typeWord) {
    m_names[id] = name;
    m_types[id] = typeWord;
    if (!name.isEmpty()) {
        auto it = m_firstIndexOfName.find(name);
        if (it == m_firstIndexOfName.end())
            m_firstIndexOfName.insert(name, id);
        else if (id < *it)
            *it = id;
    }
    while (m_firstFree <= UpperBound() && IsTaken(m_firstFree)) ++m_firstFree;
}

}  // namespace res
