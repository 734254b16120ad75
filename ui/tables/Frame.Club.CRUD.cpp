/*
 * Builds the club editor's tabs in code and connects them to one view model. Plain fields are
 * bound by property name; keys, pickers, switches, the colour and the payment date are moved by
 * hand, through ShowStates, ShowClub and ApplyPayDay. The constructor's order matters: build the
 * pages, bind, connect, then start. Answers that may arrive late hold a QPointer to the editor or
 * to the widget they fill, so they do nothing once it is gone. The support login decides which
 * tabs appear and whether the general data can be edited.
 */
#include "Frame.Club.CRUD.h"
#include "Ui.PopupRule.h"

#include "Frame.DateBox.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "Frame.Address.h"
#include "Frame.ChooseDocSettAndDocSct.h"
#include "Frame.Color.h"
#include "Frame.Header.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Frame.Photo.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.SmallSearchForPopup.h"
#include "Screen.Unbuilt.h"
#include "Sys.BindSource.h"
#include "Tables.Wizard.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Widgets.h"
#include "ViewModel.Club.CRUD.h"
#include "iClubContractsTab.h"
#include "Ui.NumberBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A free function because it runs in the constructor's initialiser list, before the editor's own
// members exist.
TRecordEditorSetup ClubSetup() {
    TRecordEditorSetup s;
    s.ClassName = QStringLiteral("TClub");
    s.SearchType = TSearchType::ClubAndCompany;
    s.TabsName = QStringLiteral("tcClub");
    s.Refusal = TRecordEditorSetup::TRefusal::Error;
    return s;
}

// aRequired only makes the text bold and adds no check. What stops a save is ValidateClub, called
// in SaveOption.
QLabel* ClubCaption(const QString& aText, QWidget* aParent, bool aRequired = false) {
    QLabel* l = RecordPicker::Caption(aText, aParent);
    l->setWordWrap(true);
    if (aRequired) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel* ClubTitle(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(true);
    // Works from a font sized in points: 9 becomes 10.5.
    f.setPointSizeF(f.pointSizeF() + 1.5);
    l->setFont(f);
    return l;
}

QLabel* ClubHint(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: #7F7F7F;"));
    return l;
}

QLineEdit* ClubEdit(const QString& aName, QWidget* aParent, int aMaxLength) {
    QLineEdit* e = RecordPicker::Edit(aName, aMaxLength, aParent);
    // QWIDGETSIZE_MAX means no limit in Qt, so the edit can fill its grid column. A caller that
    // wants a narrow edit sets the width afterwards, as edtAccessTolerance does with 120.
    e->setMaximumWidth(QWIDGETSIZE_MAX);
    return e;
}

QToolButton* ClubButton(const QString& aName, const QString& aText, QWidget* aParent) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(aName);
    b->setText(aText);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A link text that starts an action.
QToolButton* ClubLink(const QString& aName, const QString& aText, QWidget* aParent) {
    QToolButton* b = ClubButton(aName, aText, aParent);
    b->setAutoRaise(true);
    // The disabled rule is needed because the first colour would otherwise hold in every state,
    // and ShowStates disables these links when their integration is off.
    b->setStyleSheet(QStringLiteral("QToolButton { color: #1E88E5; text-decoration: underline; border: none; }"
                                    "QToolButton:disabled { color: #B0B0B0; }"));
    return b;
}

// A switch: its picture follows the state it shows; a click asks for the other.
QToolButton* ClubSwitchButton(const QString& aName, QWidget* aParent) {
    QToolButton* b = ClubButton(aName, QString(), aParent);
    b->setFixedSize(56, 28);
    // The colour depends on the dynamic property "on", which ShowSwitch sets. The radius of 14 is
    // half the height of 28, which gives round ends.
    b->setStyleSheet(QStringLiteral(
        "QToolButton { border-radius: 14px; background: #C8C8C8; color: white; font-weight: bold; }"
        "QToolButton[on=\"true\"] { background: #43A047; }"
        "QToolButton:disabled { background: #E4E4E4; color: #F5F5F5; }"));
    return b;
}

// Only paints the state it is given; the button is not checkable, so a click alone changes nothing
// in the picture. Any value other than ClubSwitch::On shows as OFF.
void ShowSwitch(QToolButton* aSwitch, int aPicture) {
    const bool on = aPicture == ClubSwitch::On;
    aSwitch->setProperty("on", on);
    aSwitch->setText(on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // Qt does not evaluate property selectors again when a dynamic property changes. Without this
    // pair the text would switch but the background would keep the old colour.
    aSwitch->style()->unpolish(aSwitch);
    aSwitch->style()->polish(aSwitch);
}

// A tab's body: a scrolled white panel with a grid.
QGridLayout* ClubPanel(QWidget* aPage, const QString& aName, int aColumns) {
    auto* scroll = new QScrollArea(aPage);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* panel = new QWidget(scroll);
    panel->setObjectName(aName);
    // The grid belongs to the panel, so callers get the panel back with parentWidget() and use it
    // as the parent of their fields.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 8, 16, 16);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(4);
    for (int c = 0; c < aColumns; ++c) grid->setColumnStretch(c, 1);
    // Set after the panel has its layout, as QScrollArea needs. The scroll area takes ownership of
    // the panel.
    scroll->setWidget(panel);
    // The page must already have a layout, which is why the constructor gives its hidden pages one
    // too.
    aPage->layout()->addWidget(scroll);
    return grid;
}

struct TPlaceholderKey {
    const char* Item;
    const char* Key;
};
// Feeds the hint line under the prompt in BuildAISettings. The texts are narrow literals with
// accents, so they are read with fromUtf8.
constexpr TPlaceholderKey kPromptKeys[] = {
    {"Objetivo", "{{Goal}}"},           {"Tempo do Treino", "{{Workout.Time}}"}, {"Número de Treinos", "{{Frequency}}"},
    {"Lesões", "{{Injury}}"},           {"Peso", "{{Weight}}"},                  {"Altura", "{{Height}}"},
    {"Nível Físico", "{{Level}}"},      {"Exercícios do Ginásio", "{{Exercise.List}}"},
};

}  // namespace

// ---------------------------------------------------------------- key field --

TClubKeyField::TClubKeyField(QWidget* aParent, const QString& aName, const QString& aPrompt, int aMaxLength)
    : QWidget(aParent), edtKey(new QLineEdit(this)), btnClear(new QToolButton(this)), FPrompt(aPrompt) {
    // Three object names come from aName: "edtSMSPassword" stays with the edit itself, this widget
    // becomes "edtSMSPasswordField" and the button "edtSMSPasswordClear".
    setObjectName(aName + QStringLiteral("Field"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    edtKey->setObjectName(aName);
    edtKey->setEchoMode(QLineEdit::Password);
    edtKey->setMaxLength(aMaxLength);
    edtKey->setMinimumHeight(28);
    btnClear->setObjectName(aName + QStringLiteral("Clear"));
    btnClear->setText(QStringLiteral("Limpar"));
    btnClear->setCursor(Qt::PointingHandCursor);
    btnClear->setToolTip(QStringLiteral("Remover a chave guardada"));
    lay->addWidget(edtKey, 1);
    lay->addWidget(btnClear);
    // textEdited fires for the user's typing only, not for setText or clear. BindFields relies on
    // this when it copies a text into the twin field: with textChanged the two fields would answer
    // each other.
    connect(edtKey, &QLineEdit::textEdited, this, [this](const QString& aText) { emit KeyTyped(aText); });
    // Clearing the edit from code sends no KeyTyped, so a listener hears of the removal through
    // Cleared alone.
    connect(btnClear, &QToolButton::clicked, this, [this] {
        edtKey->clear();
        emit Cleared();
    });
    // Until a record is loaded, the field says that there is no key.
    Reset(false);
}

// With "Brevo API Key" and a stored key this gives "Brevo API Key (chave guardada: escreva para
// substituir)"; with an empty prompt and no key, "(sem chave)". The two texts go into one arg
// call, so a percent sign in the prompt is not taken for a placeholder.
QString TClubKeyField::Prompt(const QString& aPrompt, bool aStored) {
    const QString state = aStored ? QStringLiteral("chave guardada: escreva para substituir") : QStringLiteral("sem chave");
    return aPrompt.isEmpty() ? QStringLiteral("(%1)").arg(state) : QStringLiteral("%1 (%2)").arg(aPrompt, state);
}

// Changes the placeholder only, so a text being typed stays. This makes it fit for ShowStates,
// which runs at every keystroke in a key field.
void TClubKeyField::ShowStored(bool aStored) { edtKey->setPlaceholderText(Prompt(FPrompt, aStored)); }

// Unlike ShowStored, this also drops what was typed.
void TClubKeyField::Reset(bool aStored) {
    edtKey->clear();
    ShowStored(aStored);
}

// Returns what stands in the edit, which is never filled with the stored key. An empty result
// therefore does not mean that the club has no key.
QString TClubKeyField::Typed() const { return edtKey->text(); }

// ------------------------------------------------------------------- editor --

TFrameClubCRUD::TFrameClubCRUD(QWidget* aOwner, const TDBObject* aClub, iDestroyFrame* aDestroyFrame)
    : TFrameRecordEditor(aOwner, ClubSetup(), aDestroyFrame, TPhotoKind::Generic, TPhotoShape::Rectangle),
      FVMClubCRUD(new TViewModelClubCRUD(this)),
      FSupport(TSysConnection::GetInstance().IsSupportLogin()) {
    setObjectName(QStringLiteral("TFrameClubCRUD"));
    // The observer and the tasks are set before any page is built, and so before Start can load a
    // record.
    FVMClubCRUD->SetObserver(this);
    SetEditorTasks(FVMClubCRUD->Tasks());

    // The support login's tabs are built for everybody (their fields bind
    // the same record) but shown to it only.
    const auto page = [this](const QString& aName, const QString& aCaption, bool aShown) {
        if (aShown) return AddTab(aName, aCaption);
        auto* hidden = new QWidget(this);
        hidden->setObjectName(aName);
        // ClubPanel adds its scroll area to the page's layout, so a hidden page needs one as much
        // as a real tab does.
        new QVBoxLayout(hidden);
        hidden->hide();
        return hidden;
    };
    // The pages come before BindFields, which uses widgets from four of them. The AI switch built
    // with the integrations also resets edtOpenAIApiKey from a later page; that works because the
    // pointer is read at the click.
    BuildGeneral(page(QStringLiteral("tiClub"), QStringLiteral("Dados Gerais"), true));
    tiAttach = page(QStringLiteral("tiAttach"), QStringLiteral("Contratos"), true);
    tiOthers = page(QStringLiteral("tiOthers"), QStringLiteral("Dados Adicionais"), FSupport);
    BuildOthers(tiOthers);
    tiIntegrations = page(QStringLiteral("tiIntegrations"), QStringLiteral("Integrações"), true);
    BuildIntegrations(tiIntegrations);
    tiAISettings = page(QStringLiteral("tiAISettings"), QStringLiteral("Opções da IA"), FSupport);
    BuildAISettings(tiAISettings);
    tiHostConfig = page(QStringLiteral("tiHostConfig"), QStringLiteral("Dados do Host"), FSupport);
    BuildHost(tiHostConfig);

    // A null pointer or an object of another class counts as id 0.
    const qint64 clubId = aClub && aClub->ClassMeta().InheritsFrom(QStringLiteral("TClub")) ? DBObjectId(aClub) : 0;
    // Make can return null. The tab then shows a placeholder, and SaveRecord tests frmAttach
    // before it refreshes the contracts.
    frmAttach = ClubContractsTab::Make(tiAttach, IdArgument(clubId));
    if (frmAttach) tiAttach->layout()->addWidget(frmAttach->TabWidget());
    else
        tiAttach->layout()->addWidget(TUnbuilt::MakePlaceholder(
            tiAttach, TUnbuiltPlace{ClubContractsTab::PlaceholderName, QStringLiteral("Ficha do clube: separador Contratos")}));

    BindFields();
    connect(FVMClubCRUD, &TViewModelReferenceCRUD::RecordChanged, this, &TFrameClubCRUD::ShowClub);
    // Switches, statuses and enabled fields depend on bound values, so they are worked out again
    // after each value a binding writes.
    connect(FVMClubCRUD->BindSource(), &TBindSource::ValueWritten, this, [this] { ShowStates(); });
    ApplyGeneralRule();
    // Last, because showing a record needs the pages, the bindings and the RecordChanged
    // connection in place.
    Start(aClub);
}

// Stops a Dropbox authorisation still running when the editor is deleted without going through
// DestroyFrame.
TFrameClubCRUD::~TFrameClubCRUD() { FVMClubCRUD->StopDropbox(); }

TDBObject* TFrameClubCRUD::Record() const { return FVMClubCRUD->Record(); }

// For other logins ApplyGeneralRule disables edName, so there is no field to put the cursor in.
QWidget* TFrameClubCRUD::FirstEdit() const { return FSupport ? edName : nullptr; }

void TFrameClubCRUD::BuildGeneral(QWidget* aPage) {
    QGridLayout* g = ClubPanel(aPage, QStringLiteral("rcGeneral"), 2);
    rcGeneral = g->parentWidget();
    QWidget* p = rcGeneral;
    // The next free grid row. The widget that completes a row uses r++; the others use r, so a new
    // field must keep to that order or it lands on its neighbour.
    int r = 0;
    g->addWidget(ClubCaption(QStringLiteral("Nome do Clube"), p, true), r++, 0, 1, 2);
    auto* nameRow = new QWidget(p);
    auto* nameLay = new QHBoxLayout(nameRow);
    nameLay->setContentsMargins(0, 0, 0, 0);
    edName = ClubEdit(QStringLiteral("edName"), nameRow, 50);
    chkEnabled = new QCheckBox(QStringLiteral("Ativo"), nameRow);
    chkEnabled->setObjectName(QStringLiteral("chkEnabled"));
    nameLay->addWidget(edName, 1);
    nameLay->addWidget(chkEnabled);
    g->addWidget(nameRow, r++, 0, 1, 2);
    g->addWidget(ClubCaption(QStringLiteral("Empresa"), p, true), r++, 0, 1, 2);
    Company = RecordPicker::MakePicker(p, this, QStringLiteral("ffrmSmallSearchCompany"), QStringLiteral("TCompany"),
                                       QStringLiteral("Name"), 180, false);
    Company.Button->setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(Company.Button, r++, 0, 1, 2);
    frmAddressId = new TFrameAddress(p, this);
    frmAddressId->setObjectName(QStringLiteral("frmAddressId"));
    // The address frame spans two rows, hence the step of 2: it takes rows 4 and 5, and the first
    // phone caption goes to row 6.
    g->addWidget(frmAddressId, r, 0, 2, 2);
    r += 2;
    // Takes two rows per phone, captions above edits, and fills the member pointers through the
    // references. "Telemóvel" uses rows 6 and 7, so "Telefone 1" starts at 8.
    const auto phone = [&](const QString& aCaption, QLineEdit*& aPhone, const char* aPhoneName, QLineEdit*& aCost,
                           const char* aCostName) {
        g->addWidget(ClubCaption(aCaption, p), r, 0);
        g->addWidget(ClubCaption(QStringLiteral("Custo"), p), r++, 1);
        aPhone = ClubEdit(QString::fromLatin1(aPhoneName), p, 20);
        aCost = ClubEdit(QString::fromLatin1(aCostName), p, 50);
        g->addWidget(aPhone, r, 0);
        g->addWidget(aCost, r++, 1);
    };
    phone(QStringLiteral("Telemóvel"), edCellPhone, "edCellPhone", edCellPhoneDesc, "edCellPhoneDesc");
    phone(QStringLiteral("Telefone 1"), edPhone, "edPhone", edPhoneDesc, "edPhoneDesc");
    phone(QStringLiteral("Telefone 2"), edPhone2, "edPhone2", edPhone2Desc, "edPhone2Desc");
    g->addWidget(ClubCaption(QStringLiteral("E-mail"), p), r, 0);
    g->addWidget(ClubCaption(QStringLiteral("Página web"), p), r++, 1);
    edEmail = ClubEdit(QStringLiteral("edEmail"), p, 128);
    edtWebpage = ClubEdit(QStringLiteral("edtWebpage"), p, 60);
    g->addWidget(edEmail, r, 0);
    g->addWidget(edtWebpage, r++, 1);
    g->addWidget(ClubCaption(QStringLiteral("Lotação maxima do clube"), p), r++, 0, 1, 2);
    edtClubCapacity = ClubEdit(QStringLiteral("edtClubCapacity"), p, 50);
    // Values above 999999 and a minus sign cannot be typed, while an emptied edit is still
    // possible. The edit owns the validator.
    edtClubCapacity->setValidator(new QIntValidator(0, 999999, edtClubCapacity));
    g->addWidget(edtClubCapacity, r++, 0);
    cnkAccesCheckScheduleClass =
        new QCheckBox(QStringLiteral("Obrigatória a reserva na app/kiosk antes de entrar no clube"), p);
    cnkAccesCheckScheduleClass->setObjectName(QStringLiteral("cnkAccesCheckScheduleClass"));
    g->addWidget(cnkAccesCheckScheduleClass, r++, 0, 1, 2);
    // Caption and edit share one widget, so ApplyToleranceRow can show or hide them together.
    rcAccessTolerance = new QWidget(p);
    rcAccessTolerance->setObjectName(QStringLiteral("rcAccessTolerance"));
    auto* tol = new QHBoxLayout(rcAccessTolerance);
    tol->setContentsMargins(0, 0, 0, 0);
    tol->addWidget(ClubCaption(QStringLiteral("Tolerância de entrada em relação à reserva efetuada (em minutos)"), rcAccessTolerance), 1);
    edtAccessTolerance = ClubEdit(QStringLiteral("edtAccessTolerance"), rcAccessTolerance, 50);
    edtAccessTolerance->setValidator(new QIntValidator(0, 9999, edtAccessTolerance));
    edtAccessTolerance->setMaximumWidth(120);
    tol->addWidget(edtAccessTolerance);
    g->addWidget(rcAccessTolerance, r++, 0, 1, 2);
    g->addWidget(ClubCaption(QStringLiteral("Rodapé apresentado nos documentos"), p), r++, 0, 1, 2);
    mmDocFooter = new QPlainTextEdit(p);
    mmDocFooter->setObjectName(QStringLiteral("mmDocFooter"));
    mmDocFooter->setFixedHeight(64);
    g->addWidget(mmDocFooter, r++, 0, 1, 2);
    // The row after the last field takes the spare height, which keeps the fields together at the
    // top.
    g->setRowStretch(r, 1);
    RecordPicker::OpenOnClick(this, Company);
    // clicked fires for the user's click, not when a binding sets the box. That is why ShowClub
    // calls ApplyToleranceRow itself after a load.
    connect(cnkAccesCheckScheduleClass, &QCheckBox::clicked, this, [this] { ApplyToleranceRow(); });
    // The footer's column holds 300 characters: what is typed past it is refused.
    connect(mmDocFooter, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = mmDocFooter->toPlainText();
        // setPlainText raises textChanged again. With 301 characters the text is cut to 300, and
        // the nested call finds 300 and stops; a test with >= would never end.
        if (text.size() > 300) mmDocFooter->setPlainText(text.left(300));
    });
}

void TFrameClubCRUD::BuildOthers(QWidget* aPage) {
    QGridLayout* g = ClubPanel(aPage, QStringLiteral("rcOthers"), 2);
    QWidget* p = g->parentWidget();
    int r = 0;
    g->addWidget(ClubTitle(QStringLiteral("Personalização"), p), r++, 0, 1, 2);
    g->addWidget(ClubCaption(QStringLiteral("Cor da barra lateral"), p), r, 0);
    g->addWidget(ClubCaption(QStringLiteral("Logótipo (fundo transparente - 512x256 píxeis)"), p), r++, 1);
    auto* colourRow = new QWidget(p);
    auto* cl = new QHBoxLayout(colourRow);
    cl->setContentsMargins(0, 0, 0, 0);
    clbDisplayColor = new QWidget(colourRow);
    clbDisplayColor->setObjectName(QStringLiteral("clbDisplayColor"));
    clbDisplayColor->setFixedSize(120, 28);
    btnEditColor = ClubButton(QStringLiteral("btnEditColor"), QStringLiteral("Editar cor"), colourRow);
    cl->addWidget(clbDisplayColor);
    cl->addWidget(btnEditColor);
    cl->addStretch(1);
    g->addWidget(colourRow, r, 0, Qt::AlignTop);
    frmPhoto = new TFramePhoto(p, this, TPhotoKind::Generic, TPhotoShape::Rectangle, false);
    frmPhoto->setObjectName(QStringLiteral("frmPhoto"));
    frmPhoto->setFixedSize(200, 100);
    g->addWidget(frmPhoto, r++, 1);

    g->addWidget(ClubTitle(QStringLiteral("Comunicação"), p), r++, 0, 1, 2);
    g->addWidget(ClubCaption(QStringLiteral("Credenciais SMS"), p, true), r++, 0, 1, 2);
    g->addWidget(ClubCaption(QStringLiteral("Utilizador"), p), r, 0);
    g->addWidget(ClubCaption(QStringLiteral("Remetente"), p), r++, 1);
    // The columns' lengths.
    edtSMSUsername = ClubEdit(QStringLiteral("edtSMSUsername"), p, 20);
    edtSMSMessage = ClubEdit(QStringLiteral("edtSMSMessage"), p, 20);
    g->addWidget(edtSMSUsername, r, 0);
    g->addWidget(edtSMSMessage, r++, 1);
    g->addWidget(ClubCaption(QStringLiteral("Senha"), p), r++, 0);
    edtSMSPassword = new TClubKeyField(p, QStringLiteral("edtSMSPassword"), QString(), 32);
    g->addWidget(edtSMSPassword, r++, 0);

    g->addWidget(ClubTitle(QStringLiteral("Pagamentos"), p), r++, 0, 1, 2);
    g->addWidget(ClubCaption(QStringLiteral("Data a sugerir para início do pagamento (primeira quota)"), p), r++, 0, 1, 2);
    PayDayDef = RecordPicker::MakePicker(p, this, QStringLiteral("ffrmSmallSearchPayDayDef"), QStringLiteral("TPayDayDef"),
                                         QStringLiteral("Description"), 120, false);
    PayDayDef.Button->setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(PayDayDef.Button, r++, 0);
    g->addWidget(ClubCaption(QStringLiteral("Data inicial"), p), r, 0);
    g->addWidget(ClubCaption(QStringLiteral("Repetir pagamento após"), p), r++, 1);
    // Not bound in BindFields. ApplyPayDay fills it from the record, and SaveOption hands its date
    // to PreparePayDay.
    dtePayDayFirst = new TDateEdit(p);
    dtePayDayFirst->setObjectName(QStringLiteral("dtePayDayFirst"));
    dtePayDayFirst->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    dtePayDayFirst->setCalendarPopup(true);
    g->addWidget(dtePayDayFirst, r, 0);
    auto* daysRow = new QWidget(p);
    auto* dl = new QHBoxLayout(daysRow);
    dl->setContentsMargins(0, 0, 0, 0);
    nmbPayDayJumpDays = new TIntegerBox(daysRow);
    nmbPayDayJumpDays->setObjectName(QStringLiteral("nmbPayDayJumpDays"));
    nmbPayDayJumpDays->setRange(0, 365);
    dl->addWidget(nmbPayDayJumpDays, 1);
    dl->addWidget(new QLabel(QStringLiteral("dias"), daysRow));
    g->addWidget(daysRow, r++, 1);

    g->addWidget(ClubTitle(QStringLiteral("Configurações EasyPay"), p), r++, 0, 1, 2);
    g->addWidget(ClubCaption(QStringLiteral("Documentos predefinidos"), p, true), r++, 0, 1, 2);
    auto* docRow = new QWidget(p);
    auto* drl = new QHBoxLayout(docRow);
    drl->setContentsMargins(0, 0, 0, 0);
    drl->addWidget(ClubCaption(QStringLiteral("Documento de venda"), docRow));
    lblSalesDoc = new QLabel(NoSalesDoc, docRow);
    lblSalesDoc->setObjectName(QStringLiteral("lblSalesDoc"));
    btnEditSalesDoc = ClubLink(QStringLiteral("btnEditSalesDoc"), QStringLiteral("(editar)"), docRow);
    drl->addWidget(lblSalesDoc);
    drl->addWidget(btnEditSalesDoc);
    drl->addStretch(1);
    g->addWidget(docRow, r++, 0, 1, 2);
    // A child of the editor and not of the scrolled panel, so that it can lie over the whole form.
    // It stays an empty shell until LoadDocSetAndDocSct puts a picker in it. It fills its own
    // background because a plain child widget would let the form show through.
    gplDocSales = new QWidget(this);
    gplDocSales->setObjectName(QStringLiteral("gplDocSales"));
    gplDocSales->setAutoFillBackground(true);
    new QVBoxLayout(gplDocSales);
    gplDocSales->hide();
    g->addWidget(ClubCaption(QStringLiteral("Conta bancária"), p), r, 0);
    g->addWidget(ClubCaption(QStringLiteral("Validade do link (dias)"), p), r++, 1);
    AccBank = RecordPicker::MakePicker(p, this, QStringLiteral("ffrmSmallSearchAccBank"), QStringLiteral("TAccBank"),
                                       QStringLiteral("Description"), 180, false);
    AccBank.Button->setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(AccBank.Button, r, 0);
    nmbExpiredLinkTimeMB = new TIntegerBox(p);
    nmbExpiredLinkTimeMB->setObjectName(QStringLiteral("nmbExpiredLinkTimeMB"));
    nmbExpiredLinkTimeMB->setRange(0, 5);
    g->addWidget(nmbExpiredLinkTimeMB, r++, 1);
    g->addWidget(ClubCaption(QStringLiteral("ANTIPHISHING KEY"), p), r, 0);
    g->addWidget(ClubCaption(QStringLiteral("EasyPay Api Key (Chave)"), p), r++, 1);
    edtAntiPhishingMB = new TClubKeyField(p, QStringLiteral("edtAntiPhishingMB"), QString(), 50);
    edtEasyPayApiKey = new TClubKeyField(p, QStringLiteral("edtEasyPayApiKey"), QString(), 50);
    g->addWidget(edtAntiPhishingMB, r, 0);
    g->addWidget(edtEasyPayApiKey, r++, 1);
    g->addWidget(ClubCaption(QStringLiteral("EasyPay Account (Id)"), p), r++, 0);
    edtEasyPayAccount = ClubEdit(QStringLiteral("edtEasyPayAccount"), p, 50);
    btnEasyPaySetCallback = ClubButton(QStringLiteral("btnEasyPaySetCallback"), QStringLiteral("Verificar Conta"), p);
    g->addWidget(edtEasyPayAccount, r, 0);
    g->addWidget(btnEasyPaySetCallback, r++, 1, Qt::AlignLeft);
    chkOnline = new QCheckBox(QStringLiteral("Mostrar este clube nas inscrições online"), p);
    chkOnline->setObjectName(QStringLiteral("chkOnline"));
    g->addWidget(chkOnline, r++, 0, 1, 2);
    g->setRowStretch(r, 1);

    // The colour popup and the account popup, over the editor.
    pppColor = new TOverlayPopup(this, QSize(420, 420), true);
    pppColor->setObjectName(QStringLiteral("pppColor"));
    auto* colourLay = new QVBoxLayout(pppColor->Body());
    colourLay->setContentsMargins(0, 0, 0, 0);
    frmColor = new TFrameColor(pppColor->Body(), this);
    colourLay->addWidget(frmColor);
    pppEasyPayAccountConfig = new TOverlayPopup(this, QSize(440, 300), true);
    pppEasyPayAccountConfig->setObjectName(QStringLiteral("pppEasyPayAccountConfig"));
    auto* al = new QVBoxLayout(pppEasyPayAccountConfig->Body());
    auto* head = new QHBoxLayout();
    head->addWidget(ClubTitle(QStringLiteral("Configurações da conta"), pppEasyPayAccountConfig->Body()), 1);
    btnCancel = ClubButton(QStringLiteral("btnCancel"), QStringLiteral("✕"), pppEasyPayAccountConfig->Body());
    head->addWidget(btnCancel);
    al->addLayout(head);
    lblAccountConfig = new QLabel(pppEasyPayAccountConfig->Body());
    lblAccountConfig->setObjectName(QStringLiteral("lblAccountConfig"));
    // The text comes from the account check's answer. In plain format, anything in it that looks
    // like markup is shown as it stands.
    lblAccountConfig->setTextFormat(Qt::PlainText);
    lblAccountConfig->setWordWrap(true);
    lblAccountConfig->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    al->addWidget(lblAccountConfig, 1);
    btnConfirm = ClubButton(QStringLiteral("btnConfirm"), QStringLiteral("Ativar Callback"), pppEasyPayAccountConfig->Body());
    al->addWidget(btnConfirm, 0, Qt::AlignRight);

    connect(btnEditColor, &QToolButton::clicked, this, [this] { ToggleColorPopup(); });
    connect(btnEditSalesDoc, &QToolButton::clicked, this, [this] {
        // The picker exists only once a record has been shown, so an earlier click does nothing.
        if (!frmChooseDocSettAndDocSctSales) return;
        // Worked out from the editor's size at each click: a quarter is left free on every side.
        // An editor of 800 by 600 gives a popup of 400 by 300 at (200, 150).
        gplDocSales->setGeometry(QRect(QPoint(0, 0), size()).adjusted(width() / 4, height() / 4, -width() / 4, -height() / 4));
        gplDocSales->show();
        gplDocSales->raise();
    });
    connect(btnEasyPaySetCallback, &QToolButton::clicked, this, [this] { CheckAccount(); });
    connect(btnConfirm, &QToolButton::clicked, this, [this] { ActivateCallback(); });
    connect(btnCancel, &QToolButton::clicked, this, [this] { pppEasyPayAccountConfig->Close(); });
    // This list holds the entries of an enumeration, so no company or current id narrows it. The
    // choice returns to SearchObject as an Entry, not as an Object.
    QObject::connect(PayDayDef.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        PayDayDef.Button->StartSearch();
        PayDayDef.List->RefreshFrame(TSmallSearchType::ByEnum, true, TLookupId::None, TLookupId::None);
    });
    // The accounts offered are those of the club's company.
    RecordPicker::OpenOnClick(this, AccBank, [this] {
        // The id is read when the lambda runs, not when the page is built, so a company changed in
        // the meantime counts. Without a record it is 0.
        const TClubDecor* d = FVMClubCRUD->ClubDecor();
        return d ? d->CompanyId() : qint64(0);
    });
}

void TFrameClubCRUD::BuildIntegrations(QWidget* aPage) {
    QGridLayout* g = ClubPanel(aPage, QStringLiteral("rcIntegrations"), 1);
    QWidget* p = g->parentWidget();
    int r = 0;
    // Adds a title row with status label and switch, then one row per hint, and returns the two
    // widgets through the reference parameters. The first section has two hints and takes rows 0
    // to 2, so the next starts at 3.
    const auto section = [&](const QString& aTitle, QLabel*& aStatus, const char* aStatusName, QToolButton*& aSwitch,
                             const char* aSwitchName, const QStringList& aHints) {
        auto* head = new QWidget(p);
        auto* hl = new QHBoxLayout(head);
        hl->setContentsMargins(0, 8, 0, 0);
        hl->addWidget(ClubTitle(aTitle, head), 1);
        aStatus = new QLabel(head);
        aStatus->setObjectName(QString::fromLatin1(aStatusName));
        aSwitch = ClubSwitchButton(QString::fromLatin1(aSwitchName), head);
        hl->addWidget(aStatus);
        hl->addWidget(aSwitch);
        g->addWidget(head, r++, 0);
        for (const QString& h : aHints) g->addWidget(ClubHint(h, p), r++, 0);
    };
    const QString easypayHint = QStringLiteral("Para ativar esta integração irá necessitar de uma conta Easypay.");
    section(QStringLiteral("Pagamentos por Link (Pay-by-Link)"), lblEasyPayStatus, "lblEasyPayStatus", swEasyPay, "swEasyPay",
            {QStringLiteral("Receba pagamentos online de forma simples e segura."), easypayHint});
    section(QStringLiteral("Inscrições Online"), lblOnlineStatus, "lblOnlineStatus", swOnline, "swOnline",
            {QStringLiteral("Simplifique o processo de inscrição dos clientes."), easypayHint});
    section(QStringLiteral("Anexos (Dropbox)"), lblDropboxStatus, "lblDropboxStatus", swDropbox, "swDropbox",
            {QStringLiteral("Armazene e aceda facilmente aos ficheiros dos seus clientes."),
             QStringLiteral("Para ativar esta integração basta ter uma conta Dropbox."),
             QStringLiteral("É criada na conta uma pasta com o nome QENDropbox; não altere a estrutura interna dessa pasta.")});
    section(QStringLiteral("Email Marketing (Brevo)"), lblBrevoStatus, "lblBrevoStatus", swBrevo, "swBrevo",
            {QStringLiteral("Envie campanhas de email personalizadas aos seus clientes de forma simples e automatizada."),
             QStringLiteral("Para ativar esta integração basta ter uma conta Brevo."),
             QStringLiteral("O programa envia as listas de clientes do clube diretamente para o Brevo.")});
    edtBrevoAPIKey = new TClubKeyField(p, QStringLiteral("edtBrevoAPIKey"), QStringLiteral("Brevo API Key"), 200);
    g->addWidget(edtBrevoAPIKey, r++, 0);
    tmsHTMLCheckAPIBrevo = ClubLink(QStringLiteral("tmsHTMLCheckAPIBrevo"), QStringLiteral("Verificar estado da ligação API"), p);
    g->addWidget(tmsHTMLCheckAPIBrevo, r++, 0, Qt::AlignLeft);
    section(QStringLiteral("Configurações AI"), lblAIStatus, "lblAIStatus", swAI, "swAI",
            {QStringLiteral("Configure a IA para gerar planos de treino e alimentação inteligentes."),
             QStringLiteral("Escolha o modelo de IA e adicione a respetiva API Key.")});
    AIVer = RecordPicker::MakeCodePicker(p, this, QStringLiteral("ffrmSmallSearchAIVer"), QStringLiteral("TAIVer"),
                                         QStringLiteral("APIName"), QStringLiteral("AIVersionId"), 180, false);
    AIVer.Button->setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(AIVer.Button, r++, 0);
    edtAIAPIKey = new TClubKeyField(p, QStringLiteral("edtAIAPIKey"), QStringLiteral("API Key Inteligência Artificial"), 200);
    g->addWidget(edtAIAPIKey, r++, 0);
    tmsHTMLCheckAPIAI = ClubLink(QStringLiteral("tmsHTMLCheckAPIAI"), QStringLiteral("Verificar estado da ligação API"), p);
    g->addWidget(tmsHTMLCheckAPIAI, r++, 0, Qt::AlignLeft);
    g->setRowStretch(r, 1);
    // The pay-by-link and online switches show the stored state only: they
    // take no click, but keep the colours of their state.
    for (QToolButton* shown : {swEasyPay, swOnline}) {
        shown->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Ignoring the mouse is not enough: with the focus, the space bar would still click the
        // button.
        shown->setFocusPolicy(Qt::NoFocus);
        shown->setCursor(Qt::ArrowCursor);
    }

    // The view model decides what the click does and gets the typed key for it. If the integration
    // is off afterwards, the typed text is dropped, and ShowStates then paints the resulting
    // state.
    connect(swBrevo, &QToolButton::clicked, this, [this] {
        FVMClubCRUD->ClickBrevoSwitch(edtBrevoAPIKey->Typed());
        if (!FVMClubCRUD->ClubDecor()->BrevoEnabled()) edtBrevoAPIKey->Reset(false);
        ShowStates();
    });
    connect(swAI, &QToolButton::clicked, this, [this] {
        // The program-wide AI setting goes along with the click; ShowStates also uses it to lock
        // the switch.
        FVMClubCRUD->ClickAISwitch(TSysVarSettingsVantor::GetInstance().EnableAI());
        if (!FVMClubCRUD->ClubDecor()->AIEnabled()) {
            // The AI key has a field on two tabs, so both are emptied.
            edtAIAPIKey->Reset(false);
            edtOpenAIApiKey->Reset(false);
        }
        ShowStates();
    });
    connect(swDropbox, &QToolButton::clicked, this, [this] { ClickDropbox(); });
    connect(tmsHTMLCheckAPIBrevo, &QToolButton::clicked, this, [this] { TestBrevo(); });
    connect(tmsHTMLCheckAPIAI, &QToolButton::clicked, this, [this] { TestAI(); });
    QObject::connect(AIVer.Button->btnObjctId, &QAbstractButton::clicked, this, [this] {
        AIVer.Button->StartSearch();
        const TClubDecor* d = FVMClubCRUD->ClubDecor();
        // Passes the club's present version to the list, or None while there is no record.
        AIVer.List->RefreshFrame(TSmallSearchType::ByMethod, true, d ? d->AIVerId() : TLookupId::None, TLookupId::None);
    });
}

void TFrameClubCRUD::BuildAISettings(QWidget* aPage) {
    QGridLayout* g = ClubPanel(aPage, QStringLiteral("rcAISettings"), 1);
    QWidget* p = g->parentWidget();
    int r = 0;
    g->addWidget(ClubCaption(QStringLiteral("OpenIAApiKey:"), p), r++, 0);
    edtOpenAIApiKey = new TClubKeyField(p, QStringLiteral("edtOpenAIApiKey"), QString(), 200);
    g->addWidget(edtOpenAIApiKey, r++, 0);
    g->addWidget(ClubCaption(QStringLiteral("OpenIAModel:"), p), r++, 0);
    // The model and the prompt are the chosen AI version's: shown, not edited.
    edtOpenAIModel = ClubEdit(QStringLiteral("edtOpenAIModel"), p, 60);
    edtOpenAIModel->setReadOnly(true);
    g->addWidget(edtOpenAIModel, r++, 0);
    auto* promptHead = new QWidget(p);
    auto* ph = new QHBoxLayout(promptHead);
    ph->setContentsMargins(0, 0, 0, 0);
    ph->addWidget(ClubCaption(QStringLiteral("OpenIAPrompt:"), promptHead), 1);
    btnPlaceHoldersAdd = ClubButton(QStringLiteral("btnPlaceHoldersAdd"), QStringLiteral("+"), promptHead);
    btnPlaceHoldersAdd->setToolTip(QStringLiteral("Adicionar campos personalizados"));
    btnPlaceHoldersAdd->setEnabled(false);
    ph->addWidget(btnPlaceHoldersAdd);
    g->addWidget(promptHead, r++, 0);
    mmOpenAIPrompt = new QPlainTextEdit(p);
    mmOpenAIPrompt->setObjectName(QStringLiteral("mmOpenAIPrompt"));
    mmOpenAIPrompt->setReadOnly(true);
    mmOpenAIPrompt->setMinimumHeight(220);
    g->addWidget(mmOpenAIPrompt, r++, 0);
    // Builds one line of "label: key" pairs, such as "Peso: {{Weight}}, Altura: {{Height}}", from
    // the table at the top.
    QStringList keys;
    for (const TPlaceholderKey& k : kPromptKeys) keys << QString::fromUtf8(k.Item) + QStringLiteral(": ") + QString::fromUtf8(k.Key);
    g->addWidget(ClubHint(QStringLiteral("Campos do pedido de plano de treino: ") + keys.join(QStringLiteral(", ")), p), r++, 0);
    g->setRowStretch(r, 1);
}

void TFrameClubCRUD::BuildHost(QWidget* aPage) {
    QGridLayout* g = ClubPanel(aPage, QStringLiteral("rcHostConfig"), 2);
    QWidget* p = g->parentWidget();
    int r = 0;
    // One row per field, caption on the left and edit on the right. The edit is returned through
    // the reference so that BindFields can use it.
    const auto field = [&](const QString& aCaption, QLineEdit*& aEdit, const char* aName, int aMax) {
        g->addWidget(ClubCaption(aCaption, p), r, 0);
        aEdit = ClubEdit(QString::fromLatin1(aName), p, aMax);
        g->addWidget(aEdit, r++, 1);
    };
    // The columns' lengths: 15, the MAC address 17.
    field(QStringLiteral("IP"), edIp, "edIp", 15);
    field(QStringLiteral("Máscara"), edMask, "edMask", 15);
    field(QStringLiteral("Gateway"), edGateway, "edGateway", 15);
    field(QStringLiteral("DNS Primário"), edDNS1, "edDNS1", 15);
    field(QStringLiteral("DNS Secundário"), edDNS2, "edDNS2", 15);
    field(QStringLiteral("MACAddress"), edMacAddress, "edMacAddress", 17);
    g->setRowStretch(r, 1);
}

// Needs every page built, since it uses their widgets. Property names are plain strings that the
// compiler does not check, so renaming a property means changing its string here too.
void TFrameClubCRUD::BindFields() {
    TBindSource* bind = FVMClubCRUD->BindSource();
    bind->Bind(edName, "Name");
    bind->Bind(chkEnabled, "EnabledChecked");
    bind->Bind(edCellPhone, "CellPhone");
    bind->Bind(edCellPhoneDesc, "CellPhoneDesc");
    bind->Bind(edPhone, "Phone");
    bind->Bind(edPhoneDesc, "PhoneDesc");
    bind->Bind(edPhone2, "Phone2");
    bind->Bind(edPhone2Desc, "Phone2Desc");
    bind->Bind(edEmail, "Email");
    bind->Bind(edtWebpage, "WebPage");
    bind->Bind(edtClubCapacity, "ClubCapacityText");
    bind->Bind(cnkAccesCheckScheduleClass, "AccessCheckScheduleClassChecked");
    bind->Bind(edtAccessTolerance, "AccessToleranceText");
    bind->Bind(mmDocFooter, "DocFooter");
    bind->Bind(edtSMSUsername, "SMSUsername");
    bind->Bind(edtSMSMessage, "SMSSender");
    bind->Bind(nmbPayDayJumpDays, "PayDayJumpDays");
    bind->Bind(nmbExpiredLinkTimeMB, "ExpiredLinkTimeMB");
    bind->Bind(edtEasyPayAccount, "EasyPayAccount");
    bind->Bind(chkOnline, "OnlineChecked");
    bind->Bind(edIp, "HostIp");
    bind->Bind(edMask, "HostMask");
    bind->Bind(edGateway, "HostGateway");
    bind->Bind(edDNS1, "HostDNS1");
    bind->Bind(edDNS2, "HostDNS2");
    bind->Bind(edMacAddress, "HostMacAddress");
    // ShowStates sets these five status labels as well. For the AI label it matters: the bound
    // text knows only the club, while ShowStates also applies the program-wide setting.
    bind->Bind(lblEasyPayStatus, "EasyPayStatus");
    bind->Bind(lblOnlineStatus, "OnlineStatus");
    bind->Bind(lblDropboxStatus, "DropboxStatus");
    bind->Bind(lblBrevoStatus, "BrevoStatus");
    bind->Bind(lblAIStatus, "AIStatus");
    bind->BindCustom(Company.Button->btnObjctId, "CompanyName", RecordPicker::ButtonText(Company.Button->btnObjctId));
    bind->BindCustom(PayDayDef.Button->btnObjctId, "PayDayDefDesc", RecordPicker::ButtonText(PayDayDef.Button->btnObjctId));
    bind->BindCustom(AccBank.Button->btnObjctId, "AccBankIdMBDesc", RecordPicker::ButtonText(AccBank.Button->btnObjctId));
    bind->BindCustom(AIVer.Button->btnObjctId, "AIVerDesc", RecordPicker::ButtonText(AIVer.Button->btnObjctId));

    // Connects a key field without a normal binding, because a stored key is never shown in its
    // edit. Typing goes to TypeKey and the clear button to ClearKey.
    const auto key = [this](TClubKeyField* aField, TClubKey aKey) {
        FKeyFields << aField;
        // The key's number travels with the widget, so loops over FKeyFields can tell which key a
        // field edits.
        aField->setProperty("clubKey", int(aKey));
        connect(aField, &TClubKeyField::KeyTyped, this, [this, aField, aKey](const QString& aText) {
            // Comes before ShowStates, which asks the record whether it has the key and writes the
            // placeholder from the answer.
            FVMClubCRUD->TypeKey(aKey, aText);
            // Both fields of the AI key edit the same value.
            for (TClubKeyField* f : std::as_const(FKeyFields))
                if (f != aField && f->property("clubKey").toInt() == int(aKey)) f->edtKey->setText(aText);
            ShowStates();
        });
        connect(aField, &TClubKeyField::Cleared, this, [this, aKey] {
            FVMClubCRUD->ClearKey(aKey);
            // The clicked field is not left out here: it too needs its placeholder changed to "no
            // key".
            for (TClubKeyField* f : std::as_const(FKeyFields))
                if (f->property("clubKey").toInt() == int(aKey)) f->Reset(false);
            ShowStates();
        });
    };
    key(edtSMSPassword, TClubKey::SMSPassword);
    key(edtAntiPhishingMB, TClubKey::AntiPhishing);
    key(edtEasyPayApiKey, TClubKey::EasyPay);
    key(edtBrevoAPIKey, TClubKey::Brevo);
    // Two fields share TClubKey::OpenAI. The equal number is what makes typing or clearing in one
    // reach the other.
    key(edtAIAPIKey, TClubKey::OpenAI);
    key(edtOpenAIApiKey, TClubKey::OpenAI);
    connect(bind, &TBindSource::ValueWritten, this, [this](const QString& aProperty) {
        if (aProperty == QLatin1String("SMSUsername")) ShowStates();
    });
}

// Opens the general data to the support login only. One call in the constructor is enough, because
// ShowStates does not enable or disable any of these widgets. The casts give the braced list a
// single element type, which the loop needs.
void TFrameClubCRUD::ApplyGeneralRule() {
    for (QWidget* w : {static_cast<QWidget*>(edName), static_cast<QWidget*>(chkEnabled), static_cast<QWidget*>(Company.Button),
                       static_cast<QWidget*>(frmAddressId), static_cast<QWidget*>(edCellPhone), static_cast<QWidget*>(edCellPhoneDesc),
                       static_cast<QWidget*>(edPhone), static_cast<QWidget*>(edPhoneDesc), static_cast<QWidget*>(edPhone2),
                       static_cast<QWidget*>(edPhone2Desc), static_cast<QWidget*>(edEmail), static_cast<QWidget*>(edtWebpage),
                       static_cast<QWidget*>(edtClubCapacity), static_cast<QWidget*>(cnkAccesCheckScheduleClass),
                       static_cast<QWidget*>(edtAccessTolerance), static_cast<QWidget*>(mmDocFooter)})
        w->setEnabled(FSupport);
}

void TFrameClubCRUD::ApplyToleranceRow() { rcAccessTolerance->setVisible(cnkAccesCheckScheduleClass->isChecked()); }

// Shows the date and the repeat days for the chosen rule. Called after a load and after a new
// choice in SearchObject. Without a record both fields are locked.
void TFrameClubCRUD::ApplyPayDay() {
    const TClubDecor* d = FVMClubCRUD->ClubDecor();
    const bool editable = d && TViewModelClubCRUD::PayDayEditable(d->PayDayDefId());
    dtePayDayFirst->setEnabled(editable);
    nmbPayDayJumpDays->setEnabled(editable);
    if (editable) {
        dtePayDayFirst->setDate(d->PayDayFirst().date());
    } else {
        // A rule that fixes its own dates shows today and 0 in the locked fields.
        dtePayDayFirst->setDate(QDate::currentDate());
        // The days box is bound to PayDayJumpDays. With its signals blocked, this 0 is only
        // displayed and does not travel through the binding into the record.
        QSignalBlocker block(nmbPayDayJumpDays);
        nmbPayDayJumpDays->setValue(0);
    }
}

// The states the bindings do not carry: switches, enabled fields, colour, AI texts.
void TFrameClubCRUD::ShowStates() {
    // Reads everything afresh from the record and changes no club data, so it can be called after
    // any change, however small.
    const TClubDecor* d = FVMClubCRUD->ClubDecor();
    if (!d) return;
    const bool enableAI = TSysVarSettingsVantor::GetInstance().EnableAI();
    ShowSwitch(swEasyPay, d->EasyPaySwitch());
    ShowSwitch(swOnline, d->OnlineSwitch());
    ShowSwitch(swDropbox, d->DropboxSwitch());
    ShowSwitch(swBrevo, d->BrevoSwitch());
    // If AI is off for the whole program, the switch and its label show inactive whatever the club
    // has stored.
    ShowSwitch(swAI, enableAI ? d->AISwitch() : ClubSwitch::Off);
    lblAIStatus->setText(enableAI ? d->AIStatus() : TClubDecor::Inactive);
    lblBrevoStatus->setText(d->BrevoStatus());
    lblDropboxStatus->setText(d->DropboxStatus());
    lblEasyPayStatus->setText(d->EasyPayStatus());
    lblOnlineStatus->setText(d->OnlineStatus());
    edtBrevoAPIKey->setEnabled(d->BrevoEnabled());
    tmsHTMLCheckAPIBrevo->setEnabled(d->BrevoEnabled());
    // Both the program's setting and the club's own must be on before the AI fields open. The
    // switch itself needs only the first, or it could never be turned on.
    const bool aiOn = enableAI && d->AIEnabled();
    swAI->setEnabled(enableAI);
    edtAIAPIKey->setEnabled(aiOn);
    tmsHTMLCheckAPIAI->setEnabled(aiOn);
    AIVer.Button->setEnabled(aiOn);
    edtOpenAIApiKey->setEnabled(aiOn);
    // ShowStored and not Reset, because this also runs while the user types a key and must leave
    // the text alone.
    for (TClubKeyField* f : std::as_const(FKeyFields)) f->ShowStored(d->HasKey(static_cast<TClubKey>(f->property("clubKey").toInt())));
    // The alpha part is kept on the way to the style sheet: 0x80FF0000 becomes "#80ff0000", a
    // half-transparent red.
    const QColor colour = QColor::fromRgba(d->DisplayColor());
    clbDisplayColor->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #9E9E9E; border-radius: 4px;")
                                       .arg(colour.name(QColor::HexArgb)));
    const TClubSet* s = d->ClubSetOrNull();
    // The club may have no settings record, and that record no AI version; in both cases the model
    // is empty and the version below is 0.
    edtOpenAIModel->setText(s && s->AIVerId() ? s->AIVerId()->APIName() : QString());
    const qint64 version = s && s->AIVerId() ? s->AIVerId()->Id() : 0;
    // Loads the prompt only when the version differs from the last one seen. Going from 3 to 5
    // loads once; later calls with 5 do nothing.
    if (version != FPromptVersion) {
        // Remembered before the load starts, so another ShowStates that comes before the answer
        // does not ask again.
        FPromptVersion = version;
        mmOpenAIPrompt->clear();
        // The answer may come after the editor is gone, so the lambda holds a guarded pointer to
        // the prompt box.
        QPointer<QPlainTextEdit> prompt(mmOpenAIPrompt);
        FVMClubCRUD->LoadAIPrompt([prompt](const QString& aText) {
            if (prompt) prompt->setPlainText(aText);
        });
    }
}

// Brings over what the bindings do not carry: address, photo, key fields, tolerance row and
// payment date. It runs on RecordChanged and from RefreshFrame, and gives the frames null where
// the club lacks the part.
void TFrameClubCRUD::ShowClub() {
    TClub* c = FVMClubCRUD->Club();
    frmAddressId->RefreshFrame(c ? c->AddressId() : nullptr);
    frmPhoto->RefreshFrame(true, c && c->ClubSetId() ? c->ClubSetId()->PhotoId() : nullptr, TIsNewMemberStatus{});
    const TClubDecor* d = FVMClubCRUD->ClubDecor();
    // A typed text is dropped only if the record no longer has that key; otherwise it stays.
    for (TClubKeyField* f : std::as_const(FKeyFields))
        if (!f->edtKey->text().isEmpty() && d && !d->HasKey(static_cast<TClubKey>(f->property("clubKey").toInt()))) f->Reset(false);
    ApplyToleranceRow();
    ApplyPayDay();
    ShowStates();
}

void TFrameClubCRUD::RefreshFrame() {
    TFrameRecordEditor::RefreshFrame();
    if (!Record()) return;
    const TClubDecor* d = FVMClubCRUD->ClubDecor();
    // When the editor is refreshed, typed keys are always discarded. ShowClub alone is milder and
    // would keep some of them.
    for (TClubKeyField* f : std::as_const(FKeyFields)) f->Reset(d && d->HasKey(static_cast<TClubKey>(f->property("clubKey").toInt())));
    ShowClub();
    // A record with an id is an existing club, so the wizard opened by NewOption ends. A new
    // record has id 0 and stays in it.
    if (RecordId() != 0) TablesWizard::Leave(*this);
    LoadDocSetAndDocSct();
}

void TFrameClubCRUD::LoadDocSetAndDocSct() {
    const TClubDecor* d = FVMClubCRUD->ClubDecor();
    if (!d) return;
    // The picker takes its ids in the constructor, so it is rebuilt for each record. On the first
    // call there is none, and deleting null does nothing.
    delete frmChooseDocSettAndDocSctSales;
    // Puts the default text back, so the previous club's document is not shown while the new
    // picker has not yet reported its own.
    lblSalesDoc->setText(NoSalesDoc);
    QPointer<QLabel> label(lblSalesDoc);
    frmChooseDocSettAndDocSctSales =
        new TFrameChooseDocSettAndDocSct(gplDocSales, d->DocSctIdMB(), d->DocSettIdMB(), true, [label](const QString& aText) {
            if (label) label->setText(aText);
        });
    frmChooseDocSettAndDocSctSales->setObjectName(QStringLiteral("frmChooseDocSettAndDocSctSales"));
    frmChooseDocSettAndDocSctSales->htmlInfo()->setFixedHeight(60);
    frmChooseDocSettAndDocSctSales->htmlInfo()->setText(DocSalesInfo);
    gplDocSales->layout()->addWidget(frmChooseDocSettAndDocSctSales);
    connect(frmChooseDocSettAndDocSctSales->btnClose(), &QToolButton::clicked, this, [this] {
        gplDocSales->hide();
        gplDocSales->lower();
    });
    PopupRule::FollowCloseButton(gplDocSales, frmChooseDocSettAndDocSctSales->btnClose());
    connect(frmChooseDocSettAndDocSctSales->btnSelect(), &QToolButton::clicked, this, [this] { SelectSalesDoc(); });
}

// Copies the chosen document to the record and the label. Without a record or a picker it returns
// and leaves the popup as it is.
void TFrameClubCRUD::SelectSalesDoc() {
    TClubDecor* d = FVMClubCRUD->ClubDecor();
    if (!d || !frmChooseDocSettAndDocSctSales) return;
    const QString text = frmChooseDocSettAndDocSctSales->GetSctAndSettDesc();
    // A part not chosen keeps the picker open.
    if (text.contains(QLatin1String("..."))) return;
    gplDocSales->hide();
    // Both ids are written together, after the test above, so an incomplete choice never replaces
    // just one of them.
    d->SetDocSctIdMB(frmChooseDocSettAndDocSctSales->GetDocSctId());
    d->SetDocSettIdMB(frmChooseDocSettAndDocSctSales->GetDocSettId());
    lblSalesDoc->setText(text);
}

void TFrameClubCRUD::NewOption() {
    TFrameRecordEditor::NewOption();
    TablesWizard::Enter(*this);
}

void TFrameClubCRUD::NewRecord() { FVMClubCRUD->NewRecord(); }

void TFrameClubCRUD::LoadRecord(qint64 aId) {
    QPointer<TFrameClubCRUD> self(this);
    // The load reports through a callback, and the user may have closed the editor by then.
    FVMClubCRUD->Load(aId, [self](bool aOk, const QString& aError) {
        if (self) self->LoadFinished(aOk, aError);
    });
}

void TFrameClubCRUD::SaveOption() {
    // Nothing is saved while the editor is closing or before a record exists.
    if (IsClosing() || !Record()) return;
    QString text;
    if (!FVMClubCRUD->ValidateClub(text)) {
        ShowBaseErrorMessage(text);
        return;
    }
    // The date field has no binding, so its value reaches the view model here. This must come
    // before the base class saves, or the record would go out with the old date.
    FVMClubCRUD->PreparePayDay(dtePayDayFirst->date(), nmbPayDayJumpDays->value());
    TFrameRecordEditor::SaveOption();
}

void TFrameClubCRUD::SaveRecord() {
    QPointer<TFrameClubCRUD> self(this);
    FVMClubCRUD->SaveUpdateAndReload(
        [self](bool aSuccess, const QString& aMessage) {
            if (!self) return;
            if (aSuccess) {
                // After a successful save the header gets its height back and the navigation bar
                // is folded away.
                self->frmHeader->setFixedHeight(84);
                self->frmNavigation->setFixedHeight(0);
                // The contracts tab gets the id again, because a new club had 0 when the editor
                // was built.
                if (self->frmAttach) self->frmAttach->RefreshFrame(IdArgument(self->RecordId()));
            }
            // Called for success and failure alike; the lambda below handles the separate error
            // path.
            self->SaveFinished(aSuccess, aMessage);
        },
        [self](const QString& aText) {
            if (self) self->SaveFailed(aText);
        });
}

void TFrameClubCRUD::DestroyFrame(QWidget* aContainer) {
    // Stops the authorisation first, while the editor is certainly still there; the base class
    // then takes the frame down.
    FVMClubCRUD->StopDropbox();
    TFrameRecordEditor::DestroyFrame(aContainer);
}

// Receives the choice of all four pickers and tells them apart by the object's type. A failed
// cast, also of a null object, falls through to the next test; the payment rule is recognised by
// its enumeration name. Anything else is ignored.
void TFrameClubCRUD::SearchObject(TSearchedObject& aObject) {
    if (const auto* c = dynamic_cast<const TCompany*>(aObject.Object)) {
        Company.Button->EndSearch();
        FVMClubCRUD->SetCompany(c);
    } else if (const auto* a = dynamic_cast<const TAccBank*>(aObject.Object)) {
        AccBank.Button->EndSearch();
        FVMClubCRUD->SetAccBankIdMB(a);
    } else if (const auto* v = dynamic_cast<const TAIVer*>(aObject.Object)) {
        AIVer.Button->EndSearch();
        FVMClubCRUD->SetAIVer(v);
        // The model, the prompt and the enabled fields follow the chosen version.
        ShowStates();
    } else if (aObject.Entry && aObject.Entry->EnumName() == QLatin1String("TPayDayDef")) {
        PayDayDef.Button->EndSearch();
        FVMClubCRUD->SetPayDayDef(aObject.Entry->Id());
        // The new rule may lock or open the date and the days, so they are shown again.
        ApplyPayDay();
    }
}

void TFrameClubCRUD::UpdatePhoto(const QByteArray& aStream) { FVMClubCRUD->PhotoUpdate(aStream); }

void TFrameClubCRUD::ToggleColorPopup() {
    if (pppColor->IsOpen()) {
        pppColor->Close();
        return;
    }
    // Sets the picker to the club's present colour before it opens.
    if (const TClubDecor* d = FVMClubCRUD->ClubDecor()) frmColor->SetColorValue(QColor::fromRgba(d->DisplayColor()));
    pppColor->Open();
}

// ShowStates repaints the colour box, which has no binding of its own. CloseColor closes the same
// popup and writes nothing.
void TFrameClubCRUD::UpdateColor(const QString& aColor) {
    FVMClubCRUD->SetDisplayColor(aColor);
    pppColor->Close();
    ShowStates();
}

void TFrameClubCRUD::CloseColor() { pppColor->Close(); }

// A key test's ends: the screen enabled again, the answer or the error shown.
std::pair<std::function<void(const QString&)>, std::function<void(const QString&)>> TFrameClubCRUD::TestEnds() {
    // Both lambdas share the guard. Whichever is called enables the screen again, so a test must
    // end in one of them.
    QPointer<TFrameClubCRUD> self(this);
    return {[self](const QString& aText) {
                if (!self) return;
                self->rcBackground->setEnabled(true);
                self->ShowBaseInfoMessage(aText);
            },
            [self](const QString& aText) {
                if (!self) return;
                self->rcBackground->setEnabled(true);
                self->ShowBaseErrorMessage(aText);
            }};
}

void TFrameClubCRUD::TestBrevo() {
    auto [done, failed] = TestEnds();
    // Locked before the request starts, so that the unlocking in the callback always comes second.
    rcBackground->setEnabled(false);
    FVMClubCRUD->TestBrevoApiKey(edtBrevoAPIKey->Typed(), std::move(done), std::move(failed));
}

void TFrameClubCRUD::TestAI() {
    auto [done, failed] = TestEnds();
    const QString refusal = FVMClubCRUD->TestOpenAIApiKey(edtAIAPIKey->Typed(), std::move(done), std::move(failed));
    // A refusal is shown at once and the screen stays usable. An empty text means that the screen
    // is locked until one of the two ends is called.
    if (!refusal.isEmpty()) ShowBaseInfoMessage(refusal);
    else rcBackground->setEnabled(false);
}

void TFrameClubCRUD::CheckAccount() {
    QPointer<TFrameClubCRUD> self(this);
    FVMClubCRUD->GetAccountConfig(
        [self](bool aOk, const QString& aText) {
            if (!self) return;
            // A negative answer is shown as information, and the popup stays closed. The error box
            // is left to the second callback.
            if (!aOk) {
                self->ShowBaseInfoMessage(aText);
                return;
            }
            self->lblAccountConfig->setText(aText);
            self->pppEasyPayAccountConfig->Open();
        },
        [self](const QString& aText) {
            if (self) self->ShowBaseErrorMessage(aText);
        });
}

void TFrameClubCRUD::ActivateCallback() {
    QPointer<TFrameClubCRUD> self(this);
    rcBackground->setEnabled(false);
    FVMClubCRUD->SetEasyPayCallback(
        [self](bool aOk, const QString& aText) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            // The screen is unlocked on both outcomes. A refusal with a blank text falls back to
            // SaveError, so the message box is not empty.
            if (aOk) self->ShowBaseInfoMessage(aText);
            else self->ShowBaseErrorMessage(aText.trimmed().isEmpty() ? SaveError : aText);
        },
        [self](const QString& aText) {
            if (!self) return;
            self->rcBackground->setEnabled(true);
            self->ShowBaseErrorMessage(aText);
        });
}

void TFrameClubCRUD::ClickDropbox() {
    const TClubDecor* d = FVMClubCRUD->ClubDecor();
    if (!d) return;
    // The same switch turns the link off if a token is stored or an authorisation is still
    // running, so a second click cancels the first.
    if (d->HasDropboxToken() || FVMClubCRUD->DropboxRunning()) {
        // Off: the token goes and a running authorisation stops.
        FVMClubCRUD->StopDropbox();
        // An empty token removes the stored one; ShowStates then reads the record and shows the
        // result.
        FVMClubCRUD->SetDropboxRefreshToken(QString());
        ShowStates();
        return;
    }
    // Shows ON while the authorisation runs, before there is a token. When the answer comes,
    // ShowStates replaces this picture with the real state, so a failed attempt goes back to OFF.
    ShowSwitch(swDropbox, ClubSwitch::On);
    QPointer<TFrameClubCRUD> self(this);
    FVMClubCRUD->StartDropbox([self](const QString& aMessage) {
        if (!self) return;
        self->ShowStates();
        self->ShowBaseInfoMessage(aMessage);
    });
}
