#pragma once
// The member's profile block (the "Perfil" tab of the trainer's page and of
// the nutrition record): the facts of the card, the payment line, the next
// appointments, the open tasks and the last 30 days. It shows what its view
// model holds; the host owns the view model, loads it and reacts to the
// block's signals (the shortcuts and the contracted-plans link). The
// contracted-plans panel and the last-entry popup are panels of their own
// the host places as overlays.

#include "Frame.h"

#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TViewModelMemberProfile;

class TFrameMemberProfile : public TfrFrame {
    Q_OBJECT
public:
    // The shortcut kinds, as the buttons' tags.
    enum TOpenType { otEntries = 0, otGroupClasses = 1, otTasks = 2, otEvents = 3 };

    explicit TFrameMemberProfile(QWidget* aParent = nullptr);
    ~TFrameMemberProfile() override;

    void SetViewModel(TViewModelMemberProfile* aViewModel) { FVM = aViewModel; }
    TViewModelMemberProfile* ViewModel() const { return FVM; }

    // Everything cleared, then filled from the view model (nothing but the
    // empty texts without a card).
    void RefreshFrame();
    // Reload one list as a job of the view model and show it again; aDone
    // (if any) gets the error text, empty on success.
    void RefreshEventList(std::function<void(const QString&)> aDone = {});
    void RefreshTaskXList(std::function<void(const QString&)> aDone = {});

    QLabel* ValueLabel(const QString& aName) const;
    QLabel* lblPayment() const { return FPayment; }
    QListWidget* lvEvent() const { return FEvents; }
    QListWidget* lvTaskX() const { return FTasks; }
    QLabel* lblNoEvent() const { return FNoEvents; }
    QLabel* lblNoTaskX() const { return FNoTasks; }
    QPushButton* OpenButton(int aOpenType) const { return FOpen[aOpenType]; }

signals:
    // A shortcut button (tag 0..3).
    void OpenRequested(int aOpenType);
    void ContractedPlansRequested();

private:
    void ClearValues();
    void FillEvents();
    void FillTasks();

    TViewModelMemberProfile* FVM = nullptr;
    QList<QLabel*> FValues;
    QLabel* FPayment = nullptr;
    QListWidget* FEvents = nullptr;
    QListWidget* FTasks = nullptr;
    QLabel* FNoEvents = nullptr;
    QLabel* FNoTasks = nullptr;
    QPushButton* FOpen[4] = {};
};

// The overlay "Planos Contratados": the plans in force, or the empty text.
class TFrameMemberContractedPlans : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameMemberContractedPlans(QWidget* aParent = nullptr);
    // Shows the plans; an empty list shows the empty text.
    void ShowPlans(const QStringList& aPlans);
    QListWidget* lvPlans() const { return FList; }
    QLabel* lblNoPlans() const { return FEmpty; }
    QPushButton* btnClose() const { return FClose; }

signals:
    void CloseRequested();

private:
    QListWidget* FList = nullptr;
    QLabel* FEmpty = nullptr;
    QPushButton* FClose = nullptr;
};

// The last-entry popup: the absence legend and the last-entry line.
class TFrameMemberLastEntry : public QWidget {
    Q_OBJECT
public:
    explicit TFrameMemberLastEntry(QWidget* aParent = nullptr);
    void SetLine(const QString& aText);
    QLabel* lblLastEntry() const { return FLine; }

private:
    QLabel* FLine = nullptr;
};
