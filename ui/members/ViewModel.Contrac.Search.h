#pragma once
// The view model of the digital contracts list of one member: the contracts
// in the server's order with their document, dates and acceptance.

#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class TContrac;
class TDBClientContrac;
class TGridModel;
template <typename T>
class TDBList;

class TViewModelContracSearch : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelContracSearch(QObject* aParent = nullptr);
    ~TViewModelContracSearch() override;

    TGridModel* Rows() const;
    const QList<TContrac*>& ContracList() const { return FContracts; }
    TContrac* ContractAt(int aRow) const;
    // The member's contracts; aDone(false, text) when the query failed (the
    // list is then empty).
    void GetAllByEntityVantor(qint32 aEntityId, std::function<void(bool, const QString&)> aDone);

    // The computed columns.
    static QString AttachIdDesc(const TContrac* aContrac);
    static QString AcceptContractTag(const TContrac* aContrac);

private:
    class TRows;
    QList<TContrac*> FContracts;
    std::unique_ptr<TDBClientContrac> FClient;
    std::unique_ptr<TDBList<TContrac>> FList;
    TRows* FRows;
};
