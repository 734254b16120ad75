#include "ViewModel.MemberDetail.h"

#include "DB.Client.AccReq.h"
#include "DB.Schema.h"

#include <QDate>

struct TViewModelMemberDetail::TData {
    std::unique_ptr<TDBClientAccReq> Client;
    std::unique_ptr<TDBList<TAccReq>> Rows;
};

TViewModelMemberDetail::TViewModelMemberDetail(QObject* aParent) : TViewModelBase(aParent) {}

TViewModelMemberDetail::~TViewModelMemberDetail() = default;

TDateTime TViewModelMemberDetail::MonthStart(TDateTime aDate) {
    const QDate d = aDate.Date();
    return TDateTime::FromDate(d.year(), d.month(), 1);
}

TDateTime TViewModelMemberDetail::MonthEnd(TDateTime aDate) {
    const QDate d = aDate.Date();
    return TDateTime::FromDate(d.year(), d.month(), d.daysInMonth()).AddMs(TDateTime::MsPerDay - 1);
}

void TViewModelMemberDetail::GetAccessEntityDates(qint32 pEntityId, TDateTime pRefDate, std::function<void(const QString&)> aDone) {
    const TDateTime from = MonthStart(pRefDate);
    const TDateTime to = MonthEnd(pRefDate);
    Tasks().Run(
        QStringLiteral("entries"),
        [pEntityId, from, to] {
            auto d = std::make_shared<TData>();
            d->Client = std::make_unique<TDBClientAccReq>();
            d->Rows = d->Client->GetAccessEntityDates(pEntityId, from, to);
            return d;
        },
        [this, aDone](std::shared_ptr<TData>&& aData) {
            FData = std::move(aData);
            if (aDone) aDone(QString());
        },
        [this, aDone](const QString& aText) {
            FData.reset();
            if (aDone) aDone(aText);
        });
}

QList<const TAccReq*> TViewModelMemberDetail::AccReqList() const {
    QList<const TAccReq*> rows;
    if (FData && FData->Rows)
        for (const TAccReq* r : *FData->Rows) rows << r;
    return rows;
}
