#pragma once
// "Utilizadores Autorizados (Máquina Quiv)": the card numbers the drink
// machine accepts. A number is added from the box ("Adicionar"), removed
// from its row ("Remover", after a question), and nothing reaches the
// server before "Guardar".

#include "Frame.MyDialog.h"
#include "Frame.h"

#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class TColorButton;
class TViewModelAuthorizedUserQuiv;

class TFrameAuthorizedUserQuivSetting : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString Title = QString::fromUtf8("Utilizadores Autorizados (Máquina Quiv)");

    // aDestroyFrame: what the close button asks (the settings menu's layer hides).
    explicit TFrameAuthorizedUserQuivSetting(QWidget* aOwner, iDestroyFrame* aDestroyFrame = nullptr);
    ~TFrameAuthorizedUserQuivSetting() override;

    // Loads the list and shows the module's notice.
    void Refresh();

    TViewModelAuthorizedUserQuiv* ViewModel() const { return FVM; }
    QLineEdit* edCard() const { return FCard; }
    TColorButton* btnAdd() const { return FAdd; }
    TColorButton* btnSave() const { return FSave; }
    QListWidget* lstCards() const { return FList; }
    QLabel* lblCount() const { return FCount; }
    // The open removal question, if any.
    TFrameMyDialog* ffrmRemove() const { return FRemove; }

private:
    void Load(bool aNotice);
    void SetBusy(bool aBusy);
    void ShowCards();
    void AddRow(const QString& aCard);
    void AskRemove(int aIndex, const QString& aCard);
    void Save();

    TViewModelAuthorizedUserQuiv* FVM;
    QLineEdit* FCard = nullptr;
    TColorButton* FAdd = nullptr;
    TColorButton* FSave = nullptr;
    QListWidget* FList = nullptr;
    QLabel* FCount = nullptr;
    iDestroyFrame* FDestroyFrame;
    QPointer<TFrameMyDialog> FRemove;
};
