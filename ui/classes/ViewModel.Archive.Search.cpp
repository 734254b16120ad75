/*
 * Feeds the video grid from the rows of the last load. GetAllArchive fetches them on the task
 * runner, ShowRows swaps them in and reloads the model, and the cell function turns a decorator
 * and a field number into the cell's value. DeleteSelected works on the ticked rows and leaves
 * reloading to its caller.
 */
#include "ViewModel.Archive.Search.h"

#include "DB.Client.Archive.h"
#include "DB.Schema.h"
#include "Sys.VarSettingsVantor.h"

namespace {

// The cell function switches on the position in this list, so the order here and its case numbers
// have to change together.
QList<TGridField> ArchiveFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 65, left, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("ArchGrpDesc"), QStringLiteral("Categoria"), 160, left, TGridFieldKind::Text, true, gftNone, false},
            {QStringLiteral("Pubdate"), QStringLiteral("Data"), 90, left, TGridFieldKind::Date, true, gftNone, false},
            {QStringLiteral("Title"), QStringLiteral("Descrição 1"), 200, left, TGridFieldKind::Text, true, gftNone, false},
            {QStringLiteral("Title2"), QStringLiteral("Descrição 2"), 200, left, TGridFieldKind::Text, true, gftNone, false},
            {QStringLiteral("LinkCalc"), QStringLiteral("Endereço do vídeo"), 360, left, TGridFieldKind::Html, true, gftNone, false}};
}

}  // namespace

TViewModelArchiveSearch::TViewModelArchiveSearch(QObject* aParent)
    : TViewModelBase(aParent),
      FModel(new VideoLists::TDecorGridModel<TArchiveDecor>(
          ArchiveFields(), &FRows.Decors,
          [](const TArchiveDecor& d, int aField) -> QVariant {
              // Read for each cell, so a changed link colour shows as soon as the cells are asked
              // for again.
              const QString link = TSysVarSettingsVantor::GetInstance().GridLinkColor();
              switch (aField) {
                  case 1: return IdLink(d.Id(), link);
                  case 2: return d.ArchGrpDesc();
                  // The time of day is dropped, since the column holds a date.
                  case 3: return d.Pubdate().date();
                  case 4: return d.Title();
                  case 5: return d.Title2();
                  // Stands for field 6, the address; a column added to the list needs its own case
                  // or it shows the address too.
                  default: return LinkCalc(d.Link(), link);
              }
          },
          this)) {}

TViewModelArchiveSearch::~TViewModelArchiveSearch() = default;

QString TViewModelArchiveSearch::IdLink(qint64 aId, const QString& aLinkColor) {
    // The id is used twice: 12 links to 12 and reads VID12.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>")
        .arg(QString::number(aId), aLinkColor.toHtmlEscaped(), QStringLiteral("VID"));
}

QString TViewModelArchiveSearch::LinkCalc(const QString& aLink, const QString& aLinkColor) {
    // Escaping also covers double quotes, so an address containing one does not end the href
    // attribute early.
    const QString escaped = aLink.toHtmlEscaped();
    // Both values go into one arg call. With two chained calls, the %2 in an address containing
    // %2F would be replaced by the colour.
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%1</font></a>").arg(escaped, aLinkColor.toHtmlEscaped());
}

// Null for a row outside the list. The pointer is good only while the present rows are held.
TArchive* TViewModelArchiveSearch::ArchiveAt(int aRow) const {
    return aRow >= 0 && aRow < FRows.Count() ? FRows.Decors[size_t(aRow)]->Archive() : nullptr;
}

TArchive* TViewModelArchiveSearch::CreateNewObjectTArchive() {
    // One new record is held at a time; a second call destroys the first.
    FNew = std::make_unique<TArchive>();
    return FNew.get();
}

void TViewModelArchiveSearch::GetAllArchive(std::function<void(const QString&)> aDone) {
    VideoLists::Load<TArchive, TDBClientArchive>(Tasks(), [this, aDone](std::shared_ptr<TDBList<TArchive>> aList, std::shared_ptr<void> aOwner,
                                                      const QString& aError) {
        // Runs after a failure too, with a null list, so old rows do not stay beside the error
        // text.
        ShowRows(std::move(aList), std::move(aOwner));
        if (aDone) aDone(aError);
    });
}

void TViewModelArchiveSearch::ShowRows(std::shared_ptr<TDBList<TArchive>> aList, std::shared_ptr<void> aOwner) {
    // The model reads FRows through a pointer, so the new rows have to be in place before Reload.
    FRows.Show(std::move(aList), std::move(aOwner));
    FModel->Reload();
}

void TViewModelArchiveSearch::DeleteSelected(std::function<void(int, const QString&)> aDone) {
    // Takes the ids ticked at the time of the call; later changes to the ticks do not reach the
    // run.
    VideoLists::DeleteAll<TArchive, TDBClientArchive>(Tasks(), FRows.SelectedIds(), QStringLiteral("Erro ao eliminar vídeo"),
                                                      std::move(aDone));
}
