#pragma once
// The identification-card tab's view model: the card list of the entity
// shown (its IdentList, which does not own its cards), the cards this tab
// made (kept until the list after next is bound, so a list still held
// somewhere never points at a freed card), the reading of a new card through
// Doorwell, and the host's observer.
//
// A card list the server left unread is fetched by the entity's id and put
// in the list, which then travels whole with the entity's next save.

#include "ViewModel.Base.h"
#include "iView.Refresh.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class TEntity;
class TIdent;
template <typename T>
class TDBList;

// One card read through Doorwell: the program gets the exchange file (a new
// private name, removed before the start and after the read) as its only
// argument; only exit code 0 gives a number (the file's first line).
struct TCardReadResult {
    enum class TOutcome { Read, Failed, TimedOut, Cancelled };
    TOutcome Outcome = TOutcome::Failed;
    QString CardNumber;
    QString Message;  // why there is no number (empty when cancelled)
};

class TCardReader {
public:
    // Doorwell beside the running program, unless tests or the installation
    // name another.
    static QString Program();
    static void SetProgram(const QString& aProgram);
    static int TimeoutMs();
    static void SetTimeoutMs(int aMs);
    // The exchange file's folder: the account's data folder.
    static QString ExchangeFolder();
    static void SetExchangeFolder(const QString& aFolder);
    // The message of one of Doorwell's exit codes (0 gives none).
    static QString ExitMessage(int aExitCode);
    // Runs the program and waits (worker thread); aCancel ends it early.
    static TCardReadResult Read(const QString& aProgram, const QString& aFolder, int aTimeoutMs,
                                const std::shared_ptr<std::atomic_bool>& aCancel);
    // The first line of a file; empty when it is missing or empty.
    static QString ReadFirstLineOfFile(const QString& aFileName);
};

class TViewModelIdent : public TViewModelBase, public iObserver {
    Q_OBJECT
public:
    explicit TViewModelIdent(QObject* aParent = nullptr);
    ~TViewModelIdent() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    iObserver* Observer() const { return FiObserver; }
    void Update(TStateObj aStateObj) override;

    // Binds the entity's card list; aLoaded (if any) when the cards are in
    // it (at once, or after the server sent a list it had left unread).
    void SetIdentList(TDBList<TIdent>* aIdentList, TEntity* aEntity, std::function<void()> aLoaded = {});
    // Binds aEntity's own list, fetching it first when the server left it unread.
    void SetEntity(TEntity* aEntity, std::function<void()> aLoaded = {});
    TDBList<TIdent>* IdentList() const { return FIdentList; }
    TEntity* Entity() const { return FEntity; }
    int Count() const;
    TIdent* Card(int aIndex) const;
    int CurrentIndex() const { return FCurrentIndex; }
    void SetCurrentIndex(int aIndex) { FCurrentIndex = aIndex; }

    TIdent* AddNewIdent(int aCheckFingerPrint, const QString& aCardNumber);
    void RemoveByIndex(int aIndex);

    // Reads one card through Doorwell on a worker; one read at a time (a
    // second is refused). aDone on the GUI thread.
    bool IsReading() const { return bool(FCancelRead); }
    bool StartCardRead(std::function<void(const TCardReadResult&)> aDone);
    void CancelCardRead();

private:
    void Bind(TDBList<TIdent>* aIdentList, TEntity* aEntity);
    TDBList<TIdent>* FIdentList = nullptr;
    TEntity* FEntity = nullptr;
    int FCurrentIndex = -1;
    iObserver* FiObserver = nullptr;
    // The cards made here for the bound list and for the one before it.
    std::unique_ptr<TGarbageCollector> FCards;
    std::unique_ptr<TGarbageCollector> FPreviousCards;
    std::shared_ptr<std::atomic_bool> FCancelRead;
};
