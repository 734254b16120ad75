#pragma once
// The notes tab's rules: the notes of one person (all or the open ones, in
// the server's order, newest first), their count, what a new note is saved
// as (a comment, an entry block or a booking block, per mode, toggle and
// block type), the checks before a note is written or completed, and the
// chosen contact kind, predefined note and block type.

#include "DB.Object.h"
#include "Enum.Translator.h"
#include "Sys.DateTime.h"
#include "ViewModel.Base.h"
#include "iNotesTab.h"

#include <QAbstractListModel>

#include <functional>
#include <memory>
#include <vector>

class TNotify;
class TSysResponseTest;
class TNotifyDecor;
class TWarning;
class iObserver;

// The list of notes: text, detail line, block line, completed, id.
class TNotifyListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum TRole { DetailRole = Qt::UserRole + 1, Detail2Role, CanceledRole, IdRole };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& aParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& aIndex, int aRole = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
    void SetRows(std::vector<TNotifyDecor*> aRows);
    TNotifyDecor* At(int aRow) const;

private:
    std::vector<TNotifyDecor*> FRows;
};

class TViewModelNotAccCRUD : public TViewModelBase {
    Q_OBJECT
public:
    // What a new note is saved as.
    enum class TNoteKind { Comment, EntryBlock, BookingBlock };
    // The state filter: every note, or the open ones only.
    static constexpr qint32 AllStates = -9999999;
    static constexpr qint32 OpenState = 0;
    static qint32 StateOf(bool aWithCompleted) { return aWithCompleted ? AllStates : OpenState; }
    static TNoteKind KindToSend(TNotesTabMode aMode, bool aBlocked, int aBlockType);
    // The tab's caption count: "" for none (after a send the number is given even when 0).
    static QString TitleText(int aCount, bool aAfterSend = false);

    // What the user sends, as the controls held it at the click.
    struct TNoteToSend {
        QString Description;
        int EntityActionId = 5;
        qint64 WarningId = 0;
        bool Blocked = false;
        int BlockType = 1;
        TDateTime Start;  // the block's first day
        TDateTime End;    // zero: open-ended
        qint64 UserXId = 0;
    };
    // The record saved for aNote on aEntityId, with the stubs it links.
    struct TBuiltNote {
        std::unique_ptr<TObjectArena> Stubs;
        TNotify* Note = nullptr;
    };
    static TBuiltNote BuildNote(TNoteKind aKind, const TNoteToSend& aNote, qint64 aEntityId, TDateTime aNow);

    // Why the user may not write or complete a note ("" when allowed): the
    // person's club, then the host's screen permission.
    static QString WriteRefusal(const TNotesEntity& aEntity, quint16 aPermission);
    // Why a text may not be sent ("" when it may).
    static QString TextRefusal(const QString& aText);

    static inline const QString NoClubPermission = QStringLiteral("Utilizador sem permissões (clube) para esta operação");
    static inline const QString NoPermission = QStringLiteral("Utilizador sem permissões para esta operação.");
    static inline const QString NoText = QStringLiteral("Preencha o descritivo da nota");

    explicit TViewModelNotAccCRUD(QObject* aParent = nullptr);
    ~TViewModelNotAccCRUD() override;

    void SetObserver(iObserver* aObserver) { FiObserver = aObserver; }
    void SetEntityAndList(const TNotesEntity& aEntity) { FEntity = aEntity; }
    const TNotesEntity& Entity() const { return FEntity; }
    bool HasEntity() const { return FEntity.Id > 0; }
    TNotifyListModel* pbsNotifyList() const { return FList; }
    // Notes of the last load (0 when none loaded).
    int GetNotifyCount() const { return FList->rowCount(); }

    using TLoaded = std::function<void(int aCount)>;
    using TFailed = std::function<void(const QString& aText)>;
    using TDone = std::function<void(bool aSuccess, const QString& aMessage)>;
    // Without a person the list empties and the count is 0, without a call.
    void LoadAccNotList(bool aWithCompleted, TNotesTabMode aMode, TLoaded aDone, TFailed aFailed);
    void CountAccNot(bool aWithCompleted, TNotesTabMode aMode, TLoaded aDone, TFailed aFailed);
    void Send(TNoteKind aKind, const TNoteToSend& aNote, TDone aDone, TFailed aFailed);
    void SetRead(qint64 aId, TDone aDone, TFailed aFailed);

    // The chosen contact kind, predefined note and block type.
    void SetEntityActionId(const TEnumForBinding* aItem);
    int GetEntityActionId() const;
    QString EntityActionText() const { return FEntityActionId.Description(); }
    void SetWarning(const TWarning* aWarning);
    qint64 GetWarningId() const { return FWarningId; }
    QString WarningText() const { return FWarningText; }
    void SetBlockTypeEnumBinding(const TEnumForBinding* aItem);
    int GetBlockTypeEnumBinding() const;
    QString BlockTypeText() const { return FBlockType.Description(); }

signals:
    void ChoicesChanged();

private:
    struct TLoad;
    void RunWrite(std::function<std::unique_ptr<TSysResponseTest>()> aCall, TDone aDone, TFailed aFailed);
    iObserver* FiObserver = nullptr;
    TNotesEntity FEntity;
    TNotifyListModel* FList;
    std::shared_ptr<TLoad> FLoaded;
    std::vector<std::unique_ptr<TNotifyDecor>> FDecors;
    TEnumForBinding FEntityActionId;
    qint64 FWarningId = 0;
    QString FWarningText;
    TEnumForBinding FBlockType;
};
