#pragma once
// The page a screen that is not built yet opens as: it names the screen and
// the arguments it was opened with, and keeps what the shell asked of it
// since (a reuse with new arguments, reloads of the refresh broadcast).

#include "Frame.h"
#include "Screen.Factory.h"

#include <QList>
#include <QString>

class QLabel;
class TUnbuiltPlaceholder;

class TFramePlaceholder : public TfrFrame {
    Q_OBJECT
public:
    TFramePlaceholder(QWidget* aParent, const QString& aScreen, const QString& aCaption, const TScreenArgs& aArgs);

    QString Screen() const { return FScreen; }
    const TScreenArgs& Args() const { return FArgs; }
    // A reused tab shows the new arguments.
    void Reopen(const TScreenArgs& aArgs);
    int ReopenCount() const { return FReopenCount; }
    void Refresh(const TListRefresh& aRefresh);
    const QList<TListRefresh>& Refreshes() const { return FRefreshes; }

    QLabel* lblTitle() const { return FTitle; }
    QLabel* lblScreen() const { return FScreenLabel; }
    QLabel* lblArgs() const { return FArgsLabel; }
    QLabel* lblRefresh() const { return FRefreshLabel; }

private:
    void ShowArgs(const TScreenArgs& aArgs);
    QString FScreen;
    TScreenArgs FArgs;
    int FReopenCount = 0;
    QList<TListRefresh> FRefreshes;
    TUnbuiltPlaceholder* FPlaceholder;
    QLabel* FTitle;
    QLabel* FScreenLabel;
    QLabel* FArgsLabel;
    QLabel* FRefreshLabel;
};
