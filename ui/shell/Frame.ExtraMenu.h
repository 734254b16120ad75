#pragma once
// The settings menu: tabs of buttons that open the reference tables, the
// staff and price-table searches, the class settings, the app content and
// the data-protection screens (all through the opener it was given), the
// options of this computer, the support-only tables and module settings,
// and the version and server of this program.

#include "Frame.h"
#include "DB.SchemaEnum.h"

#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class iDestroyFrame;
class iScreenOpener;

class TFrameExtraMenu : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    static inline const QString SavedText = QStringLiteral("Opções gravadas com sucesso.");
    static inline const QString NoPrinterText = QStringLiteral("Selecione a impressora de talões");

    TFrameExtraMenu(QWidget* aParent, iDestroyFrame* aDestroyFrame, iScreenOpener* aOpener);

    // A close asked by a screen inside the menu closes the menu's own tab.
    void DestroyFrame(QWidget* aContainer) override;

    QTabWidget* tcMenu() const { return FTabs; }
    // The captions of the tabs shown (visible and enabled), in order.
    QStringList VisibleTabs() const;
    QString ActiveTab() const;
    void SelectTab(const QString& aCaption);
    // A button of the menu by its caption (within a tab, as two buttons share captions).
    QToolButton* Button(const QString& aTab, const QString& aCaption) const;

    // --- options of this computer ------------------------------------------
    void LoadLocalSettingConfig();
    bool LocalSettingsLoaded() const { return FLocalLoaded; }
    void btnApplyLocalSettingsClick();
    QRadioButton* rdbDefaultPrinter() const { return FDefaultPrinter; }
    QRadioButton* rdbPOSPrinter() const { return FPOSPrinter; }
    QComboBox* cmbUsePrinter() const { return FPrinters; }
    QSpinBox* spnIdleTime() const { return FIdleTime; }
    QSpinBox* spnNumberCopiesInvoice() const { return FCopies; }
    QToolButton* btnApplyLocalSettings() const { return FApply; }
    QLabel* lblVersion() const { return FVersion; }
    QLabel* lblServer() const { return FServer; }
    // The settings frames of the support login, one per module.
    QList<QWidget*> SettingFrames() const { return FSettingFrames; }

    // The installed printers (tests replace it); throws when they cannot be read.
    static std::function<QStringList()> PrinterNames;
    // The settings frame of one module, for the support login's "Opções Gerais".
    static std::function<QWidget*(QWidget* aParent, TModuleId aModule)> SettingFramesFactory;

private:
    QWidget* AddTab(const QString& aCaption);
    void AddSection(QWidget* aTab, const QString& aTitle);
    QToolButton* AddButton(QWidget* aTab, const QString& aCaption, std::function<void()> aAction);
    void Open(const struct TScreenRequest& aRequest);
    void BuildLocalOptions(QWidget* aTab);
    void BuildAbout(QWidget* aTab);
    void SetTabShown(const QString& aCaption, bool aShown);
    void Changed();

    iDestroyFrame* FDestroyFrame;
    iScreenOpener* FOpener;
    QTabWidget* FTabs;
    QList<QWidget*> FSettingFrames;
    bool FLocalLoaded = false;
    QRadioButton* FDefaultPrinter = nullptr;
    QRadioButton* FPOSPrinter = nullptr;
    QComboBox* FPrinters = nullptr;
    QSpinBox* FIdleTime = nullptr;
    QSpinBox* FCopies = nullptr;
    QToolButton* FApply = nullptr;
    QLabel* FVersion = nullptr;
    QLabel* FServer = nullptr;
};
