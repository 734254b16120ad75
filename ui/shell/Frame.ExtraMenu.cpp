/*
 * Builds the settings menu as a tab widget filled from one static table of items, plus hand-made
 * pages for this computer's options and for the program's version. A click on an item either sends
 * a request to the screen opener or shows a named layer, which covers the menu and holds at most
 * one widget. The layers have to be added before screens are made in them, and the tabs take their
 * order from the table. The local options are read from the shared settings object when their tab
 * is selected and go back to it through the save button.
 */
#include "Frame.ExtraMenu.h"

#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.Placeholder.h"
#include "Screen.Factory.h"
#include "Screen.Open.h"
#include "Shell.Icons.h"
#include "Shell.Openers.h"
#include "Sys.Connection.h"
#include "Sys.Deployment.h"
#include "Sys.InitApp.h"
#include "Sys.Style.Vantor.h"
#include "Sys.VarPermissions.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "ViewModel.ChooseDocSettAndDocSct.h"
#include "Ui.NumberBox.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The lookup takes a 16-bit id. The ids used in this file run from 200 to 1040, so the cast loses
// nothing.
bool allowed(int aId) { return TSysVarPermissions::HasRolesUIPermission(quint16(aId)); }

// One granted id is enough, and the search stops there. An empty list gives false.
bool anyAllowed(std::initializer_list<int> aIds) {
    for (int id : aIds)
        if (allowed(id)) return true;
    return false;
}

// These names link a layer added in the constructor, the Layer field of the table's rows and the
// lookups by object name. A new name needs its AddLayer call before MakeInLayer can use it.
const QString kAuthorizedUsers = QStringLiteral("gplAuthorizedUserQuiv");
const QString kClassRules = QStringLiteral("gplClassXRules");
const QString kDocSales = QStringLiteral("gplDocSales");
const QString kDocSupplie = QStringLiteral("gplDocSupplie");
const QString kImport = QStringLiteral("gplImportMember");
const QString kQuotaShift = QStringLiteral("gplPerPayShiftRight");

// A screen not built yet, shown in a layer: the placeholder under a bar
// with the screen's caption and a close button.
QWidget* placeholderPanel(QWidget* aParent, const QString& aScreen, const QString& aCaption, std::function<void()> aClose) {
    auto* panel = new QFrame(aParent);
    panel->setObjectName(QStringLiteral("pnlPlaceholder"));
    panel->setFrameShape(QFrame::StyledPanel);
    // The Window colour set below is painted only with this on. Without it the layer's dark shade
    // would show through behind the text.
    panel->setAutoFillBackground(true);
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));
    QPalette pal = panel->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), QColor(0xFF, 0xFF, 0xFF)));
    panel->setPalette(pal);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout();
    bar->setContentsMargins(16, 6, 6, 0);
    auto* title = new QLabel(aCaption, panel);
    QFont f = title->font();
    f.setBold(true);
    f.setPixelSize(16);
    title->setFont(f);
    TAppStyle::SetTextColor(title, font);
    bar->addWidget(title, 1);
    auto* close = new QToolButton(panel);
    close->setObjectName(QStringLiteral("btnCloseSettingEdit"));
    close->setAutoRaise(true);
    close->setIcon(TShellIcons::Icon(QStringLiteral("x"), font));
    close->setToolTip(QStringLiteral("Fechar"));
    // The panel is the connection's context object, so the connection and the stored aClose go
    // away when the layer replaces the panel.
    QObject::connect(close, &QToolButton::clicked, panel, std::move(aClose));
    bar->addWidget(close);
    l->addLayout(bar);
    l->addWidget(new TFramePlaceholder(panel, aScreen, aCaption, TScreenArgs()), 1);
    // Place starts from the content's current size, so this is what a centred layer with enough
    // room gives the panel at least. A filling layer overrides it.
    panel->resize(620, 340);
    return panel;
}

// The printers CUPS knows; an error when they cannot be listed.
QStringList cupsPrinters() {
    QProcess p;
    p.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    // Blocks the caller for at most 3 seconds. A program that is missing, hangs or crashes ends in
    // the exception, which LoadLocalSettingConfig catches. A non-zero exit code does not throw:
    // what was printed is still read, and no output gives an empty list.
    if (!p.waitForFinished(3000) || p.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error("Não foi possível ler as impressoras instaladas.");
    QStringList names;
    for (const QString& line : QString::fromLocal8Bit(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.trimmed();
    return names;
}

}  // namespace

// A layer over the menu: a shaded backdrop that takes the clicks meant for
// the menu, with one screen in its centre (or filling it). Screens made in
// it close it through their iDestroyFrame.
class TExtraMenuLayer : public QWidget, public iDestroyFrame {
public:
    TExtraMenuLayer(QWidget* aHost, const QString& aName, bool aFill) : QWidget(aHost), FHost(aHost), FFill(aFill) {
        setObjectName(aName);
        // Mouse events that the screen inside leaves unhandled climb to the layer. This attribute
        // stops them there, so they do not go on to the menu, which is the layer's parent.
        setAttribute(Qt::WA_NoMousePropagation);
        // The layer sits in no layout, so watching the menu's resize events is what keeps it
        // covering the whole menu.
        aHost->installEventFilter(this);
        setGeometry(aHost->rect());
        // A child that was not hidden explicitly would appear together with its parent, so a new
        // layer is hidden here before the menu is first shown.
        HideLayer();
    }
    // Replaces (and frees) what the layer held.
    void SetContent(QWidget* aContent) {
        // The old content is deleted at once, not later from the event loop, so this must not be
        // called from a signal of that content. Nor may aContent be the widget already held, since
        // it would be gone before it is stored. Deleting null is harmless.
        delete FContent;
        FContent = aContent;
        if (!aContent) return;
        // Changing a widget's parent hides it, hence the show that follows. In a hidden layer that
        // show takes effect when the layer itself is shown.
        aContent->setParent(this);
        aContent->show();
        Place();
    }
    QWidget* Content() const { return FContent; }
    void ShowLayer() {
        // The geometry is often unchanged, and then no resize event comes. Place is therefore
        // called directly, to pick up content whose size hint changed while the layer was hidden.
        setGeometry(FHost->rect());
        Place();
        // A dialog over the menu closes as a popup does; a screen filling
        // the layer keeps its typing from a stray key or press.
        if (!FFill) PopupRule::Follow(this);
        setVisible(true);
        raise();
    }
    void HideLayer() {
        setVisible(false);
        lower();
    }
    // Whichever screen asks, the layer just hides, so a screen is not deleted in the middle of its
    // own call. It stays alive until SetContent replaces it or the layer is destroyed.
    void DestroyFrame(QWidget*) override { HideLayer(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 0, 0, 90));
    }
    void resizeEvent(QResizeEvent*) override { Place(); }
    void mousePressEvent(QMouseEvent* aEvent) override {
        // A press on the shade closes a centred dialog. In a filling layer the 16-pixel rim around
        // the screen does nothing, so a slip of the mouse does not close a half-filled form.
        if (!FFill && FContent && !FContent->geometry().contains(aEvent->pos())) HideLayer();
    }
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override {
        if (aWatched == FHost && aEvent->type() == QEvent::Resize) setGeometry(FHost->rect());
        return QWidget::eventFilter(aWatched, aEvent);
    }

private:
    void Place() {
        if (!FContent) return;
        if (FFill) {
            FContent->setGeometry(rect().adjusted(16, 16, -16, -16));
            return;
        }
        // The content gets the larger of its own size and its hint, cut to the layer. In a layer
        // of 800 by 250, a widget of 460 by 200 with a hint of 500 by 300 becomes 500 by 250 and
        // is placed at x 150, y 0.
        QSize size = FContent->size().expandedTo(FContent->sizeHint()).boundedTo(this->size());
        FContent->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    }
    QWidget* FHost;
    bool FFill;
    // Turns null by itself if the content is deleted elsewhere, so neither the delete in
    // SetContent nor Place touches a dead widget.
    QPointer<QWidget> FContent;
};

// Can be replaced by another source of names. LoadLocalSettingConfig takes an empty function as no
// printers and a thrown std::exception as a failed read.
std::function<QStringList()> TFrameExtraMenu::PrinterNames = cupsPrinters;

// The list is built on the first call and then shared by all menus. Row order is display order: a
// tab stands where its caption first occurs, and its buttons follow the order of their rows.
const QList<TExtraMenuItem>& TFrameExtraMenu::Items() {
    using TKind = TExtraMenuItem::TKind;
    using TShow = TExtraMenuItem::TShow;
    static const QList<TExtraMenuItem> items = [] {
        QList<TExtraMenuItem> l;
        auto open = [&l](const char* aTab, const char* aCaption, std::function<TScreenRequest()> aRequest,
                         TShow aShow = TShow::Always) {
            // Kind stays at its default here, unlike in the layer and plain helpers below, which
            // set it themselves.
            TExtraMenuItem i;
            // Captions hold accented letters and must be read as UTF-8. The table, class and
            // screen names are plain ASCII, so QLatin1String is enough for them.
            i.Tab = QString::fromUtf8(aTab);
            i.Caption = QString::fromUtf8(aCaption);
            i.Show = aShow;
            i.Request = std::move(aRequest);
            l << i;
        };
        auto table = [&open](const char* aTab, const char* aCaption, const char* aTable, TSearchType aType,
                             TShow aShow = TShow::Always) {
            // The name is copied into a QString that the request captures by value, because the
            // request runs at a click, long after this lambda has returned.
            const QString name = QLatin1String(aTable);
            open(aTab, aCaption, [name, aType] { return TShellOpeners::OpenGenericTable(name, aType); }, aShow);
        };
        auto staff = [&open](const char* aCaption, const char* aKind) {
            const QString kind = QLatin1String(aKind);
            open("Colaboradores", aCaption, [kind] { return TShellOpeners::StaffSearch(kind); });
        };
        auto prices = [&open](const char* aCaption, const char* aTable) {
            const QString name = QLatin1String(aTable);
            open("Tabela de Preços", aCaption, [name] { return TShellOpeners::PriceTableSearch(name); });
        };
        auto classes = [&open](const char* aCaption, const char* aTable, TShow aShow = TShow::Always) {
            const QString name = QLatin1String(aTable);
            open("Aulas/Horários", aCaption, [name] { return TShellOpeners::ClassTableSearch(name); }, aShow);
        };
        auto rgpd = [&open](const char* aCaption, const char* aTitle, const char* aClass) {
            const QString title = QString::fromUtf8(aTitle), cls = QLatin1String(aClass);
            open("Administrador", aCaption, [title, cls] { return TShellOpeners::ShowFrameRGPD(title, cls, 0); });
        };
        // Such a row carries a layer name and a screen name instead of a request. MakeInLayer
        // looks the screen up in the factory when the row is put to use.
        auto layer = [&l](TKind aKind, const char* aTab, const char* aCaption, const QString& aLayer, const char* aScreen) {
            TExtraMenuItem i;
            i.Kind = aKind;
            i.Tab = QString::fromUtf8(aTab);
            i.Caption = QString::fromUtf8(aCaption);
            i.Layer = aLayer;
            i.Screen = QLatin1String(aScreen);
            l << i;
        };
        auto plain = [&l](TKind aKind, const char* aTab, const char* aCaption) {
            TExtraMenuItem i;
            i.Kind = aKind;
            i.Tab = QString::fromUtf8(aTab);
            i.Caption = QString::fromUtf8(aCaption);
            l << i;
        };

        staff("Gerentes", "TManager");
        staff("Comerciais / Rececionistas", "TSaleMan");
        staff("Professores", "TTrainer");
        staff("Nutricionistas", "TNutrio");
        staff("Limpeza / Manutenção ", "TStaff");

        prices("Produtos / Serviços", "TOthProd");
        prices("Planos", "TPerProd");
        table("Tabela de Preços", "Pack de Planos", "TPack", TSearchType::Product);
        prices("Famílias / Subfamílias", "TProdGTGrp");
        table("Tabela de Preços", "Descontos Recorrentes", "TDiscoun", TSearchType::Product);
        table("Tabela de Preços", "Pack de Planos (online)", "TPackOnline", TSearchType::Product);
        table("Tabela de Preços", "Códigos Promocionais / Vouchers", "TSingleDiscoun", TSearchType::Product);

        // Tab and SetTabShown match captions letter for letter. A row with another spelling would
        // create a second tab, which the constructor's permission rules would not reach.
        const char* other = "Outras Tabelas";
        table(other, "Profissões", "TJob", TSearchType::Other);
        table(other, "Titulos", "TTitle", TSearchType::Other);
        table(other, "Notas predefinidas", "TWarning", TSearchType::Other);
        table(other, "Motivo de cancelamento", "TStatusRCancelation", TSearchType::StatusR);
        table(other, "Fonte de angariação", "TStatusRNewClient", TSearchType::StatusR);
        open(other, "Etiquetas", [] { return TShellOpeners::TagSearch(); });
        table(other, "Dispositivos", "TAccDev", TSearchType::OtherAdvanced);
        table(other, "Motivo de suspensão", "TStatusRSuspenseClient", TSearchType::StatusR);
        table(other, "Clubes", "TClub", TSearchType::ClubAndCompany);
        layer(TKind::SettingLayer, other, "Utilizadores Maquina Quiv", kAuthorizedUsers, "TFrameAuthorizedUserQuivSetting");
        open(other, "Séries de Faturação", [] { return TShellOpeners::DocumentATSeries(); });
        table(other, "Categorias agenda / tarefas", "TEventTp", TSearchType::OtherAdvanced, TShow::NewCalendar);

        open("Aulas/Horários", "Níveis de ocupação", [] { return TShellOpeners::ShowFrameOccupat(QStringLiteral("Níveis de ocupação")); });
        table("Aulas/Horários", "Feriados/Interrupções", "TClosDay", TSearchType::Other);
        classes("Mapa de Aulas/Horários", "TSchCla");
        classes("Modalidades", "TClassX");
        classes("Espaços", "TStudio");
        classes("Épocas", "TSeason");
        classes("Turmas", "TClassDt", TShow::ClassGroups);
        table("Aulas/Horários", "Tipos de Horário", "TClassTp", TSearchType::ClassTp);
        layer(TKind::SettingLayer, "Aulas/Horários", "Regulamento das Aulas", kClassRules, "TFrameClassXRulesSetting");
        open("Aulas/Horários", "Bloqueio de Aulas", [] { return TShellOpeners::ShowFrameBlockClassSetting(QStringLiteral("Bloqueios")); });

        table("APP", "Destaques da página inicial", "TFeed", TSearchType::Feed);
        open("APP", "Treino em casa (Aulas offline)", [] { return TShellOpeners::OfflineClass(); });

        plain(TKind::Section, "Administrador", "RGPD");
        rgpd("Clientes", "RGPD - Clientes", "TMember");
        rgpd("Professores", "RGPD - Professores", "TTrainer");
        rgpd("Nutricionistas", "RGPD - Nutricionistas", "TNutrio");
        rgpd("Gerentes", "RGPD - Gerentes", "TManager");
        plain(TKind::Section, "Administrador", "Arquivo Digital");
        open("Administrador", "Lista de arquivos", [] { return TShellOpeners::DigitalArchive(); });

        // A row of kind Tab makes no button. It reserves the tab's place in the order, and the
        // constructor fills the page by hand.
        plain(TKind::Tab, "Opções locais", "");

        const char* support = "Suporte";
        plain(TKind::Section, support, "Tabelas");
        table(support, "Países", "TCountry", TSearchType::OtherAdvanced);
        table(support, "Bancos", "TBank", TSearchType::OtherAdvanced);
        table(support, "Taxas de IVA", "TTax", TSearchType::OtherAdvanced);
        table(support, "Moedas", "TCurrenc", TSearchType::OtherAdvanced);
        table(support, "Empresa", "TCompany", TSearchType::ClubAndCompany);
        table(support, "Setores", "TDocSct", TSearchType::DocSettDocSct);
        table(support, "Zonas", "TAccZone", TSearchType::OtherAdvanced);
        open(support, "Automatismos", [] { return TShellOpeners::CronSearchV1(); });
        open(support, "Modelos", [] { return TShellOpeners::TemplatSearch(); });
        table(support, "Contas banco", "TAccBank", TSearchType::Other);
        table(support, "Contas caixa", "TAccCash", TSearchType::Other);
        // The period is worked out at the click, so a menu left open past midnight asks for the
        // new day. It runs from today's midnight to one millisecond before the next. The clock is
        // read once, so both ends belong to the same day.
        open(support, "Registo de sessões", [] {
            TFrameFilterParams p;
            const TDateTime now = TDateTime::Now();
            p.StartDate = now.DatePart();
            p.EndDate = now.DatePart().AddMs(TDateTime::MsPerDay - 1);
            p.EntityId = TFrameFilterParams::AllId;
            return TShellOpeners::ShowFrameULoginSearch(p, QStringLiteral("Registo de sessões "), TFrameFilterParams::AllId, QString());
        });
        table(support, "Armazéns", "TWHouse", TSearchType::Product);
        table(support, "Doc. de venda", "TInvSeCu", TSearchType::DocSettDocSct);
        table(support, "Doc. de recebimento", "TPaySeCu", TSearchType::DocSettDocSct);
        table(support, "Doc. de compra", "TInvSeSu", TSearchType::DocSettDocSct);
        table(support, "Doc. de pagamento", "TPaySeSu", TSearchType::DocSettDocSct);
        // Both imports use the same layer. That works because a row of kind Layer makes its screen
        // anew at the click, so opening one import replaces the other.
        layer(TKind::Layer, support, "Importação de Clientes", kImport, "TFrameImportMember");
        layer(TKind::Layer, support, "Ajuste de quotas", kQuotaShift, "TFramePerPayShiftRight");
        layer(TKind::Layer, support, "Importação de Avaliações físicas", kImport, "TFrameImportFAsst");

        plain(TKind::Tab, "Opções Gerais", "");
        plain(TKind::Tab, "Atualizações", "");
        return l;
    }();
    return items;
}

TFrameExtraMenu::TFrameExtraMenu(QWidget* aParent, iDestroyFrame* aDestroyFrame, iScreenOpener* aOpener)
    : TfrFrame(aParent), FDestroyFrame(aDestroyFrame), FOpener(aOpener) {
    setObjectName(QStringLiteral("FrameExtraMenu"));
    auto& s = TSysVarSettingsVantor::GetInstance();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("tcMenu"));
    layout->addWidget(FTabs);
    // The layers come first because the buttons and the MakeInLayer calls at the end of the
    // constructor find them by name. The import layer is the one that fills the menu; the others
    // centre their content.
    AddLayer(kAuthorizedUsers, false);
    AddLayer(kClassRules, false);
    AddLayer(kDocSales, false);
    AddLayer(kDocSupplie, false);
    AddLayer(kImport, true);
    AddLayer(kQuotaShift, false);

    for (const TExtraMenuItem& item : Items()) {
        // Fetched before the conditions below are checked, so a tab exists and keeps its place
        // even when the row that first names it is left out.
        QWidget* tab = Tab(item.Tab);
        // Both settings are read while the menu is being built. A later change to them shows in
        // the next menu that is made, not in this one.
        if (item.Show == TExtraMenuItem::TShow::NewCalendar && !s.NewCalendarEnabled()) continue;
        if (item.Show == TExtraMenuItem::TShow::ClassGroups && !s.UseSchCEnt()) continue;
        switch (item.Kind) {
        case TExtraMenuItem::TKind::Open:
            AddButton(tab, item.Caption, [this, request = item.Request] { Open(request()); });
            break;
        case TExtraMenuItem::TKind::Layer:
            // Each click makes a new screen in place of the last one.
            AddButton(tab, item.Caption, [this, layer = item.Layer, screen = item.Screen, caption = item.Caption] {
                MakeInLayer(layer, screen, caption);
                ShowLayer(layer);
            });
            break;
        case TExtraMenuItem::TKind::SettingLayer:
            AddButton(tab, item.Caption, [this, layer = item.Layer] { ShowSettingLayer(layer); });
            break;
        case TExtraMenuItem::TKind::Section: AddSection(tab, item.Caption); break;
        case TExtraMenuItem::TKind::Tab: break;
        }
    }
    BuildLocalOptions(Tab(QStringLiteral("Opções locais")));
    QWidget* general = Tab(QStringLiteral("Opções Gerais"));
    BuildAbout(Tab(QStringLiteral("Atualizações")));

    // Who sees what.
    const bool supportLogin = TSysConnection::GetInstance().IsSupportLogin();
    SetTabShown(QStringLiteral("Suporte"), supportLogin);
    SetTabShown(QStringLiteral("Opções Gerais"), supportLogin);
    // The factory is read here once, so it has to be set before the menu is built. Without it the
    // general options tab is shown to a support login but has nothing in it.
    if (supportLogin && SettingFramesFactory()) {
        auto* l = qobject_cast<QVBoxLayout*>(general->layout());
        for (TModuleId module : {TModuleId::R7XVantor, TModuleId::SrcAPI, TModuleId::TovuMember, TModuleId::TovuTrainer,
                                 TModuleId::H4L, TModuleId::SrcQuiv}) {
            QWidget* f = SettingFramesFactory()(general, module);
            l->insertWidget(l->count() - 1, f);
            FSettingFrames << f;
        }
    }
    // The tab appears when the user holds at least one of these permissions. Its buttons are not
    // filtered one by one.
    SetTabShown(QStringLiteral("Colaboradores"), anyAllowed({200, 250, 300, 350, 400}));
    SetTabShown(QStringLiteral("Tabela de Preços"), allowed(450));
    SetTabShown(QStringLiteral("Outras Tabelas"), allowed(1010));
    SetTabShown(QStringLiteral("Aulas/Horários"), anyAllowed({1030, 650, 652, 654, 658, 656}));
    SetTabShown(QStringLiteral("APP"), allowed(1020));
    SetTabShown(QStringLiteral("Administrador"), allowed(1040));
    SetTabShown(QStringLiteral("Opções locais"), allowed(1000));
    // Runs after the SetTabShown calls, because VisibleTabs reads what they set. The fallback is a
    // tab that none of those calls hides, so there is one to select even for a user without
    // permissions.
    SelectTab(VisibleTabs().contains(QStringLiteral("Colaboradores")) ? QStringLiteral("Colaboradores") : QStringLiteral("Atualizações"));
    TSysStyleVantor::TabPaintSimple(FTabs, 42, true);
    // Connected after the first SelectTab, so the starting selection neither loads the local
    // options nor repaints twice. FLocalLoaded stays false after a failed printer read, and
    // returning to the tab then tries again.
    connect(FTabs, &QTabWidget::currentChanged, this, [this] {
        TSysStyleVantor::TabPaintSimple(FTabs, 42, true);
        if (ActiveTab() == QStringLiteral("Opções locais") && !FLocalLoaded) LoadLocalSettingConfig();
    });

    // The settings screens of layers live as long as the menu.
    for (const TExtraMenuItem& item : Items())
        if (item.Kind == TExtraMenuItem::TKind::SettingLayer) MakeInLayer(item.Layer, item.Screen, item.Caption);
}

// --------------------------------------------------------------------------- layers

TExtraMenuLayer* TFrameExtraMenu::AddLayer(const QString& aName, bool aFill) {
    // The menu is the layer's parent and frees it. FLayers serves the lookup by name.
    auto* layer = new TExtraMenuLayer(this, aName, aFill);
    FLayers << layer;
    return layer;
}

// Compares object names, so a layer has to keep the name it got in AddLayer. An unknown name gives
// null, which LayerShown reports as false and ShowLayer and HideLayer ignore.
QWidget* TFrameExtraMenu::Layer(const QString& aName) const {
    for (TExtraMenuLayer* l : FLayers)
        if (l->objectName() == aName) return l;
    return nullptr;
}

bool TFrameExtraMenu::LayerShown(const QString& aName) const {
    QWidget* l = Layer(aName);
    // isHidden tells the layer's own state. isVisible would also be false whenever the menu around
    // it is not on screen.
    return l && !l->isHidden();
}

QWidget* TFrameExtraMenu::LayerContent(const QString& aName) const {
    QWidget* l = Layer(aName);
    // The cast holds because Layer returns entries of FLayers, which are all TExtraMenuLayer
    // objects.
    return l ? static_cast<TExtraMenuLayer*>(l)->Content() : nullptr;
}

void TFrameExtraMenu::ShowLayer(const QString& aName) {
    if (QWidget* l = Layer(aName)) static_cast<TExtraMenuLayer*>(l)->ShowLayer();
}

void TFrameExtraMenu::HideLayer(const QString& aName) {
    if (QWidget* l = Layer(aName)) static_cast<TExtraMenuLayer*>(l)->HideLayer();
}

// Fills the layer without showing it, so the caller decides when it appears: a Layer button shows
// it straight away, while the setting layers are filled in the constructor and wait for their
// click.
QWidget* TFrameExtraMenu::MakeInLayer(const QString& aName, const QString& aScreen, const QString& aCaption) {
    auto* layer = static_cast<TExtraMenuLayer*>(Layer(aName));
    // The old screen is deleted before the new one is made, so the two do not exist side by side
    // in the layer.
    layer->SetContent(nullptr);
    QWidget* content = nullptr;
    if (const TScreenEntry* entry = TScreenFactory::Find(aScreen)) {
        TScreenHost host;
        // The layer is both the container and the close target, so a screen that asks to be
        // destroyed hides its layer and leaves the menu open.
        host.Container = layer;
        host.DestroyFrame = layer;
        host.Opener = FOpener;
        content = entry->Make(host, TScreenArgs());
    }
    // Covers both a screen with no factory entry and a Make that returned null. The handler may
    // hold the bare layer pointer because the panel is the layer's child and is gone by the time
    // the layer is.
    if (!content) content = placeholderPanel(layer, aScreen, aCaption, [layer] { layer->HideLayer(); });
    // ShowSettingLayer reads this property back to find the factory entry of the screen it is
    // about to reopen.
    content->setProperty("screen", aScreen);
    layer->SetContent(content);
    return content;
}

// The screen was made together with the menu and may still show what was typed last time. Reopen
// gives it the chance to start afresh before it appears; an entry without Reopen is shown as it
// was left.
void TFrameExtraMenu::ShowSettingLayer(const QString& aName) {
    QWidget* content = LayerContent(aName);
    if (auto* frame = qobject_cast<TfrFrame*>(content)) {
        const TScreenEntry* entry = TScreenFactory::Find(content->property("screen").toString());
        if (entry && entry->Reopen) entry->Reopen(*frame, TScreenArgs());
    } else if (content) {
        // The placeholder's outer panel is a plain QFrame and fails the cast above, so the frame
        // that can be reopened is searched for among its children.
        if (auto* placeholder = content->findChild<TFramePlaceholder*>()) placeholder->Reopen(TScreenArgs());
    }
    ShowLayer(aName);
}

// Returned by reference so that a caller can assign to it. Being local to the function, the static
// is ready even when another file's static initialiser sets it.
std::function<QWidget*(QWidget*, TModuleId)>& TFrameExtraMenu::SettingFramesFactory() {
    static std::function<QWidget*(QWidget*, TModuleId)> factory;
    return factory;
}

// Finds the page by its tab caption or makes it at the end. The cast holds because the tabs are
// added here, each with a scroll area as its widget.
QWidget* TFrameExtraMenu::Tab(const QString& aCaption) {
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->tabText(i) == aCaption) return static_cast<QScrollArea*>(FTabs->widget(i))->widget();
    auto* scroll = new QScrollArea(FTabs);
    // Lets the page follow the width of the tab. Otherwise it would keep its own size inside the
    // scroll area.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget(scroll);
    page->setObjectName(aCaption);
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(16, 12, 16, 12);
    l->setSpacing(6);
    // The stretch stays the last item and pushes the rest to the top. Additions go in at count() -
    // 1: with two buttons and the stretch the count is 3, so the next button lands at index 2,
    // below the others and above the stretch.
    l->addStretch(1);
    scroll->setWidget(page);
    FTabs->addTab(scroll, aCaption);
    return page;
}

void TFrameExtraMenu::AddSection(QWidget* aTab, const QString& aTitle) {
    auto* l = qobject_cast<QVBoxLayout*>(aTab->layout());
    auto* title = new QLabel(aTitle, aTab);
    QFont f = title->font();
    f.setBold(true);
    f.setPixelSize(15);
    title->setFont(f);
    TAppStyle::SetTextColor(title, TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33)));
    l->insertWidget(l->count() - 1, title);
}

QToolButton* TFrameExtraMenu::AddButton(QWidget* aTab, const QString& aCaption, std::function<void()> aAction) {
    auto* l = qobject_cast<QVBoxLayout*>(aTab->layout());
    auto* b = new QToolButton(aTab);
    b->setText(aCaption);
    // Button finds the widget by this name, so a caption should occur once within its tab. The
    // same caption on two tabs is fine: "Professores" stands both under the staff and under the
    // administrator.
    b->setObjectName(aCaption);
    b->setMinimumSize(320, 34);
    // Keeps the button from widening with the page. Short captions line up at 320 pixels, and a
    // longer one gets the width it needs.
    b->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    b->setStyleSheet(QStringLiteral("QToolButton { text-align: left; padding-left: 10px; }"));
    connect(b, &QToolButton::clicked, this, std::move(aAction));
    l->insertWidget(l->count() - 1, b);
    return b;
}

void TFrameExtraMenu::Open(const TScreenRequest& aRequest) {
    if (FOpener) FOpener->OpenScreen(aRequest);
}

// The two flags are set together because VisibleTabs asks for both. An unknown caption changes
// nothing.
void TFrameExtraMenu::SetTabShown(const QString& aCaption, bool aShown) {
    for (int i = 0; i < FTabs->count(); ++i) {
        if (FTabs->tabText(i) != aCaption) continue;
        FTabs->setTabVisible(i, aShown);
        FTabs->setTabEnabled(i, aShown);
    }
}

QStringList TFrameExtraMenu::VisibleTabs() const {
    QStringList tabs;
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->isTabVisible(i) && FTabs->isTabEnabled(i)) tabs << FTabs->tabText(i);
    return tabs;
}

QString TFrameExtraMenu::ActiveTab() const { return FTabs->tabText(FTabs->currentIndex()); }

// An unknown caption leaves the selection alone. Once the constructor has connected
// currentChanged, a real change made here loads the local options just as a click does, while
// selecting the current tab again emits nothing.
void TFrameExtraMenu::SelectTab(const QString& aCaption) {
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->tabText(i) == aCaption) FTabs->setCurrentIndex(i);
}

// Gives null for an unknown tab or caption, and also for a row that was left out because its Show
// condition did not hold.
QToolButton* TFrameExtraMenu::Button(const QString& aTab, const QString& aCaption) const {
    for (int i = 0; i < FTabs->count(); ++i)
        if (FTabs->tabText(i) == aTab) return FTabs->widget(i)->findChild<QToolButton*>(aCaption);
    return nullptr;
}

void TFrameExtraMenu::DestroyFrame(QWidget*) {
    HideBrowser();
    // The owner is told to destroy the menu's parent widget, not the menu itself.
    if (FDestroyFrame) FDestroyFrame->DestroyFrame(parentWidget());
}

// --------------------------------------------------------------------------- options of this computer

void TFrameExtraMenu::BuildLocalOptions(QWidget* aTab) {
    auto* l = qobject_cast<QVBoxLayout*>(aTab->layout());
    // Inserts above the page's closing stretch, in the order of the calls.
    auto add = [l](QWidget* w) { l->insertWidget(l->count() - 1, w); };
    AddSection(aTab, QStringLiteral("Impressão"));
    FDefaultPrinter = new QRadioButton(QStringLiteral("Impressora predefinida do sistema operativo"), aTab);
    FPOSPrinter = new QRadioButton(QStringLiteral("Impressora de talões"), aTab);
    // Keeps the pair exclusive whatever other radio buttons are put on the page.
    auto* group = new QButtonGroup(aTab);
    group->addButton(FDefaultPrinter);
    group->addButton(FPOSPrinter);
    add(FDefaultPrinter);
    add(FPOSPrinter);
    FPrinters = new QComboBox(aTab);
    FPrinters->setObjectName(QStringLiteral("cmbUsePrinter"));
    FPrinters->setMinimumWidth(320);
    FPrinters->setMaximumWidth(480);
    add(FPrinters);
    auto* form = new QWidget(aTab);
    form->setMaximumWidth(620);
    auto* fl = new QFormLayout(form);
    fl->setContentsMargins(0, 8, 0, 8);
    FIdleTime = new TIntegerBox(form);
    // The spin box limits what is loaded into it. A stored idle time of 45 shows as 20, and saving
    // then writes 20.
    FIdleTime->setRange(1, 20);
    FCopies = new TIntegerBox(form);
    FCopies->setRange(1, 4);
    fl->addRow(QStringLiteral("Nº de minutos de inatividade antes de bloquear a aplicação"), FIdleTime);
    fl->addRow(QStringLiteral("Nº de vias"), FCopies);
    add(form);
    AddSection(aTab, QStringLiteral("Documentos predefinidos"));
    const QColor link = TAppStyle::SettingColor(QStringLiteral("LinkColor"), QColor(0x1E, 0x88, 0xE5));
    // Hands the new label and button back through the two references, so the connections below and
    // the pickers can reach them. The name SalesDoc gives the object names lblSalesDoc and
    // btnEditSalesDoc.
    auto docRow = [&](const QString& aCaption, const QString& aName, QLabel*& aLabel, QToolButton*& aEdit) {
        auto* row = new QWidget(aTab);
        row->setMaximumWidth(620);
        auto* rl = new QHBoxLayout(row);
        rl->setContentsMargins(0, 0, 0, 0);
        auto* caption = new QLabel(aCaption, row);
        caption->setMinimumWidth(160);
        rl->addWidget(caption);
        aLabel = new QLabel(QStringLiteral("..."), row);
        aLabel->setObjectName(QStringLiteral("lbl") + aName);
        // The text comes from descriptions of sectors and document settings. By default a label
        // guesses the format and could take characters such as < and > for markup.
        aLabel->setTextFormat(Qt::PlainText);
        rl->addWidget(aLabel, 1);
        aEdit = new QToolButton(row);
        aEdit->setObjectName(QStringLiteral("btnEdit") + aName);
        aEdit->setText(QStringLiteral("(editar)"));
        aEdit->setAutoRaise(true);
        aEdit->setCursor(Qt::PointingHandCursor);
        QPalette linkPal = aEdit->palette();
        linkPal.setColor(QPalette::ButtonText, link);
        aEdit->setPalette(linkPal);
        aEdit->setEnabled(false);  // until the pickers are made
        rl->addWidget(aEdit);
        add(row);
    };
    docRow(QStringLiteral("Documento de Venda"), QStringLiteral("SalesDoc"), FSalesDoc, FEditSalesDoc);
    docRow(QStringLiteral("Documento de Compra"), QStringLiteral("SupplieDoc"), FSupplieDoc, FEditSupplieDoc);
    connect(FEditSalesDoc, &QToolButton::clicked, this, [this] { ShowLayer(kDocSales); });
    connect(FEditSupplieDoc, &QToolButton::clicked, this, [this] { ShowLayer(kDocSupplie); });
    FApply = new QToolButton(aTab);
    FApply->setObjectName(QStringLiteral("btnApplyLocalSettings"));
    FApply->setText(QStringLiteral("Guardar"));
    FApply->setMinimumSize(140, 36);
    const QColor fill = TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), QColor(0x23, 0x2b, 0x31));
    const QColor text = TAppStyle::SettingColor(QStringLiteral("ButtonTextActiveColor"), QColor(0xFF, 0xFF, 0xFF));
    // The disabled state needs its own rule, because a style sheet background would otherwise look
    // the same whether or not there is something to save. With the fallback colours the first rule
    // reads background #232b31 and color #ffffff.
    FApply->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 4px; }"
                                         "QToolButton:disabled { background: #9aa0a6; }")
                              .arg(fill.name(), text.name()));
    FApply->setEnabled(false);
    add(FApply);
    connect(FApply, &QToolButton::clicked, this, &TFrameExtraMenu::btnApplyLocalSettingsClick);
    // One connection serves both radio buttons: they are exclusive, so switching either way
    // toggles this one.
    connect(FPOSPrinter, &QRadioButton::toggled, this, [this](bool aOn) {
        FPrinters->setEnabled(aOn);
        Changed();
    });
    connect(FPrinters, &QComboBox::currentIndexChanged, this, &TFrameExtraMenu::Changed);
    connect(FIdleTime, &QSpinBox::valueChanged, this, &TFrameExtraMenu::Changed);
    connect(FCopies, &QSpinBox::valueChanged, this, &TFrameExtraMenu::Changed);
}

// The controls also emit while they are being loaded. FLocalLoaded is false during that time, so
// filling them does not count as an edit.
void TFrameExtraMenu::Changed() {
    if (FLocalLoaded) FApply->setEnabled(true);
}

void TFrameExtraMenu::LoadLocalSettingConfig() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    // Cleared before the first control is touched, so that the signals raised by the lines below
    // are ignored by Changed.
    FLocalLoaded = false;
    FDefaultPrinter->setChecked(s.UseActivePrinter());
    FPOSPrinter->setChecked(s.ActivePOSPrinter());
    // The checked button of an exclusive group cannot be unchecked directly, so with neither
    // setting stored the two calls above may leave the old choice standing. This one settles on
    // the default printer. If both are stored as true, the receipt printer, set last, wins.
    if (!s.UseActivePrinter() && !s.ActivePOSPrinter()) FDefaultPrinter->setChecked(true);
    // Needed because toggled fires on a change alone. On the first load the receipt printer may
    // start and stay unchecked, and the list would then remain enabled.
    FPrinters->setEnabled(FPOSPrinter->isChecked());
    FIdleTime->setValue(s.IdleTime());
    FCopies->setValue(s.NumberCopiesInvoice());
    MakeDocPickers();
    // Emptied before the names are read, so a failed read leaves an empty list and not the names
    // from last time.
    FPrinters->clear();
    try {
        FPrinters->addItems(PrinterNames ? PrinterNames() : QStringList());
        // A stored printer that is no longer installed gives -1 and a blank choice. Saving with
        // the receipt printer selected is then refused until the user picks one.
        FPrinters->setCurrentIndex(FPrinters->findText(s.UsePrinter()));
        FLocalLoaded = true;  // unread printers: read again the next time the tab shows
    } catch (const std::exception&) {
        FPrinters->setCurrentIndex(-1);
    }
    FApply->setEnabled(false);
}

void TFrameExtraMenu::btnApplyLocalSettingsClick() {
    // Checked before the first setter runs, so a refused save leaves all the settings as they
    // were.
    if (FPOSPrinter->isChecked() && FPrinters->currentIndex() < 0) {
        ShowBaseInfoMessage(NoPrinterText);
        return;
    }
    auto& s = TSysVarSettingsVantor::GetInstance();
    s.SetUseActivePrinter(FDefaultPrinter->isChecked());
    s.SetActivePOSPrinter(FPOSPrinter->isChecked());
    // With nothing selected, for instance after a failed read, the stored printer name is kept and
    // not overwritten with an empty one.
    if (FPrinters->currentIndex() >= 0) s.SetUsePrinter(FPrinters->currentText());
    s.SetIdleTime(FIdleTime->value());
    s.SetNumberCopiesInvoice(FCopies->value());
    // Only a complete choice is stored: an incomplete one keeps what was there.
    if (FSalesPicker && FSalesPicker->ViewModel()->CanApplySettings()) {
        // Sector and setting are written as a pair, so the stored sector does not end up with a
        // setting chosen for another.
        s.SetDocumenSector(FSalesPicker->GetDocSctId());
        s.SetDocumenSetting(FSalesPicker->GetDocSettId());
    }
    if (FSuppliePicker && FSuppliePicker->ViewModel()->CanApplySettings()) {
        s.SetDocumenSectorSupplie(FSuppliePicker->GetDocSctId());
        s.SetDocumenSettingSupplie(FSuppliePicker->GetDocSettId());
    }
    ShowBaseInfoMessage(SavedText);
    FApply->setEnabled(false);
}

// Runs at each load of the local options, so the pickers start again from the stored ids and a
// choice that was confirmed but not saved is dropped.
void TFrameExtraMenu::MakeDocPickers() {
    auto& s = TSysVarSettingsVantor::GetInstance();
    auto make = [this](const QString& aLayer, int aDocSct, int aDocSett, bool aSale, QLabel* aLabel) {
        auto* layer = static_cast<TExtraMenuLayer*>(Layer(aLayer));
        layer->SetContent(nullptr);
        aLabel->setText(QStringLiteral("..."));
        // The label reads "..." until the picker calls back with a description of its choice. The
        // edit buttons stay disabled until both pickers exist.
        auto* picker = new TFrameChooseDocSettAndDocSct(layer, aDocSct, aDocSett, aSale, [aLabel](const QString& aDesc) {
            aLabel->setText(aDesc);
        });
        picker->setObjectName(aSale ? QStringLiteral("frmChooseDocSettAndDocSctSales") : QStringLiteral("frmChooseDocSettAndDocSctSupplie"));
        picker->htmlInfo()->setMinimumHeight(60);
        picker->htmlInfo()->setText(
            QStringLiteral("Defina a <b>Série</b> e o <b>Tipo de Documento</b>, que serão sugeridos, <b>neste computador</b>, "
                           "sempre que fizer uma %1:")
                .arg(aSale ? QStringLiteral("venda") : QStringLiteral("compra")));
        // Comes after the help text is set, because the size hint has to include it. The layer
        // centres the picker at this size or larger.
        picker->resize(460, picker->sizeHint().height());
        connect(picker->btnClose(), &QToolButton::clicked, layer, [layer] { layer->HideLayer(); });
        layer->SetContent(picker);
        return picker;
    };
    FSalesPicker = make(kDocSales, s.DocumenSector(), s.DocumenSetting(), true, FSalesDoc);
    FSuppliePicker = make(kDocSupplie, s.DocumenSectorSupplie(), s.DocumenSettingSupplie(), false, FSupplieDoc);
    // These belong to the new pickers. The connections of the previous ones went away with them,
    // so repeated loads do not make one click act twice.
    connect(FSalesPicker->btnSelect(), &QToolButton::clicked, this, &TFrameExtraMenu::SelectDocSales);
    connect(FSuppliePicker->btnSelect(), &QToolButton::clicked, this, &TFrameExtraMenu::SelectDocSupplie);
    FEditSalesDoc->setEnabled(true);
    FEditSupplieDoc->setEnabled(true);
}

void TFrameExtraMenu::SelectDocSales() { SelectDoc(FSalesPicker, FSalesDoc, kDocSales); }
void TFrameExtraMenu::SelectDocSupplie() { SelectDoc(FSuppliePicker, FSupplieDoc, kDocSupplie); }

void TFrameExtraMenu::SelectDoc(TFrameChooseDocSettAndDocSct* aPicker, QLabel* aLabel, const QString& aLayer) {
    // An incomplete choice does nothing, and the layer stays open so that the user can finish it.
    if (!aPicker || !aPicker->ViewModel()->CanApplySettings()) return;
    HideLayer(aLayer);
    aLabel->setText(aPicker->GetSctAndSettDesc());
    // Sets the button directly and not through Changed, so a chosen document can be saved even
    // after the printers could not be read. The ids stay in the picker until
    // btnApplyLocalSettingsClick takes them from there.
    FApply->setEnabled(true);
}

// --------------------------------------------------------------------------- about

std::function<QString()> TFrameExtraMenu::ProgramFolder = [] { return QCoreApplication::applicationDirPath(); };

void TFrameExtraMenu::HideBrowser() {
    if (FAbout) FAbout->hide();
}

void TFrameExtraMenu::UnHideBrowser() {
    // The blank address marks that no About page was found. The check keeps the empty box hidden
    // when the others are brought back.
    if (FAbout && FAboutUrl != QLatin1String("about:blank")) FAbout->show();
}

void TFrameExtraMenu::BuildAbout(QWidget* aTab) {
    auto* l = qobject_cast<QVBoxLayout*>(aTab->layout());
    FVersion = new QLabel(aTab);
    FVersion->setObjectName(QStringLiteral("lblVersion"));
    FServer = new QLabel(aTab);
    FServer->setObjectName(QStringLiteral("lblServer"));
    l->insertWidget(l->count() - 1, FVersion);
    l->insertWidget(l->count() - 1, FServer);
    FAbout = new QTextBrowser(aTab);
    FAbout->setObjectName(QStringLiteral("wbbAbout"));
    // A click on a link does not navigate, so the box stays on the About page.
    FAbout->setOpenLinks(false);
    FAbout->setMinimumHeight(360);
    l->insertWidget(l->count() - 1, FAbout, 1);
    // With no ProgramFolder function the QDir stands for the current directory. The absolute path
    // taken below makes a complete file URL in that case too.
    const QString about = QDir(ProgramFolder ? ProgramFolder() : QString()).filePath(QStringLiteral("About.html"));
    if (QFileInfo::exists(about)) {
        const QUrl url = QUrl::fromLocalFile(QFileInfo(about).absoluteFilePath());
        FAboutUrl = url.toString();
        FAbout->setSource(url);
    } else {
        // Nothing to show: no empty box either.
        FAboutUrl = QStringLiteral("about:blank");
        FAbout->hide();
    }
    FVersion->setText(QStringLiteral("Versão: %1 (%2)").arg(TSysInitApp::GetInstance().GetFullAppVersion(), GetAppFileVersion()));
    auto& rest = TSysVarRestConnection::GetInstance();
    const QString host = rest.Host();
    const QString cloud = TSysDeployment::GetInstance().Value(QStringLiteral("DefaultApiHost")).trimmed();
    QString path = rest.UrlPath();
    // Shortens the path to the part that tells servers apart: "/abc/QEN_ServerISAPI.dll" is shown
    // as "/abc". The match is case-sensitive, and a path without this ending stays whole.
    path.remove(QStringLiteral("/QEN_ServerISAPI.dll"));
    // The test for an empty cloud host is needed because any string contains the empty one, and
    // without it each server would be labelled CLOUD. On a match the word replaces the host, and
    // the path still follows it.
    FServer->setText(QStringLiteral("Servidor: %1%2")
                         .arg(!cloud.isEmpty() && host.contains(cloud, Qt::CaseInsensitive) ? QStringLiteral("CLOUD") : host, path));
}
