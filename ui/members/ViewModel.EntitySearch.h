#pragma once
// The quick entity search's server side: people and companies by name (a
// list to choose from), by customer code, by id, and by the number of an
// identification card. Every lookup runs on Tasks() on one channel, so a
// newer search drops the answer of an older one still running. The entities
// handed out live as long as the view model.

#include "Enum.Helper.Client.h"
#include "EnumHelper.h"
#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TDBClient;

// One match of a name search: what the list shows and what a pick looks up.
struct TEntityFound {
    QString Name;
    QString CustomCod;
    qint64 Id = 0;
};

class TViewModelEntitySearch : public TViewModelBase {
    Q_OBJECT
public:
    using TListDone = std::function<void(const std::vector<TEntityFound>& aList)>;
    using TEntityDone = std::function<void(TDBObject* aEntity)>;  // nullptr: none found
    using TError = std::function<void(const QString& aText)>;

    // The entity a lookup found, with the client that decoded it.
    struct TLoad {
        std::shared_ptr<TDBClient> Client;
        TDBObject* Entity = nullptr;
    };

    explicit TViewModelEntitySearch(QObject* aParent = nullptr);
    ~TViewModelEntitySearch() override;

    // Kinds with a name list: Member to Nutrio.
    static bool HasNameSearch(TEntityTypeEnum aKind);
    // Kinds found by customer code: members, customers and companies.
    static bool HasCodeSearch(TEntityTypeEnum aKind);
    // A text that reads as a customer code the program makes: letters, then
    // digits ("S00668", "E90001"), nothing else.
    static bool IsCodeShaped(const QString& aText);
    void SearchByName(TEntityTypeEnum aKind, const QString& aName, TListDone aDone, TError aError = {});
    void FindByCustomCod(TEntityTypeEnum aKind, const QString& aCustomCod, TEntityDone aDone, TError aError = {});
    void FindById(TEntityTypeEnum aKind, qint64 aId, TEntityDone aDone, TError aError = {});
    // The member whose card it is (a card of nobody or of another kind: none).
    void FindByCardNumber(const QString& aCardId, TEntityDone aDone, TError aError = {});
    const std::vector<TEntityFound>& EntityList() const { return FEntityList; }

    // The server calls (a worker's).
    static std::vector<TEntityFound> NamesOf(TEntityTypeEnum aKind, const QString& aName);
    static TLoad ByCustomCod(TEntityTypeEnum aKind, const QString& aCustomCod);
    static TLoad ById(TEntityTypeEnum aKind, qint64 aId);
    static QString CustomCodOfCard(const QString& aCardId);

private:
    void RunLookup(std::function<TLoad()> aWork, TEntityDone aDone, TError aError);
    std::vector<TEntityFound> FEntityList;
    std::vector<std::shared_ptr<TLoad>> FLoads;
};
