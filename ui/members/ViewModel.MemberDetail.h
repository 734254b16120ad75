#pragma once
// The member quick view's view model: the entries of one member in one
// month (check-in and the entry device), read on a worker; a newer read
// replaces one still running.

#include "Sys.DateTime.h"
#include "ViewModel.Base.h"

#include <QList>

#include <functional>
#include <memory>

class TAccReq;

class TViewModelMemberDetail : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelMemberDetail(QObject* aParent = nullptr);
    ~TViewModelMemberDetail() override;

    // The entries of pRefDate's month; aDone(empty) or with the error's text
    // (the list is then empty).
    void GetAccessEntityDates(qint32 pEntityId, TDateTime pRefDate, std::function<void(const QString& aError)> aDone);
    QList<const TAccReq*> AccReqList() const;
    // The first moment and the end of the last day of aDate's month.
    static TDateTime MonthStart(TDateTime aDate);
    static TDateTime MonthEnd(TDateTime aDate);

    struct TData;

private:
    std::shared_ptr<TData> FData;
};
