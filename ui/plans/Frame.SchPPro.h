#pragma once
// The allowed schedules of a plan: the rows (day, and the range as detail)
// with their remove glyphs, the add dialog ("Adicionar Horário": a weekday
// or "Todos os dias", from and to) and the question before a removal.

#include "Frame.PerProdTabs.h"

class QListWidget;
class QTimeEdit;
class TOverlayPopup;
class TViewModelSchPPro;

class TFrameSchPPro : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString InvalidRange = QStringLiteral("O horário escolhido não é válido.");
    TFrameSchPPro(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups);
    void RefreshFrame(TPerProd* aPerProd);
    void ClearList();
    TViewModelSchPPro* ViewModel() const { return FVMSchPPro; }
    void OpenAdd();
    void Confirm();
    void AskRemove(int aIndex);

    QPushButton* btnAdd;
    QListWidget* lbSchPPro;
    TOverlayPopup* lytAdd;
    TPerProdLookup* btnDayOfWeek;
    QTimeEdit* tmeStart;
    QTimeEdit* tmeEnd;
    QPushButton* btnConfirm;

private:
    void FillRows();
    TViewModelSchPPro* FVMSchPPro;
    int FSelected = -1;
};
