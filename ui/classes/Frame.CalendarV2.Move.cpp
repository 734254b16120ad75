// Appointments moved or resized in a planner: the questions about the
// repetition and the overlap, and the save on a copy of the record.
#include "Frame.CalendarV2.h"

#include "Frame.MyDialog.h"
#include "Planner.Model.h"
#include "Planner.View.h"
#include "Sys.VarPermissions.h"
#include "ViewModel.Event.CRUDV2.h"

#include <QRadioButton>

namespace {

const QString kMoveGroupClassText =
    QStringLiteral("Para alterar horários de Aulas de Grupo, aceda a:\r\nConfigurações > Aulas/Horários > Mapa de Aulas/Horários");

}  // namespace

// Asked before a drag starts; false refuses it. An item without an event behind it is refused
// silently, a group class with a message saying where its times are changed.
bool TFrameCalendarV2::BeforeMoveItem(const TPlannerItem& aItem) {
    const TEventView* e = EventOfItem(aItem);
    if (!e) return false;
    if (FVMCalendar->CategoryOf(*e) == CalendarIds::CatGroupClass) {
        ShowBaseInfoMessage(kMoveGroupClassText);
        return false;
    }
    return true;
}

bool TFrameCalendarV2::BeforeSizeItem(const TPlannerItem& aItem) {
    // A group class's times belong to the timetable: resizing it is refused too.
    return BeforeMoveItem(aItem);
}

// Runs when the planner has already moved the item, while the event still holds its old times. The
// change is noted in FPendingMove and saved at once, or after the user answers the repetition
// question.
void TFrameCalendarV2::AfterMoveItem(TPlannerView* aView, const TPlannerItem& aItem, bool aResized) {
    const TEventView* e = EventOfItem(aItem);
    if (!e) {
        LoadData();
        return;
    }
    const bool studio = aView == FStudioView;
    const TDateTime oldEnd = e->StartEvent().AddMinutes(e->Duration());
    // The studio view saves a move even in place (the studio may be all that changed).
    if ((!studio || aResized) && aItem.Start == e->StartEvent() && aItem.End == oldEnd) return;
    FPendingMove = TPendingMove{};
    FPendingMove.Valid = true;
    FPendingMove.Generation = FItemGeneration;
    FPendingMove.Row = int(aItem.Key);
    FPendingMove.Start = aItem.Start;
    FPendingMove.End = aItem.End;
    FPendingMove.Position = aItem.Position;
    if (studio && !aResized && aItem.Position >= 0 && aItem.Position < FStudioModel->PositionCount()) {
        const TPlannerPosition& column = FStudioModel->Position(aItem.Position);
        FPendingMove.StudioChanged = true;
        // A studio column keeps the id as text in its name and the title in DataString. A resize
        // cannot change the column, so the studio is set only for a move to a column that exists.
        FPendingMove.StudioId = column.Name.toLongLong();
        FPendingMove.StudioName = column.DataString;
    }
    // The save works on a copy, so a refused move leaves the loaded event with its old times.
    FPendingCopy = TViewModelCalendarV2::CopyEvent(*e);
    // Cleared so that the scope of an earlier repeated event is not sent again by
    // ConfirmScheduledEvent().
    FLastScope = 0;
    if (e->EventFrequencyId() != 0) {
        if (aResized) rdbChangeOnlyThisEvent->setChecked(true);
        gplUpdateEventFrequency->show();
        gplUpdateEventFrequency->raise();
        return;
    }
    SaveEvent(true, 0);
}

// Sends the pending move. aScope is 0 when no repetition was asked about, 1 for only this event
// and 2 for the other choice. aScheduledWarning is false only after the user has accepted an
// overlap.
void TFrameCalendarV2::SaveEvent(bool aScheduledWarning, int aScope) {
    if (!FPendingMove.Valid || !FPendingCopy.Event) return;
    gplUpdateEventFrequency->hide();
    TCalendarMove move;
    move.Start = FPendingMove.Start;
    move.End = FPendingMove.End;
    move.SetStudio = FPendingMove.StudioChanged;
    move.StudioId = FPendingMove.StudioId;
    move.StudioName = FPendingMove.StudioName;
    SetBusy(true);
    StartCursor();
    try {
        FVMCalendar->SaveMovedEvent(*FPendingCopy.Event, move, aScheduledWarning, aScope);
    } catch (const std::exception& ex) {
        // An exception here takes the same way as a failed save, so the cursor and the planners'
        // lock are released.
        OnSaveFailed(TTaskRunner::ErrorText(ex));
    }
}

void TFrameCalendarV2::OnSaveDone(bool aSuccess, const QString& aMessage) {
    StopCursor();
    SetBusy(false);
    if (aSuccess) {
        FPendingMove = TPendingMove{};
        LoadData();
        return;
    }
    if (aMessage.contains(QStringLiteral("Calendário: Mostra opção para seleção."))) {
        // The server asks for the repetition choice. FPendingMove is kept, so confirming the panel
        // can send the same move again with a scope.
        gplUpdateEventFrequency->show();
        gplUpdateEventFrequency->raise();
        return;
    }
    if (EventRules::IsOverlapMessage(aMessage)) {
        if (TSysVarPermissions::HasRolesUIPermission(605)) {
            // The move stays pending while the question is open: yes repeats the save without the
            // warning, no drops it and reloads.
            TFrameMyDialog* d = ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Adicionar marcação?"),
                                             aMessage + QStringLiteral("\r\nTem a certeza que pretende adicionar a marcação?"),
                                             QStringLiteral("Sim, adicionar marcação"), QStringLiteral("Não, voltar ao formulário"),
                                             [this] { ConfirmScheduledEvent(); }, [this] { CancelScheduledEvent(); }, 160);
            if (d) d->setObjectName(QStringLiteral("ffrmConfirmEventOnCalendarMyDialog"));
            return;
        }
        ShowBaseInfoMessage(aMessage + QStringLiteral("\r\nUtilizador sem permissões para esta operação."));
        LoadData();
        return;
    }
    // A refusal without a word is still a refusal.
    ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Ocorreu um erro na gravação!") : aMessage);
    LoadData();
}

void TFrameCalendarV2::OnSaveFailed(const QString& aText) {
    StopCursor();
    SetBusy(false);
    ShowBaseErrorMessage(aText);
    // The planner would otherwise keep an item where the server has none.
    LoadData();
}

void TFrameCalendarV2::ConfirmScheduledEvent() { SaveEvent(false, FLastScope); }

void TFrameCalendarV2::CancelScheduledEvent() {
    FPendingMove = TPendingMove{};
    // The reload puts the item back where the server has it, as the planner still shows it in the
    // new place.
    LoadData();
}

void TFrameCalendarV2::btnConfirmUpdateEventFrequencyClick() {
    FLastScope = rdbChangeOnlyThisEvent->isChecked() ? 1 : 2;
    SaveEvent(true, FLastScope);
}

void TFrameCalendarV2::btnCancelUpdateEventFrequencyClick() {
    gplUpdateEventFrequency->hide();
    FPendingMove = TPendingMove{};
    LoadData();
}
