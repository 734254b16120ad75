#include "Frame.TePush.h"

#include "DB.Schema.h"
#include "ViewModel.TePush.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

TFrameTemplatList::TLook TePushLook(bool aSecondVersion) {
    TFrameTemplatList::TLook look;
    look.EditorTitle = TViewModelTePush::EditorTitle;
    look.DialogSuffix = QStringLiteral("Push");
    look.StretchField = aSecondVersion ? QStringLiteral("Title") : QStringLiteral("PushMessage");
    look.IntroHtml = aSecondVersion ? TFrameTePushV2::IntroHtml() : QString();
    look.EditorHeight = aSecondVersion ? 360 : 300;
    return look;
}

QLineEdit* TePushEdit(QWidget* aParent, const char* aName, int aMaxLength) {
    auto* e = new QLineEdit(aParent);
    e->setObjectName(QString::fromLatin1(aName));
    e->setMaxLength(aMaxLength);
    return e;
}

}  // namespace

TFrameTePush::TFrameTePush(QWidget* aOwner)
    : TFrameTemplatList(aOwner, new TViewModelTePush(), TePushLook(false)), FVMTePush(static_cast<TViewModelTePush*>(TemplatViewModel())) {
    QVBoxLayout* rows = EditorRows();
    rows->addWidget(Caption(QStringLiteral("Título"), "lblTitle"));
    edTitle = TePushEdit(EditorBody(), "edTitle", TViewModelTePush::TitleLength);
    rows->addWidget(edTitle);
    rows->addWidget(Caption(QStringLiteral("Mensagem"), "lblMessage"));
    edMessage = TePushEdit(EditorBody(), "edMessage", TViewModelTePush::MessageLength);
    rows->addWidget(edMessage);
    rows->addStretch(1);
    TrackEdit(edTitle, [this](const QString& aText) { FVMTePush->SetTitle(aText); });
    TrackEdit(edMessage, [this](const QString& aText) { FVMTePush->SetPushMessage(aText); });
}

void TFrameTePush::ShowTemplat() {
    edTitle->setText(FVMTePush->TePush()->Title());
    edMessage->setText(FVMTePush->TePush()->PushMessage());
}

const QString& TFrameTePushV2::IntroHtml() {
    static const QString k = QStringLiteral(
        "Pode criar modelos para otimizar a escrita/conteúdo das Notificações&nbsp; aquando&nbsp; do <b>momento de envio</b> (quer no "
        "envio individual&nbsp; para cada cliente, quer no envio em massa para vários clientes através das listagens do Dashboard)."
        "<br><font color=\"#C70039\">Estes modelos&nbsp; não estão disponíveis para o módulo&nbsp; Automatismo.</font>");
    return k;
}

TFrameTePushV2::TFrameTePushV2(QWidget* aOwner, TFrameShortcutCredits aFrameShortcutCredits)
    : TFrameTemplatList(aOwner, new TViewModelTePushV2(), TePushLook(true)),
      FVMTePush(static_cast<TViewModelTePushV2*>(TemplatViewModel())),
      FFrameShortcutCredits(std::move(aFrameShortcutCredits)) {
    QVBoxLayout* rows = EditorRows();
    rows->addWidget(Caption(QStringLiteral("Título"), "lblTitle"));
    edTitle = TePushEdit(EditorBody(), "edTitle", TViewModelTePush::TitleLength);
    rows->addWidget(edTitle);
    rows->addWidget(Caption(QStringLiteral("Mensagem"), "lblMessage"));
    memMessage = new QPlainTextEdit(EditorBody());
    memMessage->setObjectName(QStringLiteral("memMessage"));
    memMessage->setFixedHeight(84);
    rows->addWidget(memMessage);
    rows->addStretch(1);
    TrackEdit(edTitle, [this](const QString& aText) { FVMTePush->SetTitle(aText); });
    TrackEdit(memMessage, TViewModelTePush::MessageLength, {}, [this](const QString& aText) { FVMTePush->SetPushMessage(aText); });
}

void TFrameTePushV2::ShowTemplat() {
    edTitle->setText(FVMTePush->TePush()->Title());
    memMessage->setPlainText(FVMTePush->TePush()->PushMessage());
}
