/*
 * Shows the digital contracts of one member in a grid, in the order the query returns them.
 * GetAllByEntityVantor empties the grid, reads the contracts in a task and then fills FContracts
 * with raw pointers to the objects of FList. The row model reads FContracts by reference, so FList
 * has to stay alive while the pointers are in use and each change needs a Reload.
 */
#include "ViewModel.Contrac.Search.h"

#include "DB.Client.Contrac.h"
#include "DB.Schema.h"
#include "Grid.Model.h"

#include <QDateTime>

namespace {
// Same order as the fields given to the TRows constructor; Value() receives the position.
enum TContractField { cfId, cfIcon, cfDescription, cfSentIn, cfAcceptedIn, cfAccepted, cfAttachId };

// A missing date gives an invalid QVariant, which leaves the cell empty.
QVariant Stamp(const TNullable<TDateTime>& aValue) {
    return aValue.HasValue() ? QVariant(aValue.Value().ToQDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm"))) : QVariant();
}
}  // namespace

class TViewModelContracSearch::TRows : public TGridModel {
public:
    TRows(const QList<TContrac*>& aList, QObject* aParent)
        : TGridModel({TGridField(QStringLiteral("AttachIdDesc"), QStringLiteral("Documento"), 120),
                      TGridField(QStringLiteral("IconCalc"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Html, true,
                                 gftNone, false),
                      TGridField(QStringLiteral("AttachId.Description"), QStringLiteral("Nome do Documento"), 200),
                      TGridField(QStringLiteral("SentIn"), QStringLiteral("Enviado em"), 180),
                      TGridField(QStringLiteral("AcceptedIn"), QStringLiteral("Aceite em"), 180),
                      TGridField(QStringLiteral("AcceptContractTag"), QStringLiteral("Contrato aceite"), 120, Qt::AlignCenter,
                                 TGridFieldKind::Html),
                      TGridField(QStringLiteral("AttachId.Id"), QString(), 60, Qt::AlignLeft, TGridFieldKind::Integer, false)},
                     aParent),
          FList(aList) {}
    int RowCount() const override { return int(FList.size()); }
    QVariant Value(int aRow, int aField) const override {
        // There is no range check here, unlike in ContractAt: aRow must be below RowCount().
        const TContrac* k = FList.at(aRow);
        switch (aField) {
        case cfId: return AttachIdDesc(k);
        case cfIcon: return QStringLiteral("<a href=\"0\"><img src=\"IconShowDocument\"></a>");
        case cfDescription: return k->AttachId() ? k->AttachId()->Description().ValueOrDefault() : QString();
        // When it was sent (the row's version moves with every later change).
        case cfSentIn: return Stamp(k->SentIn().HasValue() ? k->SentIn() : TNullable<TDateTime>(k->RecVersion()));
        case cfAcceptedIn: return Stamp(k->AcceptedIn());
        case cfAccepted: return AcceptContractTag(k);
        case cfAttachId: return k->AttachId() ? k->AttachId()->Id() : 0;
        }
        return {};
    }

private:
    const QList<TContrac*>& FList;
};

// FContracts is declared before FRows, so the list already exists when the model binds its
// reference to it.
TViewModelContracSearch::TViewModelContracSearch(QObject* aParent) : TViewModelBase(aParent), FRows(new TRows(FContracts, this)) {}

TViewModelContracSearch::~TViewModelContracSearch() = default;

TGridModel* TViewModelContracSearch::Rows() const { return FRows; }

TContrac* TViewModelContracSearch::ContractAt(int aRow) const {
    return aRow >= 0 && aRow < FContracts.size() ? FContracts.at(aRow) : nullptr;
}

QString TViewModelContracSearch::AttachIdDesc(const TContrac* aContrac) {
    // Contract 57 becomes "CON57".
    return QStringLiteral("CON") + QString::number(aContrac->Id());
}

QString TViewModelContracSearch::AcceptContractTag(const TContrac* aContrac) {
    return aContrac->AcceptContract() != 0 ? QStringLiteral("<img src=\"BTrue\"> Sim") : QStringLiteral("<img src=\"BFalse\"> Não");
}

void TViewModelContracSearch::GetAllByEntityVantor(qint32 aEntityId, std::function<void(bool, const QString&)> aDone) {
    struct TLoad {
        std::unique_ptr<TDBClientContrac> Client;
        std::unique_ptr<TDBList<TContrac>> List;
    };
    // Emptied before the query starts, so the previous member's contracts are not shown during the
    // load and a failure leaves the list empty.
    FContracts.clear();
    FRows->Reload();
    Tasks().Run(
        QStringLiteral("load"),
        [aEntityId] {
            TLoad r;
            r.Client = std::make_unique<TDBClientContrac>();
            r.List = r.Client->GetAllByEntityVantor(aEntityId);
            if (r.List)
                for (TContrac* k : *r.List)
                    if (k->AttachId()) k->AttachId()->Description();
            return r;
        },
        [this, aDone](TLoad&& r) {
            FClient = std::move(r.Client);
            FList = std::move(r.List);
            // Cleared again, because a load that ended in the meantime may have filled it and the
            // rows would appear twice.
            FContracts.clear();
            if (FList)
                for (TContrac* k : *FList) FContracts << k;
            FRows->Reload();
            if (aDone) aDone(true, QString());
        },
        [aDone](const QString& aError) {
            if (aDone) aDone(false, aError);
        });
}
