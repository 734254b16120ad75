#include "ViewModel.Studio.CRUD.h"

#include "DB.Client.Studio.h"
#include "DB.Schema.h"
#include "SmallSearch.Load.h"
#include "Sys.Validation.State.h"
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
    FStudio = CopyRecord(aStudio);
    emit StudioChanged();
}

void TViewModelStudioCRUD::SetDescription(const QString& aValue) {
    if (!Studio() || Studio()->Description() == aValue) return;
    Studio()->SetDescription(aValue);
    Modified();
}

void TViewModelStudioCRUD::SetClub(const TClub* aClub) {
    if (!Studio() || !aClub) return;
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
    if (!Studio()->ClubId() || Studio()->ClubId()->Id() == 0) missing << QStringLiteral("Clube");
    if (missing.isEmpty()) return true;
    aErrorInfo = kRequiredHeading + QStringLiteral("\r\n") + missing.join(QStringLiteral("\r\n"));
    return false;
}

void TViewModelStudioCRUD::GetStudio(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    Tasks().Run(
        QStringLiteral("load"),
        [aId] {
            TDBClientStudio client;
            return std::make_shared<TRecordCopy<TStudio>>(CopyRecord(client.Get(IdArgument32(aId))));
        },
        [this, aDone](std::shared_ptr<TRecordCopy<TStudio>>&& aRead) {
            const bool found = aRead && aRead->Record;
            if (found) {
                FStudio = *aRead;
                emit StudioChanged();
            }
            if (aDone) aDone(found, found ? QString() : QStringLiteral("O estúdio já não existe."));
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

void TViewModelStudioCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                               std::function<void(const QString&)> aFailed) {
    if (!Studio()) return;
    auto sent = std::make_shared<TRecordCopy<TStudio>>(CopyRecord(Studio()));
    struct TSaved {
        bool Success = false;
        QString Message;
        std::shared_ptr<TRecordCopy<TStudio>> Stored;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [sent] {
            TSaved s;
            TDBClientStudio client;
            const auto response = client.SaveUpdate(sent->Record);
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            if (s.Success) s.Stored = std::make_shared<TRecordCopy<TStudio>>(CopyRecord(client.Get(IdArgument32(response->Id()))));
            return s;
        },
        [this, aDone](TSaved&& aSaved) {
            if (aSaved.Success && aSaved.Stored && aSaved.Stored->Record) {
                FStudio = *aSaved.Stored;
                emit StudioChanged();
            }
            if (aDone) aDone(aSaved.Success, aSaved.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
