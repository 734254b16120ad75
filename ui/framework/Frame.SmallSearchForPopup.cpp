/*
 * Turns loaded records or enum values into the rows of a popup list, shows and filters them, and
 * hands the picked one to the search object. A refresh builds a request, StartLoad runs it in the
 * background, and Fill passes the result through BuildLookupRows into both FRows and the model,
 * which therefore share their row numbers. Captions and the clear item shift those numbers away
 * from the entry indexes, so each row carries its own index into FLoad->Entries. Filtering only
 * hides rows, and a model reset undoes it, so Fill applies the filter again. What is picked from
 * FLoad is kept by the view model, because the next load replaces FLoad.
 */
#include "Frame.SmallSearchForPopup.h"

#include "SysMisc.h"

#include "Enum.Translator.h"
#include "Sys.FormatSettings.h"
#include "Sys.RTTI.h"
#include "Sys.VarSettingsVantor.h"
#include "Sys.WidgetLogic.h"
#include "Ui.Style.h"
#include "ViewModel.SmallSearch.h"

#include <QEvent>
#include <QListView>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = TFrameSmallSearchForPopup::RowHeight;

// Gives an empty value for a null object, an empty name or a property the object does not have.
// Callers rely on this: their std::get_if tests simply fail and they fall through to their own
// default.
TRttiValue PropertyValue(TDBObject* aObject, const QString& aPropName) {
    if (!aObject || aPropName.isEmpty() || !TSysRTTI::FindProperty(aObject, aPropName)) return {};
    return TSysRTTI::GetPropAttribValueTValue(aObject, aPropName);
}

// A link can be stored as a TRttiLink or directly as an object pointer, and both are followed. The
// result may be null, which the readers of properties here accept, so calls can be nested without
// a check.
TDBObject* LinkedObject(TDBObject* aObject, const QString& aLink) {
    const TRttiValue v = PropertyValue(aObject, aLink);
    if (const auto* link = std::get_if<TRttiLink>(&v)) return link->Object;
    if (const auto* object = std::get_if<TDBObject*>(&v)) return *object;
    return nullptr;
}

// A missing property and a value that is not a number both read as 0. For the marks below this
// means that a record lacking "Disabled" counts as active, while one lacking "Enabled" gets the
// inactive mark.
qint64 IntProperty(TDBObject* aObject, const QString& aPropName) {
    if (!aObject || !TSysRTTI::FindProperty(aObject, aPropName)) return 0;
    return TSysRTTI::GetPropAttribValue(aObject, aPropName).toLongLong();
}

QString TwoDecimals(double aValue) { return TFormatSettings::FormatFloat(QStringLiteral("0.00"), aValue); }

// The row text of a record of the kinds without rules of their own.
QString EntryText(TDBObject* aObject, const TLookupRowOptions& o) {
    const QString& kind = o.ClassName;
    // These kinds return a complete text of their own, so neither the description column nor the
    // code column of the options affects them.
    if (kind == QLatin1String("TDocScSt") || kind == QLatin1String("TDocScStDD"))
        return QStringLiteral("%1:  %2").arg(LookupPropertyText(LinkedObject(aObject, QStringLiteral("DocSctId")), QStringLiteral("Description")),
                                            LookupPropertyText(LinkedObject(aObject, QStringLiteral("DocSettId")), QStringLiteral("Name")));
    if (kind == QLatin1String("TAIVer"))
        return LookupPropertyText(aObject, QStringLiteral("APIName")) + QStringLiteral(" - ") +
               TEnumTranslator::Translate(static_cast<TAIVersion>(IntProperty(aObject, QStringLiteral("AIVersionId"))));
    if (kind == QLatin1String("TDrinkMc")) return LookupPropertyText(aObject, QStringLiteral("Description"));
    // A login reads as its person; the login name only when it names nobody.
    if (kind == QLatin1String("TUserX")) {
        // Goes through the linked entity. An empty or blank name falls through to the description
        // column, and the code column may then still be put in front.
        const QString person = LookupPropertyText(LinkedObject(aObject, QStringLiteral("EntityId")), QStringLiteral("Name")).trimmed();
        if (!person.isEmpty()) return person;
    }

    QString text = LookupPropertyText(aObject, o.DescriptionColumnName);
    if (kind == QLatin1String("TTrainerView") || kind == QLatin1String("TNutrioView") || kind == QLatin1String("TSaleManView")) {
        // The marks go on before the code is added, so the code comes first in the finished text:
        // "7 - (Inativo) ..." with a text code of "7".
        if (IntProperty(aObject, QStringLiteral("Disabled")) == 1) text.prepend(QStringLiteral("(Inativo) "));
    } else if (kind == QLatin1String("TClassX")) {
        if (IntProperty(aObject, QStringLiteral("Enabled")) == 0) text.prepend(QStringLiteral("(Inativa) "));
    } else if (kind == QLatin1String("TTeSms")) {
        text.prepend(QStringLiteral("(SMS) "));
    } else if (kind == QLatin1String("TTeNotif") || kind == QLatin1String("TTePush")) {
        text.prepend(QStringLiteral("(Notificação) "));
    } else if (kind == QLatin1String("TTeTaskX")) {
        text.prepend(QStringLiteral("(Tarefa) "));
    } else if (kind == QLatin1String("TTeEmail")) {
        text.prepend(QStringLiteral("(Email) "));
    } else if (kind == QLatin1String("TStatusR")) {
        if (IntProperty(aObject, QStringLiteral("Enabled")) == 0) text.prepend(QStringLiteral("(Inativo) "));
    }
    if (o.CodeColumnName.isEmpty()) return text;

    // The type of the code column picks the format: texts are joined as they are, numbers get two
    // decimals. A code of another type, a whole number for instance, matches none of the tests and
    // leaves the text alone.
    const TRttiValue code = PropertyValue(aObject, o.CodeColumnName);
    const bool discount = kind == QLatin1String("TDiscoun");
    const bool all = text == QLatin1String("Todos");
    if (const auto* s = std::get_if<QString>(&code)) return *s + QStringLiteral(" - ") + text;
    if (const auto* ns = std::get_if<TNullable<QString>>(&code)) return ns->ValueOrDefault() + QStringLiteral(" - ") + text;
    if (const auto* d = std::get_if<double>(&code)) {
        if (discount) {
            if (all) return text;
            if (o.EnableMBPay) {
                const TRttiValue promo = PropertyValue(aObject, QStringLiteral("PromotionalCode"));
                const auto* np = std::get_if<TNullable<QString>>(&promo);
                // A promotional code that is not a nullable text gives the plain text without the
                // percentage. One that is present but blank goes on to the percentage form below.
                if (!np) return text;
                const QString p = np->ValueOrDefault().trimmed();
                // The arguments are filled in together in one pass, so a "%1" inside a record's
                // own text is not taken for a placeholder. The single "%" is followed by a space
                // and stays as a percent sign. A discount of 10 named "Natal" with the code "X1"
                // reads as 10 with two decimals, then "% - Natal (X1)".
                if (!p.isEmpty()) return QStringLiteral("%1 % - %2 (%3)").arg(TwoDecimals(*d), text, p);
            }
            return QStringLiteral("%1 % - %2").arg(TwoDecimals(*d), text);
        }
        return all ? text : QStringLiteral("%1 - %2").arg(TwoDecimals(*d), text);
    }
    if (const auto* nd = std::get_if<TNullable<double>>(&code)) {
        if (discount && all) return text;
        // A code without a value shows the text alone.
        if (nd->IsNull()) return text;
        if (discount) return QStringLiteral("%1 % - %2").arg(TwoDecimals(nd->Value()), text);
        // The number that stands for everything replaces the whole text, whatever the description
        // says. Discounts have already returned by now.
        return nd->Value() == double(TLookupId::All) ? QStringLiteral("Todos")
                                                     : QStringLiteral("%1 - %2").arg(TwoDecimals(nd->Value()), text);
    }
    return text;
}

// The id that is compared with the default selection: an enum entry's own id goes first, then the
// record's, and 0 when the entry has neither.
qint64 EntryId(const TSmallSearchEntry& aEntry) {
    if (aEntry.Enum) return aEntry.Enum->Id();
    return aEntry.Object ? DBObjectId(aEntry.Object) : 0;
}

}  // namespace

// Reads text properties only. Numbers, links, missing properties and a null object all give an
// empty string.
QString LookupPropertyText(TDBObject* aObject, const QString& aPropName) {
    const TRttiValue v = PropertyValue(aObject, aPropName);
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* ns = std::get_if<TNullable<QString>>(&v)) return ns->ValueOrDefault();
    return QString();
}

// Makes the display rows from a load without touching any widget. Captions rely on the order of
// the entries: one is added whenever the group changes from one entry to the next, so entries that
// are not sorted by group would repeat their captions.
TLookupRows BuildLookupRows(const TSmallSearchLoad& aLoad, const TLookupRowOptions& o) {
    TLookupRows out;
    // No list at all gives no rows, not even the clear item; a list that is merely empty still
    // gets it.
    if (!aLoad.HasList) return out;
    auto add = [&out](TLookupRow aRow) { out.Rows.push_back(std::move(aRow)); };
    if (o.ShowClearItem) add({TLookupRow::TKind::Clear, TLookupId::None, QString(), o.ClassName, -1});
    // Has to be called right after the entry's row was added, because it takes the last row as the
    // match. With a clear item and no captions the third entry is row 3. The first match wins, and
    // a negative Preselected means none was found.
    auto preselect = [&](const TSmallSearchEntry& aEntry) {
        if (out.Preselected < 0 && o.DefaultIdForSelect != TLookupId::None && EntryId(aEntry) == o.DefaultIdForSelect)
            out.Preselected = int(out.Rows.size()) - 1;
    };
    const bool byEnum = o.SearchType == TSmallSearchType::ByEnum;
    if (o.ForEntity) {
        // Only these two kinds can be listed by entity type. The clear item may already be in the
        // rows, so it is taken out again.
        if (o.ClassName != QLatin1String("TEntityView") && o.ClassName != QLatin1String("TEntityViewCalendar")) {
            out.Rows.clear();
            return out;
        }
        // Start value for "no type seen yet", so that the first entry's type is normally taken as
        // a change and gets its caption.
        qint64 type = -1;
        QString typeText;
        for (std::size_t i = 0; i < aLoad.Entries.size(); ++i) {
            TDBObject* e = aLoad.Entries[i].Object;
            const qint64 t = IntProperty(e, QStringLiteral("EntityTypeId"));
            if (t != type) {
                type = t;
                typeText = TEnumTranslator::Translate(static_cast<TEntityType>(t), true, false);
                if (t != TLookupId::None) add({TLookupRow::TKind::Header, 0, typeText, QString(), -1});
            }
            QString text = LookupPropertyText(e, o.DescriptionColumnName);
            // The first letter of the type leads the name: with a type text of "Cliente", "Ana"
            // becomes "C - Ana", and "(Inativo) C - Ana" when disabled. Entries of type None get
            // neither letter nor caption.
            if (type != TLookupId::None) text = QStringLiteral("%1 - %2").arg(typeText.left(1).toUpper(), text);
            if (IntProperty(e, QStringLiteral("Disabled")) == 1) text.prepend(QStringLiteral("(Inativo) "));
            add({TLookupRow::TKind::Entry, qint64(i), text, QString(), int(i)});
            preselect(aLoad.Entries[i]);
        }
        return out;
    }
    const bool groups = o.ClassName == QLatin1String("TProdGrpOrTProdGT") || o.ClassName == QLatin1String("TProdGrp");
    qint64 group = 0;
    for (std::size_t i = 0; i < aLoad.Entries.size(); ++i) {
        const TSmallSearchEntry& entry = aLoad.Entries[i];
        if (entry.Enum) {
            if (byEnum) {
                // In a search by enum the tag is the value's id, which PickRow turns back into an
                // entry. For the other rows made from entries it is the index.
                add({TLookupRow::TKind::Entry, entry.Enum->Id(), entry.Enum->Description(), entry.Enum->EnumName(), int(i)});
            } else {
                add({TLookupRow::TKind::Entry, qint64(i), entry.Enum->Description(), entry.Enum->EnumName(), int(i)});
                preselect(entry);
            }
            continue;
        }
        TDBObject* e = entry.Object;
        if (groups) {
            TDBObject* type = LinkedObject(e, QStringLiteral("ProdGTId"));
            const qint64 id = DBObjectId(e);
            const qint64 typeId = type ? DBObjectId(type) : 0;
            // The row for everything belongs to no group, so it neither gets a caption nor changes
            // the current group. With types 3, 3, 5 there is a caption before the first and the
            // third row.
            if (id != TLookupId::All && typeId != group) {
                group = typeId;
                add({TLookupRow::TKind::Header, 0, LookupPropertyText(type, QStringLiteral("Description")), QString(), -1});
            }
            QString text = LookupPropertyText(e, QStringLiteral("Description"));
            if (o.ClassName == QLatin1String("TProdGrpOrTProdGT") && id == TLookupId::All && typeId == TLookupId::All)
                text = QStringLiteral("Todas / Todas");
            add({TLookupRow::TKind::Entry, qint64(i), text, QString(), int(i)});
            continue;
        }
        add({TLookupRow::TKind::Entry, qint64(i), EntryText(e, o), QString(), int(i)});
        preselect(entry);
    }
    return out;
}

// --- TLookupRowsModel -----------------------------------------------------------------

void TLookupRowsModel::SetRows(std::vector<TLookupRow> aRows) {
    // The reset makes the view drop its selection and its hidden rows, so a caller has to filter
    // and select again afterwards.
    beginResetModel();
    FRows = std::move(aRows);
    endResetModel();
}

// A flat list: rows have no children, so a valid parent has to report 0.
int TLookupRowsModel::rowCount(const QModelIndex& aParent) const { return aParent.isValid() ? 0 : int(FRows.size()); }

QVariant TLookupRowsModel::data(const QModelIndex& aIndex, int aRole) const {
    if (!checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return QVariant();
    const TLookupRow& row = FRows[std::size_t(aIndex.row())];
    switch (aRole) {
    case Qt::DisplayRole:
        return row.Text;
    case Qt::FontRole:
        if (row.Kind == TLookupRow::TKind::Header) {
            QFont f;
            f.setPixelSize(12);
            f.setBold(true);
            return f;
        }
        return QVariant();
    case Qt::ForegroundRole:
        return row.Kind == TLookupRow::TKind::Header ? QVariant(QColor(0x6b, 0x6b, 0x6b)) : QVariant();
    case Qt::SizeHintRole:
        // The same height for each row, captions included, as the list is set to uniform sizes and
        // measures only one of them. The width of 0 leaves it to the view.
        return QSize(0, kRowHeight);
    case Qt::UserRole:
        return row.Tag;
    default:
        return QVariant();
    }
}

Qt::ItemFlags TLookupRowsModel::flags(const QModelIndex& aIndex) const {
    if (!checkIndex(aIndex, CheckIndexOption::IndexIsValid)) return Qt::NoItemFlags;
    // A caption stays enabled so it is not drawn greyed out, but it cannot be selected. A click on
    // it still reaches PickRow, which ignores it.
    if (FRows[std::size_t(aIndex.row())].Kind == TLookupRow::TKind::Header) return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

// --- TFrameSmallSearchForPopup -------------------------------------------------------------

TFrameSmallSearchForPopup::TFrameSmallSearchForPopup(QWidget* aParent, iSearchObject* aSearchObject,
                                                     const QString& aDescriptionColumnName, bool aMobileMode,
                                                     const QString& aCodeColumnName, bool aShowClearItem,
                                                     bool aShowExtraFilterItem, const QString& aShowExtraFilterItemText,
                                                     qint64 aShowExtraFilterItemId, bool aConfigForLightStyle,
                                                     bool aShowExtraFilterItem2, const QString& aShowExtraFilterItemText2,
                                                     qint64 aShowExtraFilterItemId2)
    : TfrFrame(aParent),
      FViewModel(new TViewModelSmallSearch(this)),
      FSearchObject(aSearchObject),
      FDescriptionColumnName(aDescriptionColumnName),
      FCodeColumnName(aCodeColumnName),
      FShowClearItem(aShowClearItem),
      FShowExtraFilterItem(aShowExtraFilterItem),
      FShowExtraFilterItemText(aShowExtraFilterItemText),
      FShowExtraFilterItemId(aShowExtraFilterItemId),
      FShowExtraFilterItem2(aShowExtraFilterItem2),
      FShowExtraFilterItemText2(aShowExtraFilterItemText2),
      FShowExtraFilterItemId2(aShowExtraFilterItemId2),
      FConfigForLightStyle(aConfigForLightStyle) {
    Q_UNUSED(aMobileMode);
    setObjectName(QStringLiteral("frmSmallSearchForPopup"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(1, 1, 1, 1);
    FList = new QListView(this);
    FList->setObjectName(QStringLiteral("lbObjectSearch"));
    FModel = new TLookupRowsModel(FList);
    FList->setModel(FModel);
    FList->setUniformItemSizes(true);
    // Without tracking, move events come only while a button is held, and the selection could not
    // follow the pointer in eventFilter.
    FList->setMouseTracking(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FList->setFrameShape(QFrame::NoFrame);
    // Mouse events of an item view go to its viewport, so the filter belongs there and not on the
    // list itself.
    FList->viewport()->installEventFilter(this);
    QPalette p = FList->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, TAppStyle::SettingColor(QStringLiteral("FormFontColor"), QColor(0x23, 0x2B, 0x31)));
    p.setColor(QPalette::Highlight, TAppStyle::SettingColor(QStringLiteral("FormBackground2Color"), QColor(0xEE, 0xF2, 0xF9)));
    // Keeps the text colour unchanged under the pointer; only the background marks the row.
    p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    FList->setPalette(p);
    QFont f = FList->font();
    f.setPixelSize(12);
    FList->setFont(f);
    rows->addWidget(FList);
    connect(FList, &QListView::clicked, this, [this](const QModelIndex& aIndex) { PickRow(aIndex.row()); });
    WatchTasks(&FViewModel->Tasks());
}

TFrameSmallSearchForPopup::~TFrameSmallSearchForPopup() = default;

// Collects what both kinds of refresh have in common. The settings are read here, in the caller,
// and the background job works from the copy in the request.
TSmallSearchRequest TFrameSmallSearchForPopup::BaseRequest() const {
    TSmallSearchRequest r;
    r.ClassName = FClassName;
    const TSysVarSettingsVantor& settings = TSysVarSettingsVantor::GetInstance();
    r.CompanyId = settings.CompanyId();
    r.ClubId = settings.ClubId();
    r.ShowExtraFilterItem = FShowExtraFilterItem;
    r.ExtraFilterItemText = FShowExtraFilterItemText;
    r.ExtraFilterItemId = FShowExtraFilterItemId;
    r.ShowExtraFilterItem2 = FShowExtraFilterItem2;
    r.ExtraFilterItemText2 = FShowExtraFilterItemText2;
    r.ExtraFilterItemId2 = FShowExtraFilterItemId2;
    return r;
}

// By code, or when not loading on open, only the search type is stored and the rows of the last
// load stay. Otherwise the default id is kept twice: in the request for the load, and in the frame
// for marking the row once the rows are built.
void TFrameSmallSearchForPopup::RefreshFrame(TSmallSearchType aSearchType, bool aLoadOnOpen, qint64 aDefaultIdForSelect,
                                             qint64 aSearchIdParam) {
    FSearchType = aSearchType;
    if (aSearchType == TSmallSearchType::ByCode || !aLoadOnOpen) return;
    // The same frame can serve both refreshes, so each one sets this flag for Fill.
    FForEntity = false;
    FDefaultIdForSelect = aDefaultIdForSelect;
    TSmallSearchRequest r = BaseRequest();
    r.SearchIdParam = aSearchIdParam;
    r.DefaultIdForSelect = aDefaultIdForSelect;
    StartLoad(r);
}

void TFrameSmallSearchForPopup::RefreshFrameForEntity(const QList<int>& aEntityTypeIdList, qint64 aDefaultIdForSelect,
                                                      qint64 aSearchIdParam, bool aAddAllOptionForEntity) {
    FForEntity = true;
    FDefaultIdForSelect = aDefaultIdForSelect;
    TSmallSearchRequest r = BaseRequest();
    r.ForEntity = true;
    r.EntityTypeIds = aEntityTypeIdList;
    r.SearchIdParam = aSearchIdParam;
    r.DefaultIdForSelect = aDefaultIdForSelect;
    r.AddAllOptionForEntity = aAddAllOptionForEntity;
    StartLoad(r);
}

// The list is hidden and disabled during the load, so old rows cannot be clicked while new ones
// are on the way. The last callback undoes all three settings, and it also selects the default
// row, which needs the rows Fill has put in the model.
void TFrameSmallSearchForPopup::StartLoad(const TSmallSearchRequest& aRequest) {
    FList->setUpdatesEnabled(false);
    FList->hide();
    FList->setEnabled(false);
    FViewModel->Tasks().Run(
        QStringLiteral("load"),
        [aRequest] { return std::make_shared<TSmallSearchLoad>(LoadSmallSearch(aRequest)); },
        [this](std::shared_ptr<TSmallSearchLoad>&& aLoad) {
            FLoad = std::move(aLoad);
            Fill();
        },
        [this](const QString& aText) {
            // A failed load leaves an empty list instead of the rows of an earlier request, and
            // PickRow does nothing without a load.
            FLoad.reset();
            Fill();
            // The list is small: the screen that holds it shows the error.
            TfrFrame* host = this;
            // Does not stop at the first match, so the outermost frame above this one shows the
            // message. With no frame above, this one does.
            for (QWidget* w = parentWidget(); w; w = w->parentWidget())
                if (auto* frame = qobject_cast<TfrFrame*>(w)) host = frame;
            host->ShowBaseErrorMessage(aText);
        },
        [this] {
            FList->setUpdatesEnabled(true);
            FList->setEnabled(true);
            FList->show();
            if (FRows.Preselected >= 0) FList->setCurrentIndex(FModel->index(FRows.Preselected));
            else FList->clearSelection();
        });
}

// Builds the rows anew from FLoad and the current options; without a load the result is empty.
// FRows keeps the same rows in the same order as the model, which lets PickRow use the view's row
// number directly.
void TFrameSmallSearchForPopup::Fill() {
    TLookupRowOptions o;
    o.ClassName = FClassName;
    o.SearchType = FSearchType;
    o.ShowClearItem = FShowClearItem;
    o.DescriptionColumnName = FDescriptionColumnName;
    o.CodeColumnName = FCodeColumnName;
    o.DefaultIdForSelect = FDefaultIdForSelect;
    o.EnableMBPay = TSysVarSettingsVantor::GetInstance().EnableMBPay();
    o.ForEntity = FForEntity;
    FRows = FLoad ? BuildLookupRows(*FLoad, o) : TLookupRows{};
    FModel->SetRows(FRows.Rows);
    // The reset has just made all rows visible, so the stored filter is applied once more.
    SetFilterText(FFilterText);
}

// Stores the text as typed, so a later load is filtered by it too, and folds it only for the
// comparison.
void TFrameSmallSearchForPopup::SetFilterText(const QString& aText) {
    FFilterText = aText;
    // Without accents and case, as people type names ("joao" finds "JOÃO").
    const QString filter = TSysMisc::RemoveAccent(aText.trimmed().toLower());
    ShowRowsWhere([&filter](const QString& aRowText) { return MatchesSearch(aRowText, filter); });
}

// Takes a text already folded by the caller and does not store it: the next Fill goes back to the
// text of SetFilterText. Clearing the selection leaves the current index in place, which is why
// that is reset as well.
void TFrameSmallSearchForPopup::FilterItems(const QString& aFoldedText) {
    FList->clearSelection();
    FList->setCurrentIndex(QModelIndex());
    FList->scrollToTop();
    ShowRowsWhere([&aFoldedText](const QString& aRowText) { return MatchesSearch(aRowText, aFoldedText); });
}

// Walks the rows once and settles a caption only when the next one is reached. For caption, "Ana",
// "Rui", caption, "Bia" and a filter matching just "Rui", the first caption and "Rui" stay and the
// other three rows are hidden. The clear item is shown whatever the filter says.
void TFrameSmallSearchForPopup::ShowRowsWhere(const std::function<bool(const QString& aText)>& aShown) {
    const auto& rows = FModel->Rows();
    // A caption stays while a row of its group shows.
    int header = -1;
    bool headerUsed = false;
    for (int i = 0; i < int(rows.size()); ++i) {
        const TLookupRow& row = rows[std::size_t(i)];
        if (row.Kind == TLookupRow::TKind::Header) {
            if (header >= 0) FList->setRowHidden(header, !headerUsed);
            header = i;
            headerUsed = false;
            continue;
        }
        const bool shown = row.Kind == TLookupRow::TKind::Clear || aShown(row.Text);
        FList->setRowHidden(i, !shown);
        headerUsed = headerUsed || (shown && row.Kind == TLookupRow::TKind::Entry);
    }
    // The last group has no caption after it to settle it, so that is done here.
    if (header >= 0) FList->setRowHidden(header, !headerUsed);
    emit ShownRowsChanged();
}

// Counts captions and the clear item too, as they take up a row each.
int TFrameSmallSearchForPopup::ShownRowCount() const {
    int shown = 0;
    for (int i = 0; i < FModel->rowCount(); ++i)
        if (!FList->isRowHidden(i)) ++shown;
    return shown;
}

void TFrameSmallSearchForPopup::Report(TSearchedObject& aObject) {
    if (FSearchObject) FSearchObject->SearchObject(aObject);
}

// Hands over the choice in one of three ways: a temporary entry for enum searches, an empty object
// for the clear item, or the loaded entry itself. FSelectedObject is set to null in the first two,
// so RefreshObject then has nothing to read again.
void TFrameSmallSearchForPopup::PickRow(int aRow) {
    if (aRow < 0 || aRow >= int(FRows.Rows.size()) || !FLoad) return;
    const TLookupRow& row = FRows.Rows[std::size_t(aRow)];
    if (row.Kind == TLookupRow::TKind::Header) return;
    if (FSearchType == TSmallSearchType::ByEnum) {
        // A passing entry: the owner keeps nothing of it beyond the call.
        const bool clear = row.Kind == TLookupRow::TKind::Clear;
        // The clear item has no value of its own, so it is sent as id None with an empty text and
        // the class name in place of the enum's name.
        TEnumForBinding entry(clear ? int(TLookupId::None) : int(row.Tag), clear ? QString() : row.Text, QString(),
                              clear ? FClassName : row.TagString);
        TSearchedObject picked;
        picked.Entry = &entry;
        FSelectedObject = nullptr;
        Report(picked);
        return;
    }
    if (row.Kind == TLookupRow::TKind::Clear) {
        FSelectedObject = nullptr;
        TSearchedObject none;
        // An empty object tells the owner that the choice was removed.
        Report(none);
        return;
    }
    // The row number cannot be used here: with a clear item and one caption on top, the first
    // entry is row 2 while its index is 0.
    const TSmallSearchEntry& entry = FLoad->Entries[std::size_t(row.Entry)];
    // What is handed over lives as long as this frame.
    FViewModel->Keep(FLoad);
    FSelectedObject = entry.Object;
    TSearchedObject picked;
    picked.Object = entry.Object;
    picked.Entry = entry.Enum;
    if (picked.IsEmpty()) return;
    Report(picked);
}

// Reads the last picked record again by its id, which is copied out before the background job
// starts. If the record is not found, the selection becomes null and the owner hears nothing. Enum
// entries leave no selected object, so for them this does nothing.
void TFrameSmallSearchForPopup::RefreshObject() {
    if (!FSelectedObject) return;
    const qint64 id = DBObjectId(FSelectedObject);
    const QString className = FClassName;
    struct TRead {
        std::shared_ptr<TSmallSearchClients> Clients;
        TDBObject* Object = nullptr;
    };
    FViewModel->Tasks().Run(
        QStringLiteral("refresh"),
        [id, className] {
            TRead read;
            read.Clients = std::make_shared<TSmallSearchClients>();
            read.Object = read.Clients->GetObjectById(id, className);
            return read;
        },
        [this](TRead&& aRead) {
            FSelectedObject = aRead.Object;
            if (!aRead.Object) return;
            // Kept before reporting, so the new record is already held when the owner's code runs.
            FViewModel->Keep(aRead.Clients);
            TSearchedObject picked;
            picked.Object = aRead.Object;
            Report(picked);
        });
}

// Over a selectable row the selection moves there, over a caption it stays where it was, and over
// the empty space below the rows it is cleared. The event is passed on in each case, so the list
// still handles it itself.
bool TFrameSmallSearchForPopup::eventFilter(QObject* aWatched, QEvent* aEvent) {
    // The selection follows the pointer.
    if (aWatched == FList->viewport() && aEvent->type() == QEvent::MouseMove && FModel->rowCount() > 0) {
        const QModelIndex index = FList->indexAt(static_cast<QMouseEvent*>(aEvent)->position().toPoint());
        if (index.isValid() && (index.flags() & Qt::ItemIsSelectable)) FList->setCurrentIndex(index);
        else if (!index.isValid()) {
            FList->clearSelection();
            FList->setCurrentIndex(QModelIndex());
        }
    }
    return TfrFrame::eventFilter(aWatched, aEvent);
}
