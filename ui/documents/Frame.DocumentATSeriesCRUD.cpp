/*
 * Shows one document series and lets the user register, finish or cancel it with the AT. The view
 * model's StateOf turns the record into captions, enabled flags and an action tag, which
 * ApplyState spreads over the main button and the link. The button leads straight to Save, while
 * the link first asks for a justification or a confirmation. Save runs the action held in
 * FActionTag, blocks the form meanwhile and reports the outcome through the Saved signal. After a
 * success both tags become -1, so the screen performs no second action.
 */
#include "Frame.DocumentATSeriesCRUD.h"
#include "Ui.PopupRule.h"

#include "DB.Schema.Views.h"
#include "Frame.MyDialog.h"
#include "Screen.Open.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.DocumentATSeriesCRUD.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// Plain text format makes a value containing markup appear as typed, where QLabel would otherwise
// detect and render it. Mouse selection lets the user copy the value.
QLabel* AtCrudValue(QWidget* aParent, const char* aName) {
    auto* l = new QLabel(aParent);
    l->setObjectName(QLatin1String(aName));
    l->setTextFormat(Qt::PlainText);
    l->setMinimumHeight(32);
    l->setFrameShape(QFrame::StyledPanel);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The delta is added to the label's own point size, so a caption follows the application font: the
// title's 4 turns 9 points into 13. With 0 the size is left untouched.
QLabel* AtCrudCaption(QWidget* aParent, const QString& aText, bool aBold = false, int aPointDelta = 0) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setBold(aBold);
    if (aPointDelta) f.setPointSize(f.pointSize() + aPointDelta);
    l->setFont(f);
    return l;
}

// The same fill goes in for both background colours. PaintStates later replaces the colours of the
// main button according to its state.
TColorButton* AtCrudButton(QWidget* aParent, const char* aName, const QString& aText, const QColor& aFill, const QColor& aText2) {
    auto* b = new TColorButton(aParent);
    b->setObjectName(QLatin1String(aName));
    b->setText(aText);
    b->setMinimumSize(160, 40);
    b->SetColors(aFill, aFill, aText2);
    return b;
}

}  // namespace

// Build must come before ApplyState, which writes to the widgets without null checks, and the
// record must be set before it too, since the state is derived from it.
TFrameDocumentATSeriesCRUD::TFrameDocumentATSeriesCRUD(QWidget* aOwner, TDBObject* aRecord) : TfrFrame(aOwner) {
    setObjectName(QStringLiteral("TFrameDocumentATSeriesCRUD"));
    FVM = new TViewModelDocumentATSeriesCRUD(this);
    WatchTasks(&FVM->Tasks());
    Build();
    // A null record, or one of another type, becomes null here; ApplyState and the click handlers
    // allow for that.
    FVM->SetDocATSeriesView(dynamic_cast<const TDocATSeriesView*>(aRecord));
    ApplyState();
}

// The line edit still exists at this point, because child widgets are deleted later, by the
// QWidget destructor.
TFrameDocumentATSeriesCRUD::~TFrameDocumentATSeriesCRUD() { edJustification->clear(); }

// Makes two layers under the screen: FBackground, which fills the layout, and layFinish, a sibling
// in front of it. Disabling FBackground during a save therefore covers the form without touching
// the panel.
void TFrameDocumentATSeriesCRUD::Build() {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(p);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    FBackground = new QWidget(this);
    FBackground->setObjectName(QStringLiteral("layBackground"));
    outer->addWidget(FBackground);
    auto* root = new QVBoxLayout(FBackground);
    root->setContentsMargins(24, 16, 24, 12);

    lblTitle = AtCrudCaption(FBackground, QStringLiteral("Registar Série"), true, 4);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    root->addWidget(lblTitle);
    lblSubTitle = AtCrudCaption(FBackground, QString());
    lblSubTitle->setObjectName(QStringLiteral("lblSubTitle"));
    root->addWidget(lblSubTitle);
    lblInfo = new QLabel(FBackground);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setTextFormat(Qt::RichText);
    lblInfo->setWordWrap(true);
    lblInfo->setText(QStringLiteral(" Esta funcionalidade tem como objetivo, permitir a comunicação das <b>Séries</b> à <b>AT</b>, através do "
                                    "registo das mesmas, de modo a que seja atribuído um <b>código único de validação da Série</b>."));
    root->addSpacing(8);
    root->addWidget(lblInfo);
    root->addSpacing(12);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    // Holds the address of the member pointer, so the loop below can create each label and store
    // it in its member. A new value needs only a row here and its text in ApplyState.
    struct TAtRow {
        const char* Caption;
        QLabel** Value;
        const char* Name;
    };
    const TAtRow rows[] = {
        {"Série", &lblSerie, "lblSerie"},
        {"Tipo de Série", &lblTipoSerie, "lblTipoSerie"},
        {"Classe do Documento", &lblClasseDoc, "lblClasseDoc"},
        {"Tipo de Documento", &lblTipoDoc, "lblTipoDoc"},
        {"Início da Sequência", &lblNumInicialSeq, "lblNumInicialSeq"},
        {"Início Previsto de Utilização", &lblDataInicioPrevUtiliz, "lblDataInicioPrevUtiliz"},
        {"Meio de Processamento", &lblMeioProcessamento, "lblMeioProcessamento"},
        {"Número de Certificado", &lblNumCertSWFatur, "lblNumCertSWFatur"},
    };
    int i = 0;
    for (const TAtRow& r : rows) {
        *r.Value = AtCrudValue(FBackground, r.Name);
        // Two fields per line, each with its caption in an even grid row and its value in the row
        // beneath. For i = 3, "Tipo de Documento", the caption goes to row 2 and the value to row
        // 3, both in column 1.
        grid->addWidget(AtCrudCaption(FBackground, QString::fromUtf8(r.Caption)), (i / 2) * 2, i % 2);
        grid->addWidget(*r.Value, (i / 2) * 2 + 1, i % 2);
        ++i;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    root->addLayout(grid);
    root->addStretch(1);

    auto* footer = new QHBoxLayout;
    lblLink = new TColorButton(FBackground);
    lblLink->setObjectName(QStringLiteral("lblLink"));
    lblLink->setCursor(Qt::PointingHandCursor);
    lblLink->setMinimumSize(180, 40);
    footer->addWidget(lblLink);
    footer->addStretch(1);
    btnAction = AtCrudButton(FBackground, "btnAction", QStringLiteral("Registar"),
                             TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31)),
                             TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    footer->addWidget(btnAction);
    root->addLayout(footer);

    // The finish panel, in front of the screen while open.
    layFinish = new QFrame(this);
    layFinish->setObjectName(QStringLiteral("layFinish"));
    layFinish->setFrameShape(QFrame::StyledPanel);
    layFinish->setAutoFillBackground(true);
    auto* fv = new QVBoxLayout(layFinish);
    fv->setContentsMargins(0, 0, 0, 12);
    auto* head = new QFrame(layFinish);
    head->setAutoFillBackground(true);
    QPalette hp = head->palette();
    hp.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    head->setPalette(hp);
    auto* hh = new QHBoxLayout(head);
    hh->setContentsMargins(16, 6, 6, 6);
    auto* headTitle = AtCrudCaption(head, QStringLiteral("Finalizar Série"), true);
    const QColor headText = TAppStyle::SettingColor("FormTextHeaderColor", Qt::white);
    TAppStyle::SetTextColor(headTitle, headText);
    hh->addWidget(headTitle, 1);
    btnCloseFinish = new QToolButton(head);
    btnCloseFinish->setObjectName(QStringLiteral("btnCloseFinish"));
    btnCloseFinish->setText(QStringLiteral("✕"));
    btnCloseFinish->setAutoRaise(true);
    TAppStyle::SetTextColor(btnCloseFinish, headText);
    hh->addWidget(btnCloseFinish);
    PopupRule::FollowCloseButton(layFinish, btnCloseFinish);
    fv->addWidget(head);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 0);
    body->addWidget(AtCrudCaption(layFinish, QStringLiteral("Insira o modivo pelo qual está a realizar esta operação")));
    edJustification = new QLineEdit(layFinish);
    edJustification->setObjectName(QStringLiteral("edJustification"));
    edJustification->setMaxLength(4000);
    edJustification->setMinimumHeight(36);
    body->addWidget(edJustification);
    auto* warning = new QLabel(QStringLiteral("<b>Atenção: </b>Esta operação é irreversível."), layFinish);
    warning->setTextFormat(Qt::RichText);
    body->addWidget(warning);
    body->addStretch(1);
    btnFinish = AtCrudButton(layFinish, "btnFinish", QStringLiteral("Finalizar"),
                             TAppStyle::SettingColor("MenuSideColor", QColor(0x23, 0x2B, 0x31)),
                             TAppStyle::SettingColor("MenuIconColor", Qt::white));
    body->addWidget(btnFinish, 0, Qt::AlignRight);
    fv->addLayout(body);
    layFinish->hide();

    // The button only registers. For a finish or cancel tag it does nothing, as those actions
    // start from the link.
    connect(btnAction, &QAbstractButton::clicked, this, [this] {
        if (FActionTag == int(TATSeriesActionType::atsatRegister) && FVM->Record()) Save();
    });
    connect(lblLink, &QAbstractButton::clicked, this, [this] { LinkClick(); });
    connect(btnCloseFinish, &QAbstractButton::clicked, this, [this] { ShowFinishPanel(false); });
    connect(btnFinish, &QAbstractButton::clicked, this, [this] { FinishClick(); });
}

// Centres the finish panel, at most 560 wide and 250 high, with 20 pixels kept at each side. At
// 800 by 600 it sits at x 120, y 175; at 400 by 260 it narrows to 360 and sits at x 20, y 20,
// where the lower bound replaces the computed 5.
void TFrameDocumentATSeriesCRUD::resizeEvent(QResizeEvent* aEvent) {
    TfrFrame::resizeEvent(aEvent);
    const QSize panel(qMin(560, width() - 40), 250);
    layFinish->setGeometry((width() - panel.width()) / 2, qMax(20, (height() - panel.height()) / 2), panel.width(), panel.height());
}

// Without a record the value labels stay empty, but StateOf is still asked, so the button and link
// get a defined state in that case too.
void TFrameDocumentATSeriesCRUD::ApplyState() {
    const TDocATSeriesView* r = FVM->Record();
    using VM = TViewModelDocumentATSeriesCRUD;
    if (r) {
        lblSubTitle->setText(VM::SubTitle(r->CodValidacaoSerie()));
        lblSerie->setText(r->Serie());
        lblTipoSerie->setText(r->TipoSerieDescription());
        lblClasseDoc->setText(r->ClasseDocDescription());
        lblTipoDoc->setText(r->TipoDocDescription());
        lblNumInicialSeq->setText(QString::number(r->NumInicialSeq()));
        lblDataInicioPrevUtiliz->setText(VM::DateText(r->DataInicioPrevUtiliz()));
        lblMeioProcessamento->setText(r->MeioProcessamentoDescription());
        lblNumCertSWFatur->setText(QString::number(r->NumCertSWFatur()));
    }
    const TATSeriesEditorState s = VM::StateOf(r);
    FActionTag = s.ActionTag;
    // FActionTag is what Save will run, FLinkTag what a click on the link starts. They are equal
    // while the link is enabled; otherwise the link's tag is -1 and matches no action.
    FLinkTag = s.LinkEnabled ? s.ActionTag : -1;
    btnAction->setText(s.ActionCaption);
    btnAction->setEnabled(s.ActionEnabled);
    lblLink->setVisible(s.LinkVisible);
    lblLink->setEnabled(s.LinkEnabled);
    lblLink->setText(s.LinkText);
    // Comes after the enabled flags are set, because the colours are chosen from them.
    PaintStates();
}

// A disabled action looks disabled: the button grey, the link grey.
void TFrameDocumentATSeriesCRUD::PaintStates() {
    const QColor grey(0xD3, 0xD4, 0xD9), greyText(0x8A, 0x8F, 0x98);
    const QColor fill = TAppStyle::SettingColor("ButtonActiveFillColor", QColor(0x23, 0x2B, 0x31));
    // The colours are set explicitly, so they have to be chosen again whenever the enabled state
    // changes; callers change the state first and then call this.
    if (btnAction->isEnabled())
        btnAction->SetColors(fill, fill, TAppStyle::SettingColor("ButtonTextActiveColor", Qt::white));
    else
        btnAction->SetColors(grey, grey, greyText);
    lblLink->SetColors(Qt::transparent, Qt::transparent, lblLink->isEnabled() ? QColor(0xC7, 0x00, 0x39) : greyText);
    UpdateEffects(this);
}

// Finishing opens the justification panel and cancelling asks a question; any other tag, -1
// included, does nothing.
void TFrameDocumentATSeriesCRUD::LinkClick() {
    if (!lblLink->isEnabled()) return;
    if (FLinkTag == int(TATSeriesActionType::atsatFinish)) {
        // Text left from an earlier attempt is dropped, so each finish starts with an empty
        // justification.
        edJustification->clear();
        ShowFinishPanel(true);
        return;
    }
    if (FLinkTag != int(TATSeriesActionType::atsatCancel)) return;
    const auto texts = TViewModelDocumentATSeriesCRUD::CancelQuestion(lblLink->text());
    // Save is handed over as a callback instead of being called here, so cancelling a series does
    // not start straight from the link.
    ShowQuestion(TMyDialogType::mdtYesNoDelete, texts.Title, texts.Message, texts.Button1, QStringLiteral("Não, voltar ao formulário"),
                 [this] { Save(); }, {}, 160);
}

// Checks the justification before saving, as Save itself does not. On an error the panel stays
// open with the text kept for correction. Save finds the finish action in FActionTag, because the
// link opens the panel only when its tag is the finish one, and that tag is copied from
// FActionTag.
void TFrameDocumentATSeriesCRUD::FinishClick() {
    if (!FVM->Record()) return;
    const QString error = TViewModelDocumentATSeriesCRUD::JustificationError(edJustification->text());
    if (!error.isEmpty()) {
        ShowBaseErrorMessage(error);
        return;
    }
    Save();
}

// Follows Qt's isVisible, so it is also false while the screen itself is not shown.
bool TFrameDocumentATSeriesCRUD::IsFinishPanelOpen() const { return layFinish->isVisible(); }

void TFrameDocumentATSeriesCRUD::ShowFinishPanel(bool aShow) {
    layFinish->setVisible(aShow);
    if (aShow) {
        // Puts the panel above its sibling FBackground, which would otherwise be able to cover it.
        layFinish->raise();
        edJustification->setFocus();
    }
}

// Ties the busy cursor to the form's enabled state. Each call with false needs a later call with
// true, which is why both callbacks in Save begin with one.
void TFrameDocumentATSeriesCRUD::SetBackgroundEnabled(bool aEnabled) {
    FBackground->setEnabled(aEnabled);
    if (aEnabled) StopCursor();
    else StartCursor();
}

// Runs the current action and returns before its result is known. The action and justification are
// taken into locals first, and the action is captured by value, since the success path resets
// FActionTag. Both callbacks unblock the form and emit Saved, so a listener hears of failures as
// well.
void TFrameDocumentATSeriesCRUD::Save() {
    // The -1 left by a successful save stops a repeat here.
    if (!FVM->Record() || FActionTag < 0) return;
    const auto action = static_cast<TATSeriesActionType>(FActionTag);
    const QString justification = edJustification->text();
    ShowFinishPanel(false);
    SetBackgroundEnabled(false);
    FVM->Save(
        action, justification,
        [this, action](const TATSeriesSaveResult& aResult) {
            // Must precede PaintStates: children of a disabled widget report isEnabled() as false,
            // so the colours would be chosen wrongly while the form is still blocked.
            SetBackgroundEnabled(true);
            // A refused save leaves the tags, captions and enabled states as they were, so the
            // user can try again.
            if (!aResult.Success) {
                ShowBaseErrorMessage(TViewModelDocumentATSeriesCRUD::SaveFailedText(aResult.Message));
                emit Saved(false);
                return;
            }
            using VM = TViewModelDocumentATSeriesCRUD;
            QString detail;
            // Only registering brings a validation code. It is shown in the subtitle and the
            // success message; for the other actions detail stays empty.
            if (action == TATSeriesActionType::atsatRegister) {
                btnAction->setEnabled(false);
                detail = VM::DoneSubTitle(aResult.Code);
                lblSubTitle->setText(VM::SubTitle(aResult.Code));
            }
            // The link is switched off after any success, including a registration, so a newly
            // registered series cannot be finished or cancelled from this same screen.
            lblLink->setEnabled(false);
            if (action == TATSeriesActionType::atsatFinish) lblLink->setText(QStringLiteral("Finalizar Série"));
            if (action == TATSeriesActionType::atsatCancel) lblLink->setText(QStringLiteral("Anular Série"));
            // ApplyState is what gives the tags a value again, and it runs from the constructor,
            // so a further action needs the screen opened anew.
            FActionTag = FLinkTag = -1;
            PaintStates();
            ShowBaseSaveOkWithTextLarge(detail, VM::DoneText(action));
            const TDocATSeriesView* r = FVM->Record();
            // Tells the series lists which record changed; an id of 0 stands in when there is no
            // record.
            BroadcastRefreshGenericSearch(TSearchType::DocumentAtSeries, r ? int(r->Id()) : 0, QStringLiteral("TDocAtSeries"),
                                          TSearchUpdateType::Update);
            // Emitted last, once the form is updated and the refresh has been broadcast.
            emit Saved(true);
        },
        [this](const QString& aText) {
            // The second failure route, with an error text and no save result. It leaves the tags
            // alone, so a retry is possible here too.
            SetBackgroundEnabled(true);
            ShowBaseErrorMessage(aText);
            emit Saved(false);
        });
}
