/*
 * Shows the members enrolled in a class group in a popup over the host widget, one row per member
 * with a button that opens that member. Show rebuilds the visible list and a parallel list of
 * member ids on each call, and the row number ties the two together. OpenMember turns a row back
 * into an id, hands the member view made by the editor's view model to the host's shortcut, and
 * closes the popup.
 */
#include "Frame.SchClasEnrolments.h"

#include "DB.Schema.Views.h"
#include "Frame.SchClasCRUDV2.h"
#include "SchCEntDecor.h"
#include "Ui.Widgets.h"
#include "ViewModel.SchClasCRUDV2.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFrameSchClasEnrolments::TFrameSchClasEnrolments(QWidget* aHost, TFrameSchClasCRUDV2* aEditor) : QWidget(aHost), FEditor(aEditor) {
    // The visible part is the popup; without this call the empty widget would appear with its host
    // and lie over part of it.
    hide();
    FPopup = new TOverlayPopup(aHost, QSize(460, 420), true);
    FPopup->setObjectName(QStringLiteral("pppSchCEnt"));
    auto* v = new QVBoxLayout(FPopup->Body());
    auto* head = new QHBoxLayout();
    auto* title = new QLabel(QStringLiteral("Inscritos na turma"), FPopup->Body());
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    title->setFont(f);
    head->addWidget(title, 1);
    auto* close = new QPushButton(QStringLiteral("✕"), FPopup->Body());
    close->setObjectName(QStringLiteral("btnCloseSchCEnt"));
    close->setFlat(true);
    head->addWidget(close);
    v->addLayout(head);
    FList = new QListWidget(FPopup->Body());
    FList->setObjectName(QStringLiteral("lbSchCEnt"));
    v->addWidget(FList, 1);
    FTotal = new QLabel(FPopup->Body());
    FTotal->setObjectName(QStringLiteral("lblTotalSchCEnt"));
    v->addWidget(FTotal);
    connect(close, &QPushButton::clicked, FPopup, &TOverlayPopup::Close);
}

// Texts and ids are copied into the rows, so no decorator pointer is kept after the call. An empty
// list still opens the popup, with a total of 0.
void TFrameSchClasEnrolments::Show(const QList<TSchCEntDecor*>& aEnrolments) {
    FList->clear();
    FMembers.clear();
    for (TSchCEntDecor* e : aEnrolments) {
        // Taken before the item joins the list, so the count is the new row's index: 0 for the
        // first member, 1 for the second.
        const int row = FList->count();
        auto* item = new QListWidgetItem(FList);
        auto* line = new QWidget(FList);
        auto* h = new QHBoxLayout(line);
        h->setContentsMargins(6, 2, 6, 2);
        auto* texts = new QVBoxLayout();
        auto* name = new QLabel(e->MemberNameAndCod(), line);
        name->setObjectName(QStringLiteral("lblMember"));
        name->setTextFormat(Qt::PlainText);
        auto* phone = new QLabel(e->MemberPhone(), line);
        phone->setTextFormat(Qt::PlainText);
        phone->setStyleSheet(QStringLiteral("color: #8B8B8B;"));
        texts->addWidget(name);
        texts->addWidget(phone);
        h->addLayout(texts, 1);
        auto* open = new QPushButton(QStringLiteral("Abrir"), line);
        open->setObjectName(QStringLiteral("btnOpenMember"));
        h->addWidget(open);
        connect(open, &QPushButton::clicked, this, [this, row] { OpenMember(row); });
        item->setSizeHint(QSize(0, 48));
        FList->setItemWidget(item, line);
        FMembers << e->MemberId();
    }
    FTotal->setText(QStringLiteral("Total de inscritos: %1").arg(aEnrolments.size()));
    FPopup->Open();
}

void TFrameSchClasEnrolments::OpenMember(int aRow) {
    if (aRow < 0 || aRow >= FMembers.size()) return;
    FList->setCurrentRow(aRow);
    // The host may have given no shortcut, and calling an empty std::function would throw; the
    // popup closes either way.
    if (FEditor->FrameShortcut()) FEditor->FrameShortcut()(FEditor->ViewModel()->NewMemberView(FMembers.at(aRow)));
    FPopup->Close();
}

void TFrameSchClasEnrolments::Close() { FPopup->Close(); }
bool TFrameSchClasEnrolments::IsOpen() const { return FPopup->IsOpen(); }
