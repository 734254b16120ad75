#pragma once
// The notes tab of a person: the notes (all or the open ones), a new note
// with its kind of contact and text, in notes-and-blocks mode also a
// predefined note and an access block on entries or bookings from a day
// and optionally until another; an open note is completed from its row.
// Every host builds it through the notes-tab maker (iNotesTab.h).

#include "Frame.h"
#include "iNotesTab.h"
#include "ViewModel.NotAcc.CRUD.h"
#include "iView.Refresh.h"

#include <QStyledItemDelegate>

#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;
class TAnchoredPopup;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearch;
class TFrameSmallSearchForPopup;

// A row of the list: the text, the detail line and the block line, and at
// the right the completion element of an open note (a tick on a completed one).
class TNotifyItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RowHeight = 76;
    using QStyledItemDelegate::QStyledItemDelegate;
    // Where a row's completion element ("rcremovestyle") lies.
    static QRect RemoveRect(const QRect& aRow);
    void paint(QPainter* aPainter, const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& aOption, const QModelIndex& aIndex) const override;

signals:
    void RemoveClicked(const QModelIndex& aIndex);

protected:
    bool editorEvent(QEvent* aEvent, QAbstractItemModel* aModel, const QStyleOptionViewItem& aOption,
                     const QModelIndex& aIndex) override;
};

class TFrameNotAccCRUD : public TfrFrame, public iNotesTab, public iSearchObject, public iObserver {
    Q_OBJECT
public:
    static inline const QString HelpText = QStringLiteral("Estas notas são visíveis para comerciais, professores e nutricionistas.");
    static constexpr int ImageIndexBlocked = 31;
    static constexpr int ImageIndexNoBlocked = 30;

    explicit TFrameNotAccCRUD(QWidget* aOwner);
    TFrameNotAccCRUD(QWidget* aOwner, const TNotesTabHost& aHost);
    ~TFrameNotAccCRUD() override;
    // Once, after the plain constructor.
    void InitFrame(const TNotesTabHost& aHost);

    // iNotesTab
    QWidget* Widget() override { return this; }
    void RefreshFrame(const TNotesEntity& aEntity, bool aCallLoadList) override;
    bool IsLoaded() const override { return FIsLoaded; }
    // iSearchObject: a predefined note, a kind of contact or a block type.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;
    // iObserver: passed on to the host.
    void Update(TStateObj aStateObj) override;

    TViewModelNotAccCRUD* ViewModel() const { return FVMNotAcc; }
    TNotesTabMode Mode() const { return FHost.Mode; }
    // The toggle's picture: ImageIndexBlocked or ImageIndexNoBlocked.
    int BlockImageIndex() const { return FImageIndex; }
    bool IsBlocked() const { return Fblocked; }

    // The user's steps.
    void btnIsNotAccClick();
    void chkEndChange();
    void btnSendNotifyClick();
    // A click on the completion element of the row.
    void CompleteRow(int aRow);

    QCheckBox* chkShowCompleted = nullptr;
    QToolButton* btnHelp = nullptr;
    QListView* lstNotify = nullptr;
    TFrameSearchWithButtonAndPopup* btnEntityAction = nullptr;
    TFrameSmallSearchForPopup* lstEntityAction = nullptr;
    QToolButton* btnWarning = nullptr;
    TAnchoredPopup* pppWarning = nullptr;
    TFrameSmallSearch* frmWarning = nullptr;
    QLineEdit* edDescription = nullptr;
    QToolButton* btnIsNotAcc = nullptr;
    QToolButton* btnSendNotify = nullptr;
    QWidget* rcDates = nullptr;
    TFrameSearchWithButtonAndPopup* btnBlockType = nullptr;
    TFrameSmallSearchForPopup* lstBlockType = nullptr;
    QDateEdit* deStart = nullptr;
    QCheckBox* chkEnd = nullptr;
    QDateEdit* deEnd = nullptr;
    TAnchoredPopup* pppHelp = nullptr;

private:
    void Build();
    void ShowChoices();
    void LoadAccNotListByState(bool aWithCompleted);
    void CountAccNotListByState(bool aWithCompleted);
    void ReadNotes(bool aWithCompleted, bool aLoad, bool aAfterSend);
    void Write(const std::function<void(TViewModelNotAccCRUD::TDone, TViewModelNotAccCRUD::TFailed)>& aStart, std::function<void()> aThen);
    void SetTitle(const QString& aCount);
    void Busy(bool aBusy);
    void ClearEnd();
    void DeleteNotAcc(qint64 aId);

    TNotesTabHost FHost;
    TViewModelNotAccCRUD* FVMNotAcc;
    TNotifyItemDelegate* FDelegate = nullptr;
    bool FIsLoaded = false;
    bool Fblocked = false;
    int FImageIndex = ImageIndexNoBlocked;
    int FBusy = 0;
    qint64 FSelectedItem = 0;
};
