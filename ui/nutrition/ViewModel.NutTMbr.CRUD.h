#pragma once
// A member's recommendations: the list (the server's last first), the
// current one, new and copied ones (unsaved until the next save, or saved
// one by one when several standard ones are imported at once), the
// nutritionist, save, delete, cancel, and the printed recommendation
// (previewed, or e-mailed to the member by the server).

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include "DB.Object.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TMember;
class TNutTMbr;
class TNutTStd;
class TPrintedFile;

class TViewModelNutTMbrCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString MissingNutrio = QStringLiteral("Campos de preenchimento obrigatório: \r\nNutricionista");
    static inline const QString EmailSent = QStringLiteral("Enviado com sucesso!");
    static inline const QString NoEmail = QStringLiteral("O cliente não tem eMail associado.");

    explicit TViewModelNutTMbrCRUD(QObject* aParent = nullptr);
    ~TViewModelNutTMbrCRUD() override;

    // The frame: every edit state goes to it.
    void SetObserver(iObserver* aObserver) { FObserver = aObserver; }

    // The member (copied); none until a member with an id is given.
    bool HasMemberSet() const { return FMemberId != 0; }
    qint64 MemberId() const { return FMemberId; }
    QString MemberEmail() const { return FMemberEmail; }
    void SetMember(const TMember* aMember);

    // The member's recommendations, the server's last first; a failed load
    // leaves the list empty (aDone gets the error text).
    void GetAllByMember(std::function<void(const QString& aError)> aDone);

    int Count() const { return int(FList.size()); }
    TNutTMbr* At(int aIndex) const;
    int CurrentIndex() const { return FCurrent; }
    void SetCurrentIndex(int aIndex);
    TNutTMbr* Current() const { return At(FCurrent); }
    QList<QString> Titles() const;

    // A new, unsaved recommendation at the head of the list (current).
    void NewNutTMbr(const QString& aTitle);
    // A copy of a standard recommendation, unsaved, at the head; nothing
    // without one.
    void CopyFromNutTStd(const TNutTStd* aNutTStd);
    // Saves a copy of each standard recommendation, in order, stopping at
    // the first refusal or failure (aDone gets its text); the list is read
    // again in every case.
    void CopyFromNutTStdAndSave(const QList<TDBObject*>& aNutTStds, std::function<void(const QString& aError)> aDone,
                                std::function<void(const QString& aError)> aFailed);
    void SetCurrentTitle(const QString& aTitle);
    void SetCurrentDescription(const QString& aText);
    // The current one's nutritionist; -9999997 without one.
    qint64 GetNutrioId() const;
    QString NutrioName() const;
    void SetNutrio(qint64 aId, const QString& aName);

    // Why the current one cannot be sent (the missing nutritionist); empty: it can.
    QString SaveRefusal() const;
    // Sends the current one; on success the list is read again.
    void SaveUpdate(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);
    void Delete(std::function<void(bool aSuccess, const QString& aMessage)> aDone, std::function<void(const QString&)> aFailed);
    // A stored one is read again from the server; a new one is dropped.
    void CancelChanges(std::function<void(const QString& aError)> aDone);

    struct TPrinted {
        std::shared_ptr<TPrintedFile> File;  // the printed PDF (none for an e-mail, or nothing printed)
        bool Emailed = false;
    };
    // Prints (or e-mails) the stored recommendation of the id; an unsaved
    // one (id 0) gives nothing.
    void PrintNutTMbr(qint64 aNutTMbrId, bool aA5, bool aSendByEmail, std::function<void(const TPrinted&)> aDone,
                      std::function<void(const QString& aError)> aFailed);
    // "<CustomCod>_Recomendacao<n>.pdf" (the shared path of member documents).
    static QString AttachmentName(const QString& aCustomCod, int aNumber);

signals:
    // The list changed (and with it the current one).
    void ListChanged();
    // Another recommendation became the current one, or its nutritionist changed.
    void CurrentChanged();

private:
    TNutTMbr* MakeNutTMbr(const QString& aTitle, const QString& aDescription);
    void ShowList(std::shared_ptr<void> aOwner, QList<TNutTMbr*> aList);
    void Report(TStateObj aState);
    iObserver* FObserver = nullptr;
    qint64 FMemberId = 0;
    QString FMemberEmail;
    std::shared_ptr<void> FOwner;
    QList<TNutTMbr*> FList;
    int FCurrent = -1;
    TObjectArena FMade;
};
