#pragma once
// The paper of the receipt-printer tests: the queue's opener is replaced by
// one that records every job (printer name, document name, bytes), and the
// printer settings are restored after each test.

#include "Print.Queue.h"
#include "Sys.VarSettingsVantor.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>

namespace PrintTest {

struct TJob {
    QString Printer;
    QString DocName;
    QByteArray Bytes;
    bool Ended = false;
};

// Every job the queue ran; a printer named in Refusing refuses its jobs.
struct TPaperRoll {
    std::mutex Mutex;
    QList<TJob> Jobs;
    QString Refusing;
};

class TCapturingPrinter : public iRawPrinter {
public:
    TCapturingPrinter(TPaperRoll& aRoll, QString aName) : FRoll(aRoll), FName(std::move(aName)) {}
    QString Name() const override { return FName; }
    bool StartDoc(const QString& aDocName) override {
        if (FName == FRoll.Refusing) return false;
        FJob.Printer = FName;
        FJob.DocName = aDocName;
        return true;
    }
    qint64 Write(const QByteArray& aBytes) override {
        FJob.Bytes += aBytes;
        return aBytes.size();
    }
    bool EndDoc() override {
        FJob.Ended = true;
        std::lock_guard lock(FRoll.Mutex);
        FRoll.Jobs << FJob;
        return true;
    }
    QString ErrorString() const override { return QStringLiteral("trabalho recusado"); }

private:
    TPaperRoll& FRoll;
    QString FName;
    TJob FJob;
};

// Captures the queue and keeps the printer settings for one test.
class TPrinterScope {
public:
    TPrinterScope() {
        auto& s = TSysVarSettingsVantor::GetInstance();
        FUsePrinter = s.UsePrinter();
        FUseActive = s.UseActivePrinter();
        FColumn = s.PrinterColumn();
        FMarg = s.PrinterMarg();
        FPOS = s.ActivePOSPrinter();
        FCopies = s.NumberCopiesInvoice();
        s.SetUsePrinter(QString());
        s.SetUseActivePrinter(true);
        s.SetPrinterColumn(48);
        s.SetPrinterMarg(0);
        TReceiptPrintQueue::Instance().SetOpener([this](const QString& aName) -> std::unique_ptr<iRawPrinter> {
            return std::make_unique<TCapturingPrinter>(Roll, aName);
        });
    }
    ~TPrinterScope() {
        TReceiptPrintQueue::Instance().ResetOpener();
        auto& s = TSysVarSettingsVantor::GetInstance();
        s.SetUsePrinter(FUsePrinter);
        s.SetUseActivePrinter(FUseActive);
        s.SetPrinterColumn(FColumn);
        s.SetPrinterMarg(FMarg);
        s.SetActivePOSPrinter(FPOS);
        s.SetNumberCopiesInvoice(FCopies);
    }
    TPrinterScope(const TPrinterScope&) = delete;
    TPrinterScope& operator=(const TPrinterScope&) = delete;

    QList<TJob> Jobs() {
        std::lock_guard lock(Roll.Mutex);
        return Roll.Jobs;
    }
    TPaperRoll Roll;

private:
    QString FUsePrinter;
    bool FUseActive = true;
    int FColumn = 48, FMarg = 0;
    bool FPOS = false;
    int FCopies = 1;
};

}  // namespace PrintTest
