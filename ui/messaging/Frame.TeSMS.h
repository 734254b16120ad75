#pragma once
// The SMS templates' editors. The first version: title, message with the
// four placeholders, and the cost check's link with its two result lines.
// The second: the credit balance with its shortcut to the credits screen,
// the message kept within the SMS character set, the two placeholders, and
// the cost check in a popup of four figures.

#include "Frame.Templat.List.h"

#include <functional>

class QLineEdit;
class TOverlayPopup;
class TPlaceholderMenu;
class TViewModelTeSMS;
class TViewModelTeSMSV2;
struct TSmsCostLabels;

class TFrameTeSms : public TFrameTemplatList {
    Q_OBJECT
public:
    static inline const QString CostHelp = QStringLiteral(
        "O custo do envio apresentado é sempre aproximado pois existem variáveis como Campos Personalizados que podem fazer "
        "variar o número de caracteres da mensagem.\n\nDe modo a evitar custos acrescidos e desnecessários, a composição da "
        "mensagem obedece à codificação GSM-7BIT onde não são permitidos alguns caracteres.\n\nAlguns dos mais comuns são:á ã ó õ ô ç"
        "\n\nCorrespondência entre SMS/Créditos:\nEnvios Nacionais (PT): 1 SMS = 1 Crédito (até 160 caracteres)\nEnvios "
        "Internacionais: 1 SMS = 4 Créditos");
    static constexpr int TitleLength = 20;
    static constexpr int MessageLength = 1024;

    explicit TFrameTeSms(QWidget* aOwner);
    TViewModelTeSMS* ViewModel() const { return FVMTeSMS; }
    TPlaceholderMenu* PlaceholderMenu() const { return FPlaceholders; }
    // "Verificar custo do envio".
    void RefreshCostInfo();

    QLineEdit* edTitle = nullptr;
    QPlainTextEdit* memMessage = nullptr;
    QPushButton* btnPlaceHoldersAdd = nullptr;
    QPushButton* lblCostLink = nullptr;
    QToolButton* btnCostHelp = nullptr;
    QLabel* lblCharsValue = nullptr;
    QLabel* lblCostValue = nullptr;

protected:
    void ShowTemplat() override;
    void BeforeSave() override;
    void ClosePopups() override;

private:
    TViewModelTeSMS* FVMTeSMS;
    TPlaceholderMenu* FPlaceholders = nullptr;
};

class TFrameTeSmsV2 : public TFrameTemplatList {
    Q_OBJECT
public:
    using TFrameShortcutCredits = std::function<void(int)>;
    static const QString& IntroHtml();
    static const QString& CostPopupHtml();

    TFrameTeSmsV2(QWidget* aOwner, TFrameShortcutCredits aFrameShortcutCredits);
    TViewModelTeSMSV2* ViewModel() const { return FVMTeSMS; }
    TPlaceholderMenu* PlaceholderMenu() const { return FPlaceholders; }
    TOverlayPopup* CostPopup() const { return FCostPopup; }
    // The icon at the right of "Mensagem ".
    void CostInfoClick();

    QLineEdit* edTitle = nullptr;
    QPushButton* lblCredits = nullptr;
    QPlainTextEdit* memMessage = nullptr;
    QPushButton* btnCostInfo = nullptr;
    QPushButton* btnPlaceHoldersAdd = nullptr;
    QLabel* lblCharsValue = nullptr;
    QLabel* lblSegmentsValue = nullptr;
    QLabel* lblTotalValue = nullptr;
    QLabel* lblCostValue = nullptr;

protected:
    void ShowTemplat() override;
    void BeforeSave() override;
    void AfterShow() override;
    void ClosePopups() override;

private:
    void ShowCostLabels(const TSmsCostLabels& aLabels);

    TViewModelTeSMSV2* FVMTeSMS;
    TFrameShortcutCredits FFrameShortcutCredits;
    TPlaceholderMenu* FPlaceholders = nullptr;
    TOverlayPopup* FCostPopup = nullptr;
};
