#pragma once
// The key/value settings of one module of the product family on the server:
// the list (those a user may edit, or all of them) and the edit of one value
// on a copy. A value is checked against its type before it is sent, and the
// values of keys that hold secrets are never shown.

#include "DB.SchemaEnum.h"
#include "Grid.Model.h"
#include "ViewModel.Base.h"

#include <QList>
#include <QString>

#include <functional>

struct TSettingRow {
    qint64 Id = 0;
    QString KeySection;
    QString KeyField;
    QString KeyValue;
    int KeyValueType = 0;
    QString Description;
    bool EditableByUser = false;
};

class TViewModelSetting : public TViewModelBase {
    Q_OBJECT
public:
    static inline const QString SavedText = QStringLiteral("Opções gravadas com sucesso.");
    static inline const QString SaveFailedText = QStringLiteral("Ocorreu um erro na gravação!");
    static inline const QString Mask = QStringLiteral("••••••••");

    explicit TViewModelSetting(TModuleId aModuleId, QObject* aParent = nullptr);
    TModuleId ModuleId() const { return FModuleId; }

    // Replaces the list; aDone(error text or empty).
    void GetAllSettinList(bool aLoadAllSettings, std::function<void(const QString&)> aDone);
    const QList<TSettingRow>& SettingList() const { return FList; }
    // The grid's rows: "Opção", "Campo", "Valor", "Editar" (the edit link of
    // the rows a user may change), the key fields hidden.
    TGridTableModel* Rows() const { return FRows; }
    // The "Editar" cell of a setting: the edit picture linked to its id.
    static QString EditCell(qint64 aId);

    // The copy edited: a row of the list; false for an index outside it.
    bool EditSetting(int aIndex);
    const TSettingRow& Setting() const { return FSetting; }
    void SetKeyValue(const QString& aValue) { FSetting.KeyValue = aValue; }

    // Checks the value against its type: an empty text when it fits, else why not.
    static QString CheckValue(int aKeyValueType, const QString& aValue);
    static QString KeyValueTypeDesc(int aKeyValueType);
    // Keys whose values are secrets (passwords, keys, tokens).
    static bool IsSecretKey(const QString& aKeyField);
    // What the list shows of a row's value.
    static QString ShownValue(const TSettingRow& aRow);

    // Sends the copy; on success reloads the list. aDone(message, success).
    void SaveUpdateSetting(bool aLoadAllSettings, std::function<void(const QString&, bool)> aDone);

private:
    void ShowRows();
    TModuleId FModuleId;
    QList<TSettingRow> FList;
    TGridTableModel* FRows;
    TSettingRow FSetting;
};
