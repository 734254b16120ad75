#pragma once
// The AI form of the member workout plan editor: goal, level, duration,
// workouts per week, injuries, height and weight; its wait layer with the
// progress texts; and the prompt editor (reached from a link the form keeps
// hidden). The form only collects and checks; the editor runs the job.

#include "Frame.h"
#include "Sys.OpenAI.h"

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;

class TFrameWktPMbrAI : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameWktPMbrAI(QWidget* aParent);
    ~TFrameWktPMbrAI() override;

    // Empty pickers, hidden "other" fields, zeros; then the last measures.
    void ResetForm(double aWeight, double aHeight);
    // The form as a request (gender from the member); false with the
    // refusal "Objetivos obrigatórios não preenchidos (*)".
    bool CollectRequest(qint32 aGender, TAIWorkoutRequest& aRequest, QString& aRefusal) const;
    // The form's rule on its own: goal and level texts, duration, workouts per week.
    static QString FormRefusal(const QString& aGoal, const QString& aLevel, int aDuration, int aPerWeek);
    // "0.##" with "," for the decimal point.
    static QString NumberText(double aValue);

    void ShowWait(const QString& aText);
    void SetWaitText(const QString& aText);
    void HideWait();
    bool IsWaiting() const;

    // The prompt editor: the text shown, "Guardar" off until edited.
    void ShowPromptEditor(const QString& aPrompt, const QString& aDefault);
    void HidePromptEditor();

    QWidget* pnlForm = nullptr;
    QComboBox* cbxGoal = nullptr;
    QLineEdit* edtOtherGoal = nullptr;
    QComboBox* cbxLevel = nullptr;
    QLineEdit* edtOtherLevel = nullptr;
    QSpinBox* spnDuration = nullptr;
    QSpinBox* spnPerWeek = nullptr;
    QLineEdit* edtInjuries = nullptr;
    QDoubleSpinBox* spnHeight = nullptr;
    QDoubleSpinBox* spnWeight = nullptr;
    QPushButton* btnGenerate = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnEditPrompt = nullptr;
    QWidget* pnlWait = nullptr;
    QLabel* lblWait = nullptr;
    QWidget* pnlPrompt = nullptr;
    QTextEdit* memPrompt = nullptr;
    QPushButton* btnSavePrompt = nullptr;
    QPushButton* btnResetPrompt = nullptr;
    QPushButton* btnClosePrompt = nullptr;

signals:
    void GenerateRequested();
    void CloseRequested();
    void PromptEditorRequested();
    void SavePromptRequested(const QString& aPrompt);

private:
    void ShowOther(QLineEdit* aField, bool aVisible);

    QString FDefaultPrompt;
    class QFormLayout* FFields = nullptr;
};
