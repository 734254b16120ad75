#pragma once
// The observer wrapper of one prospect, as the prospect editor binds it: the
// salesman, the acquisition source and the reason for a loss by id and by
// name, the stage, the next action, and read-only display texts (code,
// creation and last change, reason for a loss).
//
// A linked record (salesman, source, reason) is never changed in place: the
// first write replaces the link with a record of the wrapper's own, so that
// a record the data client decoded, which other links may share, keeps its
// values.

#include "Decor.h"
#include "Sys.Converters.h"
#include "Sys.DateTime.h"

#include <QString>

class TProspec;
class TSaleMan;
class TStatusR;

class TProspecDecor : public TDecor {
    Q_OBJECT
    Q_PROPERTY(QString SaleManName READ SaleManName WRITE SetSaleManName)
    Q_PROPERTY(qint64 SaleManID READ SaleManID WRITE SetSaleManID)
    Q_PROPERTY(int ProspecStageID READ ProspecStageID WRITE SetProspecStageID)
    Q_PROPERTY(QString ProspecStageDesc READ ProspecStageDesc)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(QString IdDesc READ IdDesc)
    Q_PROPERTY(qint64 StatusRIDS READ StatusRIDS WRITE SetStatusRIDS)
    Q_PROPERTY(QString StatusRIDSDescription READ StatusRIDSDescription WRITE SetStatusRIDSDescription)
    Q_PROPERTY(TDateTime NextAction READ NextAction WRITE SetNextAction)
    Q_PROPERTY(QString EntityCreatedDateDesc READ EntityCreatedDateDesc)
    Q_PROPERTY(QString LastActivityDesc READ LastActivityDesc)
    Q_PROPERTY(QString StatusRIdCDesc READ StatusRIdCDesc)
    Q_PROPERTY(qint64 StatusRIdC READ StatusRIdC WRITE SetStatusRIdC)
    Q_PROPERTY(QString StatusRIDCDescription READ StatusRIDCDescription WRITE SetStatusRIDCDescription)
public:
    // Keeps the prospect (not owned) and registers the observer.
    TProspecDecor(TProspec* aProspec, iObserver* aObserver, QObject* aParent = nullptr);
    ~TProspecDecor() override;

    TProspec* Prospec() const { return FProspec; }

    QString SaleManName() const;
    void SetSaleManName(const QString& aValue);
    qint64 SaleManID() const;
    void SetSaleManID(qint64 aValue);
    int ProspecStageID() const;
    void SetProspecStageID(int aValue);
    QString ProspecStageDesc() const;
    QString Name() const;
    QString IdDesc() const;
    qint64 StatusRIDS() const;
    void SetStatusRIDS(qint64 aValue);
    QString StatusRIDSDescription() const;
    void SetStatusRIDSDescription(const QString& aValue);
    TDateTime NextAction() const;
    void SetNextAction(const TDateTime& aValue);
    QString EntityCreatedDateDesc() const;
    QString LastActivityDesc() const;
    QString StatusRIdCDesc() const;
    qint64 StatusRIdC() const;
    void SetStatusRIdC(qint64 aValue);
    QString StatusRIDCDescription() const;
    void SetStatusRIDCDescription(const QString& aValue);

    // "dd-mm-yyyy | hh:nn:ss" of the display texts.
    static QString LongDateTime(const TDateTime& aValue);

private:
    TSaleMan* OwnSaleMan();
    TStatusR* OwnSource();
    TStatusR* OwnLoss();
    void Modified();

    TProspec* FProspec;
    iObserver* FiObserver;
    // The link records this wrapper made (written in place from then on).
    TSaleMan* FSaleMan = nullptr;
    TStatusR* FSource = nullptr;
    TStatusR* FLoss = nullptr;
};
