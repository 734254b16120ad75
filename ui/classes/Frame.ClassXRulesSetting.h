#pragma once
// "Regulamento das Aulas": the rules text shown in the detail of every class
// of the member app, in a memo of 1,024 characters, and "Guardar". The
// settings menu makes it once, shows it in a layer and refreshes it at each
// opening; the header's close button hides the layer.

#include "Frame.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TViewModelClassXRulesSetting;

class TFrameClassXRulesSetting final : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("Regulamento das Aulas");

    TFrameClassXRulesSetting(QWidget* aOwner, iDestroyFrame* aDestroyFrame);
    ~TFrameClassXRulesSetting() override;

    TViewModelClassXRulesSetting* ViewModel() const { return FViewModel; }
    // Reads the text again.
    void Refresh();
    void Save();

    QWidget* rcBackground = nullptr;
    QLabel* lblTitle = nullptr;
    QPushButton* btnClose = nullptr;
    QPlainTextEdit* memClassXRules = nullptr;
    QPushButton* btnSave = nullptr;

private:
    void MemoChanged();
    TViewModelClassXRulesSetting* FViewModel;
    iDestroyFrame* FDestroyFrame;
    bool FFilling = false;
};
