// The assessment import wizard at each step with a sample file of the demo
// members (a negative weight and an unknown code among them), its errors,
// the result of an import and the rows it left out.

#include "Frame.ImportFAsst.h"
#include "Gallery.h"
#include "ViewModel.ImportFAsst.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace {

using AsstImportVM = TViewModelImportFAsst;

// The sample file; each import shot uses its own year, so that the stand-in
// takes each shot's rows as new assessments.
QString AsstImportSample(int aYear) {
    // The year goes into both the file name and the dates, so shots of one year rewrite the same
    // file and other years leave it alone.
    const QString path = QDir::temp().filePath(QStringLiteral("vantor-gallery-avaliacoes-%1.csv").arg(aYear));
    QFile f(path);
    // By the readers' rules two lines are kept out by the client: -71 is negative, and 1.234,5
    // holds two different separators. The unknown X9999 reads well and only the server can refuse
    // it. The second S00004 line repeats the code and date of the one kept out.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QStringLiteral("Codigo;Data;Proxima;Peso;Altura;Massa gorda;Cintura;Anca;Tensao\n"
                               "S00001;12/01/%1;12/04/%1;80,5;181;21,5;90;101;128\n"
                               "S00002;13/01/%1;;64,2;165;27,1;72;96;117\n"
                               "S00003;14/01/%1;14/04/%1;-71;170;18,9;84;98;121\n"
                               "S00004;15/01/%1;15/04/%1;58;158;1.234,5;70;93;110\n"
                               "X9999;15/01/%1;;77;177;20;88;99;125\n"
                               "S00004;15/01/%1;;58,4;158;24;70;93;112\n")
                    .arg(aYear)
                    .toUtf8());
    // The file object closes as the function returns, so the caller opens the complete text.
    return path;
}

// Finds the field by its exact caption; its index in the catalogue is also its row in the grid,
// with the choice box in column 1. A caption that matches no field changes nothing and reports
// nothing, so a renamed label must be renamed here too.
void AsstImportChoose(TFrameImportFAsst* f, const char* aLabel, const QString& aChoice) {
    auto* table = f->findChild<QTableWidget*>(QStringLiteral("grdColumnMapping"));
    if (!table) return;
    const auto& fields = AsstImportVM::Fields();
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[size_t(i)].Label == QString::fromUtf8(aLabel))
            if (auto* box = qobject_cast<QComboBox*>(table->cellWidget(i, 1))) box->setCurrentText(aChoice);
}

// Gives each of the sample's nine headers to one field; the other fields keep the choice they had.
void AsstImportMapSample(TFrameImportFAsst* f) {
    AsstImportChoose(f, "Código cliente", QStringLiteral("Codigo"));
    AsstImportChoose(f, "Data", QStringLiteral("Data"));
    AsstImportChoose(f, "Data da próxima Avaliação Fisica", QStringLiteral("Proxima"));
    AsstImportChoose(f, "Peso", QStringLiteral("Peso"));
    AsstImportChoose(f, "Altura", QStringLiteral("Altura"));
    AsstImportChoose(f, "Percentagem de massa gorda", QStringLiteral("Massa gorda"));
    AsstImportChoose(f, "Perimetro da Cintura", QStringLiteral("Cintura"));
    AsstImportChoose(f, "Perimetro da Anca", QStringLiteral("Anca"));
    AsstImportChoose(f, "Tensão Arterial Sistolica/alta(mmHg)", QStringLiteral("Tensao"));
}

// The open dialog is replaced for the whole class, not for one frame. The click runs its handler
// before it returns, so the replacement can be taken back at once and no later frame picks up this
// file.
TFrameImportFAsst* AsstImportFrameWithFile(const QString& aFile) {
    auto* f = new TFrameImportFAsst(nullptr, [] {});
    f->resize(TGallery::ShotSize);
    TFrameImportFAsst::SetOpenDialog([aFile](QWidget*) { return aFile; });
    if (auto* open = f->findChild<QPushButton*>(QStringLiteral("btnOpenFile"))) open->click();
    TFrameImportFAsst::SetOpenDialog(nullptr);
    return f;
}

// Walks the wizard up to a step, one move whenever the screen is idle.
QWidget* AsstImportAt(TGalleryContext& c, int aStep, int aYear = 2020) {
    if (!c.SignIn()) return nullptr;
    TFrameImportFAsst* f = AsstImportFrameWithFile(AsstImportSample(aYear));
    // A child of the frame, so the walk ends with it if the page is closed early.
    auto* timer = new QTimer(f);
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, f, [f, timer, aStep] {
        // A tick during a job is skipped, and the next one looks again 30 ms later.
        if (f->IsLoadingData() || f->ViewModel()->Tasks().IsBusy()) return;
        const int step = f->Step();
        // Tested before the step is filled in: a walk to stMapping stops with the boxes untouched,
        // and one to stPreview fills them, moves on and stops at the next idle tick. The step
        // values must rise in the wizard's order.
        if (step >= aStep) {
            timer->stop();
            return;
        }
        if (step == TFrameImportFAsst::stMapping) AsstImportMapSample(f);
        // The sample's heights, such as 181, are centimetres. This step is left by saving, not by
        // NextOption.
        if (step == TFrameImportFAsst::stSend) {
            if (auto* unit = f->findChild<QComboBox*>(QStringLiteral("cmeHeightUnitMeasu"))) unit->setCurrentText(QStringLiteral("Cm"));
            f->SaveOption();
            return;
        }
        f->NextOption();
    });
    timer->start();
    return f;
}

// The step alone is not enough, since a job may still be filling it. The cast needs the page to be
// the wizard's frame itself.
bool AsstImportAtStep(QWidget* w, int aStep) {
    auto* f = static_cast<TFrameImportFAsst*>(w);
    return f->Step() == aStep && !f->IsLoadingData() && !f->ViewModel()->Tasks().IsBusy();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-file"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    return AsstImportFrameWithFile(AsstImportSample(2020));
})

// A file without a separator in its first line.
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-file-error"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        const QString path = QDir::temp().filePath(QStringLiteral("vantor-gallery-avaliacoes-sem-separador.csv"));
        // The first line has no comma, semicolon or tab, so DetectFormat finds no separator.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write("Codigo Data Peso\nS00001 12/01/2020 80\n");
        // Closed by hand because the object lives on while the frame opens the same path;
        // unflushed text would be missing from the file.
        file.close();
        TFrameImportFAsst* f = AsstImportFrameWithFile(path);
        f->NextOption();
        return f;
    },
    [](QWidget* w) {
        auto* l = w->findChild<QLabel*>(QStringLiteral("lblFileSelectErrorHtml"));
        return l && !l->text().isEmpty() && !static_cast<TFrameImportFAsst*>(w)->ViewModel()->Tasks().IsBusy();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-mapping"),
    [](TGalleryContext& c) { return AsstImportAt(c, TFrameImportFAsst::stMapping); },
    [](QWidget* w) { return AsstImportAtStep(w, TFrameImportFAsst::stMapping); },
    [](QWidget* w) { AsstImportMapSample(static_cast<TFrameImportFAsst*>(w)); })

// One header for two fields, a required field left out, the code by default.
VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-mapping-error"),
    [](TGalleryContext& c) { return AsstImportAt(c, TFrameImportFAsst::stMapping); },
    [](QWidget* w) { return AsstImportAtStep(w, TFrameImportFAsst::stMapping); },
    [](QWidget* w) {
        auto* f = static_cast<TFrameImportFAsst*>(w);
        // The valid mapping comes first, as it would overwrite the three wrong choices below.
        AsstImportMapSample(f);
        AsstImportChoose(f, "Altura", QStringLiteral("Peso"));
        AsstImportChoose(f, "Data", AsstImportVM::SkipText());
        AsstImportChoose(f, "Código cliente", AsstImportVM::DefaultText());
        f->NextOption();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-preview"),
    [](TGalleryContext& c) { return AsstImportAt(c, TFrameImportFAsst::stPreview); },
    [](QWidget* w) { return AsstImportAtStep(w, TFrameImportFAsst::stPreview); })

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-options"),
    [](TGalleryContext& c) { return AsstImportAt(c, TFrameImportFAsst::stSend); },
    [](QWidget* w) { return AsstImportAtStep(w, TFrameImportFAsst::stSend); })

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-result"),
    [](TGalleryContext& c) { return AsstImportAt(c, TFrameImportFAsst::stResults, 2021); },
    [](QWidget* w) { return AsstImportAtStep(w, TFrameImportFAsst::stResults); })

VANTOR_GALLERY_SHOT(QStringLiteral("assessment-import-excluded"),
    [](TGalleryContext& c) { return AsstImportAt(c, TFrameImportFAsst::stResults, 2022); },
    [](QWidget* w) { return AsstImportAtStep(w, TFrameImportFAsst::stResults); },
    [](QWidget* w) {
        // Emitting the label's own signal runs what is connected to its link, as a user's click
        // would.
        if (auto* l = w->findChild<QLabel*>(QStringLiteral("lblResultsHtml"))) emit l->linkActivated(QStringLiteral("showerror"));
    })
