/*
 * Turns the sign-in attempts of one query into a sortable grid. GetAllULogin reads them on a
 * worker and returns the list with its client; ShowULogin takes both over and fills parallel
 * arrays of records, times and wrappers, indexed by position in the answer. Sorting moves only
 * FOrder, which maps a shown row to such a position, so the other arrays stay put. The grid model
 * holds no rows of its own: it asks the view model for them and has to be reloaded whenever FOrder
 * changes.
 */
#include "ViewModel.ULogin.Search.h"

#include "DB.Client.ULogin.h"
#include "DB.Schema.h"
#include "Enum.Translator.h"
#include "ULoginDecor.h"

#include <QHash>

#include <algorithm>

// The grid's columns: the shown texts of the wrappers.
class TULoginGridModel : public TGridModel {
public:
    explicit TULoginGridModel(const TViewModelULoginSearch& aOwner, QObject* aParent)
        : TGridModel(
              {
                  TGridField(QStringLiteral("RecVersion"), QStringLiteral("Data"), 159, Qt::AlignLeft | Qt::AlignVCenter,
                             TGridFieldKind::DateTime),
                  TGridField(QStringLiteral("UserEmail"), QStringLiteral("E-Mail"), 208),
                  TGridField(QStringLiteral("MessageKind"), QStringLiteral("Messagem de erro"), 163),
                  TGridField(QStringLiteral("Module"), QStringLiteral("App"), 122),
                  TGridField(QStringLiteral("Version"), QStringLiteral("Versão App"), 97),
                  TGridField(QStringLiteral("OSName"), QStringLiteral("Sistema Operativo (SO)"), 223),
                  TGridField(QStringLiteral("OSVersion"), QStringLiteral("Versão SO"), 97),
                  TGridField(QStringLiteral("OSServicePack"), QStringLiteral("Service Pack"), 97),
                  TGridField(QStringLiteral("OSArchitecture"), QStringLiteral("Arquitectura"), 104),
              },
              aParent),
          FOwner(aOwner) {}
    int RowCount() const override { return FOwner.Count(); }
    // The time goes out as a QDateTime because its field is declared DateTime; the other columns
    // are the wrapper's text under the field's name. A row outside the list gives an invalid
    // QVariant.
    QVariant Value(int aRow, int aField) const override {
        const TULoginDecor* d = FOwner.At(aRow);
        if (!d) return {};
        const QString& name = Field(aField).Name;
        if (name == QLatin1String("RecVersion")) return d->RecVersion().ToQDateTime();
        return d->Text(name);
    }

private:
    const TViewModelULoginSearch& FOwner;
};

TViewModelULoginSearch::TViewModelULoginSearch(QObject* aParent)
    : TViewModelBase(aParent), FModel(new TULoginGridModel(*this, this)) {}

TViewModelULoginSearch::~TViewModelULoginSearch() = default;

TGridModel* TViewModelULoginSearch::Model() const { return FModel; }

void TViewModelULoginSearch::SetModuleId(int aModuleId) {
    FModuleId.Id = aModuleId;
    FModuleId.Description = aModuleId == AllId || aModuleId < 0 || aModuleId >= EnumCount<TModuleId>()
                                ? AllModules
                                : TEnumTranslator::Translate(TModuleId(aModuleId));
    if (aModuleId != AllId && FModuleId.Description == AllModules) FModuleId.Id = AllId;
}

void TViewModelULoginSearch::SetMessageKindId(int aMessageKindId) {
    FMessageKindId.Id = aMessageKindId;
    FMessageKindId.Description = aMessageKindId == AllId || aMessageKindId < 0 || aMessageKindId >= EnumCount<TULoginMessage>()
                                     ? AllMessageKinds
                                     : TEnumTranslator::Translate(TULoginMessage(aMessageKindId));
    // Keeps id and text in step as for the module: an id equal to EnumCount gives "Todas" and
    // AllId.
    if (aMessageKindId != AllId && FMessageKindId.Description == AllMessageKinds) FMessageKindId.Id = AllId;
}

// Static and fed by the query alone, so it touches no member while on a worker. The client travels
// with the list to stay alive as long as the attempts are shown.
TViewModelULoginSearch::TLoaded TViewModelULoginSearch::GetAllULogin(const TQuery& aQuery) {
    TLoaded l;
    l.Client = std::make_shared<TDBClientULogin>();
    l.List = std::shared_ptr<TDBList<TULogin>>(l.Client
                                                    ->GetAllULogin(aQuery.BeginDate, aQuery.EndDate, aQuery.UserEmail, aQuery.EntityId, AllId,
                                                                   aQuery.MessageKindId, aQuery.ModuleId, AllId, AllId, AllId, AllId, AllId, true)
                                                    .release());
    return l;
}

void TViewModelULoginSearch::ShowULogin(TLoaded&& aLoaded) {
    // The wrappers and the raw pointers refer to records of the previous FLoaded, so they go
    // before it is replaced.
    FULoginDecorList.clear();
    FULogins.clear();
    FOrder.clear();
    FTimes.clear();
    // SortKeys checks only the column name and the number of keys, so without this a new load of
    // the same size would be sorted by the old load's keys.
    FSortKeysColumn.clear();
    FSortKeys.clear();
    FLoaded = std::move(aLoaded);
    if (FLoaded.List) {
        FULogins.reserve(size_t(FLoaded.List->Count()));
        for (TULogin* r : *FLoaded.List) FULogins.push_back(r);
    }
    const size_t n = FULogins.size();
    FULoginDecorList.resize(n);
    FOrder.resize(n);
    FTimes.resize(n);
    for (size_t i = 0; i < n; ++i) {
        FOrder[i] = int(i);
        FTimes[i] = FULogins[i]->RecVersion().Ms();
    }
    // Newest first: the time column, ascending, turned by sorting it again.
    FCurrentSortedColumn = QStringLiteral("Recversion");
    // Sorting the current column flips this flag, so true here ends as false. Times 10, 30, 20 at
    // positions 0, 1, 2 are first ordered 0, 2, 1 and then reversed to 1, 2, 0.
    FCurrentSortAscending = true;
    SortByColumn(QStringLiteral("Recversion"));
}

// The sorted column and its direction are left as they are; the next ShowULogin sets them anew.
void TViewModelULoginSearch::Clear() {
    FULoginDecorList.clear();
    FULogins.clear();
    FOrder.clear();
    FTimes.clear();
    FSortKeysColumn.clear();
    FSortKeys.clear();
    FLoaded = {};
    FModel->Reload();
}

const TULoginDecor* TViewModelULoginSearch::At(int aRow) const {
    if (aRow < 0 || aRow >= Count()) return nullptr;
    // Wrappers are kept by position in the answer and not by shown row, so one that is made
    // survives each sort. The pointer returned holds until the next ShowULogin or Clear.
    const size_t at = size_t(FOrder[size_t(aRow)]);
    std::unique_ptr<TULoginDecor>& d = FULoginDecorList[at];
    if (!d) d = std::make_unique<TULoginDecor>(FULogins[at], nullptr);
    return d.get();
}

// Gives integers to compare in place of strings. Texts b, a, b take slots 0, 1, 0; the slots
// sorted by text are 1, 0; so b ranks 1, a ranks 0 and the keys are 1, 0, 1. Equal texts get equal
// keys, which the tie-break relies on. The reference is to a member that a call for another column
// overwrites.
const std::vector<int>& TViewModelULoginSearch::SortKeys(const QString& aColumn) {
    if (FSortKeysColumn == aColumn && FSortKeys.size() == FULogins.size()) return FSortKeys;
    // Each text once: many attempts share an e-mail, an application or a version.
    const size_t n = FULogins.size();
    QHash<QString, int> slotOfText;
    std::vector<QString> texts;
    std::vector<int> slotOf(n);
    for (size_t i = 0; i < n; ++i) {
        QString text = TULoginDecor::Text(*FULogins[i], aColumn);
        auto it = slotOfText.constFind(text);
        if (it == slotOfText.cend()) {
            // The size before push_back is the index the text is about to get. The hash stores its
            // own copy first, since the text is moved away next.
            it = slotOfText.insert(text, int(texts.size()));
            texts.push_back(std::move(text));
        }
        slotOf[i] = it.value();
    }
    std::vector<int> bySlot(texts.size());
    for (size_t s = 0; s < bySlot.size(); ++s) bySlot[s] = int(s);
    // QString's < compares code units, so upper case sorts before lower case: "Z" before "a".
    std::sort(bySlot.begin(), bySlot.end(), [&](int a, int b) { return texts[size_t(a)] < texts[size_t(b)]; });
    std::vector<int> rank(texts.size());
    for (size_t r = 0; r < bySlot.size(); ++r) rank[size_t(bySlot[r])] = int(r);
    FSortKeys.resize(n);
    for (size_t i = 0; i < n; ++i) FSortKeys[i] = rank[size_t(slotOf[i])];
    FSortKeysColumn = aColumn;
    return FSortKeys;
}

bool TViewModelULoginSearch::SortByColumn(const QString& aColumn) {
    static const QStringList kColumns = {QStringLiteral("Recversion"), QStringLiteral("UserEmail"),  QStringLiteral("MessageKind"),
                                         QStringLiteral("Module"),     QStringLiteral("Version"),    QStringLiteral("OSName"),
                                         QStringLiteral("OSVersion"),  QStringLiteral("OSServicePack"), QStringLiteral("OSArchitecture")};
    // The grid names the time column by its field.
    const QString column = aColumn == QLatin1String("RecVersion") ? QStringLiteral("Recversion") : aColumn;
    const bool known = kColumns.contains(column);
    if (known) {
        const bool byTime = column == QLatin1String("Recversion");
        // Texts as texts (4.1.161 before 4.1.20); ties by the other key, both ascending.
        const std::vector<int>& keys = SortKeys(byTime ? QStringLiteral("UserEmail") : column);
        // Attempts equal in both keys keep the order they were last shown in, as the sort starts
        // from the current FOrder.
        std::stable_sort(FOrder.begin(), FOrder.end(), [&](int a, int b) {
            const qint64 ta = FTimes[size_t(a)], tb = FTimes[size_t(b)];
            const int ka = keys[size_t(a)], kb = keys[size_t(b)];
            if (byTime) {
                if (ta != tb) return ta < tb;
                return ka < kb;
            }
            if (ka != kb) return ka < kb;
            return ta < tb;
        });
        if (column != FCurrentSortedColumn) {
            FCurrentSortedColumn = column;
            FCurrentSortAscending = true;
        } else {
            FCurrentSortAscending = !FCurrentSortAscending;
        }
        // Reversing the finished order turns the tie key too: with the newest first, attempts of
        // the same time run from the last e-mail to the first.
        if (!FCurrentSortAscending) std::reverse(FOrder.begin(), FOrder.end());
    }
    FModel->Reload();
    return known;
}
