/*
 * Presents the appointment view model as bindable properties. Most getters pick one text from the
 * model's Calc() result, while the title and the club name come from the held event itself. The
 * wrapper keeps no copy: a change reported by the model is passed on through EntityChanged, and
 * bound widgets then read again.
 */
#include "EventCRUDDecor.h"

#include "DB.Schema.Views.h"
#include "ViewModel.Event.CRUDV2.h"

TEventCRUDDecor::TEventCRUDDecor(TViewModelEventCRUDV2* aModel, QObject* aParent) : TDecor(aParent), FModel(aModel) {
    connect(FModel, &TViewModelEventCRUDV2::EventChanged, this, &TDecor::EntityChanged);
}

// Empty while no event is held; a title without a value gives the default, an empty text.
QString TEventCRUDDecor::Title() const {
    const TEventView* e = FModel->EventView();
    return e ? e->Title().ValueOrDefault() : QString();
}

// Goes through the model, not the event, so that the model sees each edit.
void TEventCRUDDecor::SetTitle(const QString& aValue) { FModel->SetTitle(aValue); }
QString TEventCRUDDecor::EntityIdOwDesc() const { return FModel->Calc().EntityIdOwDesc; }
QString TEventCRUDDecor::ClubName() const {
    const TEventView* e = FModel->EventView();
    // The club is an optional link, so both the event and its club are tested before the name is
    // read.
    return e && e->ClubId() ? e->ClubId()->Name() : QString();
}
QString TEventCRUDDecor::StudioDescriptionCalc() const { return FModel->Calc().StudioDescriptionCalc; }
QString TEventCRUDDecor::EventTpTitleCalc() const { return FModel->Calc().EventTpTitleCalc; }
QString TEventCRUDDecor::EventFrequencyIdDesc() const { return FModel->Calc().EventFrequencyIdDesc; }
QString TEventCRUDDecor::EventStatusIdDesc() const { return FModel->Calc().EventStatusIdDesc; }
QString TEventCRUDDecor::EventStopRepeatDesc() const { return FModel->Calc().EventStopRepeatDesc; }
QString TEventCRUDDecor::EventAdvanceNotifyDesc() const { return FModel->Calc().EventAdvanceNotifyDesc; }
QString TEventCRUDDecor::UserXCreated() const { return FModel->Calc().UserXCreated; }
QString TEventCRUDDecor::SessioXDesc() const { return FModel->Calc().SessioXDesc; }
QString TEventCRUDDecor::InfoClassX() const { return FModel->Calc().InfoClassX; }
QString TEventCRUDDecor::RepeatTitle() const { return FModel->Calc().RepeatTitle; }
