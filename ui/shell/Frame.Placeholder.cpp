/*
 * Stacks the unbuilt-screen notice, a description of the opening arguments and a line for the
 * latest refresh request on one page. The constructor and Reopen both keep a copy of the arguments
 * with the record cleared, yet describe the caller's own object through ShowArgs. Refresh adds to
 * a list and leaves the arguments alone.
 */
#include "Frame.Placeholder.h"

#include "Screen.Unbuilt.h"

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
    // A screen the factory cannot build: the shell lists every way to it.
    FPlaceholder = TUnbuilt::MakePlaceholder(this, TUnbuiltPlace{aScreen, QString()},
                                             QStringLiteral("Este ecrã ainda não está disponível nesta versão. Foi aberto com:"));
    FTitle = FPlaceholder->lblTitle();
    FScreenLabel = FPlaceholder->lblFrame();
    const QString caption = aCaption.trimmed();
    // A caption "Lista" for screen "X1" shows as "Lista (X1)"; a blank caption leaves the screen
    // name alone.
    FScreenLabel->setText(caption.isEmpty() ? aScreen : QStringLiteral("%1 (%2)").arg(caption, aScreen));
    rows->addWidget(FPlaceholder);

    FArgsLabel = new QLabel(this);
    // Plain text keeps argument values that look like markup from being rendered as such.
    FArgsLabel->setTextFormat(Qt::PlainText);
    FArgsLabel->setWordWrap(true);
    FArgsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    FArgsLabel->setContentsMargins(16, 0, 0, 0);
    rows->addWidget(FArgsLabel);

    FRefreshLabel = new QLabel(this);
    FRefreshLabel->setTextFormat(Qt::PlainText);
    // Stays hidden until the first Refresh.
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
    // The list keeps every request in order, repeats included; the label shows the last one only.
    FRefreshes.append(aRefresh);
    FRefreshLabel->setText(QStringLiteral("Pedido de atualização: %1 (registo %2)").arg(aRefresh.TableName).arg(aRefresh.Id));
    FRefreshLabel->show();
}
