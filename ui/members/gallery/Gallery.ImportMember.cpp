// The member import wizard at each step with a sample file (and its
// errors), and the company customer editor: a new company in its wizard,
// a company of the demo data, and one that cannot be read.

#include "DB.Client.Enterpr.h"
#include "DB.Schema.h"
#include "DB.Schema.Views.h"
#include "Frame.Enterpr.CRUD.h"
#include "Frame.ImportMember.h"
#include "Gallery.h"
#include "Gallery.Members.h"
#include "Sys.VarSettingsVantor.h"
#include "ViewModel.Enterpr.CRUD.h"
#include "ViewModel.ImportMember.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <QScrollArea>
#include <QScrollBar>

namespace {

using VM = TViewModelImportMember;

// The name in the temp folder is fixed and the file is truncated on each call, so every shot
// starts from the same content. The path is returned even when the file could not be opened. QFile
// closes the file as the function ends, so the wizard finds it fully written.
QString SampleFile() {
    const QString path = QDir::temp().filePath(QStringLiteral("vantor-gallery-clientes.csv"));
    QFile f(path);
    // The rows differ on purpose-relevant points: G0002 mixes a short date (5/7/90) with a
    // year-first one, G0003 is cancelled and has no email or birth date, the fourth row has no
    // code, and G0005 is born on 31/02/1980, a day that does not exist. The NIF column is empty
    // throughout. Changing a row changes what the preview, rejected and result shots show.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("Codigo;Nome;Telemovel;Email;Estado;Sexo;Pagamento;Nascimento;Criado;NIF\n"
                "G0001;Ana Martins;912000001;ana@exemplo.pt;Ativo;F;Débito Direto;12/03/1985;01/02/2020;\n"
                "G0002;Rui Costa;912000002;rui@exemplo.pt;Ativo;M;Numerário;5/7/90;2020-02-03;\n"
                "G0003;Marta Sousa;912000003;;Cancelado;F;Numerário;;03/02/2020;\n"
                ";Linha sem código;912000004;;Ativo;M;Numerário;;03/02/2020;\n"
                "G0005;Pedro Alves;912000005;pedro@exemplo.pt;Ativo;M;Débito Direto;31/02/1980;04/02/2020;\n"
                "G0006;Sofia Reis;912000006;sofia@exemplo.pt;Ativo;F;Débito Direto;22/11/1979;05/02/2020;\n");
    return path;
}

// Gives the position of the first field whose label matches exactly, which is the number SetChoice
// takes. Labels carry accents, hence the UTF-8 conversion. No match gives -1, so a label changed
// in the view model has to be changed in the calls here too.
int FieldOf(const char* aLabel) {
    for (size_t i = 0; i < VM::Fields().size(); ++i)
        if (VM::Fields()[i].Label == QString::fromUtf8(aLabel)) return int(i);
    return -1;
}

// The first text is the wizard's field label, the second a column name from the header line that
// SampleFile writes. They are spelled differently, as in "Telemóvel" and "Telemovel", so a renamed
// column must be changed in both functions.
void MapSample(TFrameImportMember* f) {
    f->SetChoice(FieldOf("Código"), QStringLiteral("Codigo"));
    f->SetChoice(FieldOf("Nome"), QStringLiteral("Nome"));
    f->SetChoice(FieldOf("Telemóvel"), QStringLiteral("Telemovel"));
    f->SetChoice(FieldOf("Email"), QStringLiteral("Email"));
    f->SetChoice(FieldOf("Estado"), QStringLiteral("Estado"));
    f->SetChoice(FieldOf("Sexo"), QStringLiteral("Sexo"));
    f->SetChoice(FieldOf("Meio de Pagamento"), QStringLiteral("Pagamento"));
    f->SetChoice(FieldOf("Data de Nascimento"), QStringLiteral("Nascimento"));
    f->SetChoice(FieldOf("Data de Criação"), QStringLiteral("Criado"));
    // The sample file has no column for the cancellation date, so this field takes the default
    // choice instead of a column.
    f->SetChoice(FieldOf("Data de Cancelamento"), VM::DefaultText);
    f->SetChoice(FieldOf("Contribuinte"), QStringLiteral("NIF"));
}

// Walks the wizard up to a step, one move whenever the screen is idle.
QWidget* ImportAt(TGalleryContext& c, int aStep, bool aImport = false) {
    // The widget is returned before the walk has begun: the timer needs the event loop to move it
    // on. Shots that depend on the step reached therefore pass AtStep as their ready test.
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    auto* f = new TFrameImportMember(nullptr, [] {}, nullptr, nullptr);
    f->resize(TGallery::ShotSize);
    f->SetFileName(SampleFile());
    // The timer is a child of the wizard, and the wizard is also the connection's context, so no
    // tick can reach the lambda once the wizard is gone.
    auto* timer = new QTimer(f);
    timer->setInterval(30);
    QObject::connect(timer, &QTimer::timeout, f, [f, timer, aStep, aImport] {
        // A tick that finds the wizard loading or its tasks running does nothing, and the next one
        // tries again 30 ms later. Without this, a second move could be made before the first had
        // finished.
        if (f->IsLoadingData() || f->ViewModel()->Tasks().IsBusy()) return;
        const int step = f->Step();
        // Tested before any move, so the target step is left untouched: a walk to the mapping step
        // stops with the mapping still unfilled. Using >= also ends the walk if the wizard has
        // gone past the target.
        if (step >= aStep) {
            timer->stop();
            return;
        }
        // The mapping is filled and then, in the same tick, NextOption below leaves the step with
        // it.
        if (step == TFrameImportMember::stMapping) MapSample(f);
        if (step == TFrameImportMember::stSend) {
            // Reached only when the target lies beyond the send step, since the test above has
            // stopped the others. Without aImport the walk ends here, so nothing is imported
            // unless a shot asks for it.
            if (!aImport) return timer->stop();
            f->cmeMemberStatus()->setCurrentText(QStringLiteral("Ativo"));
            f->cmeGender()->setCurrentText(QStringLiteral("M"));
            f->cmePayMech()->setCurrentText(QStringLiteral("Débito Direto"));
            // The import is started by SaveOption, not NextOption, and after the three choices are
            // set. The timer goes on running, so that a later idle tick can see the results step
            // and stop.
            f->SaveOption();
            return;
        }
        f->NextOption();
    });
    timer->start();
    return f;
}

// Repeats the idle test of the walk, because the step number alone may already be right while its
// data is still loading. Here the step must match exactly, where the walk accepts a later one.
bool AtStep(QWidget* w, int aStep) {
    auto* f = static_cast<TFrameImportMember*>(w);
    return f->Step() == aStep && !f->IsLoadingData() && !f->ViewModel()->Tasks().IsBusy();
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("members-import-file"), [](TGalleryContext& c) { return ImportAt(c, TFrameImportMember::stFile); })

// No file chosen: the step's red text.
VANTOR_GALLERY_SHOT(QStringLiteral("members-import-file-error"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        GalleryUseDemoClub();
        auto* f = new TFrameImportMember(nullptr, [] {}, nullptr, nullptr);
        // The wizard is asked to move on straight away, with no SetFileName before it and no
        // timer.
        f->NextOption();
        return f;
    })

VANTOR_GALLERY_SHOT(QStringLiteral("members-import-mapping"),
    [](TGalleryContext& c) { return ImportAt(c, TFrameImportMember::stMapping); },
    [](QWidget* w) { return AtStep(w, TFrameImportMember::stMapping); },
    [](QWidget* w) {
        auto* f = static_cast<TFrameImportMember*>(w);
        // ImportAt stops on arrival at this step, so the fields are filled here first. The order
        // matters: run after the two changes below, MapSample would set "Código" back to its
        // column.
        MapSample(f);
        // "Nome" is already the column of the field of that name, so it is now chosen twice, while
        // the next line leaves the code without a column. NextOption then runs with both in place.
        f->SetChoice(FieldOf("Morada"), QStringLiteral("Nome"));
        f->SetChoice(FieldOf("Código"), VM::SkipText);
        f->NextOption();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("members-import-preview"),
    [](TGalleryContext& c) { return ImportAt(c, TFrameImportMember::stPreview); },
    [](QWidget* w) { return AtStep(w, TFrameImportMember::stPreview); })

VANTOR_GALLERY_SHOT(QStringLiteral("members-import-send"),
    [](TGalleryContext& c) { return ImportAt(c, TFrameImportMember::stSend); },
    [](QWidget* w) { return AtStep(w, TFrameImportMember::stSend); })

VANTOR_GALLERY_SHOT(QStringLiteral("members-import-result"),
    [](TGalleryContext& c) { return ImportAt(c, TFrameImportMember::stResults, true); },
    [](QWidget* w) { return AtStep(w, TFrameImportMember::stResults); })

VANTOR_GALLERY_SHOT(QStringLiteral("members-import-rejected"),
    [](TGalleryContext& c) { return ImportAt(c, TFrameImportMember::stPreview); },
    [](QWidget* w) { return AtStep(w, TFrameImportMember::stPreview); },
    [](QWidget* w) { static_cast<TFrameImportMember*>(w)->ShowErrors(); })

// ---------------------------------------------------------------- the company editor

VANTOR_GALLERY_SHOT(QStringLiteral("members-enterpr-new"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    TEnterprView view;
    // Id 0 stands for a new company, so this shot needs no company in the demo data.
    view.SetId(0);
    auto* f = new TFrameEnterprCRUD(nullptr, &view, nullptr, nullptr, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
})

VANTOR_GALLERY_SHOT(QStringLiteral("members-enterpr-payment"),
    [](TGalleryContext& c) -> QWidget* {
        if (!c.SignIn()) return nullptr;
        GalleryUseDemoClub();
        TEnterprView view;
        view.SetId(0);
        auto* f = new TFrameEnterprCRUD(nullptr, &view, nullptr, nullptr, nullptr);
        f->resize(TGallery::ShotSize);
        // A single move, made as soon as the editor is built, takes the new company from the first
        // step to payment.
        f->NextOption();
        return f;
    })

// The first company of the demo data.
namespace {
// The editor of the demo data's first company.
QWidget* DemoEnterprEditorShot(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    qint32 id = 0;
    {
        // The block ends the list and its client before the editor is built; only the id is
        // carried out. A null or empty list leaves it at 0.
        TDBClientEnterpr client;
        const auto all = client.GetAllView(false);
        if (all && !all->IsEmpty()) id = qint32(all->At(0)->Id());
    }
    // Id 0 would open the editor on a new company, so the shot is failed with a message instead of
    // showing the wrong screen.
    if (id == 0) {
        c.Fail(QStringLiteral("a demonstração não tem empresas"));
        return nullptr;
    }
    TEnterprView view;
    view.SetId(id);
    auto* f = new TFrameEnterprCRUD(nullptr, &view, nullptr, nullptr, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
}
}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("members-enterpr-loaded"), &DemoEnterprEditorShot)

// The hosted frames further down the personal data: health number and consents.
VANTOR_GALLERY_SHOT(
    QStringLiteral("members-enterpr-consent"),
    &DemoEnterprEditorShot,
    {},
    [](QWidget* w) {
        auto* f = static_cast<TFrameEnterprCRUD*>(w);
        // Scrolls to the end of the page, as far as its layout reaches at that moment. If the page
        // is not a scroll area, the cast gives null and the shot stays at the top.
        if (auto* scroll = qobject_cast<QScrollArea*>(f->tiEntity())) scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    })

VANTOR_GALLERY_SHOT(QStringLiteral("members-enterpr-error"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    GalleryUseDemoClub();
    TEnterprView view;
    // The shot relies on no demo company having this id; one that did would open normally.
    view.SetId(987654);
    auto* f = new TFrameEnterprCRUD(nullptr, &view, nullptr, nullptr, nullptr);
    f->resize(TGallery::ShotSize);
    return f;
})
