#pragma once
// The prompt editor of the meal-plan editor's AI form ("CONFIGURAÇÃO DO
// PROMPT"): the club's instruction text for the nutrition AI, "Repor
// Prompt" back to the version's default and "Guardar". It only shows and
// collects; the meal-plan editor loads and saves through its view model.

#include "Frame.h"

#include <QString>

class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TFrameNutAIPrompt : public TfrFrame {
    Q_OBJECT
public:
    explicit TFrameNutAIPrompt(QWidget* aParent);

    // The text to edit and the default that "Repor Prompt" puts back;
    // "Guardar" stays off until the text is edited or reset.
    void ShowPrompt(const QString& aPrompt, const QString& aDefault);
    QString Prompt() const;

    QPlainTextEdit* mmPrompt = nullptr;
    QPushButton* btnResetPrompt = nullptr;
    QPushButton* btnSavePrompt = nullptr;
    QToolButton* btnClosePrompt = nullptr;

signals:
    void SaveRequested(const QString& aPrompt);
    void CloseRequested();

private:
    QString FDefaultPrompt;
    bool FFilling = false;
};
