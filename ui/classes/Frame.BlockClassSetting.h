#pragma once
// "Faltas: Bloqueio a futuras reservas": three pickers of what follows a
// member's first, second and third absence, the texts that explain how the
// server applies them, and "Gravar". Refusals and errors show in the
// screen's information and error popups.

#include "Frame.h"

#include <array>

class QLabel;
class QPushButton;
class QTabWidget;
class TFrameHeader;
class TFrameSearchWithButtonAndPopup;
class TFrameSmallSearchForPopup;
class TViewModelBlockClassSetting;

class TFrameBlockClassSetting final : public TfrFrame, public iSearchObject {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("Faltas: Bloqueio a futuras reservas");

    explicit TFrameBlockClassSetting(QWidget* aOwner);
    ~TFrameBlockClassSetting() override;

    TViewModelBlockClassSetting* ViewModel() const { return FViewModel; }
    // Reads the rows again.
    void Refresh();
    void Save();

    // iSearchObject: the choice of the picker that is open.
    void SearchObject(TSearchedObject& aObject) override;
    void CancelSearchObject() override {}

    QWidget* rcBackground = nullptr;
    TFrameHeader* frmHeader = nullptr;
    QTabWidget* tcBlock = nullptr;
    // The pickers of the first, second and third absence.
    std::array<TFrameSearchWithButtonAndPopup*, 3> Pickers{};
    std::array<TFrameSmallSearchForPopup*, 3> Lookups{};
    QPushButton* btnSave = nullptr;

private:
    void Build();
    void ShowPositions();
    TViewModelBlockClassSetting* FViewModel;
};
