#pragma once
// One product or service in its editor: a new one with the defaults of a
// new product (a club row for every club, read in a job), or one read again
// whole; the save that reads it back. The server checks what is saved.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TOthProd;
struct TProdCluClub;

class TViewModelOthProdCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString Missing = QStringLiteral("O produto já não existe.");

    explicit TViewModelOthProdCRUD(QObject* aParent = nullptr);
    ~TViewModelOthProdCRUD() override;

    TOthProd* OthProd() const { return FOthProd.Record; }

    // The new product's values (no club rows yet), shown at once.
    void NewOthProd();
    // A club row for each club, in the order given (the new product's).
    void AddClubRows(const QList<TProdCluClub>& aClubs);
    // Reads every club and gives the new product a row for each; aDone after.
    void NewOthProdClubs(std::function<void()> aDone);
    void GetOthProd(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);
    // The stock per warehouse read again into the product held: stock
    // documents keep it, so nothing the user edits changes. aDone once the
    // rows are the server's (not for a new product, nor one read meanwhile).
    void ReadStock(std::function<void()> aDone);

signals:
    void OthProdChanged();

private:
    void Bind(TRecordCopy<TOthProd> aCopy);
    TRecordCopy<TOthProd> FOthProd;
    // The read that owns the stock rows the product held shows now.
    std::shared_ptr<void> FStockRead;
};
