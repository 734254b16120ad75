/*
 * Starts the filter shared by the history lists at the club of the settings and at every status,
 * and lets the pickers replace each pick as an id with its text.
 */
#include "ViewModel.Mailing.List.h"

#include "Sys.VarSettingsVantor.h"

TViewModelMailingList::TViewModelMailingList(const QString& aAllStatusText, QObject* aParent) : TViewModelBase(aParent) {
    const TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    FClub = MailingHistory::TPick{qint32(settings.ClubId()), settings.ClubName()};
    FStatus = MailingHistory::TPick{MailingHistory::kAll, aAllStatusText};
}

// Only stores the pick: no signal is emitted and no load started.
void TViewModelMailingList::SetClubEnumBinding1(qint32 aClubId, const QString& aClubName) { FClub = MailingHistory::TPick{aClubId, aClubName}; }

void TViewModelMailingList::SetMailingStatusEnumBinding1(qint32 aStatusId, const QString& aStatusText) {
    FStatus = MailingHistory::TPick{aStatusId, aStatusText};
}

QString TViewModelMailingList::LinkColor() { return TSysVarSettingsVantor::GetInstance().GridLinkColor(); }
