#pragma once
// The view model of the company customer editor: the company being edited,
// a new one with its defaults, the load and the save that reloads.
//
// Server calls run on the task runner; a job sends a copy of the company
// taken on the GUI thread. The company shown is replaced by SetEnterpr:
// EnterprChanged tells the editor (which rebinds) before the old one goes.

#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TDBClientEnterpr;
class TEnterpr;

class TViewModelEnterprCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString HasNone = QStringLiteral("Não tem");
    static constexpr quint16 EditPermission = 101;

    using TDone = std::function<void(bool aSuccess, const QString& aMessage)>;

    explicit TViewModelEnterprCRUD(QObject* aParent = nullptr);
    ~TViewModelEnterprCRUD() override;

    TEnterpr* Enterpr() const { return FEnterpr; }
    // Shows aEnterpr (owned by aOwner, or by the caller when none).
    void SetEnterpr(TEnterpr* aEnterpr, std::unique_ptr<TDBClientEnterpr> aOwner = {});
    // A new company: prompt payment, cash, Portugal (ids -1 that the server
    // resolves), the current club and a new GUID.
    void NewEnterpr();
    // Reads the company in full and shows it.
    void GetEnterpr(qint32 aId, TDone aDone);
    // Normalises e-mail, IBAN and BIC, saves, and reads the company again. A failed
    // reload after a save keeps the Id the server gave and still counts as
    // saved (the message says the company could not be read again).
    void SaveUpdateAndReload(TDone aDone);
    // The e-mail without blanks; IBAN and BIC, each when given, to letters and digits.
    static void Normalise(TEnterpr* aEnterpr);

    // Empty when e-mail and mobile phone may be saved, else the message.
    // The e-mail is checked without blanks, and saved so (Normalise).
    static QString CheckContacts(const QString& aEmail, const QString& aCellPhone);

    bool IsBusy() const;
    void CancelTasks();

signals:
    void EnterprChanged();

private:
    TEnterpr* FEnterpr = nullptr;
    std::unique_ptr<TDBClientEnterpr> FOwner;
    std::unique_ptr<TEnterpr> FOwned;
};
