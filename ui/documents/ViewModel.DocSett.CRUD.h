#pragma once
// The record behind each editor of a document series or type: new, read by
// id, checked and saved (and read back) through the editor's data client,
// on the view model's task runner. One base serves the five editors; the
// thin classes name their record and client. TDocEditorTraits holds what
// the editors do differently, as data the editor skeleton and the tests read.

#include "Sys.WidgetLogic.h"
#include "ViewModel.Base.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class TDBObject;
class TDocSct;
class TInvSeCu;
class TInvSeSu;
class TPaySeCu;
class TPaySeSu;

struct TDocEditorTraits {
    // What a failed load shows: the information popup, or the error popup
    // (the application's handler of unexpected errors).
    enum class TLoadFailure { InfoPopup, ErrorPopup };
    // What an exception while saving shows (its translated text).
    enum class TSaveException { ErrorPopup, InfoPopup };

    QString Screen;        // the name the screen factory registers
    QString ClassName;     // the record's class
    QString Title;         // the workspace tab's caption
    QString NewTitle;      // the header of a record not saved yet
    QStringList Tabs;      // in order; more than one: a new record is a wizard
    QStringList Checks;    // the checks before a save, in order
    TMenuState OptionBarAtCreation = TMenuState::Unchanged;
    bool RefreshClearsSteps = true;      // a saved record clears the step bar
    bool EditSwitchesToModified = true;  // the edit action on a saved record
    TLoadFailure LoadFailure = TLoadFailure::InfoPopup;
    TSaveException SaveException = TSaveException::InfoPopup;
    // A refusal whose message is only blanks shows the default text.
    bool BlankRefusalTrimmed = true;
    // Closing cancels a running load; while a save runs the tab stays.
    bool CloseCancelsLoad = true;
    bool CloseWaitsForSave = true;

    static const TDocEditorTraits& DocSct();
    static const TDocEditorTraits& InvSeCu();
    static const TDocEditorTraits& InvSeSu();
    static const TDocEditorTraits& PaySeCu();
    static const TDocEditorTraits& PaySeSu();
};

class TViewModelDocRecordCRUD : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString SaveFailedText = QStringLiteral("Ocorreu um erro na gravação!");

    TDBObject* Record() const { return FRecord; }
    qint64 RecordId() const;

    void NewRecord();
    // Reads the record by id in the background; aDone gets an empty text
    // when it shows, or the error's (the record shown stays).
    void LoadRecord(qint64 aId, std::function<void(const QString& aError)> aDone);
    // The required-field check of the record.
    bool ValidateRequiredColunms(QString& aErrorInfo) const;
    // Saves a copy of the record; on success the stored record is read back
    // and shown. aDone: the outcome and the server's message; aFailed: the
    // translated text of an exception.
    void SaveUpdateAndReload(std::function<void(bool aSuccess, const QString& aMessage)> aDone,
                             std::function<void(const QString& aError)> aFailed);
    bool IsSaving() const;
    bool IsLoading() const;
    void CancelLoad();

    // A refusal's text: the message, or the default text when it is blank.
    static QString RefusalText(const QString& aMessage);
    // A class-0 type and a type without a chosen SAF-T type keep none.
    static void NormaliseSalesType(TDBObject* aRecord);

signals:
    // A new record is shown (new, loaded or saved).
    void RecordChanged();

protected:
    struct TRead {
        std::shared_ptr<void> Owner;
        TDBObject* Record = nullptr;
    };
    struct TSaved {
        bool Success = false;
        QString Message;
        TRead Stored;
    };
    using TGet = std::function<TRead(qint64)>;
    using TSave = std::function<TSaved(const TDBObject*)>;
    using TMakeNew = std::function<TDBObject*(TGarbageCollector&)>;
    TViewModelDocRecordCRUD(TGet aGet, TSave aSave, TMakeNew aMakeNew, QObject* aParent);

private:
    void Show(TDBObject* aRecord, std::shared_ptr<void> aOwner);
    TGet FGet;
    TSave FSave;
    TMakeNew FMakeNew;
    std::shared_ptr<void> FOwner;
    TDBObject* FRecord = nullptr;
};

class TViewModelDocSctCRUD : public TViewModelDocRecordCRUD {
    Q_OBJECT
public:
    explicit TViewModelDocSctCRUD(QObject* aParent = nullptr);
    TDocSct* DocSct() const;
    // A series of the settings' company, produced in the application.
    TDocSct* NewDocSct();
    void LoadDocSct(qint64 aId, std::function<void(const QString&)> aDone) { LoadRecord(aId, std::move(aDone)); }
};

class TViewModelInvSeCuCRUD : public TViewModelDocRecordCRUD {
    Q_OBJECT
public:
    explicit TViewModelInvSeCuCRUD(QObject* aParent = nullptr);
    TInvSeCu* InvSeCu() const;
    TInvSeCu* NewInvSeCu();
    void LoadInvSeCu(qint64 aId, std::function<void(const QString&)> aDone) { LoadRecord(aId, std::move(aDone)); }
};

class TViewModelInvSeSuCRUD : public TViewModelDocRecordCRUD {
    Q_OBJECT
public:
    explicit TViewModelInvSeSuCRUD(QObject* aParent = nullptr);
    TInvSeSu* InvSeSu() const;
    TInvSeSu* NewInvSeSu();
    void LoadInvSeSu(qint64 aId, std::function<void(const QString&)> aDone) { LoadRecord(aId, std::move(aDone)); }
};

class TViewModelPaySeCuCRUD : public TViewModelDocRecordCRUD {
    Q_OBJECT
public:
    explicit TViewModelPaySeCuCRUD(QObject* aParent = nullptr);
    TPaySeCu* PaySeCu() const;
    TPaySeCu* NewPaySeCu();
    void LoadPaySeCu(qint64 aId, std::function<void(const QString&)> aDone) { LoadRecord(aId, std::move(aDone)); }
};

class TViewModelPaySeSuCRUD : public TViewModelDocRecordCRUD {
    Q_OBJECT
public:
    explicit TViewModelPaySeSuCRUD(QObject* aParent = nullptr);
    TPaySeSu* PaySeSu() const;
    TPaySeSu* NewPaySeSu();
    void LoadPaySeSu(qint64 aId, std::function<void(const QString&)> aDone) { LoadRecord(aId, std::move(aDone)); }
    // This editor's name for the same check.
    bool ValidateRequiredColumns(QString& aErrorInfo) const { return ValidateRequiredColunms(aErrorInfo); }
};
