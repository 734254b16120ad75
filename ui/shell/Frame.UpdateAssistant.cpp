#include "Frame.UpdateAssistant.h"

#include "Shell.Icons.h"
#include "Shell.Update.h"
#include "Sys.TaskRunner.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TFrameUpdateAssistant::TFrameUpdateAssistant(QWidget* aParent) : QWidget(aParent), FTasks(new TTaskRunner(this)) {
    setObjectName(QStringLiteral("pppNewVersion"));
    setFixedWidth(460);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackgroundColor", Qt::white));
    setPalette(pal);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 16);
    rows->setSpacing(12);

    auto* band = new QWidget(this);
    band->setAutoFillBackground(true);
    QPalette bp = band->palette();
    bp.setColor(QPalette::Window, TAppStyle::SettingColor("FormBackground2Color", QColor(0xEE, 0xEE, 0xEE)));
    band->setPalette(bp);
    band->setFixedHeight(44);
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(16, 0, 8, 0);
    auto* icon = new QLabel(band);
    icon->setPixmap(TShellIcons::Pixmap(QStringLiteral("download"), QSize(20, 20), TAppStyle::SettingColor("FormFontColor", Qt::black), devicePixelRatioF()));
    bandRow->addWidget(icon);
    FTitle = new QLabel(QStringLiteral("Assistente de atualizações"), band);
    QFont tf = FTitle->font();
    tf.setPixelSize(16);
    tf.setBold(true);
    FTitle->setFont(tf);
    TAppStyle::SetTextColor(FTitle, TAppStyle::SettingColor("FormFontColor", Qt::black));
    bandRow->addWidget(FTitle, 1);
    FClose = new QToolButton(band);
    FClose->setIcon(TShellIcons::Icon(QStringLiteral("x"), TAppStyle::SettingColor("FormFontColor", Qt::black)));
    FClose->setToolTip(QStringLiteral("Fechar"));
    bandRow->addWidget(FClose);
    rows->addWidget(band);

    FMessage = new QLabel(this);
    FMessage->setWordWrap(true);
    FMessage->setTextFormat(Qt::PlainText);
    FMessage->setContentsMargins(24, 8, 24, 0);
    QFont mf = FMessage->font();
    mf.setPixelSize(15);
    FMessage->setFont(mf);
    TAppStyle::SetTextColor(FMessage, TAppStyle::SettingColor("FormFontColor", Qt::black));
    rows->addWidget(FMessage);

    auto* buttons = new QHBoxLayout();
    buttons->setContentsMargins(24, 0, 24, 0);
    buttons->setSpacing(12);
    FDismiss = new TColorButton(this);
    FDismiss->setText(QStringLiteral("Atualizar mais tarde"));
    FDismiss->SetColors(TAppStyle::SettingColor("MenuIconColor", Qt::white), TAppStyle::SettingColor("MenuIconColor", Qt::white), TAppStyle::SettingColor("MenuSideColor", Qt::black));
    FDismiss->setMinimumHeight(40);
    FInstall = new TColorButton(this);
    FInstall->setText(QStringLiteral("Atualizar agora"));
    FInstall->SetColors(TAppStyle::SettingColor("MenuSideColor", Qt::black), TAppStyle::SettingColor("MenuSideColor", Qt::black), TAppStyle::SettingColor("MenuIconColor", Qt::white));
    FInstall->setMinimumHeight(40);
    buttons->addWidget(FDismiss, 1);
    buttons->addWidget(FInstall, 1);
    rows->addLayout(buttons);

    FLink = new QLabel(this);
    FLink->setWordWrap(true);
    FLink->setTextFormat(Qt::RichText);
    FLink->setContentsMargins(24, 0, 24, 0);
    const QString url = TShellUpdate::ManualDownloadUrl().toHtmlEscaped();
    FLink->setText(QStringLiteral("Caso tenha alguma dificuldade em realizar a atualização automática, pode instalar a última "
                                  "versão manualmente a partir daqui: <a href=\"%1\">Ir para o site</a> (mantenha o Vantor "
                                  "Cloud fechado enquanto instala manualmente)")
                       .arg(url));
    OpenSafeLinks(FLink);
    rows->addWidget(FLink);

    connect(FInstall, &TColorButton::clicked, this, &TFrameUpdateAssistant::Install);
    connect(FDismiss, &TColorButton::clicked, this, [this] {
        if (!FMandatory) emit Dismissed();
    });
    connect(FClose, &QToolButton::clicked, this, [this] {
        if (!FMandatory) emit Dismissed();
    });
}

void TFrameUpdateAssistant::SetMessage(const QString& aText) {
    FMessage->setText(aText);
    setFixedHeight(heightForWidth(460) > 0 ? heightForWidth(460) : sizeHint().height());
}

QString TFrameUpdateAssistant::Message() const { return FMessage->text(); }

void TFrameUpdateAssistant::SetMandatory(bool aMandatory) {
    FMandatory = aMandatory;
    FDismiss->setVisible(!aMandatory);
    FClose->setVisible(!aMandatory);
}

bool TFrameUpdateAssistant::IsDownloading() const { return FTasks->IsBusy(); }

void TFrameUpdateAssistant::Install() {
    if (FTasks->IsBusy()) return;
    SetMessage(QStringLiteral("A transferir, aguarde..."));
    FInstall->setEnabled(false);
    struct TOutcome {
        bool Done = false;
        QString Text;
    };
    FTasks->Run(
        QStringLiteral("install"),
        [] {
            TOutcome out;
            out.Done = TShellUpdate::DownloadAndRunInstaller(out.Text);
            return out;
        },
        [this](TOutcome&& aOut) {
            SetMessage(!aOut.Text.isEmpty() ? aOut.Text : QStringLiteral("Por favor, conclua o processo de atualização."));
        },
        [this](const QString& aText) { SetMessage(aText); },
        // A failed download may be tried again (or the installer fetched by hand).
        [this] { FInstall->setEnabled(true); });
}
