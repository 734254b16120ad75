// The lookups, the grid component and the generic searches: the popup list
// (records with extra rows, people under their types, an enumeration, a
// failed load), the search box (predefined notes, by code), a grouped grid
// with its summary, and the generic reference-table and entity searches
// (loaded, empty, failed, a picker).

#include "DB.Client.Engine.h"
#include "Frame.Generic.Entity.Search.h"
#include "Frame.Generic.SearchV2.h"
#include "Frame.SearchParts.h"
#include "Frame.SmallSearch.h"
#include "Frame.SmallSearchForPopup.h"
#include "Gallery.h"
#include "Grid.View.h"
#include "Rest.Connection.h"
#include "Sys.FormatSettings.h"
#include "Sys.Exceptions.h"
#include "Sys.TaskRunner.h"
#include "Sys.VarSettingsVantor.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"

#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace {

// Stands in for the screen that would receive a choice. Both calls do nothing, so choosing or
// cancelling in a sample list has no effect outside it.
struct TNobody : iSearchObject {
    void SearchObject(TSearchedObject&) override {}
    void CancelSearchObject() override {}
};

// One object serves every list and box here. It has no state to share, and it lives at namespace
// scope, so the pointers handed to the widgets outlast the function that builds them.
TNobody gNobody;

// The settings' company and club, as the sign-in of the program leaves them.
bool SignInWithClub(TGalleryContext& aContext) {
    // False means only that the sign-in failed. When the club list is missing or empty the
    // function still returns true and leaves the club and company settings as they were.
    if (!aContext.SignIn()) return false;
    const TDBClientClass* clubs = TDBClientRegistry::Find(QStringLiteral("TDBClientClub"));
    std::unique_ptr<TDBClient> client = clubs->Create();
    // Class and method are both found by name, so the call takes the client object, its class
    // entry and the arguments as a list.
    TDBClientResult all = TDBClientRegistry::Invoke(*client, *clubs, QStringLiteral("GetAll"), {true});
    if (all.List && !all.List->IsEmpty()) {
        // The first club in the order returned becomes the current one. The list holds general
        // records, and the cast relies on the class named above delivering TClub. The pointer is
        // used only while the result is in scope.
        auto* club = static_cast<TClub*>(all.List->RawItems().front());
        TSysVarSettingsVantor::GetInstance().SetClubId(int(club->Id()));
        // A club may come without a company; the company setting then keeps its earlier value.
        if (club->CompanyId()) TSysVarSettingsVantor::GetInstance().SetCompanyId(int(club->CompanyId()->Id()));
    }
    return true;
}

QLabel* Caption(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    // The font is a copy, so size and weight take effect only when it is set back on the label.
    QFont f = l->font();
    f.setPixelSize(14);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// A popup list as a picker shows it: a caption and the list in its frame.
constexpr int kPopupListWidth = 240;
// Puts a caption in row 0 and the framed list in row 1 of the given column. The grid must already
// be installed on a widget, because parentWidget() is null before that. The same list is returned,
// so the caller can set its class and load it once it is in place.
TFrameSmallSearchForPopup* PopupIn(QGridLayout* aGrid, int aColumn, const QString& aCaption, TFrameSmallSearchForPopup* aList) {
    // Four side by side fit the workspace beside the side menu.
    QLabel* caption = Caption(aCaption, aGrid->parentWidget());
    // Wrapping together with the width limit makes a long caption break into lines instead of
    // widening its column.
    caption->setWordWrap(true);
    caption->setMaximumWidth(kPopupListWidth);
    aGrid->addWidget(caption, 0, aColumn);
    auto* box = new QFrame(aGrid->parentWidget());
    box->setFrameShape(QFrame::Box);
    // Four boxes of 240, three gaps of 12 and the side margins of 24 come to 1044 pixels.
    box->setFixedSize(kPopupListWidth, 420);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    // The list was made without a parent; from here the box owns it and deletes it.
    aList->setParent(box);
    v->addWidget(aList);
    aGrid->addWidget(box, 1, aColumn, Qt::AlignTop);
    return aList;
}

// Shows four ways of filling the same popup list, one per column. In each, SetClassName comes
// before the refresh, because the refresh call does not itself say which class to load.
QWidget* PopupLists() {
    auto* frame = new TfrFrame();
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(12);
    auto* jobs = PopupIn(grid, 0, QStringLiteral("Profissão (limpar, extras, pré-seleção)"),
                         new TFrameSmallSearchForPopup(nullptr, &gNobody, QStringLiteral("Description"), false, QString(), true,
                                                       true, QStringLiteral("Todas"), -9999999, false, true,
                                                       QStringLiteral("Sem profissão"), -9999997));
    jobs->SetClassName(QStringLiteral("TJob"));
    jobs->RefreshFrame(TSmallSearchType::ByDescription, true, -9999999, -9999997);
    auto* people = PopupIn(grid, 1, QStringLiteral("Colaboradores por tipo"),
                           new TFrameSmallSearchForPopup(nullptr, &gNobody, QStringLiteral("Name"), false, QString()));
    people->SetClassName(QStringLiteral("TEntityView"));
    // People use a refresh call of their own, which takes a list of numbers where the other three
    // take a TSmallSearchType.
    people->RefreshFrameForEntity({4, 5, 6, 7}, -9999997, 1, false);
    auto* discounts = PopupIn(grid, 2, QStringLiteral("Códigos promocionais"),
                              new TFrameSmallSearchForPopup(nullptr, &gNobody, QStringLiteral("Description"), false,
                                                            QStringLiteral("DiscountPerc"), false, true, QStringLiteral("Todos"),
                                                            -9999999));
    discounts->SetClassName(QStringLiteral("TDiscoun"));
    discounts->RefreshFrame(TSmallSearchType::ByMethod, true, -9999997, 1);
    auto* states = PopupIn(grid, 3, QStringLiteral("Estado da tarefa (enumeração)"),
                           new TFrameSmallSearchForPopup(nullptr, &gNobody, QStringLiteral("Description"), false, QString(), true));
    states->SetClassName(QStringLiteral("TTaskStatusFilter"));
    states->RefreshFrame(TSmallSearchType::ByEnum, true, -9999997, -9999997);
    // Captions and boxes fill rows 0 and 1 and columns 0 to 3. The empty row 2 and column 4 take
    // all spare room, which keeps the lists together at the top left.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(4, 1);
    return frame;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-popup-list-loaded"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    return PopupLists();
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-popup-list-error"), [](TGalleryContext& c) -> QWidget* {
    // The sign-in has to succeed here as well, so that the failure in the picture comes from the
    // unknown class name and not from a missing session.
    if (!SignInWithClub(c)) return nullptr;
    auto* frame = new TfrFrame();
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(24, 24, 24, 24);
    auto* list = PopupIn(grid, 0, QStringLiteral("Uma lista que não existe"),
                         new TFrameSmallSearchForPopup(nullptr, &gNobody, QStringLiteral("Description"), false, QString()));
    list->SetClassName(QStringLiteral("TListaDesconhecida"));
    list->RefreshFrame(TSmallSearchType::ByDescription, true, -9999997, -9999997);
    grid->setRowStretch(2, 1);
    // Only column 0 is filled in this shot, so the stretch goes to column 1 and not to column 4 as
    // with the four lists.
    grid->setColumnStretch(1, 1);
    return frame;
})

// The search box centred on a plain screen, as the editors show it.
QWidget* SearchBox(const QString& aClass, TSmallSearchType aType, const QString& aCaption, const QString& aColumn,
                   const QString& aCode = QString()) {
    // Returns the outer frame and not the box, so a caller that needs the box has to look for it
    // among the children.
    auto* frame = new TfrFrame();
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* box = new TFrameSmallSearch(frame, &gNobody, aColumn, false, aCode);
    // The fixed size and the centred alignment below work together: the frame may take any size
    // and the box stays in its middle.
    box->setFixedSize(599, 450);
    // Set before RefreshFrame, which is given the kind of search and the caption but no class.
    box->SetClassName(aClass);
    rows->addWidget(box, 0, Qt::AlignCenter);
    box->RefreshFrame(aType, true, false, aCaption);
    return frame;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-searchbox-notes"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    return SearchBox(QStringLiteral("TWarning"), TSmallSearchType::ByDescription, QStringLiteral("Notas predefinidas"),
                     QStringLiteral("Description"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-searchbox-method"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    return SearchBox(QStringLiteral("TCountry"), TSmallSearchType::ByMethod, QString(), QStringLiteral("Name"),
                     QStringLiteral("CountryCode"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-searchbox-code"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    return SearchBox(QStringLiteral("TProduct"), TSmallSearchType::ByCode, QString(), QStringLiteral("Description"));
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-searchbox-short-text"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    auto* frame = SearchBox(QStringLiteral("TClosDay"), TSmallSearchType::ByMethod, QString(), QStringLiteral("Description"));
    // SearchBox returns the frame around the box, so the box is looked up by type; the frame holds
    // just this one.
    auto* box = frame->findChild<TFrameSmallSearch*>();
    box->RefreshFrame(TSmallSearchType::ByMethod, false, false, QString());
    // The text has two letters, and the search is started by a direct call, so the picture shows
    // the answer to a short text without a key press.
    box->edDescription()->setText(QStringLiteral("na"));
    box->SearchByDescription();
    return frame;
})

// A grouped grid of sales by club, with the counts and sums of its fields,
// under a summary grid.
class TGroupedSales : public TfrFrame {
public:
    // Both models are filled before a grid is attached to them. The small grid on top has one row
    // of totals; the large one has the sales themselves, grouped by club.
    TGroupedSales() {
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(24, 24, 24, 16);
        rows->setSpacing(12);
        rows->addWidget(Caption(QStringLiteral("Resumo de Vendas"), this));
        FSummary = new TGridTableModel({{QStringLiteral("Docs"), QStringLiteral("Documentos"), 200, Qt::AlignCenter},
                                        {QStringLiteral("Clients"), QStringLiteral("Clientes"), 200, Qt::AlignCenter},
                                        {QStringLiteral("Total"), QStringLiteral("Total"), 200, Qt::AlignCenter}},
                                       this);
        // The order of these six fields is the order of the values in each sales row below, so a
        // field added or moved here must be moved there too. Clube is the field that groups,
        // Documento is counted and Total is summed.
        FData = new TGridTableModel(
            {{QStringLiteral("Sel"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
             {QStringLiteral("Doc"), QStringLiteral("Documento"), 140, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Html, true,
              gftCount},
             {QStringLiteral("Club"), QStringLiteral("Clube"), 180, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, true,
              gftGroup},
             {QStringLiteral("Client"), QStringLiteral("Cliente"), 260},
             {QStringLiteral("Date"), QStringLiteral("Data"), 120, Qt::AlignCenter, TGridFieldKind::Date},
             {QStringLiteral("Total"), QStringLiteral("Total"), 120, Qt::AlignRight | Qt::AlignVCenter, TGridFieldKind::Number, true,
              gftSum}},
            this);
        const char* clients[] = {"Ana Ribeiro", "Bruno Costa", "Carla Sousa", "Diogo Martins", "Eva Lopes", "Filipe Reis",
                                 "Gabriela Nunes", "Hugo Pires", "Inês Duarte", "João Matos"};
        // Centro and Norte appear twice, so five entries make three groups. Over 14 sales that
        // gives Centro 6, Norte 5 and Sul 3.
        const char* clubs[] = {"Clube Centro", "Clube Norte", "Clube Centro", "Clube Sul", "Clube Norte"};
        QList<QVariantList> sales;
        double sum = 0;
        for (int i = 0; i < 14; ++i) {
            // Gives varied amounts that are the same on every run. For i = 4, 148 % 90 is 58 and 4
            // % 3 adds 0.5, so the total is 83.50. The result stays between 25 and 115.
            const double total = 25.0 + (i * 37 % 90) + (i % 3) * 0.5;
            sum += total;
            // Rows 0, 4, 8 and 12 start ticked. The marker %1 stands twice in the link text and
            // one arg call fills both, giving documents 101 to 114. The dates run from 2 to 15
            // January, so the loop could not pass 30 rows without leaving the month.
            sales << QVariantList{i % 4 == 0,
                                  QStringLiteral("<a href=\"%1\"><font color=\"#0070c0\"><b>FT 2026/%1</b></font></a>").arg(101 + i),
                                  QString::fromUtf8(clubs[i % 5]), QString::fromUtf8(clients[i % 10]), QDate(2026, 1, 2 + i), total};
        }
        FData->SetRows(sales);
        // Only the sum is computed. The 14 documents and 10 clients are written by hand and match
        // the loop, which uses every client name at least once; changing the loop means changing
        // them.
        FSummary->SetRows({{QStringLiteral("14"), QStringLiteral("10"), TFormatSettings::FormatFloat(QStringLiteral("#,##0.00 €"), sum)}});
        auto* summary = new TDataGrid(this);
        summary->SetSummaryLook(true);
        summary->SetGridModel(FSummary);
        summary->setFixedHeight(70);
        ConfigGrid(summary);
        rows->addWidget(summary);
        auto* grid = new TDataGrid(this);
        grid->SetGridModel(FData);
        // Fields are named by their key, Client, and not by the heading Cliente that the user
        // sees.
        grid->SetStretchField(QStringLiteral("Client"));
        grid->SetSortEnabled(true);
        // The first pattern takes a whole number and the second a value with two decimals, in line
        // with the counted and summed fields of the model.
        grid->SetGrouping({QStringLiteral("%d docs"), QStringLiteral("%.2f"), false, true, true, QString()});
        ConfigGrid(grid);
        rows->addWidget(grid, 1);
    }

private:
    TGridTableModel* FSummary;
    TGridTableModel* FData;
};

VANTOR_GALLERY_SHOT(QStringLiteral("framework-grid-grouped"), [](TGalleryContext&) -> QWidget* { return new TGroupedSales(); })

// --- The generic searches -------------------------------------------------------------------

QWidget* ReferenceSearch(const QString& aTable, TSearchType aType, bool aPicker = false) {
    // Both callbacks are empty, so whatever the search reports goes nowhere. aPicker fills the
    // last two arguments together; the gallery shows the search with both on or both off.
    return new TFrameGenericSearchV2(nullptr, nullptr, aTable, aType, [](TDBObject*) {}, [](const QString&) {}, aPicker, aPicker);
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-generic-search-jobs"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    return ReferenceSearch(QStringLiteral("TJob"), TSearchType::Other);
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-generic-search-discounts-selected"),
    [](TGalleryContext& c) -> QWidget* {
        if (!SignInWithClub(c)) return nullptr;
        return ReferenceSearch(QStringLiteral("TDiscoun"), TSearchType::Product);
    },
    {},
    [](QWidget* w) {
        // The cast is right only while the builder above returns a TFrameGenericSearchV2; changing
        // what it builds means changing this hook.
        auto* frame = static_cast<TFrameGenericSearchV2*>(w);
        // With nothing loaded there is no first row to take, so the hook stops and the picture
        // stays without a selection.
        if (frame->ViewModel()->DataListCount() == 0) return;
        frame->ViewModel()->Shown().front()->IsSelected = true;
        // The flag was written straight into the record, which tells nobody. Emitting the signal
        // by hand lets its listeners catch up before the menu is toggled.
        emit frame->ViewModel()->Rows()->CheckChanged();
        frame->ToggleSelectionMenu();
    })

VANTOR_GALLERY_SHOT(QStringLiteral("framework-generic-search-packs"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    return ReferenceSearch(QStringLiteral("TPackOnline"), TSearchType::Product);
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-generic-search-devices"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    return ReferenceSearch(QStringLiteral("TAccDev"), TSearchType::OtherAdvanced);
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-generic-search-filter-drawer"),
    [](TGalleryContext& c) -> QWidget* {
        if (!SignInWithClub(c)) return nullptr;
        return ReferenceSearch(QStringLiteral("TStudio"), TSearchType::Schedul);
    },
    {},
    [](QWidget* w) {
        auto* frame = static_cast<TFrameGenericSearchV2*>(w);
        frame->Drawer()->Open();
        frame->edFilter()->setText(QStringLiteral("sala"));
        // click() runs the button's own handlers, so the club list opens the way it does for a
        // user, on top of the drawer opened first.
        frame->ClubPicker()->Button()->click();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-generic-search-empty"),
    [](TGalleryContext& c) -> QWidget* {
        if (!SignInWithClub(c)) return nullptr;
        return ReferenceSearch(QStringLiteral("TTitle"), TSearchType::Other);
    },
    {},
    [](QWidget* w) {
        auto* frame = static_cast<TFrameGenericSearchV2*>(w);
        frame->edFilter()->setText(QStringLiteral("nenhum título assim"));
        // The filter is applied by a direct call with the text just set, so the picture does not
        // depend on how the field reacts to a change.
        frame->ApplyFilter(frame->edFilter()->text());
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-generic-search-delete"),
    [](TGalleryContext& c) -> QWidget* {
        if (!SignInWithClub(c)) return nullptr;
        return ReferenceSearch(QStringLiteral("TWarning"), TSearchType::Other);
    },
    {},
    [](QWidget* w) {
        auto* frame = static_cast<TFrameGenericSearchV2*>(w);
        if (frame->ViewModel()->DataListCount() == 0) return;
        // The row is marked and announced before RemoveSelected, which takes no argument and so
        // has only the selection to go by.
        frame->ViewModel()->Shown().front()->IsSelected = true;
        emit frame->ViewModel()->Rows()->CheckChanged();
        frame->RemoveSelected();
    })

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-generic-search-error"),
    [](TGalleryContext& c) -> QWidget* {
        if (!SignInWithClub(c)) return nullptr;
        // The server does not answer.
        SetDBConnectionFactory([](int) -> std::unique_ptr<TRestConnection> {
            throw ESysError(QStringLiteral("HTTP/1.1 503 Service Unavailable"));
        });
        return ReferenceSearch(QStringLiteral("TBank"), TSearchType::OtherAdvanced);
    },
    [](QWidget*) {
        // The factory is shared by the whole program, so the empty one is put back here; otherwise
        // the shots that follow would fail as well.
        SetDBConnectionFactory({});
        return true;
    })

VANTOR_GALLERY_SHOT(QStringLiteral("framework-generic-search-picker"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    auto* frame = new TfrFrame();
    auto* rows = new QVBoxLayout(frame);
    // Wide margins leave the picker smaller than the screen, with its caption above it.
    rows->setContentsMargins(200, 60, 200, 60);
    rows->addWidget(Caption(QStringLiteral("Escolher fornecedor"), frame));
    rows->addWidget(ReferenceSearch(QStringLiteral("TSupplie"), TSearchType::Entity, true), 1);
    return frame;
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-generic-entity-search-trainers"), [](TGalleryContext& c) -> QWidget* {
    if (!SignInWithClub(c)) return nullptr;
    // The entity search is its own class, but it is built much like the reference search: no
    // parent and two callbacks that do nothing.
    return new TFrameGenericEntitySearch(nullptr, nullptr, QStringLiteral("TTrainer"), TSearchType::Entity, [](TDBObject*) {},
                                         [](const QString&) {});
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-generic-entity-search-companies-filter"),
    [](TGalleryContext& c) -> QWidget* {
        if (!SignInWithClub(c)) return nullptr;
        return new TFrameGenericEntitySearch(nullptr, nullptr, QStringLiteral("TEnterprView"), TSearchType::Entity,
                                             [](TDBObject*) {}, [](const QString&) {});
    },
    {}, [](QWidget* w) { static_cast<TFrameGenericEntitySearch*>(w)->Drawer()->Open(); })

}  // namespace
