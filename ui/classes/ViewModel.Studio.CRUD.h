#pragma once
// One studio in its editor: a new one (in the current club) or one read
// again from the server, its club, the required fields and the save that
// reads the stored studio back.

#include "Record.Copy.h"
#include "ViewModel.Base.h"

#include <functional>

class TClub;
class TStudio;
class iObserver;

class TViewModelStudioCRUD : public TViewModelBase {
    Q_OBJECT
public:
    explicit TViewModelStudioCRUD(QObject* aParent = nullptr);

    // The frame's observer: told of every change the view model makes.
    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    TStudio* Studio() const { return FStudio.Record; }

    // A new studio of the current club (the settings' club and its name).
    void NewStudio();
    // Shows a copy of the studio (the editor never writes into the caller's).
    void SetStudio(const TStudio* aStudio);
    void SetDescription(const QString& aValue);
    // A picked club; no club changes nothing.
    void SetClub(const TClub* aClub);
    // The club's name, empty without a club.
    QString ClubDesc() const;
    // The club's id, or -9999997 (none) when the studio has none.
    qint64 GetClubId() const;
    // "Campos de preenchimento obrigatório: " and the missing fields.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;

    // Reads the studio again; aDone(true) on the GUI thread once shown.
    void GetStudio(qint64 aId, std::function<void(bool aOk, const QString& aError)> aDone);
    // Saves and, when the server took it, reads it back.
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString&)> aFailed);

signals:
    void StudioChanged();

private:
    void Modified();
    void Show(TRecordCopy<TStudio>&& aStudio);
    TRecordCopy<TStudio> FStudio;
    iObserver* FiObserver = nullptr;
};
