/*
 * Shows a support request form, fills it from the session and hands what the user leaves in it to
 * the view model. RefreshFrame prefills the fields; btnSendEmailClick checks their texts, marks
 * the form as sending and passes them on. The answer comes back through a callback, which ends the
 * sending state and then either runs the close callback or shows a message.
 */
#include "Frame.HelpDesk.h"

#include "Shell.Icons.h"
#include "Sys.Connection.h"
#include "Sys.VarSettingsVantor.h"
#include "SysVarRestConnection.h"
#include "Ui.Style.h"
#include "ViewModel.HelpDesk.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

// The view model is a child of the frame and goes with it. The close button gets no connection
// here; it is reached through btnClose().
TFrameHelpDesk::TFrameHelpDesk(QWidget* aParent, std::function<void()> aCloseForm)
    : TfrFrame(aParent), FCloseForm(std::move(aCloseForm)), FViewModel(new TViewModelHelpDesk(this)) {
    setObjectName(QStringLiteral("frmHelpDesk"));
    WatchTasks(&FViewModel->Tasks());
    const QColor back = TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), QColor(0xF5, 0xF5, 0xF5));
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33));
    const QColor fill = TAppStyle::SettingColor(QStringLiteral("ButtonActiveFillColor"), QColor(0x23, 0x2b, 0x31));
    const QColor fillText = TAppStyle::SettingColor(QStringLiteral("ButtonTextActiveColor"), QColor(0xFF, 0xFF, 0xFF));
    // A child widget does not paint its palette's Window colour by itself; without this the window
    // below would show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    setPalette(pal);
    setFixedWidth(442);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 8, 16, 16);
    auto* titleRow = new QHBoxLayout();
    auto* title = new QLabel(QStringLiteral("Contacto por Email"), this);
    QFont tf = title->font();
    tf.setPixelSize(20);
    title->setFont(tf);
    TAppStyle::SetTextColor(title, font);
    titleRow->addWidget(title, 1);
    FClose = new QToolButton(this);
    FClose->setObjectName(QStringLiteral("btnClose"));
    FClose->setAutoRaise(true);
    FClose->setIcon(TShellIcons::Icon(QStringLiteral("x"), font));
    FClose->setToolTip(QStringLiteral("Fechar"));
    titleRow->addWidget(FClose);
    layout->addLayout(titleRow);

    FNotice = new QLabel(this);
    FNotice->setObjectName(QStringLiteral("lblNotice"));
    FNotice->setTextFormat(Qt::RichText);
    FNotice->setWordWrap(true);
    FNotice->setText(QStringLiteral("Envie um email para <b>%1</b>.<br>Prometemos ser breves. Obrigada!").arg(SupportMailbox));
    TAppStyle::SetTextColor(FNotice, font);
    layout->addWidget(FNotice);

    auto* form = new QFormLayout();
    form->setLabelAlignment(Qt::AlignLeft);
    // The maximum also holds for text set by code: with 50 for the club ID, a prefilled text of 60
    // characters is cut to its first 50.
    auto edit = [this, form](const QString& aName, const QString& aLabel, int aMax) {
        auto* e = new QLineEdit(this);
        e->setObjectName(aName);
        e->setMaxLength(aMax);
        form->addRow(aLabel, e);
        return e;
    };
    FGymId = edit(QStringLiteral("edGymId"), QStringLiteral("ID-Clube"), 50);
    FName = edit(QStringLiteral("edName"), QStringLiteral("Pessoa para contacto"), 60);
    FEmail = edit(QStringLiteral("edEmail"), QStringLiteral("Email"), 128);
    FPhone = edit(QStringLiteral("edPhone"), QStringLiteral("Contacto telefónico"), 20);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Mensagem"), this));
    FNote = new QPlainTextEdit(this);
    FNote->setObjectName(QStringLiteral("mmNote"));
    FNote->setMinimumHeight(140);
    layout->addWidget(FNote, 1);
    FSend = new QToolButton(this);
    FSend->setObjectName(QStringLiteral("btnSendEmail"));
    FSend->setText(QStringLiteral("ENVIAR"));
    FSend->setMinimumSize(140, 38);
    // A style sheet background replaces the native look, so the disabled state needs its own rule
    // to be seen while a request runs.
    FSend->setStyleSheet(QStringLiteral("QToolButton { background: %1; color: %2; border-radius: 4px; font-weight: bold; }"
                                        "QToolButton:disabled { background: #9aa0a6; }")
                             .arg(fill.name(), fillText.name()));
    connect(FSend, &QToolButton::clicked, this, &TFrameHelpDesk::btnSendEmailClick);
    layout->addWidget(FSend, 0, Qt::AlignHCenter);
}

void TFrameHelpDesk::RefreshFrame() {
    auto& session = TSysConnection::GetInstance();
    FGymId->setText(TSysVarRestConnection::GetInstance().UserNameGymId() + QLatin1Char('-') +
                    TSysVarSettingsVantor::GetInstance().ClubName());
    FName->setText(session.Name());
    FEmail->setText(session.Login());
    FPhone->clear();
    FNote->clear();
    SetSending(false);
}

// Flag and button change together: the button stops clicks, the flag stops direct calls of the
// public btnSendEmailClick.
void TFrameHelpDesk::SetSending(bool aValue) {
    FSending = aValue;
    FSend->setEnabled(!aValue);
}

void TFrameHelpDesk::btnSendEmailClick() {
    if (FSending) return;
    // The texts are read once, so what is checked below is exactly what is sent.
    const QString gym = FGymId->text(), name = FName->text(), email = FEmail->text(), phone = FPhone->text(),
                  note = FNote->toPlainText();
    // A field of blanks is as empty as an empty one.
    for (const QString& field : {gym, name, email, phone, note}) {
        if (IsBlankText(field)) {
            ShowBaseInfoMessage(TViewModelHelpDesk::MissingFieldsText);
            return;
        }
    }
    // Set before the call: if the answer came before SendHelpDeskMessage returned, setting it
    // afterwards would leave the form locked.
    SetSending(true);
    FViewModel->SendHelpDeskMessage(gym, name, email, phone, note, [this](const QString& aMessage, bool aSuccess, bool) {
        // After a failure the texts stay in the form and the button works again, so the user can
        // retry without retyping.
        SetSending(false);
        if (aSuccess) {
            // An empty std::function throws when called, hence the test.
            if (FCloseForm) FCloseForm();
            return;
        }
        ShowBaseInfoMessage(aMessage.trimmed().isEmpty() ? QStringLiteral("Não foi possível enviar o pedido.") : aMessage);
    });
}
