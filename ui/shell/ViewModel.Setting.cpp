/*
 * Loads one module's settings in a task, shows them in a grid and saves an edited copy of one row.
 * An edit runs in order: a load fills the list, EditSetting copies a row, SetKeyValue changes the
 * copy, and SaveUpdateSetting checks and sends it. The result handlers replace the list and
 * rebuild the grid together, so the two stay in step. Secrets are masked only in the grid's cells;
 * the list and the edited copy hold the real text.
 */
#include "ViewModel.Setting.h"

#include "DB.Client.Setting.h"

#include <QRegularExpression>

namespace {

// Copies every field by value, because load's list is freed when load returns and the rows outlive
// it. A null list gives no rows, and null entries are skipped.
QList<TSettingRow> rowsOf(TDBList<TSetting>* aList) {
    QList<TSettingRow> rows;
    if (!aList) return rows;
    for (TSetting* s : *aList) {
        if (!s) continue;
        TSettingRow r;
        r.Id = s->Id();
        r.KeySection = s->KeySection();
        r.KeyField = s->KeyField();
        r.KeyValue = s->KeyValue();
        r.KeyValueType = s->KeyValueType();
        r.Description = s->Description().ValueOrDefault();
        r.EditableByUser = s->EditableByUser() != 0;
        rows << r;
    }
    return rows;
}

// Called from inside the tasks, so it takes all it needs as arguments, uses a client of its own
// and touches no view model state.
QList<TSettingRow> load(TModuleId aModule, bool aAll) {
    TDBClientSetting client;
    const std::unique_ptr<TDBList<TSetting>> list = aAll ? client.GetAllSetting(aModule) : client.GetEditableSetting(aModule);
    return rowsOf(list.get());
}

}  // namespace

TViewModelSetting::TViewModelSetting(TModuleId aModuleId, QObject* aParent) : TViewModelBase(aParent), FModuleId(aModuleId) {
    // The cells ShowRows builds are positional: a field added, removed or moved here needs the
    // same change there.
    FRows = new TGridTableModel(
        {TGridField(QStringLiteral("Description"), QStringLiteral("Opção"), 120), TGridField(QStringLiteral("KeyField"), QStringLiteral("Campo"), 180),
         TGridField(QStringLiteral("KeyValue"), QStringLiteral("Valor"), 160),
         TGridField(QStringLiteral("Edit"), QStringLiteral("Editar"), 68, Qt::AlignCenter, TGridFieldKind::Html, true, gftNone, false),
         TGridField(QStringLiteral("Id"), QString(), 0, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false),
         TGridField(QStringLiteral("KeySection"), QString(), 0, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Text, false),
         TGridField(QStringLiteral("KeyValueType"), QString(), 0, Qt::AlignLeft | Qt::AlignVCenter, TGridFieldKind::Integer, false)},
        this);
}

// The link target is the bare id, so setting 42 gives href="42".
QString TViewModelSetting::EditCell(qint64 aId) { return QStringLiteral("<a href=\"%1\"><IMG src=\"edit\"></a>").arg(aId); }

void TViewModelSetting::ShowRows() {
    QList<QVariantList> rows;
    for (const TSettingRow& r : FList)
        rows << QVariantList{r.Description, r.KeyField, ShownValue(r), r.EditableByUser ? EditCell(r.Id) : QString(), r.Id, r.KeySection,
                             r.KeyValueType};
    FRows->SetRows(std::move(rows));
}

void TViewModelSetting::GetAllSettinList(bool aLoadAllSettings, std::function<void(const QString&)> aDone) {
    const TModuleId module = FModuleId;
    // The success and the error handler both need the one callback, so they share it through a
    // pointer. The caller may pass an empty function, hence the test before each call.
    auto done = std::make_shared<std::function<void(const QString&)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("load"), [module, aLoadAllSettings] { return load(module, aLoadAllSettings); },
        [this, done](QList<TSettingRow>&& aRows) {
            FList = std::move(aRows);
            ShowRows();
            if (*done) (*done)(QString());
        },
        [this, done](const QString& aError) {
            // A failed load empties the list and the grid, so rows of an earlier load don't pass
            // for current ones. A failed save, in contrast, keeps them.
            FList.clear();
            ShowRows();
            if (*done) (*done)(aError);
        });
}

bool TViewModelSetting::EditSetting(int aIndex) {
    // A refused index leaves the copy of the previous edit in place.
    if (aIndex < 0 || aIndex >= FList.size()) return false;
    FSetting = FList.at(aIndex);
    return true;
}

QString TViewModelSetting::CheckValue(int aKeyValueType, const QString& aValue) {
    if (aKeyValueType == 1) {
        // Spaces around the number and a leading minus are accepted: " -12 " passes, while "+5",
        // "1.5" and an empty text fail. Only the form is checked, not the size, and the text is
        // sent as typed.
        static const QRegularExpression whole(QStringLiteral("^\\s*-?\\d+\\s*$"));
        if (!whole.match(aValue).hasMatch()) return QStringLiteral("O valor tem de ser um número inteiro.");
    } else if (aKeyValueType == 2) {
        // The comparison is exact, so "1 " with a trailing space is refused. Types other than 1
        // and 2 accept any text.
        if (aValue != QLatin1String("0") && aValue != QLatin1String("1"))
            return QStringLiteral("O valor tem de ser 0 (falso) ou 1 (verdadeiro).");
    }
    return QString();
}

QString TViewModelSetting::KeyValueTypeDesc(int aKeyValueType) {
    switch (aKeyValueType) {
    case 0: return QStringLiteral("texto livre; data(dd.mm.yyyy, 00:00:00.000); cor($FF000000)");
    case 1: return QStringLiteral("número inteiro");
    case 2: return QStringLiteral("número 0 (falso) ou 1 (verdadeiro)");
    default: return QString();
    }
}

bool TViewModelSetting::IsSecretKey(const QString& aKeyField) {
    // Matches anywhere in the name and in any case, so "SmtpPassword" and "ACCESS_TOKEN" both
    // count as secret.
    static const QRegularExpression secret(QStringLiteral("password|passwd|senha|secret|token|apikey|privatekey|pwd"),
                                           QRegularExpression::CaseInsensitiveOption);
    return secret.match(aKeyField).hasMatch();
}

QString TViewModelSetting::ShownValue(const TSettingRow& aRow) {
    // The mask has a fixed length and so doesn't reveal that of the value. An empty secret is
    // shown empty, which tells an unset key from a set one.
    return IsSecretKey(aRow.KeyField) && !aRow.KeyValue.isEmpty() ? Mask : aRow.KeyValue;
}

void TViewModelSetting::SaveUpdateSetting(bool aLoadAllSettings, std::function<void(const QString&, bool)> aDone) {
    const QString wrong = CheckValue(FSetting.KeyValueType, FSetting.KeyValue);
    if (!wrong.isEmpty()) {
        // Here the callback runs before this method returns; on the other paths it runs from a
        // task's handler.
        if (aDone) aDone(wrong, false);
        return;
    }
    // The task works on its own copy of the row, so a later EditSetting or SetKeyValue can't alter
    // what is being sent.
    const TSettingRow row = FSetting;
    const TModuleId module = FModuleId;
    struct TResult {
        QString Message;
        bool Success = false;
        QList<TSettingRow> Rows;
    };
    auto done = std::make_shared<std::function<void(const QString&, bool)>>(std::move(aDone));
    Tasks().Run(
        QStringLiteral("save"),
        [row, module, aLoadAllSettings] {
            TSetting s;
            s.SetId(row.Id);
            s.SetKeySection(row.KeySection);
            s.SetKeyField(row.KeyField);
            s.SetKeyValue(row.KeyValue);
            s.SetKeyValueType(row.KeyValueType);
            s.SetDescription(row.Description);
            s.SetEditableByUser(row.EditableByUser ? 1 : 0);
            TDBClientSetting client;
            const std::unique_ptr<TSysResponseTest> response = client.SaveUpdate(&s);
            TResult r;
            // No response at all counts as a failure with an empty message, which the handler
            // below turns into SaveFailedText.
            r.Success = response && response->Success();
            r.Message = response ? response->MessageX() : QString();
            // Read back in the same task, so the grid shows what the server now holds and not the
            // local copy. aLoadAllSettings should match the list on display, or the save switches
            // it between all and editable settings.
            if (r.Success) r.Rows = load(module, aLoadAllSettings);
            return r;
        },
        [this, done](TResult&& r) {
            if (r.Success) {
                FList = std::move(r.Rows);
                ShowRows();
            }
            const QString message = r.Success ? SavedText : (r.Message.trimmed().isEmpty() ? SaveFailedText : r.Message);
            if (*done) (*done)(message, r.Success);
        },
        [done](const QString& aError) {
            if (*done) (*done)(aError, false);
        });
}
