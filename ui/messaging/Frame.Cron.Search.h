#pragma once
// The automations lists, "Lista de Automatismos". The first version is read
// only; its ID link opens the first-version editor. The second has ticks,
// "(n) Selecionados" with "Iniciar/Adicionar ação" (the wizard) and "Parar
// execução" (every action removed after a question); for the support login
// "Editáveis pelo utilizador" chooses which automations it lists.

#include "Frame.h"
#include "Frame.MyDialog.h"

#include <QPointer>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class TDataGrid;
class TViewModelCronSearch;
class TViewModelCronSearchV2;
class iDestroyFrame;

class TFrameCronSearch : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(qint64 aCronId)>;
    TFrameCronSearch(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut);
    // Reloads the list (the "TCron" broadcast).
    void RefreshFrame();
    TViewModelCronSearch* ViewModel() const { return FVM; }

    QLabel* lblTitle = nullptr;
    TDataGrid* grdData = nullptr;

signals:
    void ListLoaded();

private:
    TViewModelCronSearch* FVM;
    TFrameShortcut FFrameShortcut;
};

class TFrameCronSearchV2 : public TfrFrame {
    Q_OBJECT
public:
    using TFrameShortcut = std::function<void(qint64 aCronId)>;
    TFrameCronSearchV2(QWidget* aOwner, iDestroyFrame* aDestroyFrame, TFrameShortcut aFrameShortcut, bool aSupportLogin);
    void RefreshFrame();
    void AutoHideDialog() override;
    TViewModelCronSearchV2* ViewModel() const { return FVM; }
    TFrameMyDialog* Question() const { return FQuestion; }

    QLabel* lblTitle = nullptr;
    QCheckBox* chkEditableByUser = nullptr;
    QToolButton* btnRefresh = nullptr;
    QPushButton* btnOptions = nullptr;
    QMenu* pppOptions = nullptr;
    QAction* lbiStart = nullptr;
    QAction* lbiStop = nullptr;
    TDataGrid* grdData = nullptr;

signals:
    void ListLoaded();

private:
    void UpdateSelection();
    void StartClicked();
    void StopClicked();

    TViewModelCronSearchV2* FVM;
    TFrameShortcut FFrameShortcut;
    QPointer<TFrameMyDialog> FQuestion;
};

namespace CronPictures {
// The grids' pictures of the automation screens (state, edit, delete).
void Install();
}
