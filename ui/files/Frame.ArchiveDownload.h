#pragma once
// The download panel of the digital archive: a layer over the screen that
// names the period, shows the archive's address as selectable text with a
// button that copies it, and the progress of the saving (a bar and its
// figures), then what came of it. Esc, its close button and "Fechar" close
// it; closing it while it saves cancels the saving.

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TGlyphButton;
class TOverlayPopup;

class TFrameArchiveDownload : public QWidget {
    Q_OBJECT
public:
    // aHost: the screen it opens over.
    explicit TFrameArchiveDownload(QWidget* aHost);

    enum class TState { Saving, Saved, Failed, LinkOnly };
    // Opens for a period and its address, in aState with aText.
    void Open(const QString& aPeriod, const QString& aLink, TState aState, const QString& aText);
    // The bar at aPercent (-1: running, the whole size unknown) and its figures.
    void SetProgress(int aPercent, const QString& aText);
    // The end of the saving: saved, or failed with the reason.
    void Finish(bool aSaved, const QString& aText);
    void Close();
    bool IsOpen() const;
    TState State() const { return FState; }

    TOverlayPopup* pppDownload = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblPeriod = nullptr;
    QLineEdit* edtLink = nullptr;
    QPushButton* btnCopyLink = nullptr;
    QProgressBar* pbDownload = nullptr;
    QLabel* lblStatus = nullptr;
    QPushButton* btnCancelDownload = nullptr;
    QPushButton* btnClose = nullptr;
    TGlyphButton* btnCloseX = nullptr;

signals:
    // The user closed the panel or pressed "Cancelar" while it saved.
    void CancelRequested();

private:
    void SetState(TState aState, const QString& aText);
    void FitWidth();
    TState FState = TState::LinkOnly;
};
