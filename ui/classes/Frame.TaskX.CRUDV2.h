#pragma once
// The task editor: a task's category, state, club, responsible, the member
// or prospect it concerns, deadline and description on "Detalhe", its notes
// on "Notas"; a menu with the conversion into an appointment, the
// category's consultation and the change of state. It is embedded by its
// openers (the agenda, the prospect editor), wired once with InitFrame and
// shown with RefreshFrame; it reports through the host's callbacks.

#include "Frame.h"
#include "iView.Refresh.h"

#include "Sys.DateTime.h"

#include <QString>

#include <functional>
#include <memory>

class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class TBindSource;
class TColorButton;
class TDBObject;
class TFrameSmallSearchForPopup;
class TTaskRunner;
class TTaskX;
class TViewModelTaskXCRUDV2;

// A picker of the editor: a button with the choice, and under it the lookup
// list, loaded each time it opens.
class TTaskXPicker : public QWidget, public iSearchObject {
    Q_OBJECT
public:
    TTaskXPicker(QWidget* aParent, QWidget* aDropHost, const QString& aName, const QString& aClassName,
                 const QString& aDisplayField, const QString& aExtraText = QString(), qint64 aExtraId = 0);
    void SetText(const QString& aText);
    QString Text() const;
    void Open();
    void Close();
    bool IsOpen() const;
    TColorButton* Button() const { return FButton; }
    TFrameSmallSearchForPopup* Lookup() const { return FLookup; }

    // How the list loads when it opens (the lookup is ready).
    std::function<void(TFrameSmallSearchForPopup& aLookup)> Load;
    // A row was picked (a record, an enumeration entry, or the extra row).
    std::function<void(TSearchedObject& aObject)> Picked;

    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override;

private:
    TColorButton* FButton;
    QFrame* FDrop;
    TFrameSmallSearchForPopup* FLookup;
};

// What the editor tells its opener; each may be unset.
struct TTaskXEditorHost {
    // After a save or a change of state, with the task's id.
    std::function<void(qint64 aTaskId)> Saved;
    // After Saved: the opener reloads what it shows.
    std::function<void()> ReloadAfterSave;
    std::function<void(TDBObject* aObject)> StartConsultation;
    std::function<void(const QString& aText, int aSearchColumn)> OpenMemberSearch;
    std::function<void(const QString& aText, int aSearchColumn)> OpenProspecSearch;
    std::function<void(qint64 aId)> OpenMemberDetail;
    std::function<void(qint64 aId)> OpenProspecDetail;
    std::function<void(TTaskX* aTask)> ConvertToEvent;
    // Its close button.
    std::function<void()> Close;
};

class TFrameTaskXCRUDV2 : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    explicit TFrameTaskXCRUDV2(QWidget* aOwner);
    ~TFrameTaskXCRUDV2() override;

    void InitFrame(TTaskXEditorHost aHost);
    // A task with id 0 is the template of a new task; any other id is read
    // from the server. aLockEntityRB: the person may not be changed.
    void RefreshFrame(const TTaskX* aTaskX, bool aLockEntityRB, bool aOpenFromProspectCRUD);
    // The opener's search answers: a member or prospect view, or nothing.
    void SetEntityRBOnTask(TDBObject* aObject);
    void ClearEntityRBOnTask(bool aClearEntity);

    void Update(TStateObj aStateObj) override;
    TViewModelTaskXCRUDV2* ViewModel() const { return FVMTaskXCRUD; }
    bool IsBusy() const;

    // The handlers, as the user reaches them.
    void btnSaveClick();
    void btnMoreOptionsClick();
    void lbiConvertToEventClick();
    void lbiExtraOptionClick();
    void lbiDoneClick();
    void btnConfirmChangeStatusClick();
    void btnCloseChangeStatusClick();
    void btnAddTaskItmClick();
    void sebSearchEntityRBClick();
    void edtEntityIdRBClick();
    void cebClearEntityRBClick();
    // The layout of a category (0 without one).
    void ApplyCategoryLayout(int aCategory);

    QLabel* const lblTitle;
    QFrame* const rcHeaderColor;
    QToolButton* const btnClose;
    QTabWidget* const tbcDetail;
    QWidget* const tbiDetail;
    QWidget* const tbiNotes;
    QWidget* const grdDetail;
    QWidget* lytEventType = nullptr;
    QWidget* lytTaskStatus = nullptr;
    QWidget* lytEntityIdAT = nullptr;
    QWidget* const gplEntityIdRB;
    QLabel* lblEntityRB = nullptr;
    QLineEdit* const edtEntityIdRB;
    QPushButton* const sebSearchEntityRB;
    QPushButton* const cebClearEntityRB;
    QDateEdit* const deDeadLine;
    QLineEdit* const edtDescription;
    QLabel* const lblEntityOw;
    QListWidget* const lbTaskItm;
    QLineEdit* const edtTaskItm;
    QPushButton* const btnAddTaskItm;
    QPushButton* const btnSave;
    QPushButton* const btnMoreOptions;
    QFrame* const pppMoreMenu;
    QPushButton* const lbiConvertToEvent;
    QPushButton* const lbiExtraOption;
    QPushButton* const lbiDone;
    QFrame* const gplTaskXStatusChange;
    QPushButton* const btnConfirmChangeStatus;
    QPushButton* const btnCloseChangeStatus;
    TTaskXPicker* ffrmSmallSearchEventType;
    TTaskXPicker* ffrmSmallSearchTaskStatus;
    TTaskXPicker* ffrmSmallSearchClub;
    TTaskXPicker* ffrmSmallSearchEntityIdAT;
    TTaskXPicker* ffrmSmallSearchEntityType;
    TTaskXPicker* ffrmTaskStatusChange;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    // The task as shown: closing asks only when it differs from it.
    const TDBObject* ChangesRecord() const override;

private:
    void BuildLayout();
    void BuildPickers();
    void ShowTask(bool aNew, bool aOpenFromProspectCRUD);
    void ShowTexts();
    void ShowNotes();
    void ShowButtons();
    void CloseMenu();
    bool IsDetailEnabled() const;

    TTaskXEditorHost FHost;
    TViewModelTaskXCRUDV2* FVMTaskXCRUD;
    TBindSource* FBind;
    TTaskRunner* FTasks;
    bool FChanged = false;
    bool FOpenFromProspectCRUD = false;
};
