// The agenda's task editor, task list popup and lists as the program
// reaches them; here too the task editor the prospect editor embeds for a
// new follow-up (its template task made by the prospect editor).

#include "Frame.Prospec.Parts.h"
#include "Frame.TaskX.CRUDV2.h"
#include "ViewModel.Prospec.CRUDV2.h"

#include "DB.Schema.h"

#include <QVBoxLayout>

namespace {

// The real task editor in the prospect editor's follow-up layer.
class TProspecFollowUpTaskEditor : public TfrFrame, public iProspecTaskEditor {
public:
    TProspecFollowUpTaskEditor(QWidget* aOwner, std::function<void()> aAfterSave, std::function<void()> aClose)
        : TfrFrame(aOwner), FEditor(new TFrameTaskXCRUDV2(this)) {
        setObjectName(QStringLiteral("frmProspecTaskEditor"));
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->addWidget(FEditor);
        TTaskXEditorHost host;
        host.ReloadAfterSave = [aAfterSave] {
            if (aAfterSave) aAfterSave();
        };
        host.Close = std::move(aClose);
        FEditor->InitFrame(std::move(host));
    }
    QWidget* Widget() override { return this; }
    void RefreshFrame(std::shared_ptr<TNewFollowUp> aTaskX, bool aLockEntityRB, bool aOpenFromProspectCRUD) override {
        FTemplate = std::move(aTaskX);
        if (FTemplate && FTemplate->Task) FEditor->RefreshFrame(FTemplate->Task, aLockEntityRB, aOpenFromProspectCRUD);
    }
    TFrameTaskXCRUDV2* Editor() const { return FEditor; }

private:
    TFrameTaskXCRUDV2* FEditor;
    std::shared_ptr<TNewFollowUp> FTemplate;
};

const bool gAgendaListsProspecPartInstalled = [] {
    ProgramProspecEditorParts().TaskEditor = [](QWidget* aOwner, std::function<void()> aAfterSave,
                                                std::function<void()> aClose) -> iProspecTaskEditor* {
        return new TProspecFollowUpTaskEditor(aOwner, std::move(aAfterSave), std::move(aClose));
    };
    return true;
}();

}  // namespace
