// The framework's small widgets in their states: photo frames and the
// camera, time edits and donut charts, the colour picker, option bars, step
// bars, record headers, the search button, tab painting, the photo preview,
// the customer header, timeline entries and the multi-view window.

#include "Camera.Source.h"
#include "DB.Client.Photo.h"
#include "Frame.Camera.h"
#include "Frame.Color.h"
#include "Frame.DonutChart.h"
#include "Frame.Header.h"
#include "Frame.HeaderCustom.h"
#include "Frame.MenuOptions.h"
#include "Frame.Navigation.h"
#include "Frame.NavigationV2.h"
#include "Frame.Photo.h"
#include "Frame.PhotoPreview.h"
#include "Frame.SearchWithButtonAndPopup.h"
#include "Frame.TimeEdit.h"
#include "Frame.TimeLine.h"
#include "Gallery.h"
#include "MultiView.h"
#include "Sys.Style.Vantor.h"
#include "Ui.GlyphButton.h"
#include "Ui.PopupLookupList.h"
#include "Ui.Style.h"
#include "Ui.Tabs.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QTabBar>
#include <QTabWidget>
#include <QMouseEvent>
#include <QCoreApplication>

namespace {

// A sheet of captioned cells.
class TWidgetSheet : public TfrFrame {
public:
    // aColumns must be at least 1, as the cell positions are found by dividing by it.
    explicit TWidgetSheet(int aColumns) : FColumns(aColumns) {
        FGrid = new QGridLayout(this);
        FGrid->setContentsMargins(24, 16, 24, 16);
        FGrid->setHorizontalSpacing(24);
        FGrid->setVerticalSpacing(12);
    }
    // A part as wide as the sheet's room (at most aWidest): the bars and
    // headers of a screen, which follow the workspace, side menu open or not.
    template <typename T>
    T* AddWide(const QString& aCaption, T* aWidget, int aWidest) {
        // With no horizontal alignment the widget fills the cell's width up to this maximum, where
        // Add's default would keep it at its preferred size on the left.
        aWidget->setMaximumWidth(aWidest);
        Add(aCaption, aWidget, 1, Qt::AlignTop);
        return aWidget;
    }
    // Wraps the widget in a cell with a small caption above and puts the cell at the next free
    // place. It returns the widget with its own type, so callers can go on setting it up in the
    // same statement.
    template <typename T>
    T* Add(const QString& aCaption, T* aWidget, int aSpan = 1, Qt::Alignment aAlign = Qt::AlignLeft | Qt::AlignTop) {
        auto* cell = new QWidget(this);
        auto* rows = new QVBoxLayout(cell);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(4);
        auto* caption = new QLabel(aCaption, cell);
        QFont small = caption->font();
        small.setPixelSize(11);
        caption->setFont(small);
        TAppStyle::SetTextColor(caption, QColor(0x8A, 0x8C, 0x93));
        rows->addWidget(caption);
        // The cell becomes the parent, so callers may pass a fresh widget without one and never
        // delete it themselves.
        aWidget->setParent(cell);
        rows->addWidget(aWidget, 0, aAlign);
        // Takes up the spare height when a neighbour in the same row is taller, which keeps
        // caption and widget together at the top.
        rows->addStretch(1);
        // FNext counts places from left to right and then down. In a sheet of five columns, place
        // 7 is row 1, column 2. A span isn't carried over to the next row, so it must fit in what
        // is left of this one.
        FGrid->addWidget(cell, FNext / FColumns, FNext % FColumns, 1, aSpan);
        FNext += aSpan;
        return aWidget;
    }
    void NewRow() {
        // Skips to the start of the next row. With three columns, place 4 becomes 6, while place 3
        // already starts a row and stays.
        if (FNext % FColumns) FNext += FColumns - FNext % FColumns;
    }
    // Keeps what the widgets show alive as long as the sheet.
    std::vector<std::shared_ptr<void>> Keep;

private:
    QGridLayout* FGrid;
    int FColumns;
    int FNext = 0;
};

// The demo photos of the stand-in server, with the client that decoded them.
struct TDemoPhotos {
    // Declared before the list, so it is destroyed after it: the photos go first and their client
    // last.
    TDBClientPhoto Client;
    std::unique_ptr<TDBList<TPhoto>> List;
};

// Fetches the photos and appends plain pointers to aPhotos. They belong to the returned holder, so
// the caller must keep it, which the sheets do through Keep. On an exception the failure is
// reported and the holder still comes back, so it is never null and callers look at the number of
// photos instead.
std::shared_ptr<TDemoPhotos> demoPhotos(TGalleryContext& c, QList<TPhoto*>& aPhotos) {
    auto hold = std::make_shared<TDemoPhotos>();
    try {
        hold->List = hold->Client.GetAll();
        if (hold->List)
            for (TPhoto* p : *hold->List) aPhotos << p;
    } catch (const std::exception& e) {
        c.Fail(QString::fromUtf8(e.what()));
    }
    return hold;
}

// Paints a simple portrait, used as the still picture of the camera shot so that no device is
// needed.
QImage stillPicture() {
    QImage image(640, 480, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 640, 480);
    ground.setColorAt(0, QColor(0x4F, 0x86, 0xC6));
    ground.setColorAt(1, QColor(0x1D, 0x1C, 0x1D));
    // The gradient covers the whole image, so the undefined pixels of a new QImage need no
    // separate fill.
    p.fillRect(image.rect(), ground);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawEllipse(QPointF(320, 200), 80, 90);
    QPainterPath body;
    // The shoulders start and end on the bottom edge, and filling closes the path along it. The
    // curve rises to y 360, a quarter of 480 plus three quarters of 320, which leaves a gap under
    // the head, whose lower edge is at 290.
    body.moveTo(170, 480);
    body.cubicTo(180, 320, 460, 320, 470, 480);
    p.drawPath(body);
    return image;
}

// Needs a signed-in session, since the photos come from the server. It returns null when there is
// none.
QWidget* photoSheet(TGalleryContext& c) {
    if (!c.SignIn()) return nullptr;
    auto* sheet = new TWidgetSheet(5);
    QList<TPhoto*> photos;
    sheet->Keep.push_back(demoPhotos(c, photos));
    // The first three photos are used by index below, so fewer than three ends the shot here.
    // Deleting the sheet also lets go of the photo holder it keeps.
    if (photos.size() < 3) {
        c.Fail(QStringLiteral("the stand-in has no demo photos"));
        delete sheet;
        return nullptr;
    }
    // Adds one round member photo. Size and content are set here, and the frame is returned so
    // that a caller can still put a status on it.
    auto person = [&](const QString& aCaption, TPhoto* aPhoto, bool aButtons, TIsNewMemberStatus aNew) {
        auto* f = sheet->Add(aCaption, new TFramePhoto(nullptr, nullptr, TPhotoKind::User, TPhotoShape::Circle, true));
        f->setFixedSize(128, 128);
        f->RefreshFrame(aButtons, aPhoto, aNew);
        return f;
    };
    person(QStringLiteral("Sem foto"), nullptr, false, TIsNewMemberStatus::inmsNone);
    person(QStringLiteral("Foto do servidor, botões"), photos[0], true, TIsNewMemberStatus::inmsNone);
    person(QStringLiteral("Sócio novo (1 mês)"), photos[1], false, TIsNewMemberStatus::inmsOneMonth);
    // The status goes on after the helper has refreshed the frame. The colour is written as alpha,
    // red, green and blue, and the flag is false here and true for the grey, cancelled member.
    person(QStringLiteral("Estado ativo"), photos[2], false, TIsNewMemberStatus::inmsThreeMonths)->SetStatusOn(0xFF00BAAD, false);
    person(QStringLiteral("Cancelado (cinzento)"), photos[0], false, TIsNewMemberStatus::inmsNone)->SetStatusOn(0xFF1D1C1D, true);
    // The last photo stands in for a club logo. With exactly three photos it is the same one as in
    // the active member's frame.
    TPhoto* logo = photos.last();
    auto* club = sheet->Add(QStringLiteral("Clube, 2:1"),
                            new TFramePhoto(nullptr, nullptr, TPhotoKind::Generic, TPhotoShape::Rectangle, false));
    club->setFixedSize(256, 160);
    club->RefreshFrame(true, logo, TIsNewMemberStatus::inmsNone);
    // The seventh cell: the five members fill the first row, so this frame and the club's share
    // the second.
    auto* generic = sheet->Add(QStringLiteral("Sem imagem"),
                               new TFramePhoto(nullptr, nullptr, TPhotoKind::Generic, TPhotoShape::Rectangle, true));
    generic->setFixedSize(128, 128);
    generic->RefreshFrame(true, nullptr, TIsNewMemberStatus::inmsNone);
    return sheet;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-photo-frames"), photoSheet)

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-photo-camera"),
    [](TGalleryContext&) -> QWidget* {
        auto* sheet = new TWidgetSheet(3);
        auto* f = sheet->Add(QStringLiteral("Foto com câmara"),
                             new TFramePhoto(nullptr, nullptr, TPhotoKind::User, TPhotoShape::Circle, true));
        // The step after the build finds the frame again by this name.
        f->setObjectName(QStringLiteral("photo"));
        f->setFixedSize(128, 128);
        f->RefreshFrame(true, nullptr, TIsNewMemberStatus::inmsNone);
        // The source is set before the camera button is clicked, so opening the camera already
        // uses the painted portrait.
        f->CameraFrame()->SetSource(new TStillCameraSource(stillPicture()));
        return sheet;
    },
    {},
    [](QWidget* w) {
        // Clicked once the page has been built, so the picture shows the frame with its camera
        // open.
        auto* f = w->findChild<TFramePhoto*>(QStringLiteral("photo"));
        f->btnCamera->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-photo-camera-error"),
    [](TGalleryContext&) -> QWidget* {
        // A webcam that never sends a picture.
        struct TSilent : TCameraSource {
            bool On = false;
            // Reports a successful start and stays active from then on, but has nothing that
            // delivers an image. To the frame it looks like a working camera without a picture.
            bool Start() override { return On = true; }
            void Stop() override { On = false; }
            bool IsActive() const override { return On; }
        };
        auto* sheet = new TWidgetSheet(3);
        // The frame wants somewhere to send a photo and a call for closing; this shot needs
        // neither, so both do nothing.
        auto* camera = sheet->Add(QStringLiteral("Câmara sem imagem"), new TFrameCamera(nullptr, [](const QImage&) {}, [] {}));
        camera->setFixedSize(360, 438);
        // The order matters: the source first, then opening it, then asking for a photo before any
        // image has come. That last request brings up the state the shot is about.
        camera->SetSource(new TSilent);
        camera->OpenCamera();
        camera->TakePhoto();
        return sheet;
    })

QWidget* timeAndDonuts() {
    // Three columns: the sheet fits the workspace beside the side menu.
    auto* sheet = new TWidgetSheet(3);
    // Never given a time, so it shows the state before a choice.
    auto* empty = sheet->Add(QStringLiteral("Tempo por escolher"), new TFrameTimeEdit);
    empty->setFixedSize(320, 54);
    empty->Init({});
    auto* set = sheet->Add(QStringLiteral("Tempo 3725 s"), new TFrameTimeEdit);
    set->setFixedSize(320, 54);
    set->Init({});
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, which gives each part a different value.
    // It follows Init, as in the other edits that get a time.
    set->SetTime(3725);
    auto* red = sheet->Add(QStringLiteral("Tempo noutra cor"), new TFrameTimeEdit);
    red->setFixedSize(320, 54);
    red->Init({});
    // 90000 seconds are 25 hours, so this edit also shows a time longer than a day.
    red->SetTime(90000);
    red->SetColor(QStringLiteral("$FFC8073E"));
    // Three edits have just filled a row of three, so this changes nothing now. It keeps the
    // donuts on a row of their own if an edit is added or removed.
    sheet->NewRow();
    // Builds one donut from ranges on a scale of 0 to 100. Each range is a start, an end and a
    // colour, and the slice's value is the difference: 25 to 50 counts 25. An empty list adds no
    // slices and leaves just the title and figure.
    auto donut = [&](const QString& aCaption, const std::vector<std::tuple<double, double, const char*>>& aRanges,
                     const QString& aTitle, const QString& aFigure) {
        auto* d = sheet->Add(aCaption, new TFrameDonutChart);
        d->setFixedSize(180, 180);
        d->InitChart(false);
        d->ClearChart();
        for (const auto& [from, to, colour] : aRanges)
            d->AddPie(from, to, QString::fromLatin1(colour), QString::fromLatin1(colour), to - from);
        d->SetTitle(aTitle, aFigure);
        return d;
    };
    donut(QStringLiteral("Quatro partes"),
          {{0, 25, "$FF00BAAD"}, {25, 50, "$FFFFC300"}, {50, 75, "$FFC70039"}, {75, 100, "$FF57565C"}},
          QStringLiteral("TAREFAS"), QStringLiteral("128"));
    // The second range ends at 110, ten past the full circle, to show how the chart draws a total
    // above 100.
    donut(QStringLiteral("Passa do círculo"), {{0, 80, "$FF4F86C6"}, {80, 110, "Orange"}}, QStringLiteral("SÓCIOS"),
          QStringLiteral("54"));
    donut(QStringLiteral("Sem dados"), {}, QStringLiteral("SÓCIOS"), QStringLiteral("0"));
    auto* hover = donut(QStringLiteral("Com dica"), {{0, 60, "$FF00BAAD"}, {60, 100, "$FFDEE2E7"}},
                        QStringLiteral("LEADS"), QStringLiteral("60"));
    // Named so that the hover step finds this donut and not one of the other three.
    hover->setObjectName(QStringLiteral("hover"));
    // Initialised a second time, now with true, after its slices are in. The other donuts keep the
    // false from the helper.
    hover->InitChart(true);
    return sheet;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-time-edit-donut"), [](TGalleryContext&) -> QWidget* { return timeAndDonuts(); },
                    {}, [](QWidget* w) {
                        auto* d = w->findChild<TFrameDonutChart*>(QStringLiteral("hover"));
                        // The chart is 180 pixels wide and high, so its centre is at 90, 90. This
                        // point lies 55 to the right and 40 up, about 68 from the centre and so
                        // towards the rim, where the slices are.
                        const QPointF at(90 + 55, 90 - 40);
                        // No button is pressed or held, so the chart sees a hover.
                        QMouseEvent move(QEvent::MouseMove, at, d->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                         Qt::NoModifier);
                        QCoreApplication::sendEvent(d, &move);
                    })

struct TNoColour : iColorUpdate {
    // The pickers need somebody to report to. Nothing in the shot depends on the chosen colour, so
    // both calls do nothing.
    void UpdateColor(const QString&) override {}
    void CloseColor() override {}
};

VANTOR_GALLERY_SHOT(QStringLiteral("framework-colour-picker"), [](TGalleryContext&) -> QWidget* {
    // Static, because the pickers get its address and live on after this function has returned.
    static TNoColour host;
    auto* sheet = new TWidgetSheet(3);
    auto* picker = sheet->Add(QStringLiteral("Cor da modalidade"), new TFrameColor(nullptr, &host));
    picker->setFixedSize(396, 374);
    // fromRgba keeps the alpha in the number. A QColor made straight from the same number would
    // ignore it and be opaque, which would spoil the transparent case below.
    picker->SetColorValue(QColor::fromRgba(0xFF00BAAD));
    auto* refused = sheet->Add(QStringLiteral("Cor transparente recusada"), new TFrameColor(nullptr, &host));
    refused->setFixedSize(396, 374);
    // The first two digits are 00, so this colour is fully transparent. Confirming it right away
    // shows the picker as it looks after a refusal.
    refused->SetColorValue(QColor::fromRgba(0x00123456));
    refused->Confirm();
    return sheet;
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-option-bar"), [](TGalleryContext&) -> QWidget* {
    auto* sheet = new TWidgetSheet(1);
    // One line of the table below for each bar. The fields are passed on to the constructor in the
    // order they stand here, and the three flags are easy to mix up.
    struct TBar {
        const char* Caption;
        TMenuState State;
        TMode Mode;
        int Position;
        bool Cancel;
        bool Misc;
        bool Hide;
    };
    const TBar bars[] = {
        {"Novo registo", TMenuState::New, TMode::Normal, 0, false, false, false},
        {"Alterado, com Fechar", TMenuState::Modified, TMode::Normal, 0, true, false, false},
        {"Remover", TMenuState::Delete, TMode::Normal, 0, true, false, false},
        {"Assistente, primeiro passo", TMenuState::New, TMode::Wizard, 0, false, false, false},
        {"Assistente, passo do meio", TMenuState::New, TMode::Wizard, 1, false, false, false},
        {"Assistente, último passo, sem botões desativados", TMenuState::New, TMode::Wizard, 2, false, false, true},
        {"Só leitura, com botão extra", TMenuState::Unchanged, TMode::ReadOnly, 0, false, true, false},
        {"Vazio", TMenuState::Empty, TMode::Normal, 0, true, false, false},
    };
    for (const TBar& b : bars) {
        // The fixed 2 is the last position of the wizard. Counted from zero, the three wizard
        // lines with 0, 1 and 2 are so the first, middle and last step.
        sheet->AddWide(QString::fromUtf8(b.Caption),
                       new TFrameMenuOptions(nullptr, b.State, b.Mode, b.Position, 2, true, b.Cancel, b.Misc, b.Hide), 1260);
    }
    return sheet;
})

// Tabs of an editor: the second hidden, the third active.
QTabWidget* editorTabs(QWidget* aParent) {
    auto* tabs = new QTabWidget(aParent);
    for (const char* t : {"Identificação", "Escondido", "Morada", "Pagamentos", "Consentimentos"})
        tabs->addTab(new QWidget(tabs), QString::fromUtf8(t));
    // A hidden tab keeps its index. The visible ones are therefore 0, 2, 3 and 4, and the tags set
    // by the callers use those numbers.
    tabs->setTabVisible(1, false);
    tabs->setCurrentIndex(2);
    // The bars only read the tabs. They are a child of the sheet but in no cell, so if shown they
    // would lie over its top left corner.
    tabs->hide();
    return tabs;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-step-bars"), [](TGalleryContext&) -> QWidget* {
    auto* sheet = new TWidgetSheet(1);
    QTabWidget* tabs = editorTabs(sheet);
    sheet->AddWide(QStringLiteral("Passos de um editor (um separador escondido)"), new TFrameNavigation(nullptr, tabs, false), 1200);
    // Tags for the bar with status marks, which is built after them from the same tabs. The hidden
    // tab at index 1 is left out, and the last one gets -1.
    SetTabTag(tabs, 0, 0);
    SetTabTag(tabs, 2, 2);
    SetTabTag(tabs, 3, 3);
    SetTabTag(tabs, 4, -1);
    auto* marked = sheet->AddWide(QStringLiteral("Com marcas de estado"), new TFrameNavigation(nullptr, tabs, true), 1200);
    marked->SetPositionValue(1);
    // A set of its own: showing the second tab and changing the tags here leaves the tabs of the
    // two bars above as they are.
    QTabWidget* debit = editorTabs(sheet);
    debit->setTabVisible(1, true);
    // A tag is a plain number, so the status is cast to int. The five tabs cover completed,
    // completed with a warning, cancelled and, twice, incomplete.
    SetTabTag(debit, 0, int(TNavigationItemStatus::nisCompleted));
    SetTabTag(debit, 1, int(TNavigationItemStatus::nisCompletedWithWarning));
    SetTabTag(debit, 2, int(TNavigationItemStatus::nisCanceled));
    SetTabTag(debit, 3, int(TNavigationItemStatus::nisIncompleted));
    SetTabTag(debit, 4, int(TNavigationItemStatus::nisIncompleted));
    auto* v2 = sheet->AddWide(QStringLiteral("Passos do débito direto"), new TFrameNavigationV2(nullptr, debit), 1200);
    // Position 3 is the first of the two incomplete steps. The statuses are read from the tabs
    // again afterwards.
    v2->SetPositionValue(3);
    v2->ReloadStatus(debit);
    return sheet;
})

struct TNoLookup : iHeaderLookup {
    QWidget* LookupWidget() override { return nullptr; }
    void SetLookupClassName(const QString&) override {}
    void OpenLookup(TSmallSearchType) override {}
    void RefreshObject() override {}
};

QWidget* headerSheet(TGalleryContext& c) {
    // Ends with null when there is no session, before anything has been created.
    if (!c.SignIn()) return nullptr;
    auto* sheet = new TWidgetSheet(1);
    QList<TPhoto*> photos;
    sheet->Keep.push_back(demoPhotos(c, photos));
    // One record serves three of the headers below. It is shared so that the sheet can keep it,
    // since the headers are given plain pointers.
    auto view = std::make_shared<TMemberDetailView>();
    view->SetId(12);
    view->SetName(QStringLiteral("Ana Maria Ribeiro"));
    view->SetCustomCod(QStringLiteral("S00012"));
    view->SetFutureMemberStatus(QStringLiteral("Suspensão a partir de 01-04-2026"));
    view->SetMemberStatus(1);
    // Counted back from today, so the last visit is ten days ago on whatever day the sheet is
    // built.
    view->SetLastEntryDate(TDateTime::Today().AddDays(-10));
    sheet->Keep.push_back(view);
    auto* member = sheet->AddWide(QStringLiteral("Sócio, com foto e estado"), new TFrameHeader(nullptr, true, TPhotoKind::User, TPhotoShape::Circle), 1260);
    // Each header is first configured for its screen and then refreshed with its record, in that
    // order throughout this sheet.
    member->ConfigForPrint();
    // value gives null when the list has no such photo, where an index would fail. The sheet so
    // still comes up if the photos couldn't be fetched.
    member->RefreshFrame(view.get(), false, photos.value(0));
    auto product = std::make_shared<TProduct>();
    product->SetDescription(QStringLiteral("Água mineral 1,5 L"));
    product->SetProductCode(QStringLiteral("AG015"));
    sheet->Keep.push_back(product);
    auto* prod = sheet->AddWide(QStringLiteral("Produto, pesquisa por nome"), new TFrameHeader(nullptr, false, TPhotoKind::Generic, TPhotoShape::Rectangle), 1260);
    // A product in place of a member: the same header takes another kind of record, with a
    // rectangular picture and no photo.
    prod->ConfigForSearchByNameOnly();
    prod->RefreshFrame(product.get(), false, nullptr);
    auto* asst = sheet->AddWide(QStringLiteral("Avaliação física"), new TFrameHeader(nullptr, false, TPhotoKind::User, TPhotoShape::Circle), 1260);
    asst->ConfigForFAsst();
    asst->RefreshFrame(view.get(), false, nullptr);
    auto* training = sheet->AddWide(QStringLiteral("Treino e nutrição"), new TFrameHeader(nullptr, true, TPhotoKind::User, TPhotoShape::Circle), 1260);
    training->ConfigForTrainingOrNutrition();
    training->RefreshFrame(view.get(), false, photos.value(1));
    auto* fresh = sheet->AddWide(QStringLiteral("Registo novo"), new TFrameHeader(nullptr, false, TPhotoKind::User, TPhotoShape::Circle), 1260);
    fresh->ConfigForNoSearch();
    // There is no record yet, so the header is refreshed with null. The title is given after that,
    // as no object can supply it.
    fresh->RefreshFrame(nullptr, false, nullptr);
    fresh->SetNewObjectTitle(QStringLiteral("Novo sócio"));
    return sheet;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-record-header"), headerSheet)

QWidget* searchButtons() {
    auto* sheet = new TWidgetSheet(3);
    // Makes a new list on each call, because every picker holds its own. The choices have names
    // but no values behind them.
    auto choices = [] {
        auto* list = new TPopupLookupList;
        for (const char* n : {"Todos", "Clube Norte", "Clube Sul", "Ginásio Central", "Estúdio da Baixa"})
            list->AddChoice(QString::fromUtf8(n), QVariant());
        return list;
    };
    // Places a picker and gets it ready: the button's text and the list are set before Init is
    // called.
    auto add = [&](const QString& aCaption, TFrameSearchWithButtonAndPopup* aPicker, const QString& aText) {
        sheet->Add(aCaption, aPicker)->setFixedWidth(300);
        aPicker->btnObjctId->setText(aText);
        aPicker->ffrmObjectSearch = choices();
        aPicker->Init();
        return aPicker;
    };
    add(QStringLiteral("Claro, cor de ligação"), new TFrameSearchWithButtonAndPopup(nullptr, true, false, 200, false, false, false),
        QStringLiteral("Todos"));
    add(QStringLiteral("Claro, escuro, com borda"), new TFrameSearchWithButtonAndPopup(nullptr, true, true, 200, true, true, false),
        QStringLiteral("Clube Norte"));
    add(QStringLiteral("Texto maior"), new TFrameSearchWithButtonAndPopup(nullptr, true, true, 200, false, false, true),
        QStringLiteral("Clube Sul"));
    // Uses the constructor that takes a style name in place of the separate look flags.
    add(QStringLiteral("Cinzento claro"), new TFrameSearchWithButtonAndPopup(nullptr, QStringLiteral("MyLightGrayButton"), 200, false),
        QStringLiteral("Ginásio Central"));
    // Built with the same arguments as the second picker, so what differs between them in the
    // picture comes from the search.
    auto* open = add(QStringLiteral("A pesquisar"), new TFrameSearchWithButtonAndPopup(nullptr, true, true, 200, true, true, false),
                     QStringLiteral("Todos"));
    open->setObjectName(QStringLiteral("searching"));
    return sheet;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-search-button"), [](TGalleryContext&) -> QWidget* { return searchButtons(); },
                    {}, [](QWidget* w) {
                        auto* picker = w->findChild<TFrameSearchWithButtonAndPopup*>(QStringLiteral("searching"));
                        // The search is opened first and the text typed into its field afterwards.
                        picker->StartSearch();
                        picker->srbObjectId->setText(QStringLiteral("clube"));
                    })

VANTOR_GALLERY_SHOT(QStringLiteral("framework-tab-painting"), [](TGalleryContext&) -> QWidget* {
    auto* sheet = new TWidgetSheet(1);
    // Builds the same four tabs for each painting style, so the three can be compared directly.
    auto tabs = [&](const QString& aCaption) {
        auto* t = sheet->Add(aCaption, new QTabWidget);
        t->setFixedSize(900, 110);
        for (const char* n : {"Identificação", "Morada", "Pagamentos", "Notas"}) {
            auto* page = new QLabel(QStringLiteral("Conteúdo de %1").arg(QString::fromUtf8(n)));
            page->setMargin(12);
            t->addTab(page, QString::fromUtf8(n));
        }
        // The second tab is active, with others on both sides of it.
        t->setCurrentIndex(1);
        return t;
    };
    TSysStyleVantor::TabPaint(tabs(QStringLiteral("Normal, com fechar")), true, 36);
    TSysStyleVantor::TabPaintInverted(tabs(QStringLiteral("Invertido")), false, 36);
    auto* simple = tabs(QStringLiteral("Simples, com um separador em erro"));
    // Index 2 is Pagamentos, an inactive tab, so the error colour is seen apart from the look of
    // the active one.
    simple->tabBar()->setTabTextColor(2, TAppStyle::SettingColor(QStringLiteral("FormFontErrorColor"), Qt::red));
    TSysStyleVantor::TabPaintSimple(simple, 42, true);
    return sheet;
})

QWidget* previewSheet(TGalleryContext& c, bool aEmpty) {
    if (!c.SignIn()) return nullptr;
    auto* sheet = new TWidgetSheet(3);
    QList<TPhoto*> photos;
    sheet->Keep.push_back(demoPhotos(c, photos));
    // The list gets plain pointers, while the vector below holds the objects themselves. The sheet
    // keeps both, as the pointers are of no use without the objects.
    auto list = std::make_shared<TDBList<TWktPhot>>();
    auto items = std::make_shared<std::vector<std::unique_ptr<TWktPhot>>>();
    if (!aEmpty) {
        // At most four photos, or as many as there are; with none the list stays empty. The type
        // is spelled out because size() and 4 have different ones, which min doesn't accept.
        for (int i = 0; i < std::min<qsizetype>(photos.size(), 4); ++i) {
            // Each object is allocated on its own, so its address stays the same when the vector
            // grows and the pointers already in the list remain valid.
            items->push_back(std::make_unique<TWktPhot>());
            items->back()->SetPhotoId(photos[i]);
            list->Add(items->back().get());
        }
    }
    sheet->Keep.push_back(items);
    sheet->Keep.push_back(list);
    // The editor gets callbacks that do nothing and both flags on. The viewer below shows the same
    // list with empty callbacks and both flags off.
    auto* editor = sheet->Add(aEmpty ? QStringLiteral("Exercício sem fotos") : QStringLiteral("Exercício com fotos"),
                              new TFramePhotoPreview(nullptr, [](const QByteArray&) {}, [] {}, [] {}, true, true));
    editor->setFixedSize(408, 382);
    editor->setObjectName(QStringLiteral("editor"));
    editor->Refresh(list.get());
    auto* viewer = sheet->Add(QStringLiteral("Só consulta, sem cabeçalho"),
                              new TFramePhotoPreview(nullptr, {}, {}, {}, false, false));
    viewer->setFixedSize(408, 340);
    viewer->Refresh(list.get());
    return sheet;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-photo-preview-empty"),
                    [](TGalleryContext& c) { return previewSheet(c, true); })
VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-photo-preview-loaded"), [](TGalleryContext& c) { return previewSheet(c, false); }, {},
    [](QWidget* w) {
        auto* editor = w->findChild<TFramePhotoPreview*>(QStringLiteral("editor"));
        // Calls the add handler directly once the sheet is built, so the loaded shot also shows
        // what that button brings up. The empty shot has no such step.
        editor->btnAddClick();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("framework-customer-header"), [](TGalleryContext& c) -> QWidget* {
    if (!c.SignIn()) return nullptr;
    auto* sheet = new TWidgetSheet(3);
    QList<TPhoto*> photos;
    sheet->Keep.push_back(demoPhotos(c, photos));
    auto ana = std::make_shared<TMember>();
    ana->SetId(4);
    ana->SetName(QStringLiteral("Ana Maria Ribeiro Silva"));
    ana->SetCustomCod(QStringLiteral("S00004"));
    // Both headers are given a plain pointer to this member, so the sheet keeps it.
    sheet->Keep.push_back(ana);
    auto* shown = sheet->Add(QStringLiteral("Cliente da venda"), new TFrameHeaderCustom(nullptr, [] {}));
    shown->setFixedSize(252, 48);
    shown->RefreshFrame(ana.get(), false, photos.value(0));
    auto* owner = sheet->Add(QStringLiteral("Do ecrã de vendas, dados escondidos"), new TFrameHeaderCustom(nullptr, [] {}));
    owner->setFixedSize(252, 48);
    // Set before the refresh, so the data arrives in a header that is already set up for the sales
    // screen.
    owner->SetOwnerConfig();
    owner->RefreshFrame(ana.get(), false, nullptr);
    // Runs the click handler of the background directly, after the refresh, to reach the state
    // with the data hidden.
    owner->rcBackgroundClick();
    return sheet;
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-timeline"), [](TGalleryContext&) -> QWidget* {
    auto* sheet = new TWidgetSheet(1);
    struct TEntry {
        // Written as alpha, red, green and blue, so 0xFF at the front means opaque.
        quint32 Color;
        const char* Html;
    };
    const TEntry entries[] = {
        {0xFF00BAAD, "<html><body><b>Ativo</b><br><font color=\"#8A8C93\">12-03-2026 10:15 · Marta Lopes</font></body></html>"},
        {0xFFFFC300, "<html><body><b>Suspenso</b><br>Viagem de trabalho<br><font color=\"#8A8C93\">01-02-2026 · Rui Costa</font></body></html>"},
        {0xFFC8073E, "<html><body><b>Cancelado</b><br><font color=\"#8A8C93\">05-01-2026 · Sistema</font></body></html>"},
    };
    for (size_t i = 0; i < std::size(entries); ++i) {
        // Only the first entry has a caption. The others get an empty label and keep the same
        // layout.
        auto* entry = sheet->Add(i == 0 ? QStringLiteral("Histórico de estados") : QString(),
                                 new TFrameTimeLine(nullptr, entries[i].Color, QString::fromUtf8(entries[i].Html),
                                                    i + 1 < std::size(entries)));
        entry->setFixedSize(600, 100);
    }
    return sheet;
})

// A screen in a window of its own.
VANTOR_GALLERY_SHOT(QStringLiteral("framework-multiview"), [](TGalleryContext&) -> QWidget* {
    // Made without a parent, so it is a window of its own.
    auto* window = new TfrMultiView(nullptr);
    window->setWindowTitle(QStringLiteral("Épocas"));
    auto* screen = new TfrFrame;
    auto* rows = new QVBoxLayout(screen);
    auto* title = new QLabel(QStringLiteral("Épocas"), screen);
    QFont big = title->font();
    big.setPixelSize(22);
    big.setBold(true);
    title->setFont(big);
    rows->addWidget(title);
    // Takes the spare height through its stretch of 1 when it is added, which keeps the option bar
    // at the bottom.
    auto* list = new TPopupLookupList(screen);
    for (const char* n : {"Época 2024", "Época 2025", "Época 2026"}) list->AddChoice(QString::fromUtf8(n), QVariant());
    rows->addWidget(list, 1);
    auto* bar = new TFrameMenuOptions(screen, TMenuState::Unchanged, TMode::ReadOnly, 0, 0, false, false, false, false);
    rows->addWidget(bar);
    // The screen is built in full with its layout and then handed to the window as one widget.
    window->SetScreen(screen);
    return window;
})

}  // namespace
