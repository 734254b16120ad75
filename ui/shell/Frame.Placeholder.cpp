#include "Frame.Placeholder.h"

#include "Ui.Style.h"

#include <QLabel>
#include <QVBoxLayout>

TFramePlaceholder::TFramePlaceholder(QWidget* aParent, const QString& aScreen, const QString& aCaption,
                                     const TScreenArgs& aArgs)
    : TfrFrame(aParent), FScreen(aScreen), FArgs(aArgs) {
    // The record lives during the opening only: it is described, not kept.
    FArgs.SetRecord(nullptr);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(48, 40, 48, 24);
    rows->setSpacing(12);
    FTitle = new QLabel(QStringLiteral("Em construção"), this);
    QFont f = FTitle->font();
    f.setPixelSize(26);
    f.setBold(true);
    FTitle->setFont(f);
    TAppStyle::SetTextColor(FTitle, TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x33, 0x33, 0x33)));
    rows->addWidget(FTitle);

    const QString caption = aCaption.trimmed();
    FScreenLabel = new QLabel(caption.isEmpty() ? aScreen : QStringLiteral("%1 (%2)").arg(caption, aScreen), this);
    QFont s = FScreenLabel->font();
    s.setPixelSize(16);
    FScreenLabel->setFont(s);
    FScreenLabel->setTextFormat(Qt::PlainText);
    rows->addWidget(FScreenLabel);

    auto* note = new QLabel(QStringLiteral("Este ecrã ainda não está disponível nesta versão. Foi aberto com:"), this);
    note->setWordWrap(true);
    rows->addWidget(note);

    FArgsLabel = new QLabel(this);
    FArgsLabel->setTextFormat(Qt::PlainText);
    FArgsLabel->setWordWrap(true);
    FArgsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FArgsLabel->setContentsMargins(16, 0, 0, 0);
    rows->addWidget(FArgsLabel);

    FRefreshLabel = new QLabel(this);
    FRefreshLabel->setTextFormat(Qt::PlainText);
    FRefreshLabel->hide();
    rows->addWidget(FRefreshLabel);
    rows->addStretch(1);
    ShowArgs(aArgs);
}

void TFramePlaceholder::ShowArgs(const TScreenArgs& aArgs) {
    const QStringList lines = aArgs.Describe();
    FArgsLabel->setText(lines.isEmpty() ? QStringLiteral("(sem argumentos)") : lines.join(QLatin1Char('\n')));
}

void TFramePlaceholder::Reopen(const TScreenArgs& aArgs) {
    FArgs = aArgs;
    FArgs.SetRecord(nullptr);
    ++FReopenCount;
    ShowArgs(aArgs);
}

void TFramePlaceholder::Refresh(const TListRefresh& aRefresh) {
    FRefreshes.append(aRefresh);
    FRefreshLabel->setText(QStringLiteral("Pedido de atualização: %1 (registo %2)").arg(aRefresh.TableName).arg(aRefresh.Id));
    FRefreshLabel->show();
}
