/*
 * Keeps one season ready for bound controls: FRecord creates, loads and saves it, and its
 * callback, Bind, wraps the season in a decorator and points the binding source at that. Update
 * only passes a state on to the observer, when one is set.
 */
#include "ViewModel.SeasonCRUD.h"

#include "DB.Schema.h"
#include "Sys.BindSource.h"

TViewModelSeasonCRUD::TViewModelSeasonCRUD(QObject* aParent)
    : TViewModelBase(aParent),
      FBind(new TBindSource(this)),
      FRecord([](TDBClientSeason& aClient, qint32 aId) { return aClient.Get(aId); }, [this](TSeason* aSeason) { Bind(aSeason); }) {
    FBind->SetActive(false);
}

TViewModelSeasonCRUD::~TViewModelSeasonCRUD() {
    // FRecord is declared after FDecor and so is destroyed before it. Letting go of the decorator
    // here keeps it from outliving the season it wraps.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
}

void TViewModelSeasonCRUD::Bind(TSeason* aSeason) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FDecor.reset();
    if (aSeason) FDecor = std::make_unique<TSeasonDecor>(aSeason, this);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelSeasonCRUD::NewSeason() {
    auto s = std::make_unique<TSeason>();
    const TDateTime now = TDateTime::Now();
    s->SetSeasonStart(now);
    s->SetSeasonEnd(now);
    FRecord.SetNew(std::move(s));
}

void TViewModelSeasonCRUD::GetSeason(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    FRecord.Load(Tasks(), aId, std::move(aDone));
}

void TViewModelSeasonCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                               std::function<void(const QString&)> aFailed) {
    FRecord.Save(Tasks(), std::move(aDone), std::move(aFailed));
}

bool TViewModelSeasonCRUD::ValidateRequiredColunms(QString& aErrorInfo) const {
    const TSeason* s = Season();
    // Without a season the result is false and aErrorInfo keeps whatever the caller had in it. A
    // designation of blanks alone counts as empty.
    if (!s) return false;
    if (!s->Description().trimmed().isEmpty()) return true;
    aErrorInfo = QStringLiteral("Campos de preenchimento obrigatório: \nDesignação\n");
    return false;
}

void TViewModelSeasonCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
