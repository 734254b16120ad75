#pragma once
// What the three history lists' view models share: the club and status
// picks, the query of a load, the load on one channel (the newest load wins,
// an older answer is dropped), and the detail of one message.

#include "Grid.Model.h"
#include "Mailing.History.h"
#include "ViewModel.Base.h"

#include <QString>

// The query of a load: the two days as the date edits hold them (the server
// takes whole days), the recipient, status and club ids (kAll: every one).
struct TMailingQuery {
    TDateTime SendInStartDate, SendInEndDate;
    qint32 EntityId = MailingHistory::kAll;
    qint32 StatusId = MailingHistory::kAll;
    qint32 ClubId = MailingHistory::kAll;
    bool Detailed = true;
    QString FilterClient;
};

// The lines of the detail popup.
struct TMailingDetail {
    QString Contact, Message, SendIn, SentIn, Recipient, Status, Subject;
    // An e-mail body in HTML (else plain text, shown with its line breaks).
    bool MessageIsHtml = false;
};

class TViewModelMailingList : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelMailingList(const QString& aAllStatusText, QObject* aParent = nullptr);

    const MailingHistory::TPick& Club() const { return FClub; }
    const MailingHistory::TPick& Status() const { return FStatus; }
    qint32 GetClubEnumBinding() const { return FClub.Id; }
    qint32 GetMailingStatusEnumBinding() const { return FStatus.Id; }
    void SetClubEnumBinding1(qint32 aClubId, const QString& aClubName);
    // aStatusText: the picker's text of the value (kAll: "Todos"/"Todas").
    void SetMailingStatusEnumBinding1(qint32 aStatusId, const QString& aStatusText);

    // Runs the load of aQuery; the answer replaces the rows (Loaded), a
    // failure empties them (LoadFailed with the text); LoadEnded after either.
    virtual void Load(const TMailingQuery& aQuery) = 0;
    virtual int ShownCount() const = 0;
    // The count label's text.
    virtual QString CountText() const = 0;
    virtual TGridModel* Model() const = 0;
    virtual TMailingDetail Detail(int aRow) const = 0;

signals:
    void Loaded();
    void LoadFailed(const QString& aText);
    void LoadEnded();

protected:
    // The link colour of the id column.
    static QString LinkColor();
    static inline const QString LoadChannel = QStringLiteral("load");

private:
    MailingHistory::TPick FClub;
    MailingHistory::TPick FStatus;
};
