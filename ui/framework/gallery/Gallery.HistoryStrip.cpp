// The history strip of member documents: a few chips (the new button after
// the last one), many chips (the new button at the right edge), and one
// locked while a document is edited.

#include "Frame.HistoryStrip.h"
#include "Gallery.h"
#include "Sys.DateTime.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QStringList HistoryStripDates(int aCount) {
    QStringList texts;
    // Newest first, one a month back from the demo day.
    QDate day(2026, 1, 5);
    for (int i = 0; i < aCount; ++i) texts << TFrameHistoryStrip::ChipText(TDateTime::FromDate(day.addMonths(-i)));
    return texts;
}

QWidget* HistoryStripSheet() {
    auto* sheet = new QWidget;
    auto* rows = new QVBoxLayout(sheet);
    rows->setContentsMargins(24, 24, 24, 24);
    rows->setSpacing(12);
    const struct {
        const char* Caption;
        int Count;
        int Current;
        bool Locked;
    } states[] = {{"Poucos planos: o botão novo a seguir ao último", 3, 0, false},
                  {"Muitos planos: o botão novo na margem direita", 24, 2, false},
                  {"A editar: histórico bloqueado", 5, 0, true}};
    for (const auto& s : states) {
        auto* caption = new QLabel(QString::fromUtf8(s.Caption), sheet);
        rows->addWidget(caption);
        auto* strip = new TFrameHistoryStrip(sheet);
        strip->SetItems(HistoryStripDates(s.Count), s.Current);
        strip->SetLocked(s.Locked);
        rows->addWidget(strip);
    }
    rows->addStretch(1);
    return sheet;
}

}  // namespace

VANTOR_GALLERY_SHOT(QStringLiteral("framework-history-strip"), [](TGalleryContext&) -> QWidget* { return HistoryStripSheet(); })
