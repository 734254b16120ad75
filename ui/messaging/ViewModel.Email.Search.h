#pragma once
// The e-mail list of the message history. Its rows are TObjMailingData
// built from the answer: unfiltered they list the answer newest first (the
// answer comes oldest first), a recipient filter lists its matches in the
// answer's order; the count is always of the whole answer.

#include "ViewModel.Mailing.List.h"

#include <QList>
#include <QStringList>

#include <memory>

class TDBClientEmail;
class TEmail;
template <typename T>
class TDBList;

// One row of the e-mail grid.
class TObjMailingData {
public:
    qint64 Id() const { return FId; }
    void SetId(qint64 aValue) { FId = aValue; }
    const TEmail* ObjData() const { return FObjData; }
    void SetObjData(const TEmail* aValue) { FObjData = aValue; }
    const QString& Recipient() const { return FRecipient; }
    void SetRecipient(const QString& aValue) { FRecipient = aValue; }
    const QString& EntityName() const { return FEntityName; }
    void SetEntityName(const QString& aValue) { FEntityName = aValue; }
    const QString& EntityCode() const { return FEntityCode; }
    void SetEntityCode(const QString& aValue) { FEntityCode = aValue; }
    qint64 EntityId() const { return FEntityId; }
    void SetEntityId(qint64 aValue) { FEntityId = aValue; }
    TDateTime SendIn() const { return FSendIn; }
    void SetSendIn(const TDateTime& aValue) { FSendIn = aValue; }
    TDateTime SentIn() const { return FSentIn; }
    void SetSentIn(const TDateTime& aValue) { FSentIn = aValue; }
    const QString& MailingStatus() const { return FMailingStatus; }
    void SetMailingStatus(const QString& aValue) { FMailingStatus = aValue; }
    const QString& Subject() const { return FSubject; }
    void SetSubject(const QString& aValue) { FSubject = aValue; }

    // The row of one e-mail.
    static TObjMailingData Of(const TEmail& aEmail);

private:
    qint64 FId = 0;  // 64-bit: ids are never cut
    const TEmail* FObjData = nullptr;
    QString FRecipient, FEntityName, FEntityCode;
    qint64 FEntityId = 0;
    TDateTime FSendIn, FSentIn;
    QString FMailingStatus, FSubject;
};

class TViewModelEmailSearch : public TViewModelMailingList {
    Q_OBJECT
public:
    static inline const QString CountSuffix = QStringLiteral(" Email(s)");

    explicit TViewModelEmailSearch(QObject* aParent = nullptr);
    ~TViewModelEmailSearch() override;

    struct TLoaded {
        std::shared_ptr<TDBClientEmail> Client;
        std::shared_ptr<TDBList<TEmail>> List;
    };
    static TLoaded GetAllEmail(const TMailingQuery& aQuery);
    // The answer becomes the rows (LoadMailingListWithEmail); a recipient
    // text that is not blank filters them.
    void ShowEmail(TLoaded&& aLoaded, const QString& aFilterClient);
    void LoadMailingListWithEmail();
    void ApplyFilterDescription(const QString& aFilter);
    void Clear();

    // The items of the status combo: "Todos", then the seven statuses.
    static QList<MailingHistory::TPick> MailingStatusList();
    // The id of the combo's item aIndex (kAll outside the list).
    static qint32 GetMailingStatusId(int aIndex);
    // The index of the first item of that id; 0 when none has it.
    static int SetMalingStatus(qint32 aMailingStatusId);

    void Load(const TMailingQuery& aQuery) override;
    int GetCountEmail() const;
    int ShownCount() const override { return int(FMailingList.size()); }
    QString CountText() const override;
    TGridModel* Model() const override;
    TMailingDetail Detail(int aRow) const override;
    const TObjMailingData* At(int aRow) const;
    QString CellText(int aRow, const QString& aField) const;
    // The body as the detail shows it: an HTML body with TAB, CR and LF
    // removed; a plain text as it is (its line breaks are its layout).
    static QString BodyText(const TEmail& aEmail);
    // Whether a body is HTML (it holds a tag of HTML) rather than plain text.
    static bool IsHtmlBody(const QString& aBody);

private:
    TLoaded FEmailList;
    QList<TObjMailingData> FMailingList;     // shown
    QList<TObjMailingData> FMailingListTmp;  // the answer's order
    QStringList FKeys;                       // the filter keys of FMailingListTmp
    TGridModel* FModel;
};
