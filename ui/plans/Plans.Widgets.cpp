/*
 * Gives the plan frames one look by setting fonts, sizes and palette colours on plain Qt widgets;
 * what is created here is owned through Qt parenting.
 */
#include "Plans.Widgets.h"

#include "Ui.GlyphButton.h"
#include "Ui.Style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>

namespace PlansUi {

TGlyphButton* Glyph(TImageListId aList, const char* aName, QWidget* aParent, const char* aObjectName) {
    const int index = TViewModelImages::GetInstance().IndexOf(aList, QString::fromLatin1(aName));
    // A name the image list does not know gives a negative index; image 0 is shown then.
    auto* b = new TGlyphButton(aList, index < 0 ? 0 : index, aParent);
    b->setObjectName(QString::fromLatin1(aObjectName));
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(32, 32);
    return b;
}

QWidget* TitleBar(QWidget* aParent, QLabel* aTitle, std::initializer_list<QWidget*> aRight) {
    auto* bar = new QWidget(aParent);
    // Without auto fill the palette colour set below would not be painted.
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, TAppStyle::SettingColor("FormHeaderColor", QColor(0x23, 0x2B, 0x31)));
    bar->setPalette(pal);
    bar->setFixedHeight(48);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 4, 8, 4);
    QFont f = aTitle->font();
    f.setPointSize(13);
    f.setBold(true);
    aTitle->setFont(f);
    TAppStyle::SetTextColor(aTitle, TAppStyle::SettingColor("FormTextHeaderColor", Qt::white));
    aTitle->setParent(bar);
    // Stretch 1 gives the title the spare width and so pushes the aRight widgets to the right end,
    // in list order.
    row->addWidget(aTitle, 1);
    for (QWidget* w : aRight) {
        w->setParent(bar);
        row->addWidget(w);
    }
    return bar;
}

void StyleList(QListView* aList) {
    QFont f = aList->font();
    f.setPointSize(12);
    aList->setFont(f);
    // Qt may then measure one item and reuse its size, so the rows must share one height.
    aList->setUniformItemSizes(true);
    aList->setSpacing(2);
    aList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    aList->setSelectionMode(QAbstractItemView::SingleSelection);
}

}  // namespace PlansUi
