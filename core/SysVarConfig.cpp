/*
 * Keeps typed settings in an ini file named after the running executable. A getter first stores
 * the caller's default when the key is missing and then reads the value back, so reading can also
 * write. Access to the file goes through a TUse, which borrows the file object of the thread's
 * open TFileScope or opens one for that single call. Doubles, dates, times and lists are stored as
 * text by the formats and helpers below, so writer and reader must change together.
 */
#include "SysVarConfig.h"

#include "Sys.Exceptions.h"
#include "Sys.InitApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Forms of the real, date and time values: only this program reads them back.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
// Case matters to Qt here: MM in the date format is the month, mm the minutes. Milliseconds are
// not stored.
const QString kTimeFormat = QStringLiteral("hh:mm:ss");

// Quotes an item only if it holds a semicolon or a quote, or has blanks at its ends. The items a;b
// and c"d become "a;b";"c""d".
QString joinList(const QStringList& aList) {
    QStringList parts;
    for (QString item : aList) {
        if (item.contains(u';') || item.contains(u'"') || item != item.trimmed()) {
            // Inner quotes are doubled before the outer pair is added, otherwise the outer pair
            // would be doubled too.
            item.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            item = u'"' + item + u'"';
        }
        parts << item;
    }
    return parts.join(u';');
}

// Undoes joinList in one pass, with separators inside quotes taken as text. An empty text yields
// one empty item, not an empty list, and an unclosed quote runs to the end without an error.
QStringList splitList(const QString& aText) {
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < aText.size(); ++i) {
        const QChar c = aText[i];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one literal quote; the extra step skips its second
                // half, which would otherwise end the quoted part.
                if (i + 1 < aText.size() && aText[i + 1] == u'"') {
                    cur += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last item has no separator after it, so it is added here; "a;" gives "a" and an empty
    // item.
    out << cur;
    return out;
}

// Takes comma or point as the decimal sign: "1,5" gives 1.5, but "1.234,5" turns into "1.234.5"
// and fails. On failure aValue is left untouched.
bool parseDouble(const QString& aText, double& aValue) {
    QString t = aText.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok) aValue = v;
    return ok;
}

}  // namespace

TSysVarConfig::TSysVarConfig() : AppName(TSysInitApp::GetInstance().AppName()) {}

QString TSysVarConfig::IniFileName() {
    const QString folder = GetAppFolder();
    if (folder.isEmpty())
        throw EInOutError(QStringLiteral("Não foi possível determinar a pasta do ficheiro de configuração."));
    // The application path needs a live application object, so without one the fixed name below is
    // used.
    QString base = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                                : QString();
    if (base.isEmpty()) base = QStringLiteral("Vantor");
    return QDir(folder).filePath(base + QStringLiteral(".ini"));
}

std::unique_ptr<TIniFile> TSysVarConfig::GetIniFile() { return std::make_unique<TIniFile>(IniFileName()); }

namespace {
// One pointer per thread, so a scope must end on the thread that began it.
thread_local TSysVarConfig::TFileScope* tScope = nullptr;
}

TSysVarConfig::TFileScope::TFileScope() : FOutermost(tScope == nullptr) {
    if (FOutermost) tScope = this;
}

// An inner scope leaves the pointer alone, so the outer one goes on sharing its file after the
// inner ends.
TSysVarConfig::TFileScope::~TFileScope() {
    if (FOutermost) tScope = nullptr;
}

TSysVarConfig::TUse::TUse() {
    if (tScope) {
        // The scope's file is opened at the first use and owned by the scope; a TUse borrowing it
        // must not outlive that scope.
        if (!tScope->FIni) tScope->FIni = GetIniFile();
        FIni = tScope->FIni.get();
        return;
    }
    FOwn = GetIniFile();
    FIni = FOwn.get();
}

int TSysVarConfig::GetValue(const QString& vSection, const QString& vKey, int vValue) const {
    const TUse ini;
    if (!ini->ValueExists(vSection, vKey)) ini->WriteInteger(vSection, vKey, vValue);
    return ini->ReadInteger(vSection, vKey, vValue);
}

quint32 TSysVarConfig::GetValueCardinal(const QString& vSection, const QString& vKey, quint32 vValue) const {
    const TUse ini;
    if (!ini->ValueExists(vSection, vKey)) ini->WriteString(vSection, vKey, QString::number(vValue));
    const QString text = ini->ReadString(vSection, vKey, QString::number(vValue)).trimmed();
    bool ok = false;
    // Parsed in 64 bits so that 3000000000, beyond a signed int, is read. Text that is no number
    // raises an error here, while the double, time and date getters fall back to the default.
    const qint64 v = text.toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" não é um número válido (%2/%3).").arg(text, vSection, vKey));
    return static_cast<quint32>(v);
}

QString TSysVarConfig::GetValue(const QString& vSection, const QString& vKey, const QString& vValue) const {
    const TUse ini;
    if (!ini->ValueExists(vSection, vKey)) ini->WriteString(vSection, vKey, vValue);
    return ini->ReadString(vSection, vKey, vValue);
}

bool TSysVarConfig::GetValue(const QString& vSection, const QString& vKey, bool vValue) const {
    const TUse ini;
    if (!ini->ValueExists(vSection, vKey)) ini->WriteBool(vSection, vKey, vValue);
    return ini->ReadBool(vSection, vKey, vValue);
}

double TSysVarConfig::GetValue(const QString& vSection, const QString& vKey, double vValue) const {
    const TUse ini;
    // Seventeen significant digits let a double survive the trip through text unchanged.
    if (!ini->ValueExists(vSection, vKey)) ini->WriteString(vSection, vKey, QString::number(vValue, 'g', 17));
    double v = vValue;
    return parseDouble(ini->ReadString(vSection, vKey, QString()), v) ? v : vValue;
}

TDateTime TSysVarConfig::GetValueTime(const QString& vSection, const QString& vKey, TDateTime vValue) const {
    const TUse ini;
    if (!ini->ValueExists(vSection, vKey)) ini->WriteString(vSection, vKey, vValue.Time().toString(kTimeFormat));
    const QTime t = QTime::fromString(ini->ReadString(vSection, vKey, QString()).trimmed(), kTimeFormat);
    return t.isValid() ? TDateTime::FromTime(t) : vValue;
}

// Only the date part is stored, so a default with a time comes back without it, unless the stored
// text is unreadable and the default is returned as given.
TDateTime TSysVarConfig::GetValueDate(const QString& vSection, const QString& vKey, TDateTime vValue) const {
    const TUse ini;
    if (!ini->ValueExists(vSection, vKey)) ini->WriteString(vSection, vKey, vValue.Date().toString(kDateFormat));
    const QDate d = QDate::fromString(ini->ReadString(vSection, vKey, QString()).trimmed(), kDateFormat);
    return d.isValid() ? TDateTime::FromDate(d) : vValue;
}

QStringList TSysVarConfig::GetValue(const QString& vSection, const QString& vKey, const QStringList& vValue) const {
    const TUse ini;
    if (!ini->ValueExists(vSection, vKey)) ini->WriteString(vSection, vKey, joinList(vValue));
    const QString stored = ini->ReadString(vSection, vKey, QString());
    // a blank stored text leaves the list as given
    if (stored.trimmed().isEmpty()) return vValue;
    return splitList(stored);
}

void TSysVarConfig::SetValue(const QString& vSection, const QString& vKey, int vValue) const {
    // The temporary TUse lives until the end of the statement, so the file stays available during
    // the write.
    TUse()->WriteInteger(vSection, vKey, vValue);
}

void TSysVarConfig::SetValueCardinal(const QString& vSection, const QString& vKey, quint32 vValue) const {
    TUse()->WriteString(vSection, vKey, QString::number(vValue));
}

void TSysVarConfig::SetValue(const QString& vSection, const QString& vKey, const QString& vValue) const {
    TUse()->WriteString(vSection, vKey, vValue);
}

void TSysVarConfig::SetValue(const QString& vSection, const QString& vKey, bool vValue) const {
    TUse()->WriteBool(vSection, vKey, vValue);
}

void TSysVarConfig::SetValue(const QString& vSection, const QString& vKey, double vValue) const {
    TUse()->WriteString(vSection, vKey, QString::number(vValue, 'g', 17));
}

void TSysVarConfig::SetValueTime(const QString& vSection, const QString& vKey, TDateTime vValue) const {
    TUse()->WriteString(vSection, vKey, vValue.Time().toString(kTimeFormat));
}

void TSysVarConfig::SetValueDate(const QString& vSection, const QString& vKey, TDateTime vValue) const {
    TUse()->WriteString(vSection, vKey, vValue.Date().toString(kDateFormat));
}

// An empty list is stored as blank text, which the list getter answers with its caller's default.
void TSysVarConfig::SetValue(const QString& vSection, const QString& vKey, const QStringList& vValue) const {
    TUse()->WriteString(vSection, vKey, joinList(vValue));
}

// After a delete, the next getter call for this key stores its own default again.
void TSysVarConfig::DeleteValue(const QString& vSection, const QString& vKey) const {
    const TUse ini;
    if (ini->ValueExists(vSection, vKey)) ini->DeleteKey(vSection, vKey);
}
