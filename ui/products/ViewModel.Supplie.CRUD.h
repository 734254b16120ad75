#pragma once
// The view model of the supplier editor: the supplier shown, a new one with
// its defaults, the load, and the save that reads the supplier again. Jobs
// send a copy of the supplier taken on the GUI thread; SupplieChanged tells
// the editor (which rebinds) before the supplier it replaces goes.

#include "ViewModel.Base.h"

#include <QString>

#include <functional>
#include <memory>

class TDBClientSupplie;
class TSupplie;

class TViewModelSupplieCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static constexpr quint16 ViewPermission = 860;
    static constexpr quint16 EditPermission = 861;
    using TDone = std::function<void(bool aSuccess, const QString& aMessage)>;

    explicit TViewModelSupplieCRUD(QObject* aParent = nullptr);
    ~TViewModelSupplieCRUD() override;

    TSupplie* Supplie() const { return FSupplie; }
    // Shows aSupplie (kept alive by aOwner when given); the collector is emptied.
    void SetSupplie(TSupplie* aSupplie, std::shared_ptr<void> aOwner = {});
    // Prompt payment, cash, Portugal (ids -1), the current club and a new GUID.
    void NewSupplie();
    void GetSupplie(qint32 aId, TDone aDone);
    // Blanks out of IBAN and BIC, the save, and the supplier read again.
    void SaveUpdateAndReload(TDone aDone);

    // Blanks removed from the IBAN and the BIC, each when it has a text.
    static void RemoveBlanks(TSupplie& aSupplie);
    // Empty when e-mail and mobile phone may be saved, else the message.
    static QString CheckContacts(const QString& aEmail, const QString& aCellPhone);
    // "IBAN inválido" for a given IBAN that fails the check; empty otherwise.
    static QString IbanMessage(const QString& aIban);

    void CancelTasks();

signals:
    void SupplieChanged();

private:
    TSupplie* FSupplie = nullptr;
    std::shared_ptr<void> FOwner;
};
