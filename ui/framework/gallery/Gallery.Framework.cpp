// The framework's own pictures: its popups, notices, wait indicator and
// message overlay on a sample screen, every dialog kind, the page navigator,
// a job loading from the stand-in server, and the image lists.

#include "DB.Client.Club.h"
#include "Frame.MyDialog.h"
#include "Frame.PageNavigation.h"
#include "Frame.h"
#include "Gallery.h"
#include "Sys.Exceptions.h"
#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "ViewModel.Base.h"
#include "ViewModel.Images.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A plain screen to show the framework's overlays on.
class TSampleFrame : public TfrFrame {
public:
    // The screen is built in full from fixed values, without a server call. Each widget has the
    // frame as its parent, so deleting the frame frees them all.
    TSampleFrame() {
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(24, 16, 24, 8);
        auto* title = new QLabel(QStringLiteral("Clientes"), this);
        QFont f = title->font();
        f.setPixelSize(22);
        f.setBold(true);
        title->setFont(f);
        rows->addWidget(title);
        auto* bar = new QHBoxLayout();
        auto* search = new QLineEdit(this);
        search->setPlaceholderText(QStringLiteral("Pesquisar por nome, código ou NIF"));
        bar->addWidget(search, 1);
        bar->addWidget(new QPushButton(QStringLiteral("Pesquisar"), this));
        rows->addLayout(bar);
        // Eight rows match both the names array and the bound of the loop below. Adding a name
        // means changing all three together.
        Table = new QTableWidget(8, 4, this);
        Table->setHorizontalHeaderLabels(
            {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Telemóvel"), QStringLiteral("Estado")});
        const char* names[] = {"Ana Ribeiro", "Bruno Costa", "Carla Sousa", "Diogo Martins",
                               "Eva Lopes",   "Filipe Reis", "Gabriela Nunes", "Hugo Pires"};
        for (int r = 0; r < 8; ++r) {
            Table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("C%1").arg(1001 + r)));
            Table->setItem(r, 1, new QTableWidgetItem(QString::fromUtf8(names[r])));
            // Each number is made from the row: row 0 gives 912345670 and row 7 gives 912345747,
            // since 7 * 11 adds 77.
            Table->setItem(r, 2, new QTableWidgetItem(QStringLiteral("91%1").arg(2345670 + r * 11)));
            // The remainder is zero for rows 0, 3 and 6, so Ana, Diogo and Gabriela are shown as
            // Suspenso and the other five as Ativo. Both states are then visible on one screen.
            Table->setItem(r, 3, new QTableWidgetItem(r % 3 ? QStringLiteral("Ativo") : QStringLiteral("Suspenso")));
        }
        // The last column takes the width that is left, which is why only the first three get a
        // width of their own below.
        Table->horizontalHeader()->setStretchLastSection(true);
        Table->setColumnWidth(0, 120);
        Table->setColumnWidth(1, 380);
        Table->setColumnWidth(2, 200);
        Table->verticalHeader()->hide();
        ConfigGrid(Table);
        rows->addWidget(Table, 1);
        // The callback is empty, so asking for another page leaves the sample rows as they are.
        Navigator = new TFramePageNavigation(this, [] {}, 50, 1);
        Navigator->SetPageTotal(101);
        Navigator->SetPage(2);
        rows->addWidget(Navigator);
    }
    // Public because a shot changes it directly: the wait picture disables the table before it
    // starts the cursor.
    QTableWidget* Table;
    TFramePageNavigation* Navigator;
};

// The frame gets its picture size before aState runs, so an overlay that measures the frame while
// it opens meets the final size. aState is called once, before the return, and the frame goes back
// without a parent.
QWidget* sample(const std::function<void(TSampleFrame&)>& aState) {
    auto* frame = new TSampleFrame();
    frame->resize(TGallery::ShotSize);
    aState(*frame);
    return frame;
}

// Notices fade at once; the pictures catch them before they do.
void holdFades(QWidget* aWidget) {
    // findChildren searches the whole tree below the widget, so popups nested deeper are stopped
    // too. Only popups that already exist are reached, so this has to run after the notice has
    // been shown; with none present it does nothing.
    for (auto* popup : aWidget->findChildren<TOverlayPopup*>()) popup->StopFade();
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-popup-error"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) {
        // The text carries a line break and quotes, so the popup has to lay out more than a single
        // plain line.
        f.ShowBaseErrorMessage(QStringLiteral("Não foi possível gravar o cliente.\nJá existe um registo com o mesmo "
                                              "NIF (violation of UNIQUE KEY constraint \"UQ_Entity_TaxNr\")."));
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-popup-info"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) {
        f.ShowBaseInfoMessage(QStringLiteral("Dados exportados com sucesso."), QStringLiteral("Informação"), 1);
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-popup-help-html"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) {
        f.ShowBaseHelpHtmlMessage(QStringLiteral("<b>Pesquisa de clientes</b><br>Escreva pelo menos três letras do "
                                                 "nome, ou o código do cliente, e carregue em <i>Pesquisar</i>."),
                                  QStringLiteral("Ajuda"), 0);
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-popup-openlink"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) {
        f.ShowBaseOpenLinkMessage(QStringLiteral("Está disponível uma nova versão do programa."),
                                  QStringLiteral("<a href=\"https://example.org/vantor\">Ver novidades</a>"));
    });
})

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-notice-saveok"),
    [](TGalleryContext&) { return sample([](TSampleFrame& f) { f.ShowBaseSaveOk(); }); }, {}, holdFades)

VANTOR_GALLERY_SHOT(
    QStringLiteral("framework-notice-saveok-text"),
    [](TGalleryContext&) {
        return sample([](TSampleFrame& f) { f.ShowBaseSaveOkWithText(QStringLiteral("Gravado com sucesso"), true); });
    },
    {}, holdFades)

VANTOR_GALLERY_SHOT(QStringLiteral("framework-notice-large-detail"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) {
        f.ShowBaseSaveOkWithTextLarge(QStringLiteral("O cliente C1009 foi criado e já pode ser escolhido nas vendas."),
                                      QStringLiteral("Cliente gravado"));
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-notice-large-title"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) { f.ShowBaseSaveOkWithTextLarge(QString(), QStringLiteral("Venda concluída")); });
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-wait"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) {
        // The table is disabled first, so the wait indicator is shown over a screen that takes no
        // input. Nothing in this shot ends the wait, and the indicator stays for the picture.
        f.Table->setEnabled(false);
        f.StartCursor();
    });
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-message-overlay"), [](TGalleryContext&) {
    return sample([](TSampleFrame& f) {
        f.SetMessage(QStringLiteral("Sem permissão para ver os clientes deste clube."), QStringLiteral("$FFC70039"), 20,
                     true);
    });
})

// Every dialog kind at its own size, with captions such a question uses.
QWidget* dialogs(int aFirst, int aLast) {
    // Plain character pointers let the table below be static and built once. The texts are UTF-8
    // and have to go through QString::fromUtf8 when used, or the accented letters break.
    struct TKind {
        TMyDialogType Type;
        const char* Title;
        const char* Info;
        const char* Btn1;
        const char* Btn2;
    };
    // Position matters here: the names array in the loop is read with the same index, and the two
    // dialog shots ask for ranges of it. A new kind goes into both arrays at the same place. The
    // YesNo kinds carry the yes text as the first button, the NoYes kinds as the second.
    static const TKind kinds[] = {
        {TMyDialogType::mdtOk, "Informação", "Dados exportados com sucesso.", "OK", ""},
        {TMyDialogType::mdtError, "Erro", "Ocorreu um erro ao exportar os dados.", "OK", ""},
        {TMyDialogType::mdtYesNoConfirm, "Enviar eMail?", "O documento será enviado para o cliente.", "Sim, enviar",
         "Não, voltar ao formulário"},
        {TMyDialogType::mdtNoYesConfirm, "Duplicar horário?", "O horário será copiado para a semana seguinte.",
         "Não, voltar ao formulário", "Sim, duplicar horário"},
        {TMyDialogType::mdtYesNoDelete, "Eliminar marcação?", "A marcação será eliminada.", "Sim, eliminar marcação",
         "Não, voltar ao formulário"},
        {TMyDialogType::mdtNoYesDelete, "Eliminar cliente?", "O cliente e as suas notas serão eliminados.",
         "Não, voltar ao formulário", "Sim, eliminar cliente"},
        {TMyDialogType::mdtHelp, "Ajuda", "Escolha o período e carregue em Pesquisar.", "", ""},
        {TMyDialogType::mdtYesNoWarning, "Cancelar alterações?", "As alterações feitas serão perdidas.",
         "Sim, cancelar", "Não, voltar ao formulário"},
        {TMyDialogType::mdtNoYesWarning, "Anular documento?", "O documento anulado não pode ser recuperado.",
         "Não, voltar ao formulário", "Sim, anular"},
        {TMyDialogType::mdtTip, "Dica", "Pode importar os contactos de um ficheiro CSV.", "OK", ""},
        {TMyDialogType::mdtOpenLink, "Informação", "Está disponível uma nova versão.",
         "<a href=\"https://example.org\">Ver novidades</a>", ""},
    };
    auto* frame = new QWidget();
    QPalette back = frame->palette();
    back.setColor(QPalette::Window, QColor(0xE3, 0xE7, 0xED));
    frame->setPalette(back);
    // A plain QWidget shown inside another one does not paint its palette's Window colour unless
    // this is on.
    frame->setAutoFillBackground(true);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setSpacing(24);
    int cell = 0;
    // Both bounds are included and index the table directly, so they must stay within 0 and 10.
    // The cell counter starts at zero on its own: dialogs(6, 10) puts kind 6 in the first cell,
    // not in the seventh.
    for (int i = aFirst; i <= aLast; ++i, ++cell) {
        const TKind& k = kinds[i];
        auto* holder = new QWidget(frame);
        auto* v = new QVBoxLayout(holder);
        v->setContentsMargins(0, 0, 0, 0);
        // Captions for the pictures, in exactly the order of kinds; a swapped entry would label a
        // dialog with another kind's name.
        static const char* const names[] = {"mdtOk",         "mdtError",        "mdtYesNoConfirm", "mdtNoYesConfirm",
                                            "mdtYesNoDelete", "mdtNoYesDelete",  "mdtHelp",         "mdtYesNoWarning",
                                            "mdtNoYesWarning", "mdtTip",         "mdtOpenLink"};
        auto* caption = new QLabel(QString::fromLatin1(names[i]), holder);
        v->addWidget(caption);
        auto* dialog = new TFrameMyDialog(holder, k.Type, QString::fromUtf8(k.Title), QString::fromUtf8(k.Info),
                                          QString::fromUtf8(k.Btn1), QString::fromUtf8(k.Btn2), 128);
        // Every kind gets the same box, which keeps the grid even. Three boxes of 420 with two
        // gaps and two margins of 24 need 1356 pixels across.
        dialog->setFixedSize(420, 200);
        // The icon is set after construction for these two kinds alone; the others keep what the
        // constructor gave them.
        if (k.Type == TMyDialogType::mdtHelp) dialog->SetDialogIcon(0);
        if (k.Type == TMyDialogType::mdtError) dialog->SetDialogIcon(3);
        v->addWidget(dialog);
        // Three to a row: the fifth dialog has cell 4 and lands in row 1, column 1.
        grid->addWidget(holder, cell / 3, cell % 3, Qt::AlignTop | Qt::AlignLeft);
    }
    // Even all eleven kinds would fill only rows 0 to 3, so row 4 stays empty and takes the spare
    // height, holding the dialogs at the top.
    grid->setRowStretch(4, 1);
    return frame;
}

// The ranges 0 to 5 and 6 to 10 together cover the table once; a longer table needs the second
// range extended.
VANTOR_GALLERY_SHOT(QStringLiteral("framework-dialogs-1"), [](TGalleryContext&) { return dialogs(0, 5); })
VANTOR_GALLERY_SHOT(QStringLiteral("framework-dialogs-2"), [](TGalleryContext&) { return dialogs(6, 10); })

// A view model that loads the clubs from the server in a job.
class TClubsFrame : public TfrFrame {
public:
    explicit TClubsFrame(bool aFail) {
        FViewModel = new TViewModelBase(this);
        // The frame watches the tasks before Run is called below, so the load is already under
        // watch when it starts.
        WatchTasks(&FViewModel->Tasks());
        auto* rows = new QVBoxLayout(this);
        rows->setContentsMargins(24, 16, 24, 16);
        auto* title = new QLabel(QStringLiteral("Clubes"), this);
        QFont f = title->font();
        f.setPixelSize(22);
        f.setBold(true);
        title->setFont(f);
        rows->addWidget(title);
        FList = new QListWidget(this);
        rows->addWidget(FList, 1);
        // The work is split in two. The job captures only aFail, by value, and touches no widget;
        // the names it returns are handed to the second function, which fills the list.
        FViewModel->Tasks().Run(
            QStringLiteral("load"),
            [aFail] {
                // The throw comes before a client is made, so the error shot needs no sign-in and
                // shows the same failure each time.
                if (aFail) throw ESysError(QStringLiteral("HTTP/1.1 403 Forbidden"));
                auto client = std::make_shared<TDBClientClub>();
                std::shared_ptr<TDBList<TClub>> clubs = client->GetAll(false);
                QStringList names;
                // The club pointers belong to the list and are used only while it is in scope. The
                // names are copied out as strings, so the result outlives both list and client.
                for (TClub* club : *clubs) names << club->Name();
                return names;
            },
            [this](QStringList&& aNames) { FList->addItems(aNames); });
    }

private:
    TViewModelBase* FViewModel;
    QListWidget* FList;
};

VANTOR_GALLERY_SHOT(QStringLiteral("framework-task-loaded"), [](TGalleryContext& c) -> QWidget* {
    // The job asks the server for clubs, so without a sign-in there is nothing to show and the
    // shot returns no widget.
    if (!c.SignIn()) return nullptr;
    return new TClubsFrame(false);
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-task-error"), [](TGalleryContext&) -> QWidget* {
    return new TClubsFrame(true);
})

// The image lists with their indexes and names, for picking icons.
QWidget* iconSheet(std::initializer_list<TImageListId> aLists) {
    auto* frame = new TfrFrame();
    auto* rows = new QVBoxLayout(frame);
    rows->setContentsMargins(16, 8, 16, 8);
    rows->setSpacing(4);
    auto& images = TViewModelImages::GetInstance();
    // Read once and given to every glyph, so all icons on the sheet have the same tint.
    const QColor ink = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), Qt::black);
    for (const TImageListId list : aLists) {
        auto* title = new QLabel(TViewModelImages::ListName(list), frame);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        rows->addWidget(title);
        auto* grid = new QGridLayout();
        grid->setSpacing(2);
        // The bound comes from the list itself, so icons added to it appear without a change here.
        // An empty list leaves just its title.
        for (int i = 0; i < images.Count(list); ++i) {
            auto* cell = new QWidget(frame);
            auto* h = new QHBoxLayout(cell);
            h->setContentsMargins(2, 0, 2, 0);
            h->setSpacing(4);
            auto* glyph = new TGlyph(list, i, cell);
            glyph->SetTint(ink);
            glyph->setFixedSize(20, 20);
            h->addWidget(glyph);
            // The index shown is the one passed to TGlyph with the list id, so it can be copied
            // straight into code. The name is filled in last, so a percent marker inside a name
            // would stay as it is.
            auto* name = new QLabel(QStringLiteral("%1 %2").arg(i).arg(images.Name(list, i)), cell);
            QFont small = name->font();
            small.setPixelSize(10);
            name->setFont(small);
            h->addWidget(name, 1);
            // Nine cells to a row: icon 20 lands in row 2, column 2.
            grid->addWidget(cell, i / 9, i % 9);
        }
        rows->addLayout(grid);
    }
    rows->addStretch(1);
    return frame;
}

VANTOR_GALLERY_SHOT(QStringLiteral("framework-icons-crud-menu"), [](TGalleryContext&) {
    return iconSheet({TImageListId::BaseCRUD, TImageListId::BaseMenu});
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-icons-other"), [](TGalleryContext&) {
    return iconSheet({TImageListId::BaseDashboard, TImageListId::FrameBase, TImageListId::DialogMenu,
                      TImageListId::DialogBitmaps, TImageListId::PageNavigation});
})

VANTOR_GALLERY_SHOT(QStringLiteral("framework-icons-widgets"), [](TGalleryContext&) {
    return iconSheet({TImageListId::PhotoMenu, TImageListId::PhotoDefault, TImageListId::HeaderMenu,
                      TImageListId::SearchButton, TImageListId::HeaderCustom, TImageListId::PhotoPreview,
                      TImageListId::NavigationItem, TImageListId::NavigationItemV2});
})

}  // namespace
