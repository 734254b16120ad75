/*
 * Holds one TClassX for an editor. A new or loaded record enters through FRecord, whose callback
 * runs Bind; Bind wraps it in a new TClassXDecor and shows that wrapper through FBind. The setters
 * change the record in memory and then call Update, which passes the state to the observer if one
 * is set. Server work goes through Tasks(), and its outcome comes back in the caller's callbacks.
 */
#include "ViewModel.ClassXCRUD.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Sys.BindSource.h"
#include "Sys.Exceptions.h"
#include "Sys.Response.Test.h"
#include "Sys.WidgetLogic.h"

// A row's position is not its Id: the second row carries the value stored as 3, so find a row by
// Id.
QList<TViewModelClassXCRUD::TIntensityItem> TViewModelClassXCRUD::IntensityList() {
    QList<TIntensityItem> out;
    for (const TIntensity i : {TIntensity::iLow, TIntensity::iLowModerate, TIntensity::iModerate, TIntensity::iModerateHigh,
                               TIntensity::iHigh})
        out << TIntensityItem{int(i), TEnumTranslator::Translate(i)};
    return out;
}

TViewModelClassXCRUD::TViewModelClassXCRUD(QObject* aParent)
    : TViewModelBase(aParent),
      FBind(new TBindSource(this)),
      FRecord([](TDBClientClassX& aClient, qint32 aId) { return aClient.Get(aId, true); },
              [this](TClassX* aClassX) { Bind(aClassX); }) {
    FBind->SetActive(false);
}

TViewModelClassXCRUD::~TViewModelClassXCRUD() {
    // FRecord is declared after FDecor and so is destroyed before it. Detaching and resetting here
    // ends the wrapper while its record still exists.
    FBind->SetDataObject(nullptr);
    FDecor.reset();
}

void TViewModelClassXCRUD::Bind(TClassX* aClassX) {
    FBind->SetActive(false);
    FBind->SetDataObject(nullptr);
    FDecor.reset();
    // Without a record FDecor stays empty, so a non-null FDecor means that a record is bound.
    // SetClassTp relies on this when it uses ClassX() unchecked.
    if (aClassX) FDecor = std::make_unique<TClassXDecor>(aClassX, this);
    FBind->SetDataObject(FDecor.get());
    FBind->SetActive(true);
}

void TViewModelClassXCRUD::NewClassX() {
    auto c = std::make_unique<TClassX>();
    c->SetEnabled(1);
    FRecord.SetNew(std::move(c));
}

void TViewModelClassXCRUD::GetClassX(qint64 aId, std::function<void(bool, const QString&)> aDone) {
    FRecord.Load(Tasks(), aId, std::move(aDone));
}

void TViewModelClassXCRUD::SaveUpdateAndReload(std::function<void(bool, const QString&)> aDone,
                                               std::function<void(const QString&)> aFailed) {
    FRecord.Save(Tasks(), std::move(aDone), std::move(aFailed));
}

void TViewModelClassXCRUD::SetClassTp(const TClassTp* aClassTp) {
    if (!FDecor) return;
    FBind->SetActive(false);
    if (aClassTp) {
        FDecor->SetClassTpId(int(aClassTp->Id()));
        FDecor->SetClassTpDesc(aClassTp->Description());
    } else {
        ClassX()->SetClassTpId(nullptr);
    }
    Update(TStateObj::Modified);
    FBind->SetActive(true);
}

int TViewModelClassXCRUD::GetClassTpId() const { return FDecor ? FDecor->ClassTpId() : NoClassTpId; }

void TViewModelClassXCRUD::SetDisplayColorText(const QString& aText) {
    if (!ClassX()) return;
    // Text that cannot be read as a colour leaves the record unchanged and the observer uncalled.
    const std::optional<QRgb> rgb = TColorText::TextToColor(aText);
    if (!rgb) return;
    ClassX()->SetDisplayColor(TColorText::ColorToText(*rgb, TClassXDecor::DisplayColorLength));
    if (FDecor) FDecor->EntityChanged();
    Update(TStateObj::Modified);
}

void TViewModelClassXCRUD::ChangeAllProdCla(bool aAdd, std::function<void(bool, const QString&)> aDone,
                                            std::function<void(const QString&)> aFailed) {
    if (!ClassX()) return;
    // The id is taken out here so that the task works on a plain number and not on the record,
    // which may be replaced meanwhile.
    const qint64 id = ClassX()->Id();
    struct TAnswer {
        bool Success = false;
        QString Message;
    };
    Tasks().Run(
        ClassCatalogue::kSaveChannel,
        [aAdd, id] {
            TDBClientClassX client;
            const qint32 arg = IdArgument32(id);
            const std::unique_ptr<TSysResponseTest> r = aAdd ? client.InsertAllProdCla(arg) : client.DeleteAllProdCla(arg);
            // No answer at all counts as a failed call, unlike an answer whose Success() is false,
            // which goes to aDone with its message.
            if (!r) throw ESysError(ClassCatalogue::kSaveError);
            return TAnswer{r->Success(), r->MessageX()};
        },
        [aDone](TAnswer&& a) {
            if (aDone) aDone(a.Success, a.Message);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}

void TViewModelClassXCRUD::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}
