#pragma once
// The relations among a loaded form's lists. A list's block names the lists
// it is related to by their ids in the file, which the loader gives anew at
// its end; so they are turned into the names of the lists that bear them and
// set in the form's related-list table once the form's lists are embedded.

#include <QHash>
#include <QString>

#include "resfile/LoadRecords.h"

class ctlKiroForm;

namespace res {

class RelatedListRestorer {
public:
    explicit RelatedListRestorer(const LoadedBlocks& blocks);
    // Sets the rows of the lists the form embeds from their blocks.
    void Restore(ctlKiroForm& form) const;

private:
    const LoadedBlocks& m_blocks;
    QHash<QString, int> m_listByName;  // list name -> index in the list records
};

}  // namespace res
