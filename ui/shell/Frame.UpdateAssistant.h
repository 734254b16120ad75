#pragma once
// The update assistant: the message of the sign-in ("Uma nova versão está
// disponível. ..."), "Atualizar agora" (the installer is downloaded in the
// background, checked and opened), "Atualizar mais tarde" (not while the
// update is mandatory), and the manual-download link.

#include <QString>
#include <QWidget>

class QLabel;
class TColorButton;
class TTaskRunner;
class QToolButton;

class TFrameUpdateAssistant : public QWidget {
    Q_OBJECT
public:
    explicit TFrameUpdateAssistant(QWidget* aParent = nullptr);

    void SetMessage(const QString& aText);
    QString Message() const;
    void SetMandatory(bool aMandatory);
    bool IsMandatory() const { return FMandatory; }
    // "Atualizar agora": the download runs; the message says how it went.
    void Install();
    bool IsDownloading() const;

    QLabel* lblMessage() const { return FMessage; }
    TColorButton* btnInstall() const { return FInstall; }
    TColorButton* btnDismiss() const { return FDismiss; }
    QToolButton* btnClose() const { return FClose; }
    QLabel* lblNewVersionLink() const { return FLink; }

signals:
    // "Atualizar mais tarde" or the close button (never while mandatory).
    void Dismissed();

private:
    QLabel* FTitle;
    QLabel* FMessage;
    TColorButton* FInstall;
    TColorButton* FDismiss;
    QToolButton* FClose;
    QLabel* FLink;
    TTaskRunner* FTasks;
    bool FMandatory = false;
};
