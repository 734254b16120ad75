#pragma once
// The template editor ("Plano de treino base"): title, description, club and
// whether the member app offers it to every member, over the plan structure
// (trainings, exercises, sets, pinned set) shared with the member plan
// editor, and "Importar plano base" (another template copied in). Nothing
// reaches the server before "Guardar" except the photos of catalogue
// exercises and the template chosen for import.

#include "Frame.RecordEditor.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TClubPicker;
class TFrameGenericSearchV2;
class TFrameWktPlanStructure;
class TViewModelWktPStdCRUD;

class TFrameWktPStdCRUD final : public TFrameRecordEditor {
    Q_OBJECT
public:
    static inline const QString ImportWarning = QStringLiteral("Este processo apagará os treinos já inseridos.");

    // aWktPStd: a TWktPStd (id 0: a new template); anything else loads nothing.
    TFrameWktPStdCRUD(QWidget* aOwner, const TDBObject* aWktPStd, iDestroyFrame* aDestroyFrame);
    ~TFrameWktPStdCRUD() override;

    TDBObject* Record() const override;
    qint64 WktPStdId() const;
    TViewModelWktPStdCRUD* ViewModel() const { return FVMWktPStdCRUD; }
    TFrameWktPlanStructure* Structure() const { return frmStructure; }
    TFrameGenericSearchV2* TemplatePicker() const { return ffrmGenericSearchWktPStd; }

    // "Importar plano base": asks first when the template has trainings.
    void ImportClick();
    void OpenTemplatePicker();
    // A template chosen in the picker.
    void ImportTemplate(TDBObject* aTemplate);
    void AutoHideDialog() override;

    QLineEdit* edtTitle = nullptr;
    QTextEdit* mmComment = nullptr;
    TClubPicker* ffrmClub = nullptr;
    QCheckBox* cbShowWorkoutOnApp = nullptr;
    QPushButton* btnLegend = nullptr;
    QWidget* pppLegend = nullptr;
    QWidget* lytTemplatePicker = nullptr;

protected:
    void NewRecord() override;
    void LoadRecord(qint64 aId) override;
    void SaveRecord() override;
    bool ValidateFrame(QString& aErrorInfo) override;
    QWidget* FirstEdit() const override;

private:
    void ShowTemplate();
    TViewModelWktPStdCRUD* FVMWktPStdCRUD;
    TFrameWktPlanStructure* frmStructure = nullptr;
    TFrameGenericSearchV2* ffrmGenericSearchWktPStd = nullptr;
    bool FShowing = false;
};
