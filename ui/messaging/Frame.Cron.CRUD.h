#pragma once
// One automation's screen, "Automatismo": its title, when it runs and its
// actions, with "Adicionar Ação" and each row's removal. The first version
// adds an action that points at one of the club's templates ("Nova Ação":
// the kind, then the template, then "Confirmar"). The second (the wizard)
// writes the content itself in two pages: the kind, then the SMS text (with
// the balance, placeholders and the cost popup), the notification text or
// the task's category, recipient and deadline; a row's edit picture shows
// an action's content read only.

#include "Frame.h"
#include "Frame.MyDialog.h"
#include "iView.Refresh.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class TDataGrid;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TOverlayPopup;
class TPlaceholderMenu;
class TViewModelCronCRUD;
class TViewModelCronCRUDBase;
class TViewModelCronCRUDV2;

// The part both versions share: the header, the grid, the removal and the reload after a save.
class TFrameCronCRUDBase : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    // The automation shown (the one asked for while it loads).
    qint64 CronId() const;
    void AutoHideDialog() override;
    TFrameMyDialog* Question() const { return FQuestion; }

    QPushButton* btnAdd = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblDescription = nullptr;
    TDataGrid* grdCronActList = nullptr;
    QWidget* gplCronActEdit = nullptr;
    QLabel* lblHeaderCronAct = nullptr;
    QToolButton* btnCronActCancel = nullptr;

signals:
    void CronShown();
    void SaveFinished();

protected:
    // aStretchField: the grid's column that takes the free width.
    TFrameCronCRUDBase(QWidget* aOwner, TViewModelCronCRUDBase* aVM, int aPanelWidth, int aPanelHeight, const QString& aPanelTitle,
                       const QString& aStretchField);
    // Where a version puts its panel's rows.
    QWidget* PanelBody() const { return FPanelBody; }
    void ShowPanel();
    void HidePanel();
    void SetBusy(bool aBusy);
    // Loads the automation asked for.
    void Load(qint64 aCronId);
    // A row's picture of a field was clicked (position in the list).
    virtual void AnchorClicked(const QString& aField, int aIndex);
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void ShowCron();
    void AskRemove(int aIndex);
    void PlacePanel();

    TViewModelCronCRUDBase* FVMBase;
    qint64 FAskedId = 0;
    QWidget* FPanelBody = nullptr;
    QPointer<TFrameMyDialog> FQuestion;
};

class TFrameCronCRUD : public TFrameCronCRUDBase {
    Q_OBJECT
public:
    TFrameCronCRUD(QWidget* aOwner, qint64 aCronID);
    TViewModelCronCRUD* ViewModel() const { return FVM; }
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCronAction = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchCronActionOS = nullptr;
    QStackedWidget* lytTemplat = nullptr;
    QPushButton* btnNoTemplat = nullptr;
    // One template picker per class: SMS, notification, task.
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTemplat[3] = {};
    TFrameSmallSearchForPopup* ffrmSmallSearchTemplatOS[3] = {};
    QPushButton* btnCronActConfirm = nullptr;

private:
    void ShowChoices();
    TViewModelCronCRUD* FVM;
};

class TFrameCronCRUDV2 : public TFrameCronCRUDBase {
    Q_OBJECT
public:
    using TFrameShortcutCredits = std::function<void(int)>;
    static const QString& CostPopupHtml();

    TFrameCronCRUDV2(QWidget* aOwner, qint64 aCronID, TFrameShortcutCredits aFrameShortcutCredits);
    TViewModelCronCRUDV2* ViewModel() const { return FVM; }
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}
    TPlaceholderMenu* PlaceholderMenu() const { return FPlaceholders; }
    TOverlayPopup* CostPopup() const { return pppSMSCostInfo; }
    // Which page the panel shows: 1 the kind, 2 the content.
    int Page() const;
    void AutoHideDialog() override;

    QStackedWidget* tbcCronAct = nullptr;
    QStackedWidget* tbcCronActType = nullptr;
    QWidget* lytFooter = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnSave = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchCronAction = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchCronActionOS = nullptr;
    // SMS
    QPushButton* rcCreditValueSMS = nullptr;
    QPushButton* btnPlaceHoldersAdd = nullptr;
    QPushButton* btnCostInfo = nullptr;
    QPlainTextEdit* mmSmsMessage = nullptr;
    QLabel* lblInfoSMS = nullptr;
    QLabel* lblSMSEditNote = nullptr;
    // Notification
    QPlainTextEdit* mmNotifyMessage = nullptr;
    QLabel* lblInfoNotify = nullptr;
    QLabel* lblNotifyEditNote = nullptr;
    // Task
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchEventTp = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchEventTpOS = nullptr;
    TFrameSearchWithButtonAndPopup* ffrmSmallSearchTypeStaff = nullptr;
    TFrameSmallSearchForPopup* ffrmSmallSearchTypeStaffOS = nullptr;
    QSpinBox* nmbDeadLineTime = nullptr;
    QLabel* lblInfoTask = nullptr;
    QLabel* lblTaskEditNote = nullptr;
    // The cost popup
    TOverlayPopup* pppSMSCostInfo = nullptr;
    QLabel* lblCharsValue = nullptr;
    QLabel* lblSegmentsValue = nullptr;
    QLabel* lblTotalValue = nullptr;
    QLabel* lblCostValue = nullptr;

protected:
    void AnchorClicked(const QString& aField, int aIndex) override;

private:
    void BuildPages();
    void BuildCostPopup();
    void AddClick();
    void NextClick();
    void BackClick();
    void SaveClick();
    void ViewAction(int aIndex);
    void ShowPickers();
    void SetFooter(bool aNext, bool aBack, bool aSave);

    TViewModelCronCRUDV2* FVM;
    TFrameShortcutCredits FFrameShortcutCredits;
    TPlaceholderMenu* FPlaceholders = nullptr;
};
