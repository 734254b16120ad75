#pragma once
// The weekly schedule editor, shown by the timetable as a layer over its
// planner: "Detalhes" (weekday, times, trainer, studio, modality, booking
// rules, active), "Mais opções" (club, season, class group and its
// enrolments, online link, costs by occupation) and "Exceções" (the dates
// cancelled or changed, Frame.SchClasExceptions.*). It saves, deletes and
// duplicates the working copy; the host hears of the end through the
// close callback (true: reload).

#include "Frame.h"
#include "iView.Refresh.h"

#include <QColor>
#include <QList>
#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTimeEdit;
class TBindSource;
class TColorButton;
class TDBObject;
class TSchClas;
class TSchClasPicker;
class TFrameSchClasExceptions;
class TFrameSchClasEnrolments;
class TViewModelSchClasCRUDV2;

class TFrameSchClasCRUDV2 : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    TFrameSchClasCRUDV2(QWidget* aOwner, iObserver* aObserver, std::function<void(TDBObject*)> aFrameShortcut,
                        std::function<void(bool)> aFrameCloseWithRefresh);
    ~TFrameSchClasCRUDV2() override;

    // Loads a schedule (an existing one, or a new one of Id 0) in the background.
    void RefreshFrame(const TSchClas* aSchClas);
    void Update(TStateObj aStateObj) override;
    void AutoHideDialog() override;

    TStateObj StateObj() const { return FStateObj; }
    bool ExceptionChanged() const { return FExceptionChanged; }
    void SetExceptionChanged(bool aValue) { FExceptionChanged = aValue; }
    // The close button: asks before dropping changes; true when the host may hide the editor now.
    bool AskClose();
    TViewModelSchClasCRUDV2* ViewModel() const { return FVM; }
    TFrameSchClasExceptions* Exceptions() const { return FExceptions; }
    TFrameSchClasEnrolments* Enrolments() const { return FEnrolments; }
    QColor TitleColor() const;
    // The frame shortcut given by the host (opens a member).
    const std::function<void(TDBObject*)>& FrameShortcut() const { return FFrameShortcut; }

    // What the buttons do (tests call them as a click would).
    void Save(bool aScheduledClassWarning);
    void RemoveSchClas();
    void DuplicateSchClasClick();
    void OpenSchCEnt();
    // The question of a save that would move booked classes (aMessage: the server's, then "Deseja continuar?").
    void SaveQuestion(const QString& aMessage);
    void ShowOptions(QWidget* aAt);

    QTabWidget* tbSchCla = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void BuildDetails(QWidget* aTab);
    void BuildOptions(QWidget* aTab);
    TColorButton* FooterButtons(QWidget* aParent, QLayout* aLayout, const QString& aSuffix);
    TSchClasPicker* Picker(QWidget* aParent, const QString& aName, const QString& aClassName, const QString& aColumn, int aKind,
                           bool aClearItem = false);
    void WirePickers();
    void Bind();
    void Loaded();
    void PaintTitle();
    void MarkModified();

    TViewModelSchClasCRUDV2* FVM;
    TBindSource* FBind;
    iObserver* FObserver;
    std::function<void(TDBObject*)> FFrameShortcut;
    std::function<void(bool)> FFrameCloseWithRefresh;
    TStateObj FStateObj = TStateObj::Unchanged;
    bool FExceptionChanged = false;
    bool FLoading = false;

    QFrame* FTitleStrip = nullptr;
    QLabel* FTitle = nullptr;
    QFrame* FOptionsMenu = nullptr;
    QList<QWidget*> FClassDtRow;
    TSchClasPicker *FClub = nullptr, *FSeason = nullptr, *FStudio = nullptr, *FClassX = nullptr, *FTrainer = nullptr,
                   *FClassDt = nullptr, *FWeekday = nullptr;
    QTimeEdit *FStart = nullptr, *FEnd = nullptr;
    QCheckBox *FEnabled1 = nullptr, *FEnabled2 = nullptr, *FOnline = nullptr;
    QLineEdit* FLink = nullptr;
    QList<QSpinBox*> FNumbers;
    QList<QDoubleSpinBox*> FAmounts;
    TFrameSchClasExceptions* FExceptions = nullptr;
    TFrameSchClasEnrolments* FEnrolments = nullptr;
};
