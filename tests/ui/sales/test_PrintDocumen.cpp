// The print options popup, clicked as a user clicks it: the options it
// opens with come from the settings, "Imprimir" hands the chosen format,
// copy and copy number to the host, the close button runs the host's
// cancel, and hidden document info leaves the copy controls unusable.

#include "PrintTestUtil.h"

#include "Frame.PrintDocumen.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct TPopupHost {
    int Cancelled = 0;
    std::optional<TPrinterFilter> Printed;
    std::unique_ptr<TFramePrintDocumen> Make(bool aHideDocInfo = false) {
        return std::make_unique<TFramePrintDocumen>(
            nullptr, [this] { ++Cancelled; }, [this](const TPrinterFilter& f) { Printed = f; }, aHideDocInfo);
    }
};

template <typename T>
T* Child(QWidget* aFrame, const char* aName) {
    T* w = aFrame->findChild<T*>(QString::fromLatin1(aName));
    EXPECT_NE(w, nullptr) << aName;
    return w;
}

TEST(PrintDocumenPopup, OpensWithTheSettings) {
    PrintTest::TPrinterScope scope;
    auto& s = TSysVarSettingsVantor::GetInstance();
    struct TCase {
        bool POS;
        int Copies;
        const char* Checked;
        QString Copy;
    };
    const TCase cases[] = {{false, 2, "rbA4", QStringLiteral("Duplicado")},
                           {true, 1, "rbPOS", QStringLiteral("Original")},
                           // Beyond the last copy: the last one, never none.
                           {false, 5, "rbA4", QStringLiteral("Quadriplicado")}};
    for (const TCase& c : cases) {
        s.SetActivePOSPrinter(c.POS);
        s.SetNumberCopiesInvoice(c.Copies);
        TPopupHost host;
        auto frame = host.Make();
        frame->RefreshFrame(3);
        EXPECT_TRUE(Child<QRadioButton>(frame.get(), c.Checked)->isChecked()) << c.Checked;
        EXPECT_FALSE(Child<QRadioButton>(frame.get(), "rbA5")->isChecked());
        EXPECT_EQ(Child<QComboBox>(frame.get(), "cbDocLine")->currentText(), c.Copy);
        EXPECT_EQ(Child<QSpinBox>(frame.get(), "sbLine")->value(), 3);
    }
}

TEST(PrintDocumenPopup, ImprimirHandsTheOptionsToTheHost) {
    PrintTest::TPrinterScope scope;
    TSysVarSettingsVantor::GetInstance().SetActivePOSPrinter(true);
    TPopupHost host;
    auto frame = host.Make();
    frame->RefreshFrame(1);
    Child<QComboBox>(frame.get(), "cbDocLine")->setCurrentIndex(2);
    Child<QSpinBox>(frame.get(), "sbLine")->setValue(4);
    Child<QPushButton>(frame.get(), "btnPrintConfirm")->click();
    ASSERT_TRUE(host.Printed.has_value());
    EXPECT_EQ(host.Printed->DocPrintModelType(), TDocPrintModelType::dpmtPOS);
    EXPECT_EQ(host.Printed->DocLineType(), TDocLineType::dltTriplicate);
    EXPECT_EQ(host.Printed->Line(), 4);

    // The formats exclude each other.
    Child<QRadioButton>(frame.get(), "rbA5")->click();
    EXPECT_FALSE(Child<QRadioButton>(frame.get(), "rbPOS")->isChecked());
    Child<QPushButton>(frame.get(), "btnPrintConfirm")->click();
    EXPECT_EQ(host.Printed->DocPrintModelType(), TDocPrintModelType::dpmtA5);
    EXPECT_EQ(frame->Options().DocPrintModelType(), TDocPrintModelType::dpmtA5);

    // A4 at once, whatever is checked.
    frame->PrintDocA4();
    EXPECT_EQ(host.Printed->DocPrintModelType(), TDocPrintModelType::dpmtA4);
    EXPECT_EQ(host.Cancelled, 0);

    Child<QPushButton>(frame.get(), "btnPrintCancel")->click();
    EXPECT_EQ(host.Cancelled, 1);
}

TEST(PrintDocumenPopup, HiddenDocInfoAndMissingActions) {
    PrintTest::TPrinterScope scope;
    TPopupHost host;
    auto frame = host.Make(true);
    frame->RefreshFrame(1);
    for (const char* name : {"cbDocLine", "sbLine"}) {
        QWidget* w = Child<QWidget>(frame.get(), name);
        EXPECT_FALSE(w->isEnabled()) << name;
        EXPECT_TRUE(w->isHidden()) << name;
    }
    // Without actions the buttons do nothing (and nothing breaks).
    TFramePrintDocumen bare(nullptr, {}, {}, false);
    Child<QPushButton>(&bare, "btnPrintConfirm")->click();
    Child<QPushButton>(&bare, "btnPrintCancel")->click();
    EXPECT_EQ(bare.Options().Line(), 0);

    // The copy number is rounded; no copy chosen is the original.
    const TPrinterFilter f = TFramePrintDocumen::MakeOptions(TDocPrintModelType::dpmtA4, -1, 2.6);
    EXPECT_EQ(f.Line(), 3);
    EXPECT_EQ(f.DocLineType(), TDocLineType::dltOriginal);
}

}  // namespace
