#pragma once
// The tabs of the plan editor, each a frame over the same plan object that
// reports every change to the editor (its observer): "Plano de Pagamento"
// (TFramePerProdV2), "Controlo de Entradas" (TFramePerProdAccess, with the
// zone and schedule editors), "Controlo de Reservas" (TFramePerProdClassX,
// with the class-kind editor), "Pack de Sessões " (TFramePerProdPack) and
// "Avançadas" (TFramePerProdAdvanced). The tabs write nothing to the server.

#include "Frame.h"
#include "ViewModel.PerProdTabs.h"

#include <QPushButton>

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class TAnchoredPopup;
class TFrameAZ_Prod;
class TFrameProdCla;
class TFrameSchPPro;
class TGlyphButton;
class TPerProd;
class TPopupLookupList;
class TTaskRunner;
class iTagStrip;

// A lookup button: its text is the current choice; a click opens a list of
// choices under it (fixed, or read in a job each time it opens) and a pick
// goes to the handler.
class TPerProdLookup : public QPushButton {
    Q_OBJECT
public:
    using TLoad = std::function<QList<TPerProdChoice>()>;
    TPerProdLookup(QWidget* aParent, const char* aObjectName, int aPopupHeight);
    void SetChoices(const QList<TPerProdChoice>& aChoices) { FChoices = aChoices; }
    // Runs on a worker of aTasks each time the lookup opens.
    void SetLoader(TTaskRunner* aTasks, TLoad aLoad);
    void SetPicked(std::function<void(const TPerProdChoice&)> aPicked) { FPicked = std::move(aPicked); }
    // Runs before the list opens (a warning, a preselection).
    void SetBeforeOpen(std::function<void()> aBeforeOpen) { FBeforeOpen = std::move(aBeforeOpen); }
    void SetPreselected(qint64 aId) { FPreselected = aId; }
    void Toggle();
    void Close();
    bool IsOpen() const;
    TPopupLookupList* List() const { return FList; }
    // Picks the choice shown with that text (as a click on it would).
    bool PickText(const QString& aText);

private:
    void Fill(const QList<TPerProdChoice>& aChoices);
    TAnchoredPopup* FPopup;
    TPopupLookupList* FList;
    int FPopupHeight;
    QList<TPerProdChoice> FChoices;
    QList<TPerProdChoice> FShown;
    TTaskRunner* FTasks = nullptr;
    TLoad FLoad;
    qint64 FPreselected = -1;
    std::function<void(const TPerProdChoice&)> FPicked;
    std::function<void()> FBeforeOpen;
};

class TFramePerProdV2 : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    TFramePerProdV2(QWidget* aOwner, iObserver* aObserver);
    void RefreshFrame(TPerProd* aPerProd);
    TViewModelPerProd* ViewModel() const { return FVMPerProd; }
    void Update(TStateObj aStateObj) override;
    // A chosen period or agreement, as the lookups hand them.
    void ChoosePeriod(const TPerProdChoice& aPeriod);
    void ChooseAgreem(const TPerProdChoice& aAgreem);

    TPerProdLookup* ffrmSmallSearchPeriodId;
    TPerProdLookup* ffrmSmallSearchAgreemId;
    QLabel* lblDaysInPeriod;
    QSpinBox* nmbDaysInPeriod;
    QSpinBox* nmbPaymentTolerance;

private:
    TViewModelPerProd* FVMPerProd;
};

class TFramePerProdAccess : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    TFramePerProdAccess(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups);
    void RefreshFrame(TPerProd* aPerProd);
    TViewModelPerProdAccess* ViewModel() const { return FVMPerProdAccess; }
    void Update(TStateObj aStateObj) override;
    void ChooseAccType(int aAccType);

    QSpinBox* nmbAccessNumber;
    TPerProdLookup* btnAccType;
    TFrameSchPPro* frmSchPPro;
    TFrameAZ_Prod* frmAZ_Prod;

private:
    void ApplyEnabling();
    TViewModelPerProdAccess* FVMPerProdAccess;
    iObserver* FObserver;
};

class TFramePerProdClassX : public TfrFrame, public iObserver {
    Q_OBJECT
public:
    TFramePerProdClassX(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups);
    void RefreshFrame(TPerProd* aPerProd);
    TViewModelPerProdClassX* ViewModel() const { return FVMPerProdClassX; }
    void Update(TStateObj aStateObj) override;
    void ChooseAccType(int aAccTypeC);

    QSpinBox* nmbClassTicketNr;
    TPerProdLookup* btnAccTypeC;
    TFrameProdCla* frmProdCla;
    QLabel* lblClassAdvancePriority;
    TPerProdLookup* btnClassAdvancePriority;

private:
    void ApplyEnabling();
    TViewModelPerProdClassX* FVMPerProdClassX;
    iObserver* FObserver;
};

class TFramePerProdPack : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString PackWarning = QStringLiteral(
        "Atenção: Se alterar o tipo de pack para \"Não controla sessões\", todas as sessões pendentes associadas aos clientes serão "
        "apagadas.");
    TFramePerProdPack(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForPopups);
    void RefreshFrame(TPerProd* aPerProd);
    TViewModelPerProdPack* ViewModel() const { return FVMPerProdPack; }
    // Whether opening the lookup now warns (a saved plan of pack type 1,
    // not warned since the last choice); marks the warning as shown.
    bool TakeWarning();
    void ChoosePackType(int aPackType);

    TPerProdLookup* btnPackType;
    QLabel* lblPackSessionNr;
    QSpinBox* nmbPackSessionNr;
    QLabel* lblPackSessionTime;
    QSpinBox* nmbPackSessionTime;
    QLabel* lblNote;

private:
    void ApplyVisibility();
    TViewModelPerProdPack* FVMPerProdPack;
    bool FWarned = false;
};

class TFramePerProdAdvanced : public TfrFrame {
    Q_OBJECT
public:
    TFramePerProdAdvanced(QWidget* aOwner, iObserver* aObserver, QWidget* aParentForTagSearch);
    void RefreshFrame(TPerProd* aPerProd);
    TViewModelPerProd* ViewModel() const { return FVMPerProd; }
    // The tag editor's text; empty without one.
    QString TagNames() const;
    bool HasTagEditor() const { return FTagNames != nullptr; }

    QCheckBox* chkAverageMonthlyFee;
    QCheckBox* chkProRataOnFirstPerPay;
    QLabel* lblTagsHint;
    QWidget* lytTags;

private:
    TViewModelPerProd* FVMPerProd;
    iTagStrip* FTagNames = nullptr;
};

class QGridLayout;
class QListWidget;
class QVBoxLayout;

// Pieces the plan editor's tabs share.
namespace PerProdUi {
// A caption (bold for the section titles).
QLabel* Caption(const QString& aText, QWidget* aParent, bool aBold = false);
// A help glyph that shows the HTML text in the frame's help popup.
TGlyphButton* HelpButton(TfrFrame* aFrame, QWidget* aParent, const char* aObjectName, const QString& aHtml);
// A whole-number box 0 to 99999 that posts on every keystroke.
QSpinBox* NumberBox(QWidget* aParent, const char* aObjectName);
// A row of a list editor: a text, a detail (may be empty) and the remove
// glyph ("rcremovestyle") that calls aRemove.
void AddRow(QListWidget* aList, const QString& aText, const QString& aDetail, std::function<void()> aRemove);
// A list editor's list.
QListWidget* RowList(QWidget* aParent, const char* aObjectName);
// The add dialog of a list editor: a title bar with a close glyph over a body.
TOverlayPopup* AddDialog(QWidget* aHost, const QString& aTitle, const QSize& aSize, QVBoxLayout*& aBody);
// A confirm button of the add dialogs.
QPushButton* ConfirmButton(QWidget* aParent);
// The HTML of a help text in the help colour.
QString HelpHtml(const QString& aBody);
}  // namespace PerProdUi
