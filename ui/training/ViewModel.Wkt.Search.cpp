#include "ViewModel.Wkt.Search.h"

#include "DB.Client.Wkt.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarPhoto.Control.h"
#include "Sys.VarSettingsVantor.h"

// ---------------------------------------------------------------- texts

namespace WktSearchText {

QString Id(qint64 aId) { return QStringLiteral("EXE") + QString::number(aId); }

QString IdLink(qint64 aId) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">EXE%1</font></a>")
        .arg(QString::number(aId), TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped());
}

QString PhotoFileName(const TWktView& aRow) {
    if (aRow.PhotoId() == 0) return {};
    return TSysVarPhotoControl::GetPhotoFileName(aRow.PhotoId(), aRow.PhotoRecVersion());
}

QString PhotoName(const TWktView& aRow) {
    const QString name = PhotoFileName(aRow).toHtmlEscaped();
    if (name.isEmpty()) return {};
    return QStringLiteral("<a href=\"%1\"><IMG src=\"%1\"></a>").arg(name);
}

QString AddWkt(qint64 aId) { return QStringLiteral("<a href=\"%1\"><IMG src=\"addwkt\"></a>").arg(aId); }

QString Title(int aTotal) { return QStringLiteral("%1 Exercícios").arg(aTotal); }

QString CounterText(int aCount, bool aForSelection) {
    if (aForSelection) return QStringLiteral("Selecionar");
    return QStringLiteral("(%1) Selecionados").arg(aCount);
}

bool CounterEnabled(int aCount, bool aForSelection) { return aForSelection ? aCount == 1 : aCount > 0; }

QImage RowPhoto(const QImage& aPhoto) {
    if (aPhoto.isNull()) return {};
    const QImage filled = aPhoto.scaled(PhotoSide, PhotoSide, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return filled.copy((filled.width() - PhotoSide) / 2, (filled.height() - PhotoSide) / 2, PhotoSide, PhotoSide);
}

}  // namespace WktSearchText

// ---------------------------------------------------------------- rows

namespace {

QList<TGridField> WktSearchFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    using K = TGridFieldKind;
    return {
        {QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, K::Check, true, gftNone, false},
        {QStringLiteral("Id"), QStringLiteral("ID"), 78, left, K::Text, false, gftNone, false},
        {QStringLiteral("IdLink"), QStringLiteral("ID"), 78, left, K::Html, true, gftNone, false},
        {QStringLiteral("PhotoName"), QStringLiteral("Foto"), 62, Qt::AlignCenter, K::Html, true, gftNone, false},
        {QStringLiteral("Description"), QStringLiteral("Exercício"), 192, left, K::Text, true, gftNone, false},
        {QStringLiteral("WktTypeDesc"), QStringLiteral("Tipo de treino"), 98, left, K::Text, true, gftNone, false},
        {QStringLiteral("MuscGrpDesc"), QStringLiteral("Grupo muscular"), 102, left, K::Text, true, gftNone, false},
        {QStringLiteral("WorkoutBasedOnDesc"), QStringLiteral("Baseado em"), 84, left, K::Text, true, gftNone, false},
        {QStringLiteral("ShortDesc"), QStringLiteral("Breve descrição"), 160, left, K::Text, true, gftNone, false},
        {QStringLiteral("AddWkt"), QStringLiteral(" "), 46, Qt::AlignCenter, K::Html, false, gftNone, false},
    };
}

template <typename E>
QString WktSearchEnumText(qint64 aValue, E aLast) {
    if (aValue < 0 || aValue > int(aLast)) return {};
    return TEnumTranslator::Translate(E(int(aValue)));
}

}  // namespace

TWktSearchModel::TWktSearchModel(QObject* aParent) : TGridModel(WktSearchFields(), aParent) {}

void TWktSearchModel::Configure(bool aForSelection) {
    SetFieldVisible(QStringLiteral("IsSelected"), !aForSelection);
    SetFieldVisible(QStringLiteral("IdLink"), !aForSelection);
    SetFieldVisible(QStringLiteral("Id"), aForSelection);
    SetFieldVisible(QStringLiteral("AddWkt"), aForSelection);
}

void TWktSearchModel::SetRows(QList<TWktView*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

TWktView* TWktSearchModel::Row(int aRow) const { return aRow >= 0 && aRow < FRows.size() ? FRows.at(aRow) : nullptr; }

QVariant TWktSearchModel::Value(int aRow, int aField) const {
    const TWktView* r = Row(aRow);
    if (!r) return {};
    namespace T = WktSearchText;
    switch (aField) {
    case fIsSelected: return r->IsSelected();
    case fId: return T::Id(r->Id());
    case fIdLink: return T::IdLink(r->Id());
    case fPhotoName: return T::PhotoName(*r);
    case fDescription: return r->Description();
    case fWktTypeDesc: return WktSearchEnumText(r->WktTypeId(), TWorkoutType::wtTherapeuticTraining);
    case fMuscGrpDesc: return WktSearchEnumText(r->MuscGrpId(), TMuscleGroup::mgCompounds);
    case fWorkoutBasedOnDesc: return WktSearchEnumText(r->WorkoutBasedOnId(), TWorkoutBasedOn::wboRepetition);
    case fShortDesc: return r->ShortDesc().ValueOrDefault();
    case fAddWkt: return T::AddWkt(r->Id());
    default: return {};
    }
}

bool TWktSearchModel::SetChecked(int aRow, int aField, bool aChecked) {
    TWktView* r = Row(aRow);
    if (aField != fIsSelected || !r) return false;
    r->SetIsSelected(aChecked);
    return true;
}

// ---------------------------------------------------------------- view model

TViewModelWktSearch::TViewModelWktSearch(bool aForSelection, QObject* aParent)
    : TViewModelBase(aParent), FForSelection(aForSelection), FData(new TWktSearchModel(this)) {
    FData->Configure(aForSelection);
    auto& settings = TSysVarSettingsVantor::GetInstance();
    FClub = TEnumForBinding(settings.ClubId(), settings.ClubName());
    FWktTypEnum = TEnumForBinding(AllId, QStringLiteral("Todos"));
    FMuscGrpEnum = TEnumForBinding(AllId, QStringLiteral("Todos"));
}

TViewModelWktSearch::~TViewModelWktSearch() { FData->SetRows({}); }

TWktSearchArgs TViewModelWktSearch::ArgsWithFilters(TWktSearchArgs aArgs) const {
    aArgs.ClubId = FClub.Id();
    aArgs.WktTypeId = FWktTypEnum.Id();
    aArgs.MuscGrpId = FMuscGrpEnum.Id();
    return aArgs;
}

TWktSearchPage TViewModelWktSearch::Search(const TWktSearchArgs& a) {
    TWktSearchPage page;
    page.Client = std::make_shared<TDBClientWkt>();
    TObjectArena arena;
    TDBList<TSortBy> sort;
    auto* by = arena.Make<TSortBy>();
    by->SetSortTypeFor(a.SortBy);
    by->SetSortTypeDirection(a.SortDirection);
    sort.Add(by);
    TDBOwnedList<TWktView> rows = page.Client->GetAllWktView(a.Description, a.WktTypeId, a.MuscGrpId, a.NumberOfRecords,
                                                             a.PageIndex, sort, a.TagNames, a.TagOperator, a.ClubId);
    page.Total = page.Client->GetCountAllWktView(a.Description, a.WktTypeId, a.MuscGrpId, a.TagNames, a.TagOperator, a.ClubId);
    // The rows live in their own arena, kept with the list.
    auto arenaHolder = std::make_shared<TObjectArena>(std::move(rows.Arena()));
    std::shared_ptr<TDBList<TWktView>> list(rows.ReleaseList().release(), [arenaHolder](TDBList<TWktView>* aList) { delete aList; });
    page.Rows = list ? list : std::make_shared<TDBList<TWktView>>();
    return page;
}

void TViewModelWktSearch::GetWktViewList(const TWktSearchArgs& aArgs, std::function<void()> aDone, TFailed aFailed) {
    FListTotal = 0;
    FData->SetRows({});
    FPage = {};
    Tasks().Run(
        QStringLiteral("load"), [aArgs] { return std::make_shared<TWktSearchPage>(Search(aArgs)); },
        [this, aDone](std::shared_ptr<TWktSearchPage>&& aPage) {
            FPage = std::move(*aPage);
            FListTotal = FPage.Total;
            QList<TWktView*> rows;
            if (FPage.Rows)
                for (TWktView* r : *FPage.Rows) rows << r;
            FData->SetRows(rows);
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            FListTotal = 0;
            FData->SetRows({});
            FPage = {};
            if (aFailed) aFailed(aText);
        });
}

int TViewModelWktSearch::GetCountSelected() const {
    int n = 0;
    for (const TWktView* r : FData->Rows())
        if (r->IsSelected()) ++n;
    return n;
}

void TViewModelWktSearch::SetAllSelected(bool aSelected) {
    for (TWktView* r : FData->Rows()) r->SetIsSelected(aSelected);
    if (FData->RowCount() > 0) FData->RowsChanged(0, FData->RowCount() - 1);
}

TWktView* TViewModelWktSearch::SingleSelected() const {
    TWktView* found = nullptr;
    for (TWktView* r : FData->Rows()) {
        if (!r->IsSelected()) continue;
        if (found) return nullptr;
        found = r;
    }
    return found;
}

void TViewModelWktSearch::LoadWktPhotList(qint64 aWktId, std::function<void(TDBList<TWktPhot>*)> aDone, TFailed aFailed) {
    struct TPhotos {
        std::shared_ptr<TDBClientWkt> Client;
        std::shared_ptr<TDBList<TWktPhot>> List;
    };
    const qint32 id = qint32(aWktId);
    Tasks().Run(
        QStringLiteral("photos"),
        [id] {
            auto p = std::make_shared<TPhotos>();
            p->Client = std::make_shared<TDBClientWkt>();
            p->List = std::shared_ptr<TDBList<TWktPhot>>(p->Client->GetWktPhotBy(id, true));
            return p;
        },
        [this, aDone](std::shared_ptr<TPhotos>&& aPhotos) {
            FPhotoClient = aPhotos->Client;
            FWktPhotList = aPhotos->List;
            if (aDone) aDone(FWktPhotList.get());
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

bool TViewModelWktSearch::CanDelete(QString& aRefusal) const {
    if (!TSysVarPermissions::HasRolesUIPermission(EditPermission)) {
        aRefusal = NoPermission;
        return false;
    }
    if (!SingleSelected()) {
        aRefusal = NeedOneTicked;
        return false;
    }
    return true;
}

void TViewModelWktSearch::Delete(qint64 aWktId, std::function<void(bool, const QString&)> aDone, TFailed aFailed) {
    struct TDeleted {
        bool Success = false;
        QString Message;
    };
    Tasks().Run(
        QStringLiteral("delete"),
        [aWktId] {
            TDBClientWkt client;
            TWkt bare;
            bare.SetId(aWktId);
            TDeleted d;
            std::unique_ptr<TSysResponseTest> answer = client.Delete(&bare);
            if (!answer) return d;
            d.Success = answer->Success();
            d.Message = answer->MessageX();
            return d;
        },
        [aDone](TDeleted&& aDeleted) {
            if (aDone) aDone(aDeleted.Success, aDeleted.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

bool TViewModelWktSearch::CanCreate() { return TSysVarPermissions::HasRolesUIPermission(EditPermission); }

TWktView* TViewModelWktSearch::CreateNewWktView() {
    auto* row = GarbageCollector().Add(std::make_unique<TWktView>());
    row->SetId(0);
    row->SetPhotoRecVersion(TDateTime::Now());
    return row;
}

void TViewModelWktSearch::SetClub(const TClub* aClub) {
    if (!aClub) return;
    SetClub(aClub->Id(), aClub->Name());
}

void TViewModelWktSearch::SetClub(qint64 aId, const QString& aName) {
    FClub = TEnumForBinding(int(aId), aName);
    emit BindingChanged();
}

void TViewModelWktSearch::SetWktTyp(const TEnumForBinding* aWktTyp) {
    if (aWktTyp) FWktTypEnum = TEnumForBinding(aWktTyp->Id(), aWktTyp->Description());
    emit BindingChanged();
}

void TViewModelWktSearch::SetMuscGrp(const TEnumForBinding* aMuscGrp) {
    if (aMuscGrp) FMuscGrpEnum = TEnumForBinding(aMuscGrp->Id(), aMuscGrp->Description());
    emit BindingChanged();
}

QList<TEnumForBinding> TViewModelWktSearch::WktTypItems() {
    QList<TEnumForBinding> items{TEnumForBinding(AllId, QStringLiteral("Todos"))};
    for (int i = 0; i <= int(TWorkoutType::wtTherapeuticTraining); ++i)
        items << TEnumForBinding(i, TEnumTranslator::Translate(TWorkoutType(i)), QString(), QStringLiteral("TWktTyp"));
    return items;
}

QList<TEnumForBinding> TViewModelWktSearch::MuscGrpItems() {
    QList<TEnumForBinding> items{TEnumForBinding(AllId, QStringLiteral("Todos"))};
    for (int i = 0; i <= int(TMuscleGroup::mgCompounds); ++i)
        items << TEnumForBinding(i, TEnumTranslator::Translate(TMuscleGroup(i)), QString(), QStringLiteral("TMuscGrp"));
    return items;
}
