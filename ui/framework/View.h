#pragma once
// The base of the program's windows (the main window, the window that holds
// a screen when screens open in separate windows, the settings window): a
// wait indicator, a small message popup, and a scrolling content area that
// keeps the focused control above the on-screen keyboard. Descendants put
// their content into lytView(). Closing the window hides it.

#include "iView.Link.h"
#include "iView.Refresh.h"
#include "iViewModel.CRUDList.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <memory>

class QLabel;
class QScrollArea;
class TBusyIndicator;
class TOverlayPopup;

class TfrView : public QWidget, public iEventKeyboardFrame {
    Q_OBJECT
public:
    explicit TfrView(QWidget* aParent = nullptr);
    ~TfrView() override;

    void StartCursor();
    void StopCursor();
    bool IsCursorRunning() const;

    // The message popup; with aAutoHide it fades out after 2 s. A click on it closes it.
    void OpenMessage(const QString& PMessage);
    void OpenMessage(const QString& PMessage, bool PAutoHide);
    bool IsMessageOpen() const;
    QString MessageText() const;

    // The on-screen keyboard: shown for text-entry controls, hidden on exit.
    void editTap(QObject* Sender, const QPointF& Point) override;
    void editExit(QObject* Sender) override;

    // Hands the class name and parameter to every open window that takes view links.
    static void ApplyViewLink(const QString& FormClassName, qint64 Params);

    QScrollArea* vsbView() const { return FScroll; }
    QWidget* lytView() const { return FContent; }

    // Free for descendants; the base never reads them.
    iViewModelCL* fViewModel = nullptr;
    qint64 fParamsShow = 0;
    QString fParamsString;
    QObject* fParamsObject = nullptr;
    iCallbackMethod* fcallbackMethod = nullptr;

private:
    void AdjustForKeyboard();
    TBusyIndicator* FCursor;
    TOverlayPopup* FMessage;
    QLabel* FMessageLabel;
    QScrollArea* FScroll;
    QWidget* FContent;
    QMetaObject::Connection FFocusChanged;
    QMetaObject::Connection FKeyboardChanged;
    QRectF FKBBounds;
    bool FNeedOffset = false;
};
