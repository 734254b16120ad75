#include "ViewModel.Wkt.CRUD.h"

#include "DB.Client.Wkt.h"
#include "DB.JsonSerializer.h"
#include "DB.Schema.h"
#include "Record.Copy.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "WktClubDecor.h"
#include "iView.Refresh.h"

namespace {

struct TWktRead {
    std::shared_ptr<TDBJsonSerializer> Owner;
    TWkt* Wkt = nullptr;
};

TWktRead WktReadCopy(TDBClientWkt& aClient, qint32 aId) {
    TRecordCopy<TWkt> copy = CopyRecord(aClient.Get(aId, true));
    return {copy.Owner, copy.Record};
}

template <typename E>
QString WktCrudEnumText(qint64 aValue, E aLast) {
    if (aValue < 0 || aValue > int(aLast)) return {};
    return TEnumTranslator::Translate(E(int(aValue)));
}

}  // namespace

TViewModelWktCRUD::TViewModelWktCRUD(iObserver* aObserver, QObject* aParent) : TViewModelBase(aParent), FiObserver(aObserver) {
    const auto& settings = TSysVarSettingsVantor::GetInstance();
    FClub = TEnumForBinding(settings.ClubId(), settings.ClubName());
}

TViewModelWktCRUD::~TViewModelWktCRUD() {
    qDeleteAll(FWktClubDecorList);
    FWktClubDecorList.clear();
}

qint64 TViewModelWktCRUD::WktId() const { return FWkt ? FWkt->Id() : 0; }

bool TViewModelWktCRUD::CanEdit() { return TSysVarPermissions::HasRolesUIPermission(EditPermission); }

void TViewModelWktCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

void TViewModelWktCRUD::SetWkt(std::shared_ptr<void> aOwner, TWkt* aWkt) {
    if (aOwner) FKeep << aOwner;
    FWkt = aWkt;
    RebuildDecors();
    emit WktChanged();
}

void TViewModelWktCRUD::RebuildDecors() {
    qDeleteAll(FWktClubDecorList);
    FWktClubDecorList.clear();
    if (FWkt)
        for (TWktClub* x : FWkt->WktClubList()) FWktClubDecorList << new TWktClubDecor(x, FiObserver);
    emit ClubsChanged();
}

void TViewModelWktCRUD::NewWkt() {
    auto owner = std::make_shared<TObjectArena>();
    auto* wkt = owner->Make<TWkt>();
    wkt->SetId(0);
    wkt->SetRecVersion(TDateTime::Now());
    SetWkt(owner, wkt);
}

void TViewModelWktCRUD::LoadWkt(qint64 aId, TDone aDone) {
    const qint32 id = IdArgument32(aId);
    Tasks().Run(
        QStringLiteral("load"),
        [id] {
            TDBClientWkt client;
            return WktReadCopy(client, id);
        },
        [this, aDone](TWktRead&& aRead) {
            if (!aRead.Wkt) {
                if (aDone) aDone(false, QStringLiteral("O exercício já não existe."));
                return;
            }
            SetWkt(aRead.Owner, aRead.Wkt);
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aText) {
            if (aDone) aDone(false, aText);
        });
}

// ---------------------------------------------------------------- fields

void TViewModelWktCRUD::SetDescription(const QString& aText) {
    if (!FWkt) return;
    FWkt->SetDescription(aText.left(50));
    Update(TStateObj::Modified);
}

void TViewModelWktCRUD::SetShortDesc(const QString& aText) {
    if (!FWkt) return;
    if (aText.isEmpty()) FWkt->SetShortDesc({});
    else FWkt->SetShortDesc(aText.left(30));
    Update(TStateObj::Modified);
}

void TViewModelWktCRUD::SetComments(const QString& aText) {
    if (!FWkt) return;
    FWkt->SetComments(aText.left(256));
    Update(TStateObj::Modified);
}

void TViewModelWktCRUD::SetRestBetweenSet(int aSeconds) {
    if (!FWkt) return;
    FWkt->SetRestBetweenSet(qBound(0, aSeconds, MaxRest));
    Update(TStateObj::Modified);
}

void TViewModelWktCRUD::SetLinkVideo(const QString& aText) {
    if (!FWkt) return;
    if (aText.isEmpty()) FWkt->SetLinkVideo({});
    else FWkt->SetLinkVideo(aText.left(150));
    Update(TStateObj::Modified);
}

void TViewModelWktCRUD::SetTagNames(const QString& aText) {
    if (!FWkt) return;
    if (aText.isEmpty()) FWkt->SetTagNames({});
    else FWkt->SetTagNames(aText);
}

void TViewModelWktCRUD::SetWorkoutType(const TEnumForBinding* aValue) {
    if (!FWkt || !aValue) return;
    FWkt->SetWktTypeId(aValue->Id());
    Update(TStateObj::Modified);
}

void TViewModelWktCRUD::SetMuscleGroup(const TEnumForBinding* aValue) {
    if (!FWkt || !aValue) return;
    FWkt->SetMuscGrpId(aValue->Id());
    Update(TStateObj::Modified);
}

void TViewModelWktCRUD::SetWorkoutBasedOn(const TEnumForBinding* aValue) {
    if (!FWkt || !aValue) return;
    FWkt->SetWorkoutBasedOnId(aValue->Id());
    Update(TStateObj::Modified);
}

QString TViewModelWktCRUD::WktTypeDesc() const {
    return FWkt ? WktCrudEnumText(FWkt->WktTypeId(), TWorkoutType::wtTherapeuticTraining) : QString();
}

QString TViewModelWktCRUD::MuscGrpDesc() const {
    return FWkt ? WktCrudEnumText(FWkt->MuscGrpId(), TMuscleGroup::mgCompounds) : QString();
}

QString TViewModelWktCRUD::WorkoutBasedOnDesc() const {
    return FWkt ? WktCrudEnumText(FWkt->WorkoutBasedOnId(), TWorkoutBasedOn::wboRepetition) : QString();
}

QUrl TViewModelWktCRUD::VideoUrl(const QString& aLink) {
    const QUrl url(aLink.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return {};
    return url;
}

// ---------------------------------------------------------------- checks and save

bool TViewModelWktCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    aErrorInfo.clear();
    if (!FWkt) return false;
    if (FWkt->Description().trimmed().isEmpty()) aErrorInfo += QStringLiteral("Designação do exercício inválida;\r\n");
    if (FWkt->Comments().trimmed().isEmpty()) aErrorInfo += QStringLiteral("Execução do exercício inválido;\r\n");
    if (FWkt->WktTypeId() == 0) aErrorInfo += QStringLiteral("Tipo de exercício inválido;\r\n");
    return aErrorInfo.isEmpty();
}

void TViewModelWktCRUD::SaveUpdateAndReload(TDone aDone, TFailed aFailed) {
    QString lines;
    if (!ValidateRequiredColunms(lines)) {
        if (aDone) aDone(false, lines);
        return;
    }
    TRecordCopy<TWkt> copy = CopyRecord(FWkt);
    std::shared_ptr<TDBJsonSerializer> owner = copy.Owner;
    TWkt* sent = copy.Record;
    struct TSaved {
        bool Success = false;
        QString Message;
        TWktRead Stored;
    };
    Tasks().Run(
        QStringLiteral("save"),
        [owner, sent] {
            TSaved s;
            TDBClientWkt client;
            const auto response = client.SaveUpdate(sent);
            s.Success = response && response->Success();
            s.Message = response ? response->MessageX() : QString();
            if (s.Success) s.Stored = WktReadCopy(client, IdArgument32(response->Id()));
            return s;
        },
        [this, aDone](TSaved&& aSaved) {
            if (aSaved.Success && aSaved.Stored.Wkt) SetWkt(aSaved.Stored.Owner, aSaved.Stored.Wkt);
            if (aDone) aDone(aSaved.Success, aSaved.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

// ---------------------------------------------------------------- photos

int TViewModelWktCRUD::AddNewPhoto(const QByteArray& aPicture) {
    if (!FWkt || aPicture.isEmpty()) return -1;
    auto* photo = GarbageCollector().Add(std::make_unique<TPhoto>());
    photo->SetId(0);
    photo->SetPhoto(aPicture);
    photo->SetRecVersion(TDateTime::Now());
    auto* link = GarbageCollector().Add(std::make_unique<TWktPhot>());
    link->SetId(0);
    link->SetPhotoId(photo);
    link->SetWktId(FWkt);
    FWkt->WktPhotList().Add(link);
    Update(TStateObj::Modified);
    return int(FWkt->WktPhotList().Count()) - 1;
}

// ---------------------------------------------------------------- club exclusions

void TViewModelWktCRUD::SetClub(qint64 aId, const QString& aName) { FClub = TEnumForBinding(int(aId), aName); }

bool TViewModelWktCRUD::AddClub() {
    if (!FWkt || FClub.Id() <= 0) return false;
    for (const TWktClub* x : FWkt->WktClubList())
        if (x->ClubId() && x->ClubId()->Id() == FClub.Id()) return false;
    auto* club = GarbageCollector().Add(std::make_unique<TClub>());
    club->SetId(FClub.Id());
    club->SetName(FClub.Description());
    auto* x = GarbageCollector().Add(std::make_unique<TWktClub>());
    x->SetId(0);
    x->SetClubId(club);
    x->SetWktId(FWkt);
    FWkt->WktClubList().Add(x);
    FWktClubDecorList << new TWktClubDecor(x, FiObserver);
    Update(TStateObj::Modified);
    emit ClubsChanged();
    return true;
}

void TViewModelWktCRUD::RemoveWktClubByIndex(int aIndex) {
    if (!FWkt || aIndex < 0 || aIndex >= FWktClubDecorList.size()) return;
    TWktClubDecor* decor = FWktClubDecorList.takeAt(aIndex);
    FWkt->WktClubList().Remove(decor->WktClub());
    delete decor;
    Update(TStateObj::Modified);
    emit ClubsChanged();
}
