#pragma once
// The settings menu: tabs of buttons that open the reference tables, the
// staff and price-table searches, the class settings, the app content and
// the data-protection screens (all through the opener it was given), the
// options of this computer, the support-only tables and module settings,
// and the version and server of this program. A few settings screens show
// in layers over the menu instead of tabs of their own.

#include "Frame.h"
#include "DB.SchemaEnum.h"
#include "Screen.Open.h"

#include <QList>
#include <QStringList>

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class TExtraMenuLayer;
class TFrameChooseDocSettAndDocSct;
class iDestroyFrame;
class iScreenOpener;

// One item of the settings menu, in menu order. The menu is built from
// these, and `Vantor --unbuilt` reads them, so both see the same buttons.
struct TExtraMenuItem {
    enum class TKind {
        Open,          // a button that opens Request() through the opener
        Layer,         // a button that makes Screen anew in Layer and shows it
        SettingLayer,  // a button that shows Layer, whose Screen the menu made once
        Section,       // a section title
        Tab,           // a tab the menu fills itself (options, about, general settings)
    };
    // When the button is there at all.
    enum class TShow { Always, NewCalendar, ClassGroups };
    TKind Kind = TKind::Open;
    QString Tab;
    QString Caption;  // also the caption of a layer's screen
    TShow Show = TShow::Always;
    std::function<TScreenRequest()> Request = {};
    QString Layer;
    QString Screen;
};

class TFrameExtraMenu : public TfrFrame, public iDestroyFrame {
    Q_OBJECT
public:
    // Every tab, section and button, in menu order.
    static const QList<TExtraMenuItem>& Items();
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
    QLabel* lblSalesDoc() const { return FSalesDoc; }
    QLabel* lblSupplieDoc() const { return FSupplieDoc; }
    QToolButton* btnEditSalesDoc() const { return FEditSalesDoc; }
    QToolButton* btnEditSupplieDoc() const { return FEditSupplieDoc; }
    // The document pickers (made when the options load).
    TFrameChooseDocSettAndDocSct* SalesDocPicker() const { return FSalesPicker; }
    TFrameChooseDocSettAndDocSct* SupplieDocPicker() const { return FSuppliePicker; }
    // A picker's choice confirmed: into its label (an incomplete one is ignored).
    void SelectDocSales();
    void SelectDocSupplie();
    // --- about ---------------------------------------------------------------
    // The page of "About.html" beside the program, "about:blank" without one.
    QTextBrowser* wbbAbout() const { return FAbout; }
    QString AboutUrl() const { return FAboutUrl; }
    // Around the main window's overlays.
    void HideBrowser();
    void UnHideBrowser();
    // The program's folder (tests replace it).
    static std::function<QString()> ProgramFolder;
    QLabel* lblVersion() const { return FVersion; }
    QLabel* lblServer() const { return FServer; }
    // The settings frames of the support login, one per module.
    QList<QWidget*> SettingFrames() const { return FSettingFrames; }

    // --- layers over the menu ---------------------------------------------
    // "gplAuthorizedUserQuiv", "gplClassXRules", "gplDocSales",
    // "gplDocSupplie", "gplImportMember", "gplPerPayShiftRight".
    QWidget* Layer(const QString& aName) const;
    bool LayerShown(const QString& aName) const;
    // What a layer holds now (nullptr when nothing yet).
    QWidget* LayerContent(const QString& aName) const;
    void HideLayer(const QString& aName);

    // The installed printers (tests replace it); throws when they cannot be read.
    static std::function<QStringList()> PrinterNames;
    // The settings frame of one module, for the support login's "Opções Gerais".
    // A function: the program's screens set it while the statics start, and a
    // plain static member could be set before its own start (and then reset),
    // as a statically linked program does.
    static std::function<QWidget*(QWidget* aParent, TModuleId aModule)>& SettingFramesFactory();

private:
    // The page of that tab, made at the end when there is none yet.
    QWidget* Tab(const QString& aCaption);
    void AddSection(QWidget* aTab, const QString& aTitle);
    QToolButton* AddButton(QWidget* aTab, const QString& aCaption, std::function<void()> aAction);
    void Open(const TScreenRequest& aRequest);
    void BuildLocalOptions(QWidget* aTab);
    void BuildAbout(QWidget* aTab);
    void SetTabShown(const QString& aCaption, bool aShown);
    void Changed();
    TExtraMenuLayer* AddLayer(const QString& aName, bool aFill);
    void ShowLayer(const QString& aName);
    // The screen registered under aScreen made in the layer (a placeholder
    // naming it when it is not built yet), replacing what the layer held.
    QWidget* MakeInLayer(const QString& aName, const QString& aScreen, const QString& aCaption);
    // Shows a layer made once, refreshing its screen.
    void ShowSettingLayer(const QString& aName);
    void MakeDocPickers();
    void SelectDoc(TFrameChooseDocSettAndDocSct* aPicker, QLabel* aLabel, const QString& aLayer);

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
    QLabel* FSalesDoc = nullptr;
    QLabel* FSupplieDoc = nullptr;
    QToolButton* FEditSalesDoc = nullptr;
    QToolButton* FEditSupplieDoc = nullptr;
    TFrameChooseDocSettAndDocSct* FSalesPicker = nullptr;
    TFrameChooseDocSettAndDocSct* FSuppliePicker = nullptr;
    QList<TExtraMenuLayer*> FLayers;
    QTextBrowser* FAbout = nullptr;
    QString FAboutUrl;
    QLabel* FVersion = nullptr;
    QLabel* FServer = nullptr;
};
