/*
 * Turns a stored sign-in attempt into display texts, with a placeholder wherever the record has no
 * usable value. The getters and the static Text go through the same helpers or the same
 * expressions, so a sort key taken from an unwrapped attempt equals the text of its cell. Texts
 * are built from the record at each call and nothing is cached, so the TULogin must outlive its
 * wrapper.
 */
#include "ULoginDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

namespace {

// One null part makes the whole text unknown: 10, 0 and null give "Desconhecido", not "10.0.".
QString ULoginTriple(const TNullable<qint32>& a, const TNullable<qint32>& b, const TNullable<qint32>& c) {
    if (a.IsNull() || b.IsNull() || c.IsNull()) return TULoginDecor::Unknown;
    return QStringLiteral("%1.%2.%3").arg(a.Value()).arg(b.Value()).arg(c.Value());
}

template <typename E>
QString ULoginEnumText(const TNullable<qint32>& aValue) {
    // Null and out of range read differently: null gives "...", while -1 or a number past the enum
    // gives "Desconhecido".
    if (aValue.IsNull()) return TULoginDecor::Missing;
    // Tested before the cast, so the translator receives only values from 0 to the count less one.
    if (aValue.Value() < 0 || aValue.Value() >= EnumCount<E>()) return TULoginDecor::Unknown;
    return TEnumTranslator::Translate(E(aValue.Value()));
}

}  // namespace

// The observer registered here is the one the destructor removes, so FObserver must not change in
// between.
TULoginDecor::TULoginDecor(TULogin* aULogin, iObserver* aObserver) : FULogin(aULogin), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TULoginDecor::~TULoginDecor() { RemoveObserver(FObserver); }

namespace {

QString ULoginEmailText(const TULogin& u) { return u.UserEmail().IsNull() ? TULoginDecor::Missing : u.UserEmail().Value(); }

QString ULoginOSServicePackText(const TULogin& u) {
    const auto& major = u.OSServicePackMajor();
    const auto& minor = u.OSServicePackMinor();
    if (major.IsNull() || minor.IsNull()) return TULoginDecor::Unknown;
    return QStringLiteral("%1.%2").arg(major.Value()).arg(minor.Value());
}

QString ULoginArchitectureText(const TULogin& u) {
    static const char* const kNames[] = {"IntelX86", "IntelX64", "ARM32", "ARM64"};
    const auto& a = u.OSArchitecture();
    // The bound 3 is the last index of kNames; a name added there needs this limit raised with it.
    if (a.IsNull() || a.Value() < 0 || a.Value() > 3) return TULoginDecor::Unknown;
    return QString::fromLatin1(kNames[a.Value()]);
}

}  // namespace

qint64 TULoginDecor::Id() const { return FULogin->Id(); }

QString TULoginDecor::UserEmail() const { return ULoginEmailText(*FULogin); }

QString TULoginDecor::MessageKind() const { return ULoginEnumText<TULoginMessage>(FULogin->MessageKind()); }

QString TULoginDecor::Module() const { return ULoginEnumText<TModuleId>(FULogin->ModuleId()); }

QString TULoginDecor::Version() const { return ULoginTriple(FULogin->Major(), FULogin->Minor(), FULogin->ReleaseX()); }

QString TULoginDecor::OSName() const { return FULogin->OSName().IsNull() ? Unknown : FULogin->OSName().Value(); }

QString TULoginDecor::OSVersion() const { return ULoginTriple(FULogin->OSMajor(), FULogin->OSMinor(), FULogin->OSBuild()); }

QString TULoginDecor::OSServicePack() const { return ULoginOSServicePackText(*FULogin); }

QString TULoginDecor::OSArchitecture() const { return ULoginArchitectureText(*FULogin); }

TDateTime TULoginDecor::RecVersion() const { return FULogin->RecVersion(); }

// The comparisons are case-sensitive. A change to how a getter above builds its text belongs here
// too, or sorting and display drift apart.
QString TULoginDecor::Text(const TULogin& u, const QString& aField) {
    if (aField == QLatin1String("UserEmail")) return ULoginEmailText(u);
    if (aField == QLatin1String("MessageKind")) return ULoginEnumText<TULoginMessage>(u.MessageKind());
    if (aField == QLatin1String("Module")) return ULoginEnumText<TModuleId>(u.ModuleId());
    if (aField == QLatin1String("Version")) return ULoginTriple(u.Major(), u.Minor(), u.ReleaseX());
    if (aField == QLatin1String("OSName")) return u.OSName().IsNull() ? Unknown : u.OSName().Value();
    if (aField == QLatin1String("OSVersion")) return ULoginTriple(u.OSMajor(), u.OSMinor(), u.OSBuild());
    if (aField == QLatin1String("OSServicePack")) return ULoginOSServicePackText(u);
    if (aField == QLatin1String("OSArchitecture")) return ULoginArchitectureText(u);
    return {};
}
