/*
 * Lists the tag catalogue in a grid and deletes the rows the user has checked. A load runs as a
 * task, wraps each tag in a decorator and gives the grid model raw pointers to the decorators,
 * while the view model keeps tags and decorators alive. The check mark is kept in the decorator,
 * so the grid, the selected count and the deletion all read the same flag. The model's rows must
 * therefore be emptied before the decorators go: on reload, on failure and on destruction.
 */
#include "ViewModel.Tag.Search.h"

#include "Grid.ColorDot.h"

#include "DB.Client.Tag.h"
#include "DB.Schema.h"
#include "Grid.View.h"
#include "Sys.VarSettingsVantor.h"
#include "TagDecor.h"
#include "ViewModel.TagNames.h"

#include <QImage>
#include <QPainter>

namespace {

// The order here sets the field numbers that Value and SetChecked test: 0 is the check box, 1 the
// code, 2 the dot with the name. Moving an entry means changing both.
QList<TGridField> TagFields() {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    return {{QStringLiteral("IsSelected"), QStringLiteral(" "), 40, Qt::AlignCenter, TGridFieldKind::Check, true, gftNone, false},
            {QStringLiteral("IdLink"), QStringLiteral("ID"), 68, left, TGridFieldKind::Html, true, gftNone, true},
            {QStringLiteral("TagNameWithColor"), QStringLiteral("Designação"), 200, left, TGridFieldKind::Html, true, gftNone, true}};
}

}  // namespace

TTagSearchModel::TTagSearchModel(QObject* aParent) : TGridModel(TagFields(), aParent) {}

void TTagSearchModel::SetRows(std::vector<TTagDecor*> aRows) {
    FRows = std::move(aRows);
    Reload();
}

TTagDecor* TTagSearchModel::Row(int aRow) const { return aRow >= 0 && aRow < int(FRows.size()) ? FRows[std::size_t(aRow)] : nullptr; }

QVariant TTagSearchModel::Value(int aRow, int aField) const {
    const TTagDecor* d = Row(aRow);
    if (!d) return {};
    switch (aField) {
    case 0: return d->IsSelected();
    case 1: return TViewModelTagSearch::IdLink(d->Id());
    case 2: {
        const QColor c = d->DisplayColor();
        return TViewModelTagSearch::TagNameWithColor(TViewModelTagSearch::ColorDot(c, TagText::ColorText(c)), d->TagName());
    }
    default: return {};
    }
}

bool TTagSearchModel::SetChecked(int aRow, int aField, bool aChecked) {
    TTagDecor* d = Row(aRow);
    if (!d || aField != 0) return false;
    d->SetIsSelected(aChecked);
    return true;
}

TViewModelTagSearch::TViewModelTagSearch(QObject* aParent) : TViewModelBase(aParent), FData(new TTagSearchModel(this)) {}

// FData is a child object, destroyed by the QObject base after FTagDecorList is already gone.
// Emptying it here keeps it from holding pointers to freed decorators in between.
TViewModelTagSearch::~TViewModelTagSearch() { FData->SetRows({}); }

QString TViewModelTagSearch::IdLink(qint64 aId) {
    // %1 stands twice in the pattern: id 12 gives the link target "12" and the text "TAG12".
    return QStringLiteral("<a href=\"%1\"><font color=\"%2\">%3%1</font></a>")
        .arg(QString::number(aId), TSysVarSettingsVantor::GetInstance().GridLinkColor().toHtmlEscaped(), QStringLiteral("TAG"));
}

QString TViewModelTagSearch::ColorDot(const QColor& aColor, const QString& aName) { return GridColorDot(aColor, aName); }

QString TViewModelTagSearch::TagNameWithColor(const QString& aColorText, const QString& aName) {
    // The dot and the name on one line.
    return QStringLiteral("<IMG src=\"%1\">&nbsp;&nbsp;&nbsp;").arg(aColorText.toHtmlEscaped()) + aName.toHtmlEscaped();
}

int TViewModelTagSearch::GetCountSelected() const {
    int n = 0;
    for (int r = 0; r < FData->RowCount(); ++r)
        if (FData->Row(r)->IsSelected()) ++n;
    return n;
}

TTag* TViewModelTagSearch::CreateNewObjectTTag() {
    auto tag = std::make_unique<TTag>();
    tag->SetId(0);
    return GarbageCollector().Add(std::move(tag));
}

void TViewModelTagSearch::GetAllTags(std::function<void()> aDone, std::function<void(const QString&)> aFailed) {
    struct TLoaded {
        std::shared_ptr<TDBClientTag> Client;
        std::shared_ptr<TDBList<TTag>> List;
    };
    Tasks().Run(
        QStringLiteral("load"),
        [] {
            TLoaded l;
            l.Client = std::make_shared<TDBClientTag>();
            l.List = l.Client->GetAll();
            return l;
        },
        [this, aDone](TLoaded&& aLoaded) {
            // Rows go first, then the decorators they point to, then the list whose tags those
            // decorators wrap. Another order would leave pointers to freed objects.
            FData->SetRows({});
            FTagDecorList.clear();
            FTagList = aLoaded.List;
            FDBClientTag = aLoaded.Client;
            std::vector<TTagDecor*> rows;
            if (FTagList)
                for (TTag* t : *FTagList) {
                    // Each decorator is a heap object of its own, so the pointer copied into rows
                    // stays valid when FTagDecorList grows.
                    FTagDecorList.push_back(std::make_unique<TTagDecor>(t, nullptr));
                    rows.push_back(FTagDecorList.back().get());
                }
            FData->SetRows(std::move(rows));
            if (aDone) aDone();
        },
        [this, aFailed](const QString& aText) {
            FData->SetRows({});
            FTagDecorList.clear();
            FTagList.reset();
            if (aFailed) aFailed(aText);
        });
}

void TViewModelTagSearch::DeleteSelected(std::function<void(bool, const QString&)> aDone,
                                         std::function<void(const QString&)> aFailed) {
    // The ids are copied before the task starts, so the task itself does not touch the grid or the
    // decorators. With nothing checked its loop does not run and the outcome is success.
    QList<qint64> ids;
    for (int r = 0; r < FData->RowCount(); ++r)
        if (FData->Row(r)->IsSelected()) ids << FData->Row(r)->Id();
    Tasks().Run(
        QStringLiteral("delete"),
        [ids] {
            TDBClientTag client;
            for (qint64 id : ids) {
                TTag tag;
                tag.SetId(id);
                const auto response = client.Delete(&tag);
                // There is no undo: with ids 3, 5 and 8, when 5 is refused, 3 is already deleted
                // and 8 is not asked for. The rows stay as they are until GetAllTags runs again.
                if (!response || !response->Success()) {
                    const QString message = response ? response->MessageX().trimmed() : QString();
                    return std::make_pair(false, message.isEmpty() ? QStringLiteral("Erro ao eliminar tag") : message);
                }
            }
            return std::make_pair(true, QString());
        },
        [aDone](std::pair<bool, QString>&& aResult) {
            if (aDone) aDone(aResult.first, aResult.second);
        },
        [aFailed](const QString& aText) {
            if (aFailed) aFailed(aText);
        });
}
