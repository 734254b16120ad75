#pragma once
// Base of every settings object: typed reads and writes of one key of the
// program's ini file. Reading a missing key writes the caller's default first,
// so the file fills itself with every key the program has asked for. The file
// is opened for every single read or write, except inside a TFileScope.

#include "Sys.DateTime.h"
#include "Sys.IniFile.h"

#include <QString>
#include <QStringList>
#include <memory>

class TSysVarConfig {
public:
    TSysVarConfig();
    virtual ~TSysVarConfig() = default;

    // The module code name at the moment the object was made.
    QString AppName;

    // The settings file: the executable's name with ".ini", in GetAppFolder().
    // EInOutError when the folder is unknown.
    static QString IniFileName();
    static std::unique_ptr<TIniFile> GetIniFile();

    // While one lives, the reads and writes of its thread share one open
    // settings file (opened at the first of them): a load of many keys finds
    // and checks the file once instead of once a key. Writes still re-read
    // and replace the file at once. Scopes nest; the outermost one counts.
    class TFileScope {
    public:
        TFileScope();
        ~TFileScope();
        TFileScope(const TFileScope&) = delete;
        TFileScope& operator=(const TFileScope&) = delete;

    private:
        friend class TSysVarConfig;
        std::unique_ptr<TIniFile> FIni;
        bool FOutermost;
    };

    int GetValue(const QString& vSection, const QString& vKey, int vValue) const;
    quint32 GetValueCardinal(const QString& vSection, const QString& vKey, quint32 vValue) const;
    QString GetValue(const QString& vSection, const QString& vKey, const QString& vValue) const;
    QString GetValue(const QString& vSection, const QString& vKey, const char* vValue) const {
        return GetValue(vSection, vKey, QString::fromUtf8(vValue));
    }
    bool GetValue(const QString& vSection, const QString& vKey, bool vValue) const;
    double GetValue(const QString& vSection, const QString& vKey, double vValue) const;
    TDateTime GetValueTime(const QString& vSection, const QString& vKey, TDateTime vValue) const;
    TDateTime GetValueDate(const QString& vSection, const QString& vKey, TDateTime vValue) const;
    QStringList GetValue(const QString& vSection, const QString& vKey, const QStringList& vValue) const;

    void SetValue(const QString& vSection, const QString& vKey, int vValue) const;
    void SetValueCardinal(const QString& vSection, const QString& vKey, quint32 vValue) const;
    void SetValue(const QString& vSection, const QString& vKey, const QString& vValue) const;
    void SetValue(const QString& vSection, const QString& vKey, const char* vValue) const {
        SetValue(vSection, vKey, QString::fromUtf8(vValue));
    }
    void SetValue(const QString& vSection, const QString& vKey, bool vValue) const;
    void SetValue(const QString& vSection, const QString& vKey, double vValue) const;
    void SetValueTime(const QString& vSection, const QString& vKey, TDateTime vValue) const;
    void SetValueDate(const QString& vSection, const QString& vKey, TDateTime vValue) const;
    void SetValue(const QString& vSection, const QString& vKey, const QStringList& vValue) const;
    // Removes the key; the file is left untouched when it has no such key.
    void DeleteValue(const QString& vSection, const QString& vKey) const;

protected:
    // The settings file for one read or write: the scope's, or one of its own.
    class TUse {
    public:
        TUse();
        TIniFile* operator->() const { return FIni; }
        TIniFile& operator*() const { return *FIni; }

    private:
        std::unique_ptr<TIniFile> FOwn;
        TIniFile* FIni;
    };
};
