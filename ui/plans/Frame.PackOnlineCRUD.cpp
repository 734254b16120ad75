/*
 * Extends the pack editor with the fields, club list and description that an online sale needs.
 * The base class still drives loading, saving and deleting; this class supplies a different view
 * model and overrides the hooks for adding a plan, checking before a save and reacting to changed
 * items. Most fields travel through the view model's bind source, while the two yes/no lookups
 * write their picks straight to the view model and get their text back through custom bindings.
 * The club list is worked out again after each change of the items.
 */
#include "Frame.PackOnlineCRUD.h"

#include "DB.Schema.h"
#include "Frame.MenuOptions.h"
#include "Frame.MyDialog.h"
#include "Frame.PerProdTabs.h"
#include "Sys.BindSource.h"
#include "Ui.GlyphButton.h"
#include "Ui.Style.h"
#include "ViewModel.PackOnlineCRUD.h"
#include "Ui.NumberBox.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// The base is initialised first, so FVMPack already holds the view model created on this line's
// call, and the static_cast is valid because that object is of the online class. Build makes the
// pages that BuildOnline extends, and Load waits for both so that the online fields are bound
// before a pack arrives.
TFramePackOnlineCRUD::TFramePackOnlineCRUD(QWidget* aOwner, const TDBObject* aPack, iDestroyFrame* aDestroyFrame)
    : TFramePackCRUD(aOwner, new TViewModelPackOnlineCRUD, aDestroyFrame, QStringLiteral("TPackOnline")),
      FVMOnline(static_cast<TViewModelPackOnlineCRUD*>(FVMPack)) {
    setObjectName(QStringLiteral("TFramePackOnlineCRUD"));
    Build();
    BuildOnline();
    Load(aPack);
}

namespace {
QLabel* PackOnlineHint(const QString& aText, QWidget* aParent) {
    auto* l = new QLabel(aText, aParent);
    l->setWordWrap(true);
    TAppStyle::SetTextColor(l, QColor(0x7F, 0x7F, 0x7F));
    return l;
}

// Makes a whole-number box for 0 to 2000. With keyboard tracking on, the value changes at each
// keystroke and not just when the box loses focus.
QSpinBox* PackOnlineDays(QWidget* aParent, const char* aName) {
    auto* n = new TIntegerBox(aParent);
    n->setObjectName(QString::fromLatin1(aName));
    n->setRange(0, 2000);
    n->setKeyboardTracking(true);
    n->setMaximumWidth(140);
    return n;
}
}  // namespace

// Fills the detail page, the plans page and a further description page, then binds the fields. It
// relies on the pages and tcPack made by Build, so it must run after it, and once only.
void TFramePackOnlineCRUD::BuildOnline() {
    QWidget* page = DetailPage();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    int r = 0;
    // Captures r by reference, so a caption lands on whatever row the grid has reached when it is
    // called. Each block puts captions on one row and fields on the next: the first uses rows 0
    // and 1, the second 2 and 3.
    auto caption = [&](const QString& aText, int aColumn) { grid->addWidget(PerProdUi::Caption(aText, page), r, aColumn); };

    nmbPublishOrder = PackOnlineDays(page, "nmbPublishOrder");
    ffrmSmallSearchHighlight = new TPerProdLookup(page, "ffrmSmallSearchHighlight", 80);
    caption(QStringLiteral("Posição na lista"), 0);
    caption(QStringLiteral("Colocar este plano em destaque?"), 1);
    ++r;
    grid->addWidget(nmbPublishOrder, r, 0, Qt::AlignLeft);
    grid->addWidget(ffrmSmallSearchHighlight, r++, 1, Qt::AlignLeft);

    edAdvertisedPrice = new TNumberBox(page);
    edAdvertisedPrice->setObjectName(QStringLiteral("edAdvertisedPrice"));
    edAdvertisedPrice->setRange(0, 999999);
    edAdvertisedPrice->setDecimals(2);
    edAdvertisedPrice->setKeyboardTracking(true);
    edAdvertisedPrice->setMaximumWidth(180);
    edAdvertisedPeriodicity = new QLineEdit(page);
    edAdvertisedPeriodicity->setObjectName(QStringLiteral("edAdvertisedPeriodicity"));
    edAdvertisedPeriodicity->setMaxLength(20);
    caption(QStringLiteral("Preço a anunciar"), 0);
    caption(QStringLiteral("Período de pagamento"), 1);
    ++r;
    // The row number is raised only with the second column's widget, so both fields share row 3
    // and the next captions start on row 4.
    grid->addWidget(edAdvertisedPrice, r, 0, Qt::AlignLeft);
    grid->addWidget(edAdvertisedPeriodicity, r++, 1);

    nmbOfferDays = PackOnlineDays(page, "nmbOfferDays");
    nmbPayAllUntilDays = PackOnlineDays(page, "nmbPayAllUntilDays");
    caption(QStringLiteral("Período (em dias) para oferta da quota atual"), 0);
    caption(QStringLiteral("Período (em dias) para incluir a próxima quota"), 1);
    ++r;
    grid->addWidget(nmbOfferDays, r, 0, Qt::AlignLeft);
    grid->addWidget(nmbPayAllUntilDays, r++, 1, Qt::AlignLeft);
    // The two hints share row 6, under their fields on row 5. The examples fit a month of 30 days:
    // day 26 leaves 4 days, fewer than 5, and day 21 leaves 9, fewer than 10. The rule itself is
    // not applied in this frame, which only edits the two numbers.
    grid->addWidget(PackOnlineHint(QStringLiteral("Quando faltar menos do que este número de dias para o fim da quota atual, o sistema oferece "
                                                  "essa quota.\nExemplo: com 5 dias, um cliente inscrito no dia 26 não paga a quota atual."),
                                   page),
                    r, 0);
    grid->addWidget(PackOnlineHint(QStringLiteral("Se faltar menos do que este número de dias para o fim da quota atual, o sistema inclui "
                                                  "também a próxima quota no pagamento.\nExemplo: com 10 dias, um cliente inscrito no dia "
                                                  "21, paga a quota atual e a seguinte."),
                                   page),
                    r++, 1);

    edPaymentNote = new QLineEdit(page);
    edPaymentNote->setObjectName(QStringLiteral("edPaymentNote"));
    edPaymentNote->setMaxLength(100);
    ffrmSmallSearchRequestIBAN = new TPerProdLookup(page, "ffrmSmallSearchRequestIBAN", 80);
    caption(QStringLiteral("Descrição adicional / Notas de pagamento"), 0);
    caption(QStringLiteral("Solicitar IBAN para cobranças seguintes?"), 1);
    ++r;
    grid->addWidget(edPaymentNote, r, 0);
    grid->addWidget(ffrmSmallSearchRequestIBAN, r++, 1, Qt::AlignLeft);
    DetailLayout()->addLayout(grid);
    DetailLayout()->addStretch(1);

    // The clubs where every plan of the pack is sold, the help beside their title.
    auto* clubsTitle = new QHBoxLayout;
    clubsTitle->addWidget(
        PerProdUi::Caption(QStringLiteral("Este pack está disponível, para venda online, nos seguintes clubes:"), PlansPage(), true));
    clubsTitle->addWidget(PerProdUi::HelpButton(
        this, PlansPage(), "btnInfoClub",
        QStringLiteral("Os clubes onde fica disponível o pack, depende do clubes associados a cada plano do pack.<br>Para que o pack fique "
                       "disponível para um clube, <b>todos</b> os planos devem ser \"vendáveis\" nesse clube.")));
    clubsTitle->addStretch(1);
    PlansLayout()->addLayout(clubsTitle);
    lbClubs = new QListWidget(PlansPage());
    lbClubs->setObjectName(QStringLiteral("lbClubs"));
    // The clubs follow from the plans and cannot be chosen here, so rows take no selection.
    lbClubs->setSelectionMode(QAbstractItemView::NoSelection);
    lbClubs->setMaximumHeight(140);
    PlansLayout()->addWidget(lbClubs);

    // The detailed description.
    auto* remarksPage = new QWidget;
    auto* remarksLay = new QVBoxLayout(remarksPage);
    remarksLay->setContentsMargins(24, 16, 24, 16);
    remarksLay->addWidget(PerProdUi::Caption(QStringLiteral("Descrição detalhada do pack"), remarksPage, true));
    mmRemarks = new QPlainTextEdit(remarksPage);
    mmRemarks->setObjectName(QStringLiteral("mmRemarks"));
    mmRemarks->setPlaceholderText(QStringLiteral("Pressione ENTER para mudar de linha.\r\nUse ; no início da linha para agrupar temas. "
                                                 "Exemplo:\r\n\r\nAcesso a todos os clubes\r\nHorário 2ª a 6ª:\r\n;10:00 às 12:00\r\n;15:00 às "
                                                 "17:00\r\n;Sábado:\r\n;10:00 às 12:30\r\nEntradas por dia: 1\r\n..."));
    remarksLay->addWidget(mmRemarks, 1);
    // The page had no parent until now; the tab widget takes it over. It becomes the third tab, at
    // index 2.
    tcPack->addTab(remarksPage, QStringLiteral("Descrição do pack"));
    frmMenuOptions->SetPosition(0);

    // Remarks are kept to the stored column's 250 characters.
    connect(mmRemarks, &QPlainTextEdit::textChanged, this, [this] {
        // Typing or pasting 260 characters leaves the first 250, with the cursor moved to the end
        // because setPlainText resets it. The blocker keeps setPlainText from raising textChanged
        // again inside this handler. Qt runs slots in the order they were connected, so a slot
        // connected later to this signal finds the text already cut.
        const QString text = mmRemarks->toPlainText();
        if (text.size() > 250) {
            QSignalBlocker block(mmRemarks);
            mmRemarks->setPlainText(text.left(250));
            mmRemarks->moveCursor(QTextCursor::End);
        }
    });

    // The ids 1 and 0 are what the picked handlers below hand to the view model, and the texts are
    // what the user sees.
    const QList<TPerProdChoice> yesNo{{1, TPackDecor::BooleanText(1)}, {0, TPackDecor::BooleanText(0)}};
    ffrmSmallSearchHighlight->SetChoices(yesNo);
    ffrmSmallSearchRequestIBAN->SetChoices(yesNo);
    ffrmSmallSearchHighlight->SetPicked([this](const TPerProdChoice& c) { FVMOnline->SetHighLight(int(c.Id)); });
    ffrmSmallSearchRequestIBAN->SetPicked([this](const TPerProdChoice& c) { FVMOnline->SetRequestIBAN(int(c.Id)); });

    TBindSource* bind = FVMOnline->pbsPack();
    bind->Bind(nmbPublishOrder, "PublishOrder");
    bind->Bind(edAdvertisedPrice, "AdvertisedPriceValue");
    bind->Bind(edAdvertisedPeriodicity, "AdvertisedPeriodicity");
    bind->Bind(nmbOfferDays, "OfferIfLessDayUntilEnd");
    bind->Bind(nmbPayAllUntilDays, "PayAllUntilDays");
    bind->Bind(edPaymentNote, "PaymentNote");
    bind->Bind(mmRemarks, "Remarks");
    // Carries the description text from the model to the lookup. The choice itself goes the other
    // way, through SetPicked above.
    bind->BindCustom(ffrmSmallSearchHighlight, "HighlightDesc",
                     {QMetaType::fromType<QString>(), [this](const QVariant& v) { ffrmSmallSearchHighlight->setText(v.toString()); }, {}});
    bind->BindCustom(ffrmSmallSearchRequestIBAN, "RequestIBANDesc",
                     {QMetaType::fromType<QString>(), [this](const QVariant& v) { ffrmSmallSearchRequestIBAN->setText(v.toString()); }, {}});
    // Fills the list once before a pack is loaded, so it does not start out blank.
    RefreshClubs();
}

// Build connects the item signal before BuildOnline creates lbClubs, hence the null test.
// GetClubsInfo has to run before ClubAvailableList is read. With no club in the result, the list
// shows the single row Unavailable; with two clubs it shows two rows.
void TFramePackOnlineCRUD::RefreshClubs() {
    if (!lbClubs) return;
    lbClubs->clear();
    FVMOnline->GetClubsInfo();
    const QStringList clubs = FVMOnline->ClubAvailableList();
    for (const QString& name : clubs.isEmpty() ? QStringList{Unavailable} : clubs) {
        auto* item = new QListWidgetItem(name, lbClubs);
        // Enabled without the selectable flag: the name is drawn normally but cannot be picked.
        item->setFlags(Qt::ItemIsEnabled);
    }
}

// Unlike the base version, this one can refuse a plan. A batch in which no plan is accepted does
// not mark the pack as modified.
bool TFramePackOnlineCRUD::AddPlan(const TPerProd* aPlan, QString& aError) { return FVMOnline->AddPackItm(aPlan, aError); }

// A false result makes SaveOption show aErrorInfo and stop before the form is locked or a save is
// started.
bool TFramePackOnlineCRUD::ValidateFrame(QString& aErrorInfo) { return FVMOnline->ValidateRequiredColunms(aErrorInfo); }
