#pragma once
// "Editar Série ": one customer series from the series list, read-only,
// with the one tax-authority action its state allows: "Registar" for a
// pending series, and the link "Finalizar Série" (a justification panel) or
// "Anular Série" (a question) for an active one. The action runs the outside
// series program; the list learns of the change through the refresh broadcast.

#include "Frame.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TColorButton;
class TDBObject;
class TViewModelDocumentATSeriesCRUD;
enum class TATSeriesActionType : int;

class TFrameDocumentATSeriesCRUD : public TfrFrame {
    Q_OBJECT
public:
    // aRecord: the list's row (a TDocATSeriesView); the editor keeps a copy.
    TFrameDocumentATSeriesCRUD(QWidget* aOwner, TDBObject* aRecord);
    ~TFrameDocumentATSeriesCRUD() override;

    TViewModelDocumentATSeriesCRUD* ViewModel() const { return FVM; }
    // Runs the pending action (the action button's tag).
    void Save();
    bool IsFinishPanelOpen() const;

signals:
    // An action came back (done or refused); tests and the gallery wait for it.
    void Saved(bool aSuccess);

protected:
    void resizeEvent(QResizeEvent* aEvent) override;

private:
    void Build();
    void ApplyState();
    void PaintStates();
    void LinkClick();
    void FinishClick();
    void ShowFinishPanel(bool aShow);
    void SetBackgroundEnabled(bool aEnabled);

    TViewModelDocumentATSeriesCRUD* FVM;
    int FActionTag = -1;
    int FLinkTag = -1;
    QWidget* FBackground = nullptr;

public:
    // The parts, by the names the form gives them (tests find them too).
    QLabel* lblTitle;
    QLabel* lblSubTitle;
    QLabel* lblInfo;
    QLabel* lblSerie;
    QLabel* lblTipoSerie;
    QLabel* lblClasseDoc;
    QLabel* lblTipoDoc;
    QLabel* lblNumInicialSeq;
    QLabel* lblDataInicioPrevUtiliz;
    QLabel* lblMeioProcessamento;
    QLabel* lblNumCertSWFatur;
    TColorButton* btnAction;
    TColorButton* lblLink;
    // The finish panel.
    QFrame* layFinish;
    QToolButton* btnCloseFinish;
    QLineEdit* edJustification;
    TColorButton* btnFinish;
};
