#pragma once
// The print options of an issued document: the format (ticket, A4, A5), the
// copy (Original ... Quadriplicado) and the copy number. Hosts (the cash
// desk, the sales screen, the document lists) build it with what runs on
// "Imprimir" and on the close button; the frame only gathers the options.

#include "Enum.Helper.Client.Filters.h"
#include "Frame.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TFramePrintDocumen : public TfrFrame {
    Q_OBJECT
public:
    using TCancel = std::function<void()>;
    using TPrint = std::function<void(const TPrinterFilter&)>;

    // aHideDocInfo: the copy choice and the copy number are hidden and
    // disabled (a document that has no copies to choose).
    TFramePrintDocumen(QWidget* aParent, TCancel aCancel, TPrint aPrint, bool aHideDocInfo = false);
    ~TFramePrintDocumen() override;

    // Fills the options for a document: the format from ActivePOSPrinter,
    // the copy from NumberCopiesInvoice, the copy number aDocLine.
    void RefreshFrame(int aDocLine);
    // Prints in A4 at once with the copy options shown.
    void PrintDocA4();
    // The options of the last print (kept until the next).
    const TPrinterFilter& Options() const { return FOptions; }

    // The options as the popup's controls give them: the format, the copy's
    // index (-1: none chosen) and the copy number as the box holds it.
    static TPrinterFilter MakeOptions(TDocPrintModelType aModel, int aCopyIndex, double aCopyNumber);

    QRadioButton* rbPOS() const { return FPOS; }
    QRadioButton* rbA4() const { return FA4; }
    QRadioButton* rbA5() const { return FA5; }
    QComboBox* cbDocLine() const { return FDocLine; }
    QSpinBox* sbLine() const { return FLine; }
    QPushButton* btnPrintConfirm() const { return FConfirm; }
    QPushButton* btnPrintCancel() const { return FCancelButton; }

private:
    void btnPrintConfirmClick();
    void btnPrintCancelClick();
    void Print(TDocPrintModelType aModel);
    TDocPrintModelType CheckedModel() const;

    TCancel FCancel;
    TPrint FPrint;
    TPrinterFilter FOptions;
    QButtonGroup* FFormats;
    QRadioButton* FPOS;
    QRadioButton* FA4;
    QRadioButton* FA5;
    QLabel* FDocLineLabel;
    QComboBox* FDocLine;
    QLabel* FLineLabel;
    QSpinBox* FLine;
    QPushButton* FConfirm;
    QPushButton* FCancelButton;
};
