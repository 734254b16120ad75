/*
 * Edits one studio as a private copy held in FStudio. Loading, saving and SetStudio all end in
 * Show, which swaps the copy and emits StudioChanged. Edits by the user go through the setters,
 * which also tell the observer through Modified; replacing the whole studio does not.
 */
#include "ViewModel.Studio.CRUD.h"

#include "DB.Client.Studio.h"
#include "DB.Schema.h"
#include "Record.Jobs.h"
#include "SmallSearch.Load.h"
#include "Sys.Validation.State.h"
#include "iView.Refresh.h"
#include "Sys.VarSettingsVantor.h"

#include <memory>

namespace {

const QString kRequiredHeading = QStringLiteral("Campos de preenchimento obrigatório: ");

}  // namespace

TViewModelStudioCRUD::TViewModelStudioCRUD(QObject* aParent) : TViewModelBase(aParent) {}

void TViewModelStudioCRUD::Modified() {
    if (FiObserver) FiObserver->Update(TStateObj::Modified);
}

void TViewModelStudioCRUD::NewStudio() {
    const TStudio blank;
    FStudio = CopyRecord(&blank);
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    // With no positive club id in the settings the new studio has no club, and validation lists
    // "Clube" until one is picked.
    if (settings.ClubId() > 0) {
        auto* club = FStudio.MakeLink<TClub>();
        club->SetId(settings.ClubId());
        club->SetName(settings.ClubName());
        FStudio.Record->SetClubId(club);
    }
    emit StudioChanged();
}

void TViewModelStudioCRUD::SetStudio(const TStudio* aStudio) {
    if (!aStudio) return;
    Show(CopyRecord(aStudio));
}

void TViewModelStudioCRUD::SetDescription(const QString& aValue) {
    // Setting the same text again returns early, so refilling the field does not mark the studio
    // as modified.
    if (!Studio() || Studio()->Description() == aValue) return;
    Studio()->SetDescription(aValue);
    Modified();
}

void TViewModelStudioCRUD::SetClub(const TClub* aClub) {
    if (!Studio() || !aClub) return;
    // The studio's own club object is created once and then overwritten, so only the id and name
    // are taken from the caller's club.
    if (!Studio()->ClubId()) Studio()->SetClubId(FStudio.MakeLink<TClub>());
    Studio()->ClubId()->SetId(aClub->Id());
    Studio()->ClubId()->SetName(aClub->Name());
    emit StudioChanged();
    Modified();
}

QString TViewModelStudioCRUD::ClubDesc() const { return Studio() && Studio()->ClubId() ? Studio()->ClubId()->Name() : QString(); }

qint64 TViewModelStudioCRUD::GetClubId() const {
    return Studio() && Studio()->ClubId() ? Studio()->ClubId()->Id() : TLookupId::None;
}

bool TViewModelStudioCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!Studio()) return false;
    QStringList missing;
    if (Studio()->Description().trimmed().isEmpty()) missing << QStringLiteral("Designação");
    // A club object with id 0 is treated like no club. With both fields missing, the text is the
    // heading, then "Designação" and "Clube" on lines of their own.
    if (!Studio()->ClubId() || Studio()->ClubId()->Id() == 0) missing << QStringLiteral("Clube");
    if (missing.isEmpty()) return true;
    aErrorInfo = kRequiredHeading + QStringLiteral("\r\n") + missing.join(QStringLiteral("\r\n"));
    return false;
}

void TViewModelStudioCRUD::GetStudio(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    RecordJobs::Load<TStudio, TDBClientStudio>(
        Tasks(), aId, [this](TRecordCopy<TStudio>&& aRead) { Show(std::move(aRead)); }, std::move(aDone),
        QStringLiteral("O estúdio já não existe."));
}

void TViewModelStudioCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                               std::function<void(const QString&)> aFailed) {
    // Without a studio nothing is started and neither callback runs.
    if (!Studio()) return;
    // The job gets its own copy, so it never reads the record the editor is still changing.
    RecordJobs::Save<TStudio, TDBClientStudio>(
        Tasks(), std::make_shared<TRecordCopy<TStudio>>(CopyRecord(Studio())),
        [this](TRecordCopy<TStudio>&& aStored) { Show(std::move(aStored)); }, std::move(aDone), std::move(aFailed));
}

void TViewModelStudioCRUD::Show(TRecordCopy<TStudio>&& aStudio) {
    // This replaces the record, so a pointer obtained earlier from Studio() must be fetched again.
    FStudio = std::move(aStudio);
    emit StudioChanged();
}
