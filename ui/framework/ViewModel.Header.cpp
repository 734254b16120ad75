#include "ViewModel.Header.h"

#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Sys.BindSource.h"

namespace {

// Runs aRead on the record as the first of the classes it is.
template <typename... T, typename TRead>
bool FirstOf(TDBObject* aObject, TRead aRead) {
    return ((dynamic_cast<T*>(aObject) ? (aRead(dynamic_cast<T*>(aObject)), true) : false) || ...);
}

}  // namespace

TViewModelHeader::TViewModelHeader(QObject* aParent) : TViewModelBase(aParent), FBindSource(new TBindSource(this)) {
    FBindSource->SetActive(false);
}

TViewModelHeader::~TViewModelHeader() {
    // The holder goes with the collector; the binder must not read it then.
    FBindSource->SetActive(false);
    FBindSource->SetDataObject(nullptr);
}

void TViewModelHeader::TextsOf(TDBObject* aObject, QString& aDescription, QString& aCode, QString& aDetail) {
    aDescription.clear();
    aCode.clear();
    aDetail.clear();
    if (!aObject) return;
    if (auto* o = dynamic_cast<TProduct*>(aObject)) {
        aDescription = o->Description();
        aCode = QStringLiteral("Cód.: ") + o->ProductCode();
    } else if (FirstOf<TClassX, TSeason, TStudio, TClosDay, TTax, TAccZone, TNutMTyp, TWHouse, TProdGT, TProdGrp,
                       TAccount, TBank, TJob, TTitle, TPack, TDiscoun, TWkt, TClassTp, TWarning, TDrinkMc>(
                   aObject, [&](auto* o) { aDescription = o->Description(); })) {
    } else if (auto* club = dynamic_cast<TClub*>(aObject)) {
        aDescription = club->Name();
    } else if (auto* company = dynamic_cast<TCompany*>(aObject)) {
        aDescription = company->Name();
    } else if (auto* task = dynamic_cast<TTaskX*>(aObject)) {
        aDescription = task->Description().ValueOrDefault();
    } else if (auto* sett = dynamic_cast<TDocSett*>(aObject)) {
        aDescription = sett->Name();
        aCode = sett->TypeCode();
    } else if (auto* sct = dynamic_cast<TDocSct*>(aObject)) {
        aDescription = sct->Description();
        aCode = sct->SectionCode();
    } else if (auto* dev = dynamic_cast<TAccDev*>(aObject)) {
        aDescription = dev->DeviceName();
    } else if (FirstOf<TFeed, TNutTStd, TNutFeed, TWktPStd, TNutPStd, TArchGrp, TArchive, TEventTp>(
                   aObject, [&](auto* o) { aDescription = o->Title(); })) {
    } else if (auto* day = dynamic_cast<TClassDt*>(aObject)) {
        aDescription = day->Description().ValueOrDefault();
    } else if (auto* cur = dynamic_cast<TCurrenc*>(aObject)) {
        aDescription = cur->Name();
        aCode = cur->CurrencyCode();
    } else if (auto* country = dynamic_cast<TCountry*>(aObject)) {
        aDescription = country->Name();
        aCode = country->CountryCode();
    } else if (auto* plan = dynamic_cast<TWktPMbr*>(aObject)) {
        if (TMember* m = plan->MemberId()) {
            aDescription = m->Name();
            aCode = QStringLiteral("Cód.:%1 - %2").arg(m->CustomCod(), plan->Title());
        }
    } else if (auto* asst = dynamic_cast<TFAsst*>(aObject)) {
        if (TMember* m = asst->MemberId()) {
            aDescription = m->Name();
            aCode = QStringLiteral("Cód.:%1 - Avaliação física em %2")
                        .arg(m->CustomCod(), asst->FitAsstDate().Date().toString(QStringLiteral("dd-MM-yyyy")));
        }
    } else if (auto* reason = dynamic_cast<TStatusR*>(aObject)) {
        static const char* const prefixes[] = {"FAN", "MCA", "MSU"};
        const int kind = reason->MemberStatusReasonId();
        if (reason->Id() != 0 && kind >= 0 && kind <= 2)
            aDescription = QLatin1String(prefixes[kind]) + QString::number(reason->Id());
    } else if (auto* tag = dynamic_cast<TTag*>(aObject)) {
        aDescription = tag->TagName();
    } else if (auto* member = dynamic_cast<TMember*>(aObject)) {
        aDescription = member->Name();
        aCode = QStringLiteral("Cód.:%1").arg(member->CustomCod());
    } else if (auto* view = dynamic_cast<TMemberDetailView*>(aObject)) {
        aDescription = view->Name();
        aCode = QStringLiteral("Cód.:%1").arg(view->CustomCod());
        aDetail = view->FutureMemberStatus();
    }
}

void TViewModelHeader::SetObjForBinding(TDBObject* aObject) {
    FBindSource->SetActive(false);
    FBindSource->SetDataObject(nullptr);
    GarbageCollector().Empty();
    FObjForBinding = GarbageCollector().Add(std::make_unique<TObjForBinding>());
    QString description, code, detail;
    TextsOf(aObject, description, code, detail);
    FObjForBinding->SetDescription(description);
    FObjForBinding->SetCode(code);
    FObjForBinding->SetDetail(detail);
    FBindSource->SetDataObject(FObjForBinding);
    FBindSource->SetActive(true);
}
