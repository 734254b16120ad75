#pragma once
// The clubs where a product or a plan is sold: its club rows (ProdCluList)
// edited in memory, one wrapper per row in the same order, and the club
// chosen in the chooser (the session's club until another is picked). The
// host saves the rows with the product.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TClub;
class TProduct;
class TProdCluDecor;

// The texts of the panel for the kind of item ("plano" or "produto").
struct TProdCluTexts {
    QString Question;
    QString AllClubs;
    QString RemoveMessage;
};

// A club as the chooser and the server list give it.
struct TProdCluClub {
    qint64 Id = 0;
    QString Name;
};

class TViewModelProdClu : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    static inline const QString RemoveTitle = QStringLiteral("Remover o clube associado?");

    explicit TViewModelProdClu(QObject* aParent = nullptr);
    ~TViewModelProdClu() override;

    static TProdCluTexts TextsFor(const TProduct* aProduct);
    // Every club of the account, read from the server (on a worker).
    static QList<TProdCluClub> ReadClubs();

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    void SetProduct(TProduct* aProduct);
    TProduct* Product() const { return FProduct; }
    const std::vector<std::unique_ptr<TProdCluDecor>>& Rows() const { return FRows; }
    QStringList ClubNames() const;

    // The chooser's club; nothing for an empty pick.
    void SetClub(const TClub* aClub);
    const TProdCluClub& Club() const { return FClub; }

    // Adds a row for the club unless one names it already; Modified once.
    // False when nothing was added.
    bool AddClub(const TProdCluClub& aClub);
    // Reads every club from the server (a job) and adds those not linked,
    // Modified for each; aDone gets how many were added, aFailed the mapped
    // error (the rows stay as they were).
    void AddAllClubs(std::function<void(int)> aDone, std::function<void(const QString&)> aFailed);
    // The clubs given, in order, as AddClub adds them; how many were added.
    int AddClubs(const QList<TProdCluClub>& aClubs);
    void RemoveProdCluByIndex(int aIndex);

    void Update(TStateObj aStateObj) override;

signals:
    void RowsChanged();
    void ClubChanged();

private:
    void Rebuild();
    TProduct* FProduct = nullptr;
    std::vector<std::unique_ptr<TProdCluDecor>> FRows;
    TProdCluClub FClub;
    iObserver* FiObserver = nullptr;
};
