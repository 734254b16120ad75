#pragma once
// The content of the main window's select-client layer: a title band
// "SELECIONE UM CLIENTE" with a close button over the member picker of
// customers (members and companies, disabled ones left out). The top bar's
// client search runs in it; what follows (the picker shown, a notice, the
// record to open) comes out of its view model.

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class TFrameMemberSearch;
class TViewModelSelectClient;
class iDestroyFrame;

class TFrameSelectClient : public QWidget {
    Q_OBJECT
public:
    TFrameSelectClient(QWidget* aParent, iDestroyFrame* aDestroyFrame);

    // A search of the top bar: the text in the column (TSearchColumnForCustom) given.
    void Search(const QString& aText, int aColumnId);
    // The close button: the layer goes without a pick.
    void btnCancelSelectClientClick();

    TViewModelSelectClient* ViewModel() const { return FViewModel; }
    TFrameMemberSearch* frmCustomSearch() const { return FSearch; }
    QLabel* lblSelectClient() const { return FTitle; }
    QToolButton* btnCancelSelectClient() const { return FCancel; }

protected:
    // Escape closes the layer like its close button.
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    TViewModelSelectClient* FViewModel;
    QLabel* FTitle;
    QToolButton* FCancel;
    TFrameMemberSearch* FSearch;
};
