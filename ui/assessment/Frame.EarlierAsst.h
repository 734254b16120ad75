#pragma once
// The overlay "SELECIONE UMA AVALIAÇÃO": the member's earlier physical and
// nutrition assessments (oldest first) to pre-fill a new assessment from.
// A link in the "Data" column chooses its row; the overlay then hides and
// says which assessment through AsstChosen. It covers its host (the page
// given at creation) and follows its size.

#include "Frame.h"

class QLabel;
class QPushButton;
class TDataGrid;
class TDBObject;
class TViewModelEarlierAsst;

class TFrameEarlierAsstPicker : public TfrFrame {
    Q_OBJECT
public:
    static inline const QString Title = QStringLiteral("SELECIONE UMA AVALIAÇÃO");

    explicit TFrameEarlierAsstPicker(QWidget* aHost);
    ~TFrameEarlierAsstPicker() override;

    // Shows the overlay in front and loads the member's assessments.
    void Open(qint64 aMemberId);
    void Close();
    bool IsOpen() const { return isVisible(); }

    TViewModelEarlierAsst* ViewModel() const { return FViewModel; }
    TDataGrid* Grid() const { return grdData; }
    // A link of the grid (what a click on it does): only column 0 chooses.
    void CellAnchorClicked(int aSourceRow, const QString& aField);

signals:
    // The row chosen (a TFAsst or a TNutAsst, owned by the picker's view
    // model, valid until the next Open).
    void AsstChosen(TDBObject* aAsst);

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Loaded(bool aOk, const QString& aError);
    TViewModelEarlierAsst* FViewModel;
    QWidget* FHost;
    QWidget* gplSelectNutAsst;
    QLabel* lblTitle;
    QPushButton* btnCloseNutAsstSelect;
    TDataGrid* grdData;
};
