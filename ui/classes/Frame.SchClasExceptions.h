#pragma once
// The "Exceções" tab of the schedule editor: the dates of this schedule that
// were cancelled or changed (newest answer first), adding one (cancel a date,
// or another trainer and times on a date) in a layer over the editor,
// removing one, and the bookings a cancellation annulled.

#include <QWidget>

#include <functional>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTimeEdit;
class TOverlayPopup;
class TSchClasPicker;
class TFrameSchClasCRUDV2;

class TFrameSchClasExceptions : public QWidget {
    Q_OBJECT
public:
    TFrameSchClasExceptions(QWidget* aParent, TFrameSchClasCRUDV2* aEditor);

    // Reloads the list of the editor's schedule.
    void Reload(std::function<void(const QString& aError)> aDone);
    void AutoHide();

    void btnAddExceptionClick();
    void lbiCancelExceptionClick();
    void lbiSubstitutionExceptionClick();
    void btnConfirmExceptionClick();
    void btnCancelExceptionClick();
    void btnRemoveExceptionClick();
    // The inner button of a cancelled row: its annulled bookings.
    void OnConsultItemClick(int aRow);

    QListWidget* lbException() const { return FList; }
    QFrame* ExceptionMenu() const { return FMenu; }
    TOverlayPopup* gplExceptionBck() const { return FLayer; }
    TOverlayPopup* pppDaiClaP() const { return FAnnulled; }
    QListWidget* lbDaiClaP() const { return FAnnulledList; }
    QStackedWidget* tbException() const { return FPages; }
    QDateEdit* dteDaiClaCancel() const { return FCancelDate; }
    QCheckBox* chkForceCancelTickets() const { return FForce; }
    QLabel* lblErrorCancel() const { return FCancelError; }
    QDateEdit* dteDaiClaSubstitution() const { return FChangeDate; }
    QTimeEdit* tmeSubstitutionStart() const { return FChangeStart; }
    QTimeEdit* tmeSubstitutionEnd() const { return FChangeEnd; }
    QLabel* lblErrorSubstitution() const { return FChangeError; }
    TSchClasPicker* TrainerPicker() const { return FTrainer; }

private:
    void Fill();
    void OpenLayer(int aPage);
    void Written(bool aSuccess, const QString& aMessage);
    TFrameSchClasCRUDV2* FEditor;
    QListWidget* FList;
    QFrame* FMenu;
    TOverlayPopup* FLayer;
    QLabel* FLayerTitle;
    QStackedWidget* FPages;
    QDateEdit *FCancelDate, *FChangeDate;
    QCheckBox* FForce;
    QLabel *FCancelError, *FChangeError;
    QTimeEdit *FChangeStart, *FChangeEnd;
    TSchClasPicker* FTrainer;
    TOverlayPopup* FAnnulled;
    QListWidget* FAnnulledList;
};
