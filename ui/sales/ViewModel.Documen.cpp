/*
 * Holds the document being edited together with its decorator, passes state changes on to an
 * observer, and tells whether the series or type may still change. The series and type lists are
 * read by worker jobs, whose finishing callbacks move the result into the members, so the lists
 * are not there yet when GetAllDocSct or GetAllDocSett returns.
 */
#include "ViewModel.Documen.h"

#include "DB.Client.DocSct.h"
#include "DB.Client.DocSett.h"
#include "DB.Schema.h"
#include "DocumenDecor.h"
#include "Sys.VarSettingsVantor.h"

TViewModelDocumen::TViewModelDocumen(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelDocumen::~TViewModelDocumen() = default;

void TViewModelDocumen::SetDocumen(TDocumen* aDocumen) {
    FDocumen = aDocumen;
    FDocumenDecor = GarbageCollector().Add(std::make_unique<TDocumenDecor>(aDocumen, this));
}

void TViewModelDocumen::Update(TStateObj aStateObj) {
    if (FiObserver) FiObserver->Update(aStateObj);
}

// An invoice is open to change while it has no entity and no items, so one line without an entity
// already blocks it. Other documents are judged by the entity alone.
bool TViewModelDocumen::CanChangeDocSctOrDocSett(const TDocumen* aDocumen) {
    if (!aDocumen) return true;
    if (const auto* invoice = dynamic_cast<const TInvoice*>(aDocumen))
        return !invoice->EntityId() && invoice->InvItemList().IsEmpty();
    return !aDocumen->EntityId();
}

bool TViewModelDocumen::CanChangeDocSctOrDocSett() const { return CanChangeDocSctOrDocSett(FDocumen); }

void TViewModelDocumen::GetAllDocSct() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    const qint32 company = s.CompanyId(), club = s.ClubId();
    struct TRead {
        std::shared_ptr<TDBClientDocSct> Client;
        std::unique_ptr<TDBList<TDocSct>> List;
    };
    Tasks().Run(
        QStringLiteral("series"),
        [company, club] {
            TRead r;
            r.Client = std::make_shared<TDBClientDocSct>();
            r.List = r.Client->GetAllEnabledDocSct(company, club);
            return r;
        },
        [this](TRead&& r) {
            // The types were read for a series of the former list, so they are dropped with it.
            FDocSettList.reset();
            FDocSctList = std::move(r.List);
            FDocSctOwner = r.Client;
        });
}

void TViewModelDocumen::GetAllDocSett(qint32 aDocSctId) {
    struct TRead {
        std::shared_ptr<TDBClientDocSett> Client;
        std::unique_ptr<TDBList<TDocSett>> List;
    };
    Tasks().Run(
        QStringLiteral("types"),
        [aDocSctId] {
            TRead r;
            r.Client = std::make_shared<TDBClientDocSett>();
            r.List = r.Client->GetDocsForSales(aDocSctId);
            return r;
        },
        [this](TRead&& r) {
            // The new list replaces the old one before the old client is let go.
            FDocSettList = std::move(r.List);
            FDocSettOwner = r.Client;
        });
}
