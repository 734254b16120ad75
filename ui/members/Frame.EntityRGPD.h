#pragma once
// A person's data-protection consents and free notes, edited in place on
// the entity the host edits: the terms and conditions (data processing),
// marketing communications and the additional information. Every change
// marks the entity modified and tells the host's observer.

#include "Frame.h"
#include "iMember.SubFrame.h"
#include "iView.Refresh.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QWidget;
class TEntity;
class TViewModelEntity;

class TFrameEntityRGPD : public TfrFrame, public iObserver, public iMemberSubFrame {
    Q_OBJECT
public:
    static inline const QString HintText = QStringLiteral(
        "Autoriza o tratamento dos dados pessoais facultados no âmbito da inscrição, tendo em vista o cumprimento do "
        "regulamento interno do clube e nos termos do Regulamento Geral de Proteção de Dados (RGPD).");

    explicit TFrameEntityRGPD(QWidget* aParent = nullptr);
    ~TFrameEntityRGPD() override;

    // Member, company customer (false) and supplier (true: the data-processing
    // consent alone, captioned for a supplier).
    void InitFrame(iObserver* aObserver, bool aShowOnlyDataProssessingAuth);
    // Prospects: with aHideTreatmentData only the notes.
    void InitFrameForProspec(iObserver* aObserver, bool aHideTreatmentData);
    void RefreshFrame(TEntity* aEntity);
    void SetObserver(iObserver* aObserver);

    // iMemberSubFrame: the editor's member; the editor is the observer when
    // it is one.
    void SetMemberViewModel(TViewModelMemberCRUD* aViewModel) override;
    void ShowMember() override;
    // iObserver: passed on to the host.
    void Update(TStateObj aStateObj) override;

    QPlainTextEdit* mmNote() const { return FNote; }
    QCheckBox* chkDataProcessingAuth() const { return FDataProcessing; }
    QCheckBox* chkMarketingPromotionsAuth() const { return FMarketing; }
    QToolButton* btnHint() const { return FHint; }
    QWidget* lytConsents() const { return FConsents; }
    TViewModelEntity* ViewModel() const { return FViewModel; }

private:
    void Bind();
    TViewModelEntity* FViewModel;
    TViewModelMemberCRUD* FMemberViewModel = nullptr;
    iObserver* FObserver = nullptr;
    QPlainTextEdit* FNote;
    QWidget* FConsents;
    QCheckBox* FDataProcessing;
    QCheckBox* FMarketing;
    QToolButton* FHint;
    QLabel* FHintText;
    bool FBound = false;
};
