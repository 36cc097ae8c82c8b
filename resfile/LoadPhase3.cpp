#include "resfile/LoadPhase3.h"

#include <QSet>

#include "app/defs/ObjectTypes.h"
#include "objects/common/ctlKiroForm.h"
#include "platform/Ui.h"
#include "resfile/LoadPhase2.h"
#include "resfile/LoadRelatedLists.h"
#include "resfile/ResFormat.h"
#include "resfile/ResValues.h"
#include "surface/ctlOrvelScreen.h"

namespace res {
namespace {

const QString kLoadError = QStringLiteral("Load Error");
constexpr long long kNoFocusedObject = 0;
const QString kNotEmbedded = QStringLiteral("Could not embed in form");

class Phase3 {
public:
    Phase3(ctlOrvelScreen& screen, const LoadedBlocks& blocks)
        : m_screen(screen), m_blocks(blocks), m_cells(blocks.lists.tables), m_relatedLists(blocks) {
        const QVector<MenuResRecord>& menus = blocks.lists.menus;
        for (int i = 1; i < menus.size(); ++i) {
            if (!m_firstMenuWithId.contains(menus.at(i).ID)) m_firstMenuWithId.insert(menus.at(i).ID, i);
        }
        for (int i = 1; i <= screen.Count(ObjType::Form); ++i) {
            auto* form = qobject_cast<ctlKiroForm*>(screen.ObjectAt(ObjType::Form, i));
            if (form && !m_forms.contains(form->KiroName())) m_forms.insert(form->KiroName(), form);
        }
    }

    void EmbedListed(const FormResRecord& form) {
        // A negative count cannot count the pairs: none is embedded, and
        // each is told, so that no object or menu goes without a word.
        if (form.NO_OF_OBJECTS < 0) {
            for (int j = 1; j <= form.EmbeddedCount(); ++j) TellNotEmbedded(form.EMBEDDED_IDS.at(j));
        } else {
            const int pairs = qMin<int>(form.NO_OF_OBJECTS, form.EmbeddedCount());
            for (int j = 1; j <= pairs; ++j) EmbedPair(form.NAME, form.EMBEDDED_IDS.at(j));
        }
        RestoreFocus(form);
        if (ctlKiroForm* target = m_forms.value(form.NAME)) m_relatedLists.Restore(*target);
    }

private:
    // A pair whose id is no number or no id of the file names nothing: it is
    // told as a pair whose id no block declared is.
    void EmbedPair(const QString& formName, const QString& idText) {
        const std::optional<long long> id = TextToInteger(idText);
        if (!id || !m_blocks.ids.Contains(*id)) {
            plat::MsgBox(kNotEmbedded, QString());
            return;
        }
        const QString name = m_blocks.ids.Name(*id);
        const int code = KeywordToObjectType(m_blocks.ids.TypeWord(*id));
        if (code == ObjType::None) {
            plat::MsgBox(QStringLiteral("Invalid object type.  Could not embed in form"), kLoadError);
        } else if (code == ObjType::Menu) {
            AddMenu(formName, static_cast<int>(*id));
        } else if (!m_cells.InAnyCell(*id)) {
            if (!Attempt([&] { return m_screen.EmbedObjectInForm(formName, code, name); }))
                plat::MsgBox(kNotEmbedded, name);
        }
    }

    // "Could not embed in form", titled with the name the id gives, if any.
    void TellNotEmbedded(const QString& idText) {
        const std::optional<long long> id = TextToInteger(idText);
        plat::MsgBox(kNotEmbedded, id && m_blocks.ids.Contains(*id) ? m_blocks.ids.Name(*id) : QString());
    }

    void AddMenu(const QString& formName, int id) {
        const int index = m_firstMenuWithId.value(id, 0);
        if (index == 0) return;
        const QVariantList values = MenuValues(m_blocks.lists.menus.at(index));
        // A menu refused for want of an id was told once, with all the rest.
        if (!Attempt([&] { return m_screen.CreateNewMenuInForm(values, formName); }) && !m_screen.IdsExhausted())
            plat::MsgBox(QStringLiteral("Could not create menu"), kLoadError);
    }

    // The focused object, written as an id, comes back when it names an
    // object this form now embeds. The writer writes 0 for none: a form takes
    // id 0 in every file it writes, so 0 never names an embedded object.
    void RestoreFocus(const FormResRecord& form) {
        const std::optional<long long> id = TextToInteger(form.FOCUSED_OBJECT);
        if (!id || *id == kNoFocusedObject || !m_blocks.ids.Contains(*id)) return;
        if (ctlKiroForm* target = m_forms.value(form.NAME)) target->SetFocusedObjectByName(m_blocks.ids.Name(*id));
    }

    // A failure inside the surface counts as a refusal.
    template <typename Call> static bool Attempt(Call call) {
        try {
            return call();
        } catch (const std::exception&) {
            return false;
        }
    }

    ctlOrvelScreen& m_screen;
    const LoadedBlocks& m_blocks;
    CellDirectory m_cells;
    RelatedListRestorer m_relatedLists;
    QHash<int, int> m_firstMenuWithId;  // menu ID -> index in the list
    QHash<QString, ctlKiroForm*> m_forms;  // the live forms by name
};

}  // namespace

void EmbedLoadedObjects(ctlOrvelScreen& screen, const LoadedBlocks& blocks) {
    Phase3 phase(screen, blocks);
    const QVector<FormResRecord>& forms = blocks.lists.forms;
    for (int i = 1; i < forms.size(); ++i) phase.EmbedListed(forms.at(i));
    screen.DistributeObjectIds();
}

}  // namespace res
