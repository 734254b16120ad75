/*
 * Holds a club's catalogue in memory for browsing and search, and reads picked products in jobs of
 * their own. The catalogue comes in through SetCatalogue(), which fills the type, group and
 * product lists by narrowing FOthProdList step by step. A pick puts a ticket in FPicks, its job
 * fills the ticket, and Flush() hands finished tickets to the receiver from the front only. The
 * lists hold plain pointers, so FOwner and FKept must keep the objects behind them alive.
 */
#include "ViewModel.ProductSearch.h"

#include "DB.Client.OthProd.h"
#include "DB.Client.Product.h"
#include "DB.Schema.h"
#include "Sys.TaskRunner.h"

#include <QSet>

#include <algorithm>

// What one pick read, in the order it is to be added.
struct TViewModelProductSearch::TPick {
    // Set when the job has ended, well or badly; Flush() stops at the first ticket without it.
    bool Done = false;
    // The client the products were read through, kept so that the pointers below stay valid.
    std::shared_ptr<void> Owner;
    QList<TProduct*> Products;
    QStringList Messages;
};

namespace {

// Finds the key through the class metadata, so it serves any database object; null gives 0. The
// cast is there because the field accessor takes a non-const object.
qint64 ProductSearchIdOf(const TDBObject* aObject) {
    if (!aObject) return 0;
    const TFieldMeta* key = aObject->ClassMeta().KeyField();
    return key->Int64(const_cast<TDBObject*>(aObject));
}

// A link's key, loaded or not.
qint64 ProductSearchLinkKey(const TDBObject* aObject, const char* aField) {
    if (!aObject) return 0;
    const TFieldMeta* f = aObject->ClassMeta().FindField(QString::fromLatin1(aField));
    // An unknown field name or a field that is no link gives 0, the same as no key.
    if (!f || f->Kind != TFieldKind::Link) return 0;
    TDBLinkBase& link = f->Link(const_cast<TDBObject*>(aObject));
    // A loaded link answers with its object's id; otherwise the key text stored in the link is
    // converted, and text that is no number gives 0.
    if (TDBObject* o = link.Peek()) return ProductSearchIdOf(o);
    return link.DescriptorKey().toLongLong();
}

// Added only when enabled; the first refusal is said once.
void ProductSearchKeep(TProduct* aProduct, QList<TProduct*>& aProducts, QStringList& aMessages) {
    if (!aProduct) return;
    if (aProduct->Enabled() == 1) {
        aProducts << aProduct;
    } else if (!aMessages.contains(TViewModelProductSearch::InactiveText)) {
        aMessages << TViewModelProductSearch::InactiveText;
    }
}

// Equal descriptions are ordered by id, so the first entry, which SetCatalogue() opens, does not
// depend on the order of the read.
void ProductSearchSort(QList<TEnumForBinding>& aList) {
    std::stable_sort(aList.begin(), aList.end(), [](const TEnumForBinding& a, const TEnumForBinding& b) {
        const int c = a.Description().compare(b.Description());
        return c != 0 ? c < 0 : a.Id() < b.Id();
    });
}

}  // namespace

TViewModelProductSearch::TViewModelProductSearch(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelProductSearch::~TViewModelProductSearch() = default;

// ---------------------------------------------------------------- catalogue

void TViewModelProductSearch::GetAllOthProd(qint32 aClubId, std::function<void(const QString&)> aDone) {
    struct TRead {
        std::shared_ptr<TDBClientOthProd> Client;
        std::shared_ptr<TDBList<TOthProd>> List;
    };
    Tasks().Run(
        QStringLiteral("catalogue"),
        [aClubId] {
            TRead r;
            r.Client = std::make_shared<TDBClientOthProd>();
            r.List = std::shared_ptr<TDBList<TOthProd>>(r.Client->GetAllOthProd(true, true, aClubId).release());
            return r;
        },
        [this, aDone](TRead&& r) {
            // A pair destroys its second member first, so the list goes before the client it came
            // from. One pointer to the pair then owns both.
            auto owner = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>(r.Client, r.List);
            SetCatalogue(owner, r.List.get());
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aError) {
            // A failed read also counts as loaded, but it leaves the lists as they were and sends
            // no CatalogueChanged.
            FLoaded = true;
            if (aDone) aDone(aError);
        });
}

void TViewModelProductSearch::SetCatalogue(std::shared_ptr<void> aOwner, const TDBList<TOthProd>* aList) {
    FLoaded = true;
    FProdList.clear();
    FProdGrpList.clear();
    FProdGTList.clear();
    FSearchList.clear();
    FOthProdList.clear();
    // Replaced only after the lists are cleared, because this may free the products that
    // FOthProdList pointed to.
    FOwner = std::move(aOwner);
    if (aList)
        for (TOthProd* p : *aList)
            if (p) {
                FOthProdList.push_back(p);
                FSearchList << TSearchCopy{p->Id(), p->ProductCode(), p->Description(), p->Description2().ValueOrDefault()};
            }
    if (!FOthProdList.empty()) {
        // The order matters: the groups are those of the first type, and the products those of the
        // first group, each taken from the list just sorted.
        LoadGT();
        if (!FProdGTList.isEmpty()) LoadGrp(FProdGTList.first().Id());
        if (!FProdGrpList.isEmpty()) LoadProd(FProdGrpList.first().Id());
    }
    emit CatalogueChanged();
}

// Types are gathered from the products, so a type without a product in the catalogue does not
// appear. A product without group or type is passed over.
void TViewModelProductSearch::LoadGT() {
    FProdGTList.clear();
    QSet<qint64> seen;
    for (const TOthProd* p : FOthProdList) {
        const TProdGrp* group = p->ProdGrpId();
        const TProdGT* type = group ? group->ProdGTId() : nullptr;
        if (!type || seen.contains(type->Id())) continue;
        seen.insert(type->Id());
        FProdGTList << TEnumForBinding(int(type->Id()), type->Description());
    }
    ProductSearchSort(FProdGTList);
}

// Replaces the groups only; FProdList still holds the former group's products until LoadProd() is
// called.
void TViewModelProductSearch::LoadGrp(qint64 aProdGTId) {
    FProdGrpList.clear();
    QSet<qint64> seen;
    for (const TOthProd* p : FOthProdList) {
        const TProdGrp* group = p->ProdGrpId();
        if (!group || seen.contains(group->Id()) || ProductSearchLinkKey(group, "FProdGTId") != aProdGTId) continue;
        seen.insert(group->Id());
        FProdGrpList << TEnumForBinding(int(group->Id()), group->Description());
    }
    ProductSearchSort(FProdGrpList);
}

// Keeps the catalogue's order, unlike the sorted types and groups. The sale price travels along as
// text in the entry's third value.
void TViewModelProductSearch::LoadProd(qint64 aGrpId) {
    FProdList.clear();
    for (const TOthProd* p : FOthProdList)
        if (ProductSearchLinkKey(p, "FProdGrpId") == aGrpId)
            FProdList << TEnumForBinding(int(p->Id()), p->Description(), QString::number(p->SalePrice()));
}

int TViewModelProductSearch::IndexOfId(int aId, const QList<TEnumForBinding>& aList) {
    for (int i = 0; i < aList.size(); ++i)
        if (aList[i].Id() == aId) return i;
    return -1;
}

QString TViewModelProductSearch::Folded(const QString& aText) {
    // Decomposition splits an accented letter into its base letter and a combining mark, and the
    // loop drops the mark: "Água" becomes "A", mark, "gua", then "Agua", and case folding gives
    // "agua".
    const QString decomposed = aText.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out += c;
    return out.toCaseFolded();
}

// Both sides are folded and the typed text may stand anywhere in the description; empty text
// matches everything.
bool TViewModelProductSearch::Matches(const QString& aDescription, const QString& aTyped) {
    return aTyped.isEmpty() || Folded(aDescription).contains(Folded(aTyped));
}

int TViewModelProductSearch::BodyHeight(int aButtons, int aWidth) {
    // Also keeps the division below from a zero width.
    if (aWidth <= 0 || aButtons <= 0) return ButtonPitch;
    // Adding aWidth - 1 rounds up: 6 buttons in 560 px give (672 + 559) / 560 = 2 rows, so 224 px.
    const int rows = (aButtons * ButtonPitch + aWidth - 1) / aWidth;
    return ButtonPitch * qMax(1, rows);
}

// ---------------------------------------------------------------- picks

void TViewModelProductSearch::StartPick(std::function<std::shared_ptr<TPick>()> aWork) {
    auto ticket = std::make_shared<TPick>();
    // Queued before the job starts, which fixes the pick's place whenever its job ends.
    FPicks.push_back(ticket);
    // An empty channel: no pick replaces another.
    Tasks().Run(
        QString(), std::move(aWork),
        [this, ticket](std::shared_ptr<TPick>&& aRead) {
            *ticket = std::move(*aRead);
            // Must follow the assignment, which overwrites the whole ticket with a result whose
            // Done is still false.
            ticket->Done = true;
            Flush();
        },
        [this, ticket](const QString& aError) {
            // A failed pick is finished too; left undone it would hold back all the picks behind
            // it.
            ticket->Done = true;
            ticket->Messages << aError;
            Flush();
        });
}

void TViewModelProductSearch::Flush() {
    // With picks A and B where B ends first, the first call finds A undone and delivers nothing;
    // when A ends, A and then B are delivered.
    while (!FPicks.empty() && FPicks.front()->Done) {
        const std::shared_ptr<TPick> pick = FPicks.front();
        // Taken off the queue before the receiver or a signal handler runs, so a nested call
        // cannot deliver it twice.
        FPicks.pop_front();
        // Kept before the products are handed over, and for as long as the view model lives.
        if (pick->Owner) FKept.push_back(pick->Owner);
        QStringList messages = pick->Messages;
        for (TProduct* p : pick->Products) {
            // Without a receiver the products are dropped, but the pick's messages are still sent.
            if (!FProductLaunch) break;
            try {
                FProductLaunch->AddObject(p);
            } catch (const std::exception& e) {
                // A refused product (club, quantity) does not stop the others.
                messages << TTaskRunner::ErrorText(e);
            }
        }
        for (const QString& m : messages)
            if (!m.trimmed().isEmpty()) emit Information(m);
    }
}

void TViewModelProductSearch::PickProduct(qint64 aProductId) {
    if (!FProductLaunch) return;
    StartPick([aProductId] {
        auto pick = std::make_shared<TPick>();
        auto client = std::make_shared<TDBClientProduct>();
        pick->Owner = client;
        TProduct* product = client->Get(qint32(aProductId), true);
        ProductSearchKeep(product, pick->Products, pick->Messages);
        // Associated products are read through the same client, so the one Owner covers them all;
        // a link without a key is skipped.
        if (product)
            for (const TProdAss* with : product->ProdAssList())
                if (const qint64 id = ProductSearchLinkKey(with, "FProductIdPA"))
                    ProductSearchKeep(client->Get(qint32(id), true), pick->Products, pick->Messages);
        return pick;
    });
}

void TViewModelProductSearch::PickProductOnly(qint64 aProductId) {
    if (!FProductLaunch) return;
    StartPick([aProductId] {
        auto pick = std::make_shared<TPick>();
        auto client = std::make_shared<TDBClientProduct>();
        pick->Owner = client;
        ProductSearchKeep(client->Get(qint32(aProductId), true), pick->Products, pick->Messages);
        return pick;
    });
}

void TViewModelProductSearch::PickProductByCode(const QString& aCode, qint32 aClubId) {
    // Trimmed ahead of the test, so a code of blanks starts no job.
    const QString code = aCode.trimmed();
    if (!FProductLaunch || code.isEmpty()) return;
    StartPick([code, aClubId] {
        auto pick = std::make_shared<TPick>();
        auto client = std::make_shared<TDBClientOthProd>();
        pick->Owner = client;
        TProduct* product = client->GetByCode(code, true, aClubId);
        // ProductSearchKeep() ignores null, so an unknown code yields this message alone.
        if (!product) pick->Messages << NoCodeText;
        ProductSearchKeep(product, pick->Products, pick->Messages);
        return pick;
    });
}
