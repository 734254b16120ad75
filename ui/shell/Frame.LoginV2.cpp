/*
 * Draws the login card: a header with back and close, a stack of pages and a footer. The view
 * model holds the current page, the field texts and what is allowed; clicks and typing go to it,
 * and its signals come back to Refresh, ShowField and the list methods, which copy its state into
 * the widgets. Pages and the club list are made when first needed, so the maps FPageWidgets,
 * FEdits and FTabStops tell what exists so far. Code that touches a page's widgets must either
 * build that page first or cope with its absence.
 */
#include "Frame.LoginV2.h"

#include "Frame.MyDialog.h"
#include "Shell.Icons.h"
#include "Ui.PopupRule.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "iView.Refresh.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Plain text matters because user and club names are shown through this: a name such as
// "<b>Ana</b>" appears as typed instead of being read as markup.
QLabel* label(const QString& aText, QWidget* aParent, int aPixelSize = 14, bool aBold = false) {
    auto* l = new QLabel(aText, aParent);
    QFont f = l->font();
    f.setPixelSize(aPixelSize);
    f.setBold(aBold);
    l->setFont(f);
    l->setWordWrap(true);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A button that reads as a link.
QToolButton* linkButton(const QString& aText, QWidget* aParent) {
    auto* b = new QToolButton(aParent);
    b->setText(aText);
    b->setCursor(Qt::PointingHandCursor);
    QFont f = b->font();
    f.setUnderline(true);
    b->setFont(f);
    TAppStyle::SetTextColor(b, TAppStyle::SettingColor(QStringLiteral("LinkColor"), QColor(0x1E, 0x63, 0xB4)));
    return b;
}

// The page that holds each field's edit.
TLoginPage pageOf(TLoginField aField) {
    switch (aField) {
    case TLoginField::GymID: return TLoginPage::GymID;
    case TLoginField::UserPassword: return TLoginPage::Login;
    case TLoginField::NewUser:
    case TLoginField::NewUserPassword: return TLoginPage::NewLogin;
    case TLoginField::SendEmail: return TLoginPage::SendEmail;
    case TLoginField::PIN: return TLoginPage::PIN;
    case TLoginField::NewPass:
    case TLoginField::ConfirmNewPass: return TLoginPage::ChangePassword;
    }
    return TLoginPage::GymID;
}

// The names of the pages' parts, as the form names them (tests find them so).
QString fieldName(TLoginField aField) {
    switch (aField) {
    case TLoginField::GymID: return QStringLiteral("edtGymID");
    case TLoginField::UserPassword: return QStringLiteral("edUserPassword");
    case TLoginField::NewUser: return QStringLiteral("edtNewUser");
    case TLoginField::NewUserPassword: return QStringLiteral("edtPasswordNewUser");
    case TLoginField::SendEmail: return QStringLiteral("edtSendEmail");
    case TLoginField::PIN: return QStringLiteral("edtPIN");
    case TLoginField::NewPass: return QStringLiteral("edtNewPass");
    case TLoginField::ConfirmNewPass: return QStringLiteral("edtConfirmNewPass");
    }
    return QString();
}

// These become the pages' object names in MakePage.
QString pageName(TLoginPage aPage) {
    switch (aPage) {
    case TLoginPage::GymID: return QStringLiteral("tbiGymID");
    case TLoginPage::AccountSelect: return QStringLiteral("tbiAccountSelect");
    case TLoginPage::Login: return QStringLiteral("tbiLogin");
    case TLoginPage::NewLogin: return QStringLiteral("tbiNewLogin");
    case TLoginPage::SendEmail: return QStringLiteral("tbiSendEmail");
    case TLoginPage::PIN: return QStringLiteral("tbiPIN");
    case TLoginPage::ChangePassword: return QStringLiteral("tbiChangePassword");
    }
    return QString();
}

// Loops turn 0 to FieldCount - 1 back into fields, so ConfirmNewPass must stay the last value of
// the enum and the values must run on without gaps.
constexpr int FieldCount = int(TLoginField::ConfirmNewPass) + 1;
// The club list's place in the focus chain: after every page.
constexpr int ClubListSlot = int(TLoginPage::ChangePassword) + 1;

// Falls back to the drawn user icon when there are no bytes or they do not decode as an image. A
// photo keeps its proportions: one of 200 x 100 at size 96 becomes 96 x 48, and the label centres
// it or leaves it at its side.
QPixmap userPixmap(const QByteArray& aPng, int aSize, qreal aRatio) {
    QPixmap pixmap;
    if (!aPng.isEmpty() && pixmap.loadFromData(aPng)) return pixmap.scaled(aSize, aSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return TShellIcons::Pixmap(QStringLiteral("user"), QSize(aSize, aSize), TAppStyle::SettingColor("NoPictureColor", QColor(0x99, 0x99, 0x99)), aRatio);
}
}  // namespace

// The view model is made first because the connections below and the page builders use it. The
// callbacks are moved into it; the frame keeps none of them.
TFrameLoginV2::TFrameLoginV2(QWidget* aParent, TViewModelLoginV2::TProc aDestroyMainTabs, TViewModelLoginV2::TProc aCloseLogin,
                             TViewModelLoginV2::TClubColorAndPhoto aRefreshClubColorAndPhoto)
    : TfrFrame(aParent) {
    FViewModel = new TViewModelLoginV2(this, std::move(aDestroyMainTabs), std::move(aCloseLogin), std::move(aRefreshClubColorAndPhoto));
    setFixedSize(CardWidth, CardHeight);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("rcLoginHeader"));
    header->setFixedHeight(48);
    auto* headRow = new QHBoxLayout(header);
    headRow->setContentsMargins(8, 0, 8, 0);
    FBack = new QToolButton(header);
    FBack->setObjectName(QStringLiteral("btnBack"));
    FBack->setIcon(TShellIcons::Icon(QStringLiteral("arrow-left"), TAppStyle::SettingColor("FormFontColor", Qt::black)));
    FBack->setIconSize(QSize(22, 22));
    FBack->setToolTip(QStringLiteral("Voltar"));
    headRow->addWidget(FBack);
    FHeaderTitle = label(QStringLiteral("Vantor"), header, 16, true);
    FHeaderTitle->setAlignment(Qt::AlignCenter);
    headRow->addWidget(FHeaderTitle, 1);
    FClose = new QToolButton(header);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setIcon(TShellIcons::Icon(QStringLiteral("x"), TAppStyle::SettingColor("FormFontColor", Qt::black)));
    FClose->setIconSize(QSize(22, 22));
    FClose->setToolTip(QStringLiteral("Fechar"));
    headRow->addWidget(FClose);
    rows->addWidget(header);

    FPages = new QStackedWidget(this);
    FPages->setObjectName(QStringLiteral("tbcLogin"));
    rows->addWidget(FPages, 1);

    auto* footer = label(QStringLiteral("Vantor · Gestão de ginásios e clubes"), this, 11);
    footer->setAlignment(Qt::AlignCenter);
    footer->setContentsMargins(0, 6, 0, 10);
    TAppStyle::SetTextColor(footer, QColor(0xD3, 0xD4, 0xD9));
    rows->addWidget(footer);

    // The header buttons do not switch pages themselves. The view model decides, and its
    // PageChanged brings the new page up through Refresh.
    connect(FBack, &QToolButton::clicked, FViewModel, &TViewModelLoginV2::Back);
    connect(FClose, &QToolButton::clicked, FViewModel, &TViewModelLoginV2::Close);
    connect(FViewModel, &TViewModelLoginV2::PageChanged, this, [this] { Refresh(); });
    connect(FViewModel, &TViewModelLoginV2::StateChanged, this, [this] { Refresh(); });
    connect(FViewModel, &TViewModelLoginV2::FieldChanged, this, &TFrameLoginV2::ShowField);
    connect(FViewModel, &TViewModelLoginV2::Message, this, [this](const QString& aText) { ShowBaseInfoMessage(aText); });
    connect(FViewModel, &TViewModelLoginV2::SavedUsersChanged, this, [this] { ShowSavedUsers(); });
    connect(FViewModel, &TViewModelLoginV2::ClubsLoaded, this, [this] { ShowClubList(); });
    // Only the yes answer does something; the empty handler for no leaves the form as it was.
    connect(FViewModel, &TViewModelLoginV2::AskEndSession, this, [this] {
        ShowQuestion(TMyDialogType::mdtYesNoConfirm, QStringLiteral("Terminar sessão?"),
                     QStringLiteral("A sessão anterior será encerrada. Pretende continuar?"), QStringLiteral("Sim, terminar sessão"),
                     QStringLiteral("Não, voltar ao formulário"), [this] { FViewModel->ConfirmEndSession(); }, {}, 160);
    });
    connect(FViewModel, &TViewModelLoginV2::CloseApplicationRequested, this, [this] { CloseApplication(); });
    // One action at a time: the pages wait while a task works.
    connect(&FViewModel->Tasks(), &TTaskRunner::BusyChanged, this, [this](bool aBusy) { FPages->setEnabled(!aBusy); });
    WatchTasks(&FViewModel->Tasks());
    // Nothing has been built so far; this makes the page the view model starts on and fills it.
    Refresh();
}

// Const because the const accessor Edit() goes through it, so the building is done through a cast.
// The order counts: RefreshPage and ShowField need the widgets that BuildPage makes. The page is
// filled at once, as no signal need follow, but it is not brought to the front.
QWidget* TFrameLoginV2::EnsurePage(TLoginPage aPage) const {
    if (!IsPageBuilt(aPage)) {
        auto* self = const_cast<TFrameLoginV2*>(this);
        self->BuildPage(aPage);
        self->RefreshPage(aPage);
        for (int i = 0; i < FieldCount; ++i)
            if (pageOf(TLoginField(i)) == aPage) self->ShowField(TLoginField(i));
    }
    return FPageWidgets.value(int(aPage));
}

// Call it once for a page, after checking IsPageBuilt: a second call would put another widget in
// the stack and replace the map entries of the first. Each builder registers its page through
// MakePage, which is why the lookup after the switch finds it.
void TFrameLoginV2::BuildPage(TLoginPage aPage) {
    switch (aPage) {
    case TLoginPage::GymID: BuildGymID(); break;
    case TLoginPage::AccountSelect: BuildAccountSelect(); break;
    case TLoginPage::Login: BuildLogin(); break;
    case TLoginPage::NewLogin: BuildNewLogin(); break;
    case TLoginPage::SendEmail: BuildSendEmail(); break;
    case TLoginPage::PIN: BuildPIN(); break;
    case TLoginPage::ChangePassword: BuildChangePassword(); break;
    }
    QWidget* page = FPageWidgets.value(int(aPage));
    QList<QWidget*> stops;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // page, and isAncestorOf drops the widgets of other pages and of the header.
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && page->isAncestorOf(w)) stops << w;
    // Done before the saved users are shown: their row buttons are deleted and made anew on each
    // change, so their pointers must not be kept in FTabStops.
    PlaceInTabOrder(int(aPage), stops);
    // The users the view model loaded before the page was there.
    if (aPage == TLoginPage::AccountSelect && !FViewModel->SavedUsers().isEmpty()) ShowSavedUsers();
}

// Keeps the tab order in page order although pages are built in any order. The slot is the page's
// number, and the new widgets are chained after the nearest lower slot that has stops. With slots
// 0 and 2 placed, slot 5 goes after the last widget of 2; if slot 3 comes later, it also goes
// after 2 and so pushes 5 behind itself.
void TFrameLoginV2::PlaceInTabOrder(int aSlot, const QList<QWidget*>& aWidgets) {
    // With no lower slot placed, the widgets follow the close button, the last one in the header.
    QWidget* previous = FClose;
    for (int slot = aSlot - 1; slot >= 0; --slot) {
        const QList<QWidget*> placed = FTabStops.value(slot);
        if (!placed.isEmpty()) {
            previous = placed.last();
            break;
        }
    }
    for (QWidget* w : aWidgets) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    // Remembered so that slots placed later can find their predecessor.
    FTabStops.insert(aSlot, aWidgets);
}

// Gives back the page and, through aRows, the layout the builder adds its rows to. With an empty
// title no title row is made, for pages that place their own heading.
QWidget* TFrameLoginV2::MakePage(TLoginPage aPage, const QString& aTitle, QVBoxLayout*& aRows) {
    auto* page = new QWidget(FPages);
    page->setObjectName(pageName(aPage));
    aRows = new QVBoxLayout(page);
    aRows->setContentsMargins(36, 12, 36, 12);
    aRows->setSpacing(10);
    if (!aTitle.isEmpty()) {
        auto* title = label(aTitle, page, 20, true);
        title->setAlignment(Qt::AlignCenter);
        aRows->addWidget(title);
        aRows->addSpacing(8);
    }
    // In the stack in the pages' order, whichever was built first.
    int index = 0;
    // The index is the number of built pages that come earlier: with pages 0, 2 and 5 there, page
    // 3 gets index 2, between 2 and 5. An index therefore differs from the page's number and
    // shifts as pages are added, so pages are selected by widget and not by index.
    for (auto it = FPageWidgets.cbegin(); it != FPageWidgets.cend(); ++it)
        if (it.key() < int(aPage)) ++index;
    FPages->insertWidget(index, page);
    FPageWidgets.insert(int(aPage), page);
    return page;
}

QLineEdit* TFrameLoginV2::MakeEdit(TLoginField aField, QWidget* aParent, const QString& aPrompt, bool aPassword, int aMaxLength) {
    auto* edit = new QLineEdit(aParent);
    edit->setObjectName(fieldName(aField));
    edit->setPlaceholderText(aPrompt);
    edit->setMinimumHeight(36);
    if (aPassword) edit->setEchoMode(QLineEdit::Password);
    // Zero leaves QLineEdit's own limit in place.
    if (aMaxLength > 0) edit->setMaxLength(aMaxLength);
    // textEdited fires for the user's input but not for setText, so a text that ShowField writes
    // is not sent back to the view model as if it had been typed.
    connect(edit, &QLineEdit::textEdited, this, [this, aField](const QString& aText) { FViewModel->SetField(aField, aText); });
    FEdits.insert(int(aField), edit);
    return edit;
}

QPushButton* TFrameLoginV2::MakeButton(const QString& aText, QWidget* aParent) {
    auto* button = new QPushButton(aText, aParent);
    button->setMinimumHeight(40);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The heading is placed here and not by MakePage, since it has to come below the first stretch.
// The stretches of 1 and 2 put a third of the free height above the block and two thirds below: of
// 90 spare pixels, 30 and 60.
void TFrameLoginV2::BuildGymID() {
    QVBoxLayout* rows;
    QWidget* page = MakePage(TLoginPage::GymID, QString(), rows);
    rows->addStretch(1);
    auto* title = label(QStringLiteral("Insira o ID do clube"), page, 20, true);
    title->setAlignment(Qt::AlignCenter);
    rows->addWidget(title);
    rows->addSpacing(12);
    QLineEdit* edit = MakeEdit(TLoginField::GymID, page, QStringLiteral("ID CLUBE"), false, 0);
    rows->addWidget(edit);
    FAdvanceGymID = MakeButton(QStringLiteral("AVANÇAR"), page);
    FAdvanceGymID->setObjectName(QStringLiteral("btnGymIDNext"));
    rows->addWidget(FAdvanceGymID);
    rows->addStretch(2);
    connect(FAdvanceGymID, &QPushButton::clicked, FViewModel, &TViewModelLoginV2::AdvanceGymID);
    PopupRule::SetDefaultButton(page, FAdvanceGymID);
}

void TFrameLoginV2::BuildAccountSelect() {
    QVBoxLayout* rows;
    QWidget* page = MakePage(TLoginPage::AccountSelect, QString(), rows);
    rows->addWidget(label(QStringLiteral("Clube"), page, 14, true));
    FClubButton = MakeButton(TViewModelLoginV2::NoClubText, page);
    FClubButton->setObjectName(QStringLiteral("frmSmallSearchClub"));
    FClubButton->setIcon(TShellIcons::Icon(QStringLiteral("caret-down"), TAppStyle::SettingColor("ButtonTextActiveColor", Qt::black)));
    // A button draws its icon before the text; the reversed direction puts the caret on the right.
    FClubButton->setLayoutDirection(Qt::RightToLeft);
    rows->addWidget(FClubButton);
    rows->addSpacing(6);
    rows->addWidget(label(QStringLiteral("Utilizadores"), page, 14, true));
    FUserScroll = new QScrollArea(page);
    FUserScroll->setObjectName(QStringLiteral("vsbUserX"));
    FUserScroll->setWidgetResizable(true);
    FUserScroll->setFrameShape(QFrame::NoFrame);
    FUserList = new QWidget(FUserScroll);
    FUserListLayout = new QVBoxLayout(FUserList);
    FUserListLayout->setContentsMargins(0, 0, 0, 0);
    FUserListLayout->setSpacing(0);
    // Stays in the list for good; ShowSavedUsers shows it or hides it.
    FNoUsers = label(QStringLiteral("Ainda nenhum utilizador entrou neste computador."), FUserList, 13);
    TAppStyle::SetTextColor(FNoUsers, QColor(0x88, 0x88, 0x88));
    FUserListLayout->addWidget(FNoUsers);
    // Must remain the last item: it keeps the rows at the top, and ShowSavedUsers inserts new rows
    // just before it.
    FUserListLayout->addStretch(1);
    FUserScroll->setWidget(FUserList);
    rows->addWidget(FUserScroll, 1);
    FOtherUser = MakeButton(QStringLiteral("Entrar com outro utilizador"), page);
    FOtherUser->setObjectName(QStringLiteral("btnOtherUser"));
    rows->addWidget(FOtherUser);
    FChangeGymID = linkButton(QStringLiteral("Alterar ID do Clube"), page);
    FChangeGymID->setObjectName(QStringLiteral("btnChangeGymID"));
    rows->addWidget(FChangeGymID, 0, Qt::AlignHCenter);
    // The list itself is made at the first click, by EnsureClubList.
    connect(FClubButton, &QPushButton::clicked, this, &TFrameLoginV2::OpenClubList);
    connect(FOtherUser, &QPushButton::clicked, FViewModel, &TViewModelLoginV2::OtherUser);
    connect(FChangeGymID, &QToolButton::clicked, FViewModel, &TViewModelLoginV2::ChangeGymID);
}

// Makes the popup and its list on the first call and returns at once on later ones. FClubPopup and
// FClubList are set together here, so elsewhere either of them tells whether the list exists.
void TFrameLoginV2::EnsureClubList() const {
    if (FClubPopup) return;
    auto* self = const_cast<TFrameLoginV2*>(this);
    // The club list: a popup over the frame.
    self->FClubPopup = new TOverlayPopup(self, QSize(CardWidth - 60, 220), true);
    auto* popupRows = new QVBoxLayout(FClubPopup->Body());
    popupRows->setContentsMargins(8, 8, 8, 8);
    popupRows->addWidget(label(QStringLiteral("Selecione um clube"), FClubPopup->Body(), 14, true));
    self->FClubList = new QListWidget(FClubPopup->Body());
    FClubList->setObjectName(QStringLiteral("frmSmallSearchClubOS"));
    popupRows->addWidget(FClubList, 1);
    // The item carries the club's id in UserRole, put there by ShowClubList. The choice goes to
    // the view model by id and name, and the popup is closed first.
    connect(FClubList, &QListWidget::itemClicked, self, [self](QListWidgetItem* aItem) {
        self->FClubPopup->Close();
        self->FViewModel->PickClub(aItem->data(Qt::UserRole).toLongLong(), aItem->text());
    });
    FClubPopup->hide();
    // The slot lies beyond the last page, so pages built later are still placed ahead of the list.
    self->PlaceInTabOrder(ClubListSlot, {FClubList});
    // The clubs the view model loaded before the list was there.
    if (!FViewModel->Clubs().isEmpty()) self->ShowClubList();
}

// The club and user labels start empty; RefreshPage fills them from the view model. The widgets
// that change later are kept in members, while the link for a forgotten password is needed just
// here.
void TFrameLoginV2::BuildLogin() {
    QVBoxLayout* rows;
    QWidget* page = MakePage(TLoginPage::Login, QString(), rows);
    FLoginGymID = label(QString(), page, 12);
    FLoginClub = label(QString(), page, 14, true);
    rows->addWidget(FLoginGymID);
    rows->addWidget(FLoginClub);
    rows->addSpacing(8);
    FUserPhoto = new QLabel(page);
    // The same 96 is passed to userPixmap in RefreshPage; change both together, or the picture is
    // cut or leaves a border.
    FUserPhoto->setFixedSize(96, 96);
    FUserPhoto->setAlignment(Qt::AlignCenter);
    rows->addWidget(FUserPhoto, 0, Qt::AlignHCenter);
    FUserName = label(QString(), page, 18, true);
    FUserName->setAlignment(Qt::AlignCenter);
    FUserEmail = label(QString(), page, 13);
    FUserEmail->setAlignment(Qt::AlignCenter);
    rows->addWidget(FUserName);
    rows->addWidget(FUserEmail);
    rows->addSpacing(8);
    rows->addWidget(label(QStringLiteral("Senha"), page, 14, true));
    QLineEdit* password = MakeEdit(TLoginField::UserPassword, page, QString(), true, 32);
    rows->addWidget(password);
    QToolButton* forgot = linkButton(QStringLiteral("Esqueci-me da senha"), page);
    forgot->setObjectName(QStringLiteral("btnForgotPassword"));
    rows->addWidget(forgot, 0, Qt::AlignRight);
    rows->addStretch(1);
    FEnter = MakeButton(QStringLiteral("ENTRAR"), page);
    FEnter->setObjectName(QStringLiteral("btnLogin"));
    rows->addWidget(FEnter);
    connect(FEnter, &QPushButton::clicked, FViewModel, &TViewModelLoginV2::EnterLogin);
    PopupRule::SetDefaultButton(page, FEnter);
    connect(forgot, &QToolButton::clicked, FViewModel, &TViewModelLoginV2::ForgotPassword);
}

// Asks for e-mail and password together, while the login page asks the password of a user already
// chosen. The two password edits are separate fields in the view model, so text typed on one page
// does not show on the other through ShowField.
void TFrameLoginV2::BuildNewLogin() {
    QVBoxLayout* rows;
    QWidget* page = MakePage(TLoginPage::NewLogin, QStringLiteral("Utilizador"), rows);
    rows->addStretch(1);
    rows->addWidget(MakeEdit(TLoginField::NewUser, page, QStringLiteral("e-Mail"), false, 128));
    QLineEdit* password = MakeEdit(TLoginField::NewUserPassword, page, QStringLiteral("senha"), true, 32);
    rows->addWidget(password);
    QToolButton* forgot = linkButton(QStringLiteral("Esqueci-me da senha"), page);
    forgot->setObjectName(QStringLiteral("btnForgotPasswordNewUser"));
    rows->addWidget(forgot, 0, Qt::AlignRight);
    rows->addStretch(2);
    FEnterNew = MakeButton(QStringLiteral("ENTRAR"), page);
    FEnterNew->setObjectName(QStringLiteral("btnNewLogin"));
    rows->addWidget(FEnterNew);
    connect(FEnterNew, &QPushButton::clicked, FViewModel, &TViewModelLoginV2::EnterNewLogin);
    PopupRule::SetDefaultButton(page, FEnterNew);
    connect(forgot, &QToolButton::clicked, FViewModel, &TViewModelLoginV2::ForgotPassword);
}

void TFrameLoginV2::BuildSendEmail() {
    QVBoxLayout* rows;
    QWidget* page = MakePage(TLoginPage::SendEmail, QStringLiteral("Redefinir Senha"), rows);
    rows->addWidget(label(QStringLiteral("Insira o endereço de email"), page));
    QLineEdit* email = MakeEdit(TLoginField::SendEmail, page, QStringLiteral("Email"), false, 128);
    rows->addWidget(email);
    rows->addWidget(label(QStringLiteral("Ao avançar, ser-lhe-á enviado um email para este endereço, com um PIN de 6 dígitos."), page, 13));
    rows->addStretch(1);
    FSendEmail = MakeButton(QStringLiteral("AVANÇAR"), page);
    FSendEmail->setObjectName(QStringLiteral("btnSendPIN"));
    rows->addWidget(FSendEmail);
    connect(FSendEmail, &QPushButton::clicked, FViewModel, &TViewModelLoginV2::SendPIN);
    PopupRule::SetDefaultButton(page, FSendEmail);
}

void TFrameLoginV2::BuildPIN() {
    QVBoxLayout* rows;
    QWidget* page = MakePage(TLoginPage::PIN, QStringLiteral("Redefinir Senha"), rows);
    rows->addWidget(label(QStringLiteral("Insira o PIN de 6 dígitos enviado por email"), page));
    // Hidden like a password. The edit takes up to 32 characters of whatever kind; whether the
    // text may be submitted is the view model's answer, read in RefreshPage.
    QLineEdit* pin = MakeEdit(TLoginField::PIN, page, QStringLiteral("INSIRA O PIN"), true, 32);
    rows->addWidget(pin);
    FPINNote = label(QStringLiteral("Nota:\nO envio de email pode demorar até 5 minutos.\n(verifique também na pasta de SPAM, por favor)"),
                     page, 12);
    rows->addWidget(FPINNote);
    rows->addStretch(1);
    FCheckPIN = MakeButton(QStringLiteral("AVANÇAR"), page);
    FCheckPIN->setObjectName(QStringLiteral("btnCheckPIN"));
    rows->addWidget(FCheckPIN);
    connect(FCheckPIN, &QPushButton::clicked, FViewModel, &TViewModelLoginV2::CheckPIN);
    PopupRule::SetDefaultButton(page, FCheckPIN);
}

void TFrameLoginV2::BuildChangePassword() {
    QVBoxLayout* rows;
    QWidget* page = MakePage(TLoginPage::ChangePassword, QStringLiteral("Redefinir Senha"), rows);
    rows->addWidget(label(QStringLiteral("Defina a sua nova senha: 8 carateres(letras e números)"), page));
    rows->addWidget(MakeEdit(TLoginField::NewPass, page, QStringLiteral("NOVA SENHA"), true, 32));
    rows->addWidget(MakeEdit(TLoginField::ConfirmNewPass, page, QStringLiteral("CONFIRMAR NOVA SENHA"), true, 32));
    FInvalidChars = label(QStringLiteral("Carateres inválidos: usar apenas letras ou números"), page, 12);
    TAppStyle::SetTextColor(FInvalidChars, TAppStyle::SettingColor("FormFontErrorColor", QColor(0xC0, 0x30, 0x30)));
    // A widget hidden explicitly stays hidden when its page is shown, so the warning waits until
    // RefreshPage finds InvalidCharsWarning set.
    FInvalidChars->hide();
    rows->addWidget(FInvalidChars);
    rows->addStretch(1);
    FChangePassword = MakeButton(QStringLiteral("ALTERAR SENHA"), page);
    FChangePassword->setObjectName(QStringLiteral("btnChangePassword"));
    rows->addWidget(FChangePassword);
    connect(FChangePassword, &QPushButton::clicked, FViewModel, &TViewModelLoginV2::ChangePassword);
    PopupRule::SetDefaultButton(page, FChangePassword);
}

// EnsurePage has to come first: an edit enters FEdits while its page is built, and before that the
// lookup would give nullptr.
QLineEdit* TFrameLoginV2::Edit(TLoginField aField) const {
    EnsurePage(pageOf(aField));
    return FEdits.value(int(aField));
}

void TFrameLoginV2::Init(const QString& aParamsString, int aParamsShow) {
    // Looks in FEdits directly, so a page not yet built is not made for this. The comparison is
    // exact, upper and lower case included. Refresh below then sets the edit again, from
    // GymIDEditable, once the view model has taken the parameters.
    if (QLineEdit* gymId = FEdits.value(int(TLoginField::GymID))) gymId->setEnabled(aParamsString == QLatin1String("FirstLogin"));
    FViewModel->Init(aParamsString, aParamsShow);
    Refresh();
}

// Copies the whole state of the view model into the widgets, for page and state changes alike. It
// can run as often as needed, since it works from the present state and not from what has changed.
void TFrameLoginV2::Refresh() {
    const TViewModelLoginV2& vm = *FViewModel;
    // Plain BuildPage is enough, as the loops below fill the new page along with the others.
    if (!IsPageBuilt(vm.Page())) BuildPage(vm.Page());
    FPages->setCurrentWidget(FPageWidgets.value(int(vm.Page())));
    FBack->setEnabled(vm.BackEnabled());
    // Pages not in front are brought up to date too. RefreshPage must not build pages, as that
    // would change the map while it is being walked.
    for (auto it = FPageWidgets.cbegin(); it != FPageWidgets.cend(); ++it) RefreshPage(TLoginPage(it.key()));
    for (int i = 0; i < FieldCount; ++i) ShowField(TLoginField(i));
}

// A field whose page is not built has no edit and is skipped; EnsurePage or Refresh shows its text
// later. Equal texts are left alone because setText moves the cursor to the end: typing an x into
// the middle of "abcd" would otherwise throw the cursor behind the d when the view model reports
// back.
void TFrameLoginV2::ShowField(TLoginField aField) {
    QLineEdit* edit = FEdits.value(int(aField));
    const QString text = FViewModel->Field(aField);
    if (edit && edit->text() != text) edit->setText(text);
}

// The page must have been built: its widgets are used without a null test. Whether a button is
// enabled is asked of the view model, so the rules for a valid input are not repeated here.
void TFrameLoginV2::RefreshPage(TLoginPage aPage) {
    const TViewModelLoginV2& vm = *FViewModel;
    switch (aPage) {
    case TLoginPage::GymID:
        FEdits.value(int(TLoginField::GymID))->setEnabled(vm.GymIDEditable());
        FAdvanceGymID->setEnabled(vm.CanAdvanceGymID());
        break;
    case TLoginPage::AccountSelect:
        FClubButton->setText(vm.ClubText());
        break;
    case TLoginPage::Login: {
        FEnter->setEnabled(vm.CanEnterLogin());
        FLoginGymID->setText(QStringLiteral("ID Clube: %1").arg(vm.AccountCode()));
        FLoginClub->setText(vm.ClubText());
        const TSavedUser& user = vm.SelectedUser();
        FUserName->setText(user.UserName);
        FUserEmail->setText(user.UserEmail);
        // The photo is looked up by the user's id; without a usable one userPixmap gives the icon.
        FUserPhoto->setPixmap(userPixmap(vm.SavedUserPhoto(user.Id), 96, devicePixelRatioF()));
        break;
    }
    case TLoginPage::NewLogin:
        FEnterNew->setEnabled(vm.CanEnterNewLogin());
        break;
    case TLoginPage::SendEmail:
        FSendEmail->setEnabled(vm.CanSendEmail());
        break;
    case TLoginPage::PIN:
        FCheckPIN->setEnabled(vm.CanCheckPIN());
        break;
    case TLoginPage::ChangePassword:
        FChangePassword->setEnabled(vm.CanChangePassword());
        FInvalidChars->setVisible(vm.InvalidCharsWarning());
        break;
    }
}

// Makes the rows anew from the view model's list instead of matching old rows with new ones. Runs
// on SavedUsersChanged and, for users loaded earlier, at the end of BuildPage.
void TFrameLoginV2::ShowSavedUsers() {
    if (!FUserList) return;  // the page shows them when it is built
    for (QToolButton* b : std::as_const(FUserButtons)) delete b;
    FUserButtons.clear();
    // The remove buttons are children of the row buttons and went with them, so their list is just
    // cleared; deleting them here would free them twice.
    FUserRemoveButtons.clear();
    const QList<TSavedUser>& users = FViewModel->SavedUsers();
    FNoUsers->setVisible(users.isEmpty());
    // Drawn once for all the rows.
    const QIcon removeIcon = users.isEmpty() ? QIcon() : TShellIcons::Icon(QStringLiteral("x"), QColor(0xDD, 0xDD, 0xDD));
    for (int i = 0; i < users.size(); ++i) {
        const TSavedUser& user = users[i];
        auto* button = new QToolButton(FUserList);
        button->setObjectName(QStringLiteral("btnUserX%1").arg(user.Id));
        // The margins of 4 above and below leave 48 of the 56 pixels, room for the 40-pixel photo.
        button->setFixedHeight(56);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setCursor(Qt::PointingHandCursor);
        auto* row = new QHBoxLayout(button);
        row->setContentsMargins(4, 4, 8, 4);
        auto* photo = new QLabel(button);
        photo->setFixedSize(40, 40);
        photo->setPixmap(userPixmap(FViewModel->SavedUserPhoto(user.Id), 40, devicePixelRatioF()));
        // Photo and texts lie over the row button and would take its clicks; this lets the clicks
        // through. The remove button does not have it, so a click there does not choose the user.
        photo->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(photo);
        auto* texts = new QVBoxLayout();
        texts->setSpacing(0);
        auto* name = label(user.UserName, button, 14, true);
        // One line for each text, as a wrapped name would not fit the fixed row height.
        name->setWordWrap(false);
        auto* email = label(user.UserEmail, button, 12);
        email->setWordWrap(false);
        name->setAttribute(Qt::WA_TransparentForMouseEvents);
        email->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(name);
        texts->addWidget(email);
        row->addLayout(texts, 1);
        auto* remove = new QToolButton(button);
        remove->setFixedWidth(24);
        remove->setIcon(removeIcon);
        remove->setToolTip(QStringLiteral("Remover da lista"));
        row->addWidget(remove);
        // Copied because the click comes long after this loop, when the reference to the list
        // entry may no longer hold.
        const qint64 id = user.Id;
        // Chosen by position, so the rows must match the view model's list: a change there has to
        // be followed by SavedUsersChanged, which renews these numbers.
        connect(button, &QToolButton::clicked, this, [this, i] { FViewModel->ChooseSavedUser(i); });
        // The button only opens a menu; the user is removed when its entry is picked. popup()
        // returns at once, so the menu lives on the heap and deletes itself on closing. It opens
        // at the button's lower left corner.
        connect(remove, &QToolButton::clicked, this, [this, remove, id] {
            auto* menu = new QMenu(remove);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->addAction(QStringLiteral("Remover da lista"), this, [this, id] { FViewModel->RemoveSavedUser(id); });
            menu->popup(remove->mapToGlobal(QPoint(0, remove->height())));
        });
        // The last item is the stretch, so this is the place just before it. With the label and
        // the stretch there, count is 2 and the first row goes to 1; the next finds 3 and goes to
        // 2, which keeps the users in list order.
        FUserListLayout->insertWidget(FUserListLayout->count() - 1, button);
        FUserButtons << button;
        FUserRemoveButtons << remove;
    }
}

// Builds what it needs, so it also works when called before the account page has been shown.
void TFrameLoginV2::OpenClubList() {
    EnsurePage(TLoginPage::AccountSelect);
    EnsureClubList();
    // The button opens the list, and closes it again.
    if (FClubPopup->IsOpen()) {
        FClubPopup->Close();
        return;
    }
    // Emptied before loading, so clubs of an earlier opening are not offered in the meantime.
    // Clearing after LoadClubs could wipe an answer that had already come; ClubsLoaded fills the
    // list through ShowClubList.
    FClubList->clear();
    FClubPopup->Open();
    FViewModel->LoadClubs();
}

// The popup is missing until the list is first needed, which counts as closed.
bool TFrameLoginV2::IsClubListOpen() const { return FClubPopup && FClubPopup->IsOpen(); }

void TFrameLoginV2::ShowClubList() {
    // Clubs that arrive before the list exists stay in the view model, and EnsureClubList shows
    // them later.
    if (!FClubList) return;
    FClubList->clear();
    for (const TViewModelLoginV2::TClubChoice& club : FViewModel->Clubs()) {
        // Created with the list as parent, the item adds itself and belongs to the list, so
        // clear() above deletes the old ones.
        auto* item = new QListWidgetItem(club.Name, FClubList);
        // Kept beside the name so that two clubs with the same name can still be told apart when
        // one is clicked.
        item->setData(Qt::UserRole, club.Id);
        item->setSizeHint(QSize(0, 36));
    }
}

void TFrameLoginV2::CloseApplication() {
    // Every window that can close the program is asked to.
    QList<QPointer<QWidget>> windows;
    // Closing one window may destroy others. The copied list is not disturbed by that, and a
    // QPointer to a destroyed window turns null, on which the dynamic_cast below also gives null
    // and the window is passed over.
    for (QWidget* w : QApplication::topLevelWidgets()) windows << w;
    for (const QPointer<QWidget>& w : windows)
        if (auto* target = dynamic_cast<iCloseApplication*>(w.data())) target->CloseApplication();
}
