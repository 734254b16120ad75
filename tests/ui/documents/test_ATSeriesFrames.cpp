// The series list and editor offscreen, built by the screen factory as the
// program builds them, against the stand-in with the fake series program:
// the list's title, header rows and links, the editor opened from a row,
// its states, the finish panel, the cancel question, and the supplier
// question of the list.

#include "ATSeriesTestSupport.h"

#include "Frame.DocumentATSeriesCRUD.h"
#include "Frame.DocumentATSeriesSearch.h"
#include "Enum.Translator.h"
#include "Frame.MyDialog.h"
#include "Frame.SearchParts.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Grid.View.h"
#include "Screen.Factory.h"
#include "Ui.Widgets.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

namespace {

using namespace ATSeriesTest;
using FrameworkTest::WaitUntil;

// Drives the real list and editor widgets through clicks and reads back what they show. A test
// opens the list, finds a row by series and document type, and either follows its link, which
// leaves the record in FPicked, or hands the row's record straight to a new editor. Work runs in
// the background, so a result may be checked only after WaitForTasks or after a wait on the
// frame's own signal. An editor does not update the open list: the test refreshes it and looks the
// row up again, as old indices may no longer fit.
class ATSeriesFrames : public TATSeriesStandIn {
protected:
    // The list as the program opens it; the rows its links hand over are kept.
    std::unique_ptr<TFrameDocumentATSeriesSearch> OpenList() {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDocumentATSeriesSearch"));
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and cannot
        // be used in a function that returns one. The explicit return below stops the work
        // instead, and the caller's ASSERT_TRUE ends the test.
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenHost host;
        // Stands in for the main window: a link that opens an editor ends here, and the test opens
        // the editor itself. The lambda captures the fixture, so the list must not outlive the
        // test body.
        host.FrameShortcut = [this](TDBObject* aRecord) { FPicked = aRecord; };
        // Make returns a base pointer, and the cast down is unchecked. It is right only as long as
        // the name looked up above belongs to this very class.
        std::unique_ptr<TFrameDocumentATSeriesSearch> frame(
            static_cast<TFrameDocumentATSeriesSearch*>(entry->Make(host, TScreenArgs())));
        frame->resize(1366, 700);
        frame->show();
        // The rows are loaded by a background task. Returning earlier would give the tests an
        // empty or half-filled list.
        EXPECT_TRUE(WaitForTasks(30000));
        return frame;
    }
    // The editor as the program opens it for a record.
    static std::unique_ptr<TFrameDocumentATSeriesCRUD> OpenEditor(TDBObject* aRecord) {
        const TScreenEntry* entry = TScreenFactory::Find(QStringLiteral("TFrameDocumentATSeriesCRUD"));
        EXPECT_NE(entry, nullptr);
        if (!entry) return nullptr;
        TScreenArgs args;
        args.SetRecord(aRecord);
        std::unique_ptr<TFrameDocumentATSeriesCRUD> frame(static_cast<TFrameDocumentATSeriesCRUD*>(entry->Make(TScreenHost(), args)));
        frame->resize(1000, 650);
        // The editor has to be shown, since isVisible() on a child widget is true only when its
        // parents are visible too. Nothing is waited for here: the labels and buttons are checked
        // right after opening.
        frame->show();
        return frame;
    }
    // Gives the position among all rows, header rows included, so the same number serves the view
    // model's list, the table model and the grid. The first match wins; -1 means no such series,
    // which callers must rule out before they index with it.
    static int RowOf(const TFrameDocumentATSeriesSearch& aList, const QString& aSerie, const QString& aType) {
        const auto& rows = aList.ViewModel()->SeriesList();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Serie() == aSerie && rows[i]->TipoDoc() == aType) return int(i);
        return -1;
    }
    // The open question of a frame (its dialog), or nullptr.
    static TFrameMyDialog* Question(QWidget& aFrame) {
        // A question is told from other dialogs by its visible second button. Hidden dialogs that
        // stay as children of the frame are passed over for the same reason.
        for (TFrameMyDialog* d : aFrame.findChildren<TFrameMyDialog*>())
            if (d->isVisible() && d->btn2->isVisible()) return d;
        return nullptr;
    }
    // Empty when no error popup is open, so it can be streamed into any failed check as well as
    // compared with an expected message.
    static QString ErrorText(TfrFrame& aFrame) {
        TFrameMyDialog* d = aFrame.Dialog(TfrFrame::TBasePopup::Error);
        return aFrame.IsPopupOpen(TfrFrame::TBasePopup::Error) && d ? d->MessageInfo() : QString();
    }
    // Borrowed from the list's rows, never deleted here. GoogleTest builds a new fixture for each
    // test, so null means that no link has handed over a record in this test.
    TDBObject* FPicked = nullptr;
};

TEST_F(ATSeriesFrames, TheListShowsTheClubsSeriesUnderHeaderRowsAndOpensTheEditor) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    const auto& rows = list->ViewModel()->SeriesList();
    // Two header rows and at least two series, the least with which the checks below mean
    // something.
    ASSERT_GE(rows.size(), 4u);
    int headers = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Header rows sit in the same list as the series and are marked by a negative status.
        // Those rows alone must span the whole grid width.
        const bool header = rows[i]->SeriesStatusId() < 0;
        headers += header;
        EXPECT_EQ(list->grdData->isFirstColumnSpanned(int(i), QModelIndex()), header) << i;
    }
    EXPECT_EQ(headers, 2);
    // The title counts series without the two headers: six rows would read "4 Documentos/Séries".
    EXPECT_EQ(list->lblTitle->text(), QStringLiteral("%1 Documentos/Séries").arg(rows.size() - 2));
    EXPECT_TRUE(list->grdData->isEnabled());
    // Row 0 is the customer header, so the selection starts on the first real series.
    EXPECT_EQ(list->grdData->CurrentSourceRow(), 1);
    // A header row's cell has no link; a customer series opens its editor.
    list->CellAnchorClick(0);
    EXPECT_EQ(FPicked, nullptr);
    // The series the club added since the demo was made: not registered, so
    // nothing can be issued in it yet.
    const int ft = RowOf(*list, PendingSerie(), QStringLiteral("FT"));
    ASSERT_GE(ft, 0);
    TATSeriesListModel* model = list->ViewModel()->SeriesModel();
    const int codeColumn = model->FieldIndex(QStringLiteral("CodValidacaoSerie"));
    // An unregistered series holds the code "0", as the row's own value shows further down; the
    // column puts words in its place.
    EXPECT_EQ(model->DisplayText(ft, codeColumn), QStringLiteral("Não registada"));
    EXPECT_EQ(model->DisplayText(RowOf(*list, DemoYearSerie(), QStringLiteral("FR")), codeColumn), QStringLiteral("JFJ3KS2M"));
    // The same save succeeds at the end of this test, once the series has a code. Together the two
    // calls show that the registration makes the difference.
    EXPECT_FALSE(TrySaveDocument(QStringLiteral("FT"), QStringLiteral("C3")).Success);
    list->grdData->ClickLink(ft, QStringLiteral("Action"));
    // Compares pointers: the list hands over the very record behind the row, not another one with
    // equal values.
    ASSERT_EQ(FPicked, rows[size_t(ft)]);
    auto editor = OpenEditor(FPicked);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->lblSerie->text(), PendingSerie());
    EXPECT_EQ(editor->lblTipoDoc->text(), QStringLiteral("Fatura"));
    EXPECT_EQ(editor->lblTipoSerie->text(), QStringLiteral("Normal"));
    EXPECT_EQ(editor->lblNumCertSWFatur->text(), QStringLiteral("9999")) << "the program's certification number setting";
    EXPECT_EQ(editor->lblDataInicioPrevUtiliz->text(), QStringLiteral("01-01-%1").arg(QDate::currentDate().year()));
    EXPECT_TRUE(editor->lblSubTitle->text().isEmpty()) << "no code yet";
    EXPECT_TRUE(editor->btnAction->isEnabled());
    EXPECT_EQ(editor->btnAction->text(), QStringLiteral("Registar"));
    EXPECT_FALSE(editor->lblLink->isVisible());

    // "Registar": the code shown, nothing more to do, the list told.
    QSignalSpy saved(editor.get(), &TFrameDocumentATSeriesCRUD::Saved);
    QSignalSpy reloaded(list.get(), &TFrameDocumentATSeriesSearch::Loaded);
    editor->btnAction->click();
    // wait() counts only signals that arrive after it starts, so the save has to end through the
    // event loop and not inside click(). The spy was made before the click to have the signal's
    // argument on record.
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_TRUE(saved.takeFirst().at(0).toBool()) << ErrorText(*editor).toStdString();
    EXPECT_EQ(editor->lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Série registada com sucesso"));
    // The code is read from the editor's record instead of being written out here, and everything
    // below is compared with it.
    const QString code = editor->ViewModel()->Record()->CodValidacaoSerie();
    EXPECT_EQ(editor->lblBaseSaveOkWithTextLargeDetail()->text(), QStringLiteral("Código Validação: ") + code);
    EXPECT_FALSE(editor->btnAction->isEnabled());
    EXPECT_EQ(rows[size_t(ft)]->CodValidacaoSerie(), QStringLiteral("0")) << "the list's row stays as it was";
    // The refresh broadcast reaches an open list through the program's main
    // window; here the list's own refresh is what it asks for.
    list->RefreshFrame(false);
    ASSERT_TRUE(WaitForTasks(30000));
    // The refresh may have moved the row, so it is searched for anew instead of reusing ft.
    const int again = RowOf(*list, PendingSerie(), QStringLiteral("FT"));
    ASSERT_GE(again, 0);
    EXPECT_EQ(list->ViewModel()->SeriesList()[size_t(again)]->CodValidacaoSerie(), code);
    EXPECT_EQ(list->ViewModel()->SeriesList()[size_t(again)]->SeriesStatusId(), 1);
    EXPECT_EQ(model->DisplayText(again, codeColumn), code);
    // Now the series issues documents, which carry its code.
    const qint64 doc = SaveDocument(QStringLiteral("FT"), QStringLiteral("C3"));
    ASSERT_GT(doc, 0);
    const auto print = TDBClientInvoice().GetInvoiceForPrint(qint32(doc), 0);
    ASSERT_TRUE(print && print->InvoiceView() && print->InvoiceView()->DocumentInvoice());
    // The ATCUD is the validation code, a hyphen and the document's number in the series. This is
    // the first document, so a code ABCD2345 would give "ABCD2345-1".
    EXPECT_EQ(print->InvoiceView()->DocumentInvoice()->ATCUD(), code + QStringLiteral("-1"));
    // The closing asterisk ends the H field of the QR text. Without it in the search, a number
    // such as 10 would match as well.
    EXPECT_TRUE(print->InvoiceView()->DocumentInvoice()->QrCode().contains(QStringLiteral("*H:") + code + QStringLiteral("-1*")));
}

TEST_F(ATSeriesFrames, TheEditorsLinkFinishesWithAJustificationOrCancelsAfterAQuestion) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    // A closed series offers nothing.
    TDocATSeriesView closed;
    // The record is a local declared before its editor, so it is destroyed after it and stays
    // valid for the editor's whole life.
    closed.SetSeriesStatusId(3);
    closed.SetCodValidacaoSerie(QStringLiteral("KX4P9QTR"));
    auto shut = OpenEditor(&closed);
    EXPECT_FALSE(shut->btnAction->isEnabled());
    EXPECT_TRUE(shut->lblLink->isVisible());
    EXPECT_FALSE(shut->lblLink->isEnabled());
    EXPECT_EQ(shut->lblLink->text(), QStringLiteral("Anular/Finalizar Série"));
    EXPECT_EQ(shut->lblSubTitle->text(), QStringLiteral("Código de Validação: KX4P9QTR"));

    // The active invoice-receipt series with a document: finish.
    SaveDocument(QStringLiteral("FR"));
    // Whether the link finishes or cancels depends on the last document number in the record. The
    // list must therefore load again after the save, or the editor would get a row from before the
    // document.
    list->RefreshFrame(false);
    ASSERT_TRUE(WaitForTasks(30000));
    const int fr = RowOf(*list, TodaysSerie(), QStringLiteral("FR"));
    ASSERT_GE(fr, 0);
    auto finish = OpenEditor(list->ViewModel()->SeriesList()[size_t(fr)]);
    EXPECT_FALSE(finish->btnAction->isEnabled());
    ASSERT_TRUE(finish->lblLink->isEnabled());
    EXPECT_EQ(finish->lblLink->text(), QStringLiteral("Finalizar Série"));
    finish->lblLink->click();
    ASSERT_TRUE(finish->IsFinishPanelOpen());
    finish->btnCloseFinish->click();
    EXPECT_FALSE(finish->IsFinishPanelOpen());
    // Opened again because closing the panel only backs out; the link must still work afterwards.
    finish->lblLink->click();
    // Four spaces count as no justification. The panel stays open and the error shows at once,
    // without a wait, since no task was started.
    finish->edJustification->setText(QStringLiteral("    "));
    finish->btnFinish->click();
    EXPECT_EQ(ErrorText(*finish), QStringLiteral("Insira um motivo pelo qual realiza esta operação."));
    EXPECT_TRUE(finish->IsFinishPanelOpen()) << "nothing sent";
    finish->edJustification->setText(QStringLiteral("Nova série"));
    QSignalSpy saved(finish.get(), &TFrameDocumentATSeriesCRUD::Saved);
    finish->btnFinish->click();
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_TRUE(saved.takeFirst().at(0).toBool()) << ErrorText(*finish).toStdString();
    EXPECT_FALSE(finish->IsFinishPanelOpen());
    EXPECT_EQ(finish->lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Série finalizada com sucesso"));
    EXPECT_FALSE(finish->lblLink->isEnabled());

    // The active supplier series without documents... is the list's; a
    // customer one without documents: register the credit notes', then cancel.
    const int nc = RowOf(*list, PendingSerie(), QStringLiteral("NC"));
    ASSERT_GE(nc, 0);
    auto reg = OpenEditor(list->ViewModel()->SeriesList()[size_t(nc)]);
    QSignalSpy registered(reg.get(), &TFrameDocumentATSeriesCRUD::Saved);
    reg->btnAction->click();
    ASSERT_TRUE(registered.wait(30000));
    list->RefreshFrame(false);
    ASSERT_TRUE(WaitForTasks(30000));
    const int active = RowOf(*list, PendingSerie(), QStringLiteral("NC"));
    ASSERT_GE(active, 0);
    // A new editor on the reloaded row: only that row has the active status which turns the link
    // into "Anular Série", as the series is registered but holds no document.
    auto cancel = OpenEditor(list->ViewModel()->SeriesList()[size_t(active)]);
    ASSERT_EQ(cancel->lblLink->text(), QStringLiteral("Anular Série"));
    cancel->lblLink->click();
    TFrameMyDialog* q = Question(*cancel);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->lblTitle->text(), QStringLiteral("Anular Série?"));
    EXPECT_EQ(q->btn1->text(), QStringLiteral("Sim, anular série "));
    EXPECT_EQ(q->btn2->text(), QStringLiteral("Não, voltar ao formulário"));
    q->btn2->click();
    // The question may close a little after the click, so its state is polled rather than read
    // once.
    EXPECT_TRUE(WaitUntil([&] { return !cancel->IsQuestionOpen(); }));
    EXPECT_TRUE(cancel->lblLink->isEnabled()) << "going back changes nothing";
    cancel->lblLink->click();
    // Looked up again, because the earlier pointer belongs to the question that was just closed.
    q = Question(*cancel);
    ASSERT_NE(q, nullptr);
    QSignalSpy cancelled(cancel.get(), &TFrameDocumentATSeriesCRUD::Saved);
    q->btn1->click();
    ASSERT_TRUE(cancelled.wait(30000));
    EXPECT_TRUE(cancelled.takeFirst().at(0).toBool()) << ErrorText(*cancel).toStdString();
    EXPECT_EQ(cancel->lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Série anulada com sucesso"));
}

TEST_F(ATSeriesFrames, ARefusedActionLeavesTheEditorAsItWas) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    const int fs = RowOf(*list, PendingSerie(), QStringLiteral("FS"));
    ASSERT_GE(fs, 0);
    auto editor = OpenEditor(list->ViewModel()->SeriesList()[size_t(fs)]);
    // Set after the list and editor are open and before the click, so that only the registration
    // meets the refusal.
    qputenv("FAKE_TALLYSEAL_SCENARIO", "refuse");
    QSignalSpy saved(editor.get(), &TFrameDocumentATSeriesCRUD::Saved);
    editor->btnAction->click();
    ASSERT_TRUE(saved.wait(30000));
    // takeFirst also empties the spy, leaving it ready for the second attempt below.
    EXPECT_FALSE(saved.takeFirst().at(0).toBool());
    EXPECT_EQ(ErrorText(*editor), QStringLiteral("A série %1 já se encontra registada.").arg(PendingSerie()));
    EXPECT_TRUE(editor->btnAction->isEnabled()) << "the user can try again";
    qputenv("FAKE_TALLYSEAL_SCENARIO", "badlines");
    // Puts the first error away before the next try, so that the text read afterwards comes from
    // the second failure.
    editor->AutoHideDialog();
    editor->btnAction->click();
    ASSERT_TRUE(saved.wait(30000));
    EXPECT_EQ(ErrorText(*editor), QStringLiteral("Ocorreu um erro na gravação!"));
}

TEST_F(ATSeriesFrames, ASupplierSeriesIsAskedForThenStartedFromTheList) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    const int vpf = RowOf(*list, TodaysSerie(), QStringLiteral("VPF"));
    ASSERT_GE(vpf, 0);
    list->grdData->ClickLink(vpf, QStringLiteral("Action"));
    EXPECT_EQ(FPicked, nullptr) << "a supplier series never opens the editor";
    TFrameMyDialog* q = Question(*list);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->lblTitle->text(), QStringLiteral("Iniciar série?"));
    EXPECT_EQ(q->MessageInfo(), QStringLiteral("Quer mesmo iniciar a série?"));
    EXPECT_EQ(q->btn1->text(), QStringLiteral("Sim, iniciar série"));
    QSignalSpy loaded(list.get(), &TFrameDocumentATSeriesSearch::Loaded);
    q->btn1->click();
    // Starting a supplier series makes the list load again by itself, so the test waits for Loaded
    // and calls no refresh.
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_EQ(list->lblBaseSaveOkWithTextLarge()->text(), QStringLiteral("Série iniciada com sucesso"));
    const int now = RowOf(*list, TodaysSerie(), QStringLiteral("VPF"));
    ASSERT_GE(now, 0);
    EXPECT_EQ(list->ViewModel()->SeriesList()[size_t(now)]->SeriesStatusId(), 1);
    // Looks for the link's text between its tags. The series is now active, so the action on offer
    // has changed from starting to finishing.
    EXPECT_TRUE(list->ViewModel()->SeriesModel()->DisplayText(now, list->ViewModel()->SeriesModel()->FieldIndex(QStringLiteral("Action")))
                    .contains(QStringLiteral(">Finalizar<")));
}

TEST_F(ATSeriesFrames, AFilterPickChangesNothingUntilResultsAreAsked) {
    auto list = OpenList();
    ASSERT_TRUE(list);
    const size_t before = list->ViewModel()->SeriesList().size();
    TEnumForBinding finished(3, QStringLiteral("Finalizada"), QString(), QStringLiteral("TATSeriesStatusForFilter"));
    TSearchedObject pick;
    pick.Entry = &finished;
    list->SearchObject(pick);
    EXPECT_EQ(list->ffrmStatus->btnObjctId->text(), QStringLiteral("Finalizada"));
    // The pick changes the filter's button only; the rows stay until the results button below is
    // clicked.
    EXPECT_EQ(list->ViewModel()->SeriesList().size(), before);
    list->mtvFilter->btnResults()->click();
    ASSERT_TRUE(WaitForTasks(30000));
    // Header rows have negative statuses and remain under any filter, so they are let through next
    // to the finished series.
    for (const TDocATSeriesView* r : list->ViewModel()->SeriesList()) EXPECT_TRUE(r->SeriesStatusId() == 3 || r->SeriesStatusId() < 0);
}

}  // namespace
