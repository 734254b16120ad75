/*
 * Feeds the category grid from the rows of the last load. GetAllArchGrp reads in the background
 * and passes the answer to ShowRows, which swaps the rows and reloads the model. The model looks
 * at those rows through a pointer, and its cell function builds the HTML with the static helpers.
 */
#include "ViewModel.ArchGrp.Search.h"

#include "DB.Client.ArchGrp.h"
#include "DB.Schema.h"
#include "Grid.ColorDot.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"

namespace {

// The position in this list is the field number the cell function receives, so a moved column
// needs its number changed there too.
QList<TGridField> ArchGrpFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 68, left, TGridFieldKind::Html, true, gftNone, false},
            {QStringLiteral("TitleWithColor"), QStringLiteral("Categoria"), 300, left, TGridFieldKind::Html, true, gftNone, false}};
}

}  // namespace

TViewModelArchGrpSearch::TViewModelArchGrpSearch(QObject* aParent)
    : TViewModelBase(aParent),
      FModel(new VideoLists::TDecorGridModel<TArchGrpDecor>(
          ArchGrpFields(), &FRows.Decors,
          [](const TArchGrpDecor& d, int aField) -> QVariant {
              // Field 1 is the link; the other number asked for here is the title.
              if (aField == 1) return IdLink(d.Id(), d.ArchGrpOrder(), TSysVarSettingsVantor::GetInstance().GridLinkColor());
              return TitleWithColor(ColorPicture(d.Color()), d.Title());
          },
          this)) {}

TViewModelArchGrpSearch::~TViewModelArchGrpSearch() = default;

// The link carries the id but shows the order: id 57 with order 3 links to 57 and reads CAT3.
QString TViewModelArchGrpSearch::IdLink(qint64 aId, int aOrder, const QString& aLinkColor) {
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%4</font></a>")
        .arg(QString::number(aId), aLinkColor.toHtmlEscaped(), QStringLiteral("CAT"), QString::number(aOrder));
}

QString TViewModelArchGrpSearch::TitleWithColor(const QString& aPicture, const QString& aTitle) {
    // The title is appended after arg has run, so a title containing %1 is left as typed.
    return QStringLiteral("<IMG src=\"%1\">&nbsp;&nbsp;&nbsp;").arg(aPicture.toHtmlEscaped()) + aTitle.toHtmlEscaped();
}

QString TViewModelArchGrpSearch::ColorPicture(const QColor& aColor) {
    // One picture per colour: two categories of one colour share it.
    return GridColorDot(aColor, TColorText::ColorToText(aColor.rgba()));
}

// A row outside the list, such as -1, gives null. The record belongs to the rows now shown, so do
// not keep the pointer across a reload.
TArchGrp* TViewModelArchGrpSearch::ArchGrpAt(int aRow) const {
    return aRow >= 0 && aRow < FRows.Count() ? FRows.Decors[size_t(aRow)]->ArchGrp() : nullptr;
}

TArchGrp* TViewModelArchGrpSearch::CreateNewObjectTArchGrp() {
    // Destroys the record of the previous call, so its pointer must no longer be in use.
    FNew = std::make_unique<TArchGrp>();
    return FNew.get();
}

void TViewModelArchGrpSearch::GetAllArchGrp(std::function<void(const QString&)> aDone) {
    VideoLists::Load<TArchGrp, TDBClientArchGrp>(Tasks(), [this, aDone](std::shared_ptr<TDBList<TArchGrp>> aList, std::shared_ptr<void> aOwner,
                                                      const QString& aError) {
        // After a failure the list is null and the grid is emptied. The rows change before aDone,
        // which can therefore read the new count.
        ShowRows(std::move(aList), std::move(aOwner));
        if (aDone) aDone(aError);
    });
}

void TViewModelArchGrpSearch::ShowRows(std::shared_ptr<TDBList<TArchGrp>> aList, std::shared_ptr<void> aOwner) {
    FRows.Show(std::move(aList), std::move(aOwner));
    FModel->Reload();
}

void TViewModelArchGrpSearch::DeleteSelected(std::function<void(int, const QString&)> aDone) {
    // The ids are collected now; ticks changed during the run do not affect it. The rows are not
    // reloaded here.
    VideoLists::DeleteAll<TArchGrp, TDBClientArchGrp>(Tasks(), FRows.SelectedIds(), QStringLiteral("Erro ao eliminar categoria"),
                                                      std::move(aDone));
}
