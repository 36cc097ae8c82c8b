/*
 * Maps each list name to its first list record. For a form it walks the embedded objects and, for
 * each one named like a list record with related ids, turns those ids into names and marks each of
 * the form's related lists by whether its name is among them.
 */
#include "resfile/LoadRelatedLists.h"

#include <QSet>

#include "objects/common/ctlKiroForm.h"

namespace res {

RelatedListRestorer::RelatedListRestorer(const LoadedBlocks& blocks) : m_blocks(blocks) {
    const QVector<ListResRecord>& lists = blocks.lists.lists;
    for (int i = 1; i < lists.size(); ++i) {
        if (!m_listByName.contains(lists.at(i).NAME)) m_listByName.insert(lists.at(i).NAME, i);
    }
}

void RelatedListRestorer::Restore(ctlKiroForm& form) const {
    QStringList names, words;
    form.GetEmbeddedObjectList(names, words);
    for (qsizetype i = 1; i < names.size(); ++i) {
        const int index = m_listByName.value(names.at(i), 0);
        if (index == 0) continue;
        const ListResRecord& record = m_blocks.lists.lists.at(index);
        // Below 2 holds only the unused slot 0: no relations were read, so the form's data is left
        // as it is.
        if (record.RELATED_LIST_IDS.size() < 2) continue;
        QSet<QString> related;
        for (qsizetype k = 1; k < record.RELATED_LIST_IDS.size(); ++k) {
            const int32_t id = record.RELATED_LIST_IDS.at(k);
            if (m_blocks.ids.Contains(id)) related.insert(m_blocks.ids.Name(id));
        }
        QStringList others;
        QVector<bool> flags;
        if (!form.GetRelatedListData(names.at(i), others, flags)) continue;
        for (qsizetype k = 1; k < others.size(); ++k) flags[k] = related.contains(others.at(k));
        form.SetRelatedListData(names.at(i), others, flags);
    }
}

}  // namespace res
