/*
 * Builds the choices for prospect pickers. The three row functions each query a client
 * synchronously and let RowsOf turn the records into text and pointer pairs, while the stage combo
 * is filled straight from an enum without any query.
 */
#include "Prospec.Lookups.h"

#include "DB.Client.Club.h"
#include "DB.Client.SaleMan.h"
#include "DB.Client.StatusR.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Enum.Translator.h"

#include <QPushButton>

namespace {

// The rows hold raw pointers into aList, so Keep stores client and list together and the records
// live as long as the rows do. A null list is allowed and gives no record rows.
template <typename TClient, typename TItem, typename TText>
TCrmLookupRows RowsOf(std::shared_ptr<TClient> aClient, std::shared_ptr<TDBList<TItem>> aList, const QString& aAllText, TText aText) {
    TCrmLookupRows rows;
    // The extra first row is recognised by its null record; an empty text leaves it out.
    if (!aAllText.isEmpty()) rows.Rows.emplace_back(aAllText, nullptr);
    if (aList)
        for (TItem* item : *aList) rows.Rows.emplace_back(aText(item), item);
    rows.Keep = std::make_shared<std::pair<std::shared_ptr<TClient>, std::shared_ptr<TDBList<TItem>>>>(aClient, aList);
    return rows;
}

}  // namespace

TCrmLookupRows ProspecClubRows(int aCompanyId, const QString& aAllText) {
    auto client = std::make_shared<TDBClientClub>();
    std::shared_ptr<TDBList<TClub>> list = client->GetAllClubByCompany(aCompanyId, false);
    return RowsOf(client, list, aAllText, [](const TClub* c) { return c->Name(); });
}

TCrmLookupRows ProspecSaleManRows(const QString& aAllText) {
    auto client = std::make_shared<TDBClientSaleMan>();
    std::shared_ptr<TDBList<TSaleManView>> list = client->GetAllView(false);
    return RowsOf(client, list, aAllText, [](const TSaleManView* s) { return s->Name(); });
}

TCrmLookupRows ProspecStatusReasonRows(TMemberStatusReason aKind, const QString& aAllText) {
    auto client = std::make_shared<TDBClientStatusR>();
    std::shared_ptr<TDBList<TStatusR>> list = client->GetAll(int(aKind), true);
    return RowsOf(client, list, aAllText, [](const TStatusR* r) { return r->Title(); });
}

void FillStageCombo(QComboBox* aCombo, int aAllId) {
    aCombo->clear();
    if (aAllId != 0) aCombo->addItem(QStringLiteral("Todos"), aAllId);
    // Walks the enum by number, so the stages must stay contiguous, and one placed outside psgNew
    // to psgQueuing would not be offered.
    for (int s = int(TProspectStage::psgNew); s <= int(TProspectStage::psgQueuing); ++s)
        aCombo->addItem(TEnumTranslator::Translate(TProspectStage(s)), s);
}

QPushButton* ProspecMenuEntry(const QString& aText, QWidget* aParent) {
    auto* b = new QPushButton(aText, aParent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(34);
    return b;
}
