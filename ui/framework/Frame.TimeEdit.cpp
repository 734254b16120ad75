/*
 * Shows a time of day in three lists and reads it back as seconds. Each list holds its numbers in
 * order from 0, so an entry's index is its value and no text is parsed. Init must run before
 * SetTime, because the constructor leaves the lists empty. FIsLoading is raised while code changes
 * the lists, so Changed passes on only the other selection changes.
 */
#include "Frame.TimeEdit.h"

#include "Sys.WidgetLogic.h"
#include "Ui.Style.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

TFrameTimeEdit::TFrameTimeEdit(QWidget* aParent)
    : QWidget(aParent), cbHours(new QComboBox(this)), cbMinutes(new QComboBox(this)), cbSeconds(new QComboBox(this)) {
    resize(320, 54);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto separator = [this] {
        auto* colon = new QLabel(QStringLiteral(":"), this);
        colon->setFixedWidth(10);
        colon->setAlignment(Qt::AlignCenter);
        return colon;
    };
    row->addWidget(cbHours, 1);
    row->addWidget(separator());
    row->addWidget(cbMinutes, 1);
    row->addWidget(separator());
    row->addWidget(cbSeconds, 1);
    cbHours->setAccessibleName(QStringLiteral("Horas"));
    cbMinutes->setAccessibleName(QStringLiteral("Minutos"));
    cbSeconds->setAccessibleName(QStringLiteral("Segundos"));
    for (QComboBox* list : {cbHours, cbMinutes, cbSeconds})
        connect(list, &QComboBox::currentIndexChanged, this, &TFrameTimeEdit::Changed);
}

// Clear, the first addItem on an empty list and setCurrentIndex(-1) can each emit
// currentIndexChanged, so the flag stays up until the end.
void TFrameTimeEdit::Init(std::function<void()> aUpdateTime) {
    FIsLoading = true;
    FUpdateTime = std::move(aUpdateTime);
    Clear();
    auto fill = [](QComboBox* aList, int aCount) {
        // The precision pads to two digits: 7 becomes "07".
        for (int i = 0; i < aCount; ++i) aList->addItem(QString::asprintf("%.2d", i));
    };
    fill(cbHours, 24);
    fill(cbMinutes, 60);
    fill(cbSeconds, 60);
    const QColor font = TAppStyle::SettingColor(QStringLiteral("FormFontColor"), Qt::black);
    for (QComboBox* list : {cbHours, cbMinutes, cbSeconds}) {
        QFont f = list->font();
        f.setPixelSize(12);
        list->setFont(f);
        for (int i = 0; i < list->count(); ++i) list->setItemData(i, font, Qt::ForegroundRole);
        QPalette p = list->palette();
        p.setColor(QPalette::Text, font);
        p.setColor(QPalette::ButtonText, font);
        list->setPalette(p);
        // No selection until a time is shown.
        list->setCurrentIndex(-1);
    }
    FIsLoading = false;
}

// The three lists change one after another; without the flag the callback could run up to three
// times and read a half-set time.
void TFrameTimeEdit::SetTime(quint32 aSeconds) {
    if (FIsLoading) return;
    FIsLoading = true;
    const TTimeParts parts = TTimeParts::FromSeconds(aSeconds);
    cbHours->setCurrentIndex(parts.Hours);
    cbMinutes->setCurrentIndex(parts.Minutes);
    cbSeconds->setCurrentIndex(parts.Seconds);
    FIsLoading = false;
}

double TFrameTimeEdit::GetSeconds() const {
    // An index of -1 (no selection) becomes 0: nothing, 2 and 5 read as 00:02:05, 125 seconds.
    const TTimeParts parts{std::max(0, cbHours->currentIndex()), std::max(0, cbMinutes->currentIndex()),
                           std::max(0, cbSeconds->currentIndex())};
    return parts.ToSeconds();
}

void TFrameTimeEdit::SetColor(const QString& aColor) {
    // A text that gives no valid colour leaves the lists as they are.
    const QColor color = TAppStyle::ColorOf(aColor);
    if (!color.isValid()) return;
    for (QComboBox* list : {cbHours, cbMinutes, cbSeconds}) {
        if (list->currentIndex() < 0) continue;
        // The item data colours the rows of the open list, the style sheet below the closed box.
        for (int i = 0; i < list->count(); ++i) list->setItemData(i, color, Qt::ForegroundRole);
        // The application's style sheet sets the lists' text: only a rule
        // of the list's own can change it.
        list->setStyleSheet(QStringLiteral("QComboBox { color: %1; }").arg(TAppStyle::Css(color)));
    }
}

void TFrameTimeEdit::Clear() {
    // Init calls this with the flag already up; setting it to false here would let the filling
    // that follows reach the callback.
    const bool wasLoading = FIsLoading;
    FIsLoading = true;
    for (QComboBox* list : {cbHours, cbMinutes, cbSeconds}) list->clear();
    FIsLoading = wasLoading;
}

void TFrameTimeEdit::Changed() {
    // The callback gets no value; its owner reads the new time with GetSeconds.
    if (FIsLoading || !FUpdateTime) return;
    FUpdateTime();
}
