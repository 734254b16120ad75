#pragma once
// The SMS templates' view models: the first version lists every template
// ("GetAll" with aDisabled true) with its message; the second lists the
// users' templates ("GetAllUI" with false), keeps the message within the SMS
// character set and reads the club's credit balance. Both check a message's
// cost through the gateway's counter, in a job.

#include "ViewModel.Templat.List.h"

class TTeSms;

// The gateway's count of a message, or its failure.
struct TSmsCostInfo {
    bool Ok = false;
    int Characters = 0;
    int CharactersTotal = 0;
    int Segments = 0;
};

// The labels of a cost check.
struct TSmsCostLabels {
    QString Characters;  // "45 de 160", or "Serviço indisponível"
    QString Segments;    // "1"
    QString Total;       // "1"
    QString Cost;        // "1 créditos"
};

class TViewModelTeSMS : public TViewModelTemplat {
    Q_OBJECT
public:
    static inline const QString EditorTitle = QStringLiteral("Modelo SMS");
    static inline const QString Unavailable = QStringLiteral("Serviço indisponível");

    explicit TViewModelTeSMS(QObject* aParent = nullptr);
    TTeSms* TeSms() const;
    void SetTitle(const QString& aValue);
    void SetSmsMessage(const QString& aValue);

    // The text a cost check counts: the box's, or the stored message when the box is empty.
    static QString CostText(const QString& aBox, const QString& aStored);
    // The labels of a count; a failure shows "Serviço indisponível" for the characters.
    static TSmsCostLabels CostLabels(const TSmsCostInfo& aInfo);
    // The figures while a check runs.
    static TSmsCostLabels PendingCostLabels();
    // Counts aText in a job (CostReady).
    void CheckCost(const QString& aText);

signals:
    void CostReady(const TSmsCostInfo& aInfo);

protected:
    TViewModelTeSMS(bool aSecondVersion, QObject* aParent);
    TDBObject* MakeNew() override;

private:
    bool FSecondVersion;
};

class TViewModelTeSMSV2 : public TViewModelTeSMS {
    Q_OBJECT
public:
    static inline const QString CreditsPrefix = QStringLiteral("Créditos: ");
    explicit TViewModelTeSMSV2(QObject* aParent = nullptr);
    // The message as the box keeps it (the SMS character set).
    static QString FilterMessage(const QString& aText);
    // The club's balance in a job: CreditsReady with "Créditos: " and the
    // gateway's text; nothing when the club's settings could not be read.
    void FillCredits(qint32 aClubId);

signals:
    void CreditsStarted();
    void CreditsReady(const QString& aText);
    void CreditsFinished();
};
