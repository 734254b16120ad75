/*
 * Shows the paging bar and turns what the user does into calls on FState, which holds the page,
 * the page total and the items per page. Every handler works the same way: it changes FState
 * first, then calls ShowState, which copies the result into the widgets. The widgets therefore
 * hold no paging state of their own. The Enter key in the page box takes a separate path, through
 * the event filter.
 */
#include "Frame.PageNavigation.h"

#include "Ui.Style.h"
#include "Ui.Widgets.h"
#include "Ui.NumberBox.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace {

QToolButton* navButton(QWidget* aParent, const char* aName, int aImage, const QString& aTip) {
    auto* b = new QToolButton(aParent);
    b->setObjectName(QString::fromLatin1(aName));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setToolTip(aTip);
    b->setIconSize(QSize(18, 18));
    b->setIcon(TViewModelImages::GetInstance().Icon(TImageListId::PageNavigation, aImage,
                                                    TAppStyle::SettingColor(QStringLiteral("MenuSideColor"), Qt::black)));
    return b;
}

}  // namespace

// The widget pointers are const members, so they are created in the initialiser list; the body
// only arranges them. Init comes last because ShowState writes to the combo box, the page box and
// the count label.
TFramePageNavigation::TFramePageNavigation(QWidget* aParent, TPageNavigation::TFrameUpdatePage aFrameUpdatePage,
                                           int aItemsPerPage, int aItemPerPageIndex)
    : TfrFrame(aParent),
      cmbItemPerPage(new QComboBox(this)),
      btnFirst(navButton(this, "btnFirst", 0, QStringLiteral("Primeira página"))),
      btnBack(navButton(this, "btnBack", 1, QStringLiteral("Página anterior"))),
      nmbPage(new TIntegerBox(this)),
      lblPageCount(new QLabel(QStringLiteral("de 1"), this)),
      btnNext(navButton(this, "btnNext", 2, QStringLiteral("Página seguinte"))),
      btnLast(navButton(this, "btnLast", 3, QStringLiteral("Última página"))) {
    setFixedHeight(27);
    resize(843, 27);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    auto* perPage = new QLabel(QStringLiteral("Itens por página:"), this);
    perPage->setObjectName(QStringLiteral("lblItemPerPage"));
    cmbItemPerPage->setObjectName(QStringLiteral("cmbItemPerPage"));
    // The choices go in before Init runs, since ShowState selects one by index and an empty combo
    // box would select nothing.
    cmbItemPerPage->addItems(TPageNavigation::ItemsPerPageChoices());
    auto* page = new QLabel(QStringLiteral("Página:"), this);
    page->setObjectName(QStringLiteral("lblPage"));
    nmbPage->setObjectName(QStringLiteral("nmbPage"));
    nmbPage->setButtonSymbols(QAbstractSpinBox::NoButtons);
    nmbPage->setAlignment(Qt::AlignCenter);
    nmbPage->setFixedWidth(56);
    nmbPage->setKeyboardTracking(false);
    lblPageCount->setObjectName(QStringLiteral("lblPageCount"));
    row->addStretch(1);
    row->addWidget(perPage);
    row->addWidget(cmbItemPerPage);
    row->addSpacing(16);
    row->addWidget(btnFirst);
    row->addWidget(btnBack);
    row->addWidget(page);
    row->addWidget(nmbPage);
    row->addWidget(lblPageCount);
    row->addWidget(btnNext);
    row->addWidget(btnLast);

    QPalette back = palette();
    back.setColor(QPalette::Window, TAppStyle::SettingColor(QStringLiteral("FormBackgroundColor"), Qt::white));
    setPalette(back);
    // Without this a child widget does not paint its own Window colour, and the palette set above
    // would have no effect.
    setAutoFillBackground(true);
    const QColor side = TAppStyle::SettingColor(QStringLiteral("MenuSideColor"), Qt::black);
    for (QWidget* w : {static_cast<QWidget*>(perPage), static_cast<QWidget*>(page), static_cast<QWidget*>(lblPageCount),
                       static_cast<QWidget*>(nmbPage)})
        TAppStyle::SetTextColor(w, side);

    connect(btnFirst, &QToolButton::clicked, this, [this] {
        FState.First();
        ShowState();
    });
    connect(btnBack, &QToolButton::clicked, this, [this] {
        FState.Back();
        ShowState();
    });
    connect(btnNext, &QToolButton::clicked, this, [this] {
        FState.Next();
        ShowState();
    });
    connect(btnLast, &QToolButton::clicked, this, [this] {
        FState.Last();
        ShowState();
    });
    // activated fires for a choice by the user, not for setCurrentIndex, so ShowState cannot set
    // off another change of the items per page.
    connect(cmbItemPerPage, &QComboBox::activated, this, [this](int aIndex) {
        FState.ChangeItemsPerPage(aIndex, cmbItemPerPage->itemText(aIndex));
        ShowState();
    });
    // The filter sees the keys before the spin box handles them, which lets Enter be taken over in
    // eventFilter.
    nmbPage->installEventFilter(this);

    Init(std::move(aFrameUpdatePage), aItemsPerPage, aItemPerPageIndex);
}

void TFramePageNavigation::Init(TPageNavigation::TFrameUpdatePage aFrameUpdatePage, int aItemsPerPage,
                                int aItemPerPageIndex) {
    FState.Init(std::move(aFrameUpdatePage), aItemsPerPage, aItemPerPageIndex);
    ShowState();
}

void TFramePageNavigation::SetPage(int aValue) {
    FState.SetPage(aValue);
    ShowState();
}

// The argument counts items, not pages; ShowState reads the resulting page total back from FState.
void TFramePageNavigation::SetPageTotal(int aItemCount) {
    FState.SetPageTotal(aItemCount);
    ShowState();
}

// Signals of both inputs are blocked for the whole method, so that writing the state does not look
// like input.
void TFramePageNavigation::ShowState() {
    const QSignalBlocker blockCombo(cmbItemPerPage);
    const QSignalBlocker blockBox(nmbPage);
    cmbItemPerPage->setCurrentIndex(FState.ItemPerPageIndex());
    // The range must be set before the value, because a spin box clamps to its range: page 7 of 9
    // written while the range is still 1 to 1 would show as 1.
    nmbPage->setRange(1, FState.PageTotal());
    nmbPage->setValue(FState.Page());
    lblPageCount->setText(FState.PageCountText());
}

// Enter and Return in the page box are consumed, so neither the box nor a surrounding dialog acts
// on them. ShowState then replaces the typed text with the page FState settled on.
bool TFramePageNavigation::eventFilter(QObject* aWatched, QEvent* aEvent) {
    if (aWatched == nmbPage && aEvent->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(aEvent)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The typed text, not the box's value: the box may not have taken it yet.
            FState.EnterPage(nmbPage->text());
            ShowState();
            return true;
        }
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}
