#include "ULoginDecor.h"

#include "DB.Schema.h"
#include "Enum.Translator.h"

namespace {

QString ULoginTriple(const TNullable<qint32>& a, const TNullable<qint32>& b, const TNullable<qint32>& c) {
    if (a.IsNull() || b.IsNull() || c.IsNull()) return TULoginDecor::Unknown;
    return QStringLiteral("%1.%2.%3").arg(a.Value()).arg(b.Value()).arg(c.Value());
}

template <typename E>
QString ULoginEnumText(const TNullable<qint32>& aValue) {
    if (aValue.IsNull()) return TULoginDecor::Missing;
    if (aValue.Value() < 0 || aValue.Value() >= EnumCount<E>()) return TULoginDecor::Unknown;
    return TEnumTranslator::Translate(E(aValue.Value()));
}

}  // namespace

TULoginDecor::TULoginDecor(TULogin* aULogin, iObserver* aObserver) : FULogin(aULogin), FObserver(aObserver) {
    RegisterObserver(FObserver);
}

TULoginDecor::~TULoginDecor() { RemoveObserver(FObserver); }

qint64 TULoginDecor::Id() const { return FULogin->Id(); }

QString TULoginDecor::UserEmail() const { return FULogin->UserEmail().IsNull() ? Missing : FULogin->UserEmail().Value(); }

QString TULoginDecor::MessageKind() const { return ULoginEnumText<TULoginMessage>(FULogin->MessageKind()); }

QString TULoginDecor::Module() const { return ULoginEnumText<TModuleId>(FULogin->ModuleId()); }

QString TULoginDecor::Version() const { return ULoginTriple(FULogin->Major(), FULogin->Minor(), FULogin->ReleaseX()); }

QString TULoginDecor::OSName() const { return FULogin->OSName().IsNull() ? Unknown : FULogin->OSName().Value(); }

QString TULoginDecor::OSVersion() const { return ULoginTriple(FULogin->OSMajor(), FULogin->OSMinor(), FULogin->OSBuild()); }

QString TULoginDecor::OSServicePack() const {
    const auto& major = FULogin->OSServicePackMajor();
    const auto& minor = FULogin->OSServicePackMinor();
    if (major.IsNull() || minor.IsNull()) return Unknown;
    return QStringLiteral("%1.%2").arg(major.Value()).arg(minor.Value());
}

QString TULoginDecor::OSArchitecture() const {
    static const char* const kNames[] = {"IntelX86", "IntelX64", "ARM32", "ARM64"};
    const auto& a = FULogin->OSArchitecture();
    if (a.IsNull() || a.Value() < 0 || a.Value() > 3) return Unknown;
    return QString::fromLatin1(kNames[a.Value()]);
}

TDateTime TULoginDecor::RecVersion() const { return FULogin->RecVersion(); }

QString TULoginDecor::Text(const QString& aField) const {
    if (aField == QLatin1String("UserEmail")) return UserEmail();
    if (aField == QLatin1String("MessageKind")) return MessageKind();
    if (aField == QLatin1String("Module")) return Module();
    if (aField == QLatin1String("Version")) return Version();
    if (aField == QLatin1String("OSName")) return OSName();
    if (aField == QLatin1String("OSVersion")) return OSVersion();
    if (aField == QLatin1String("OSServicePack")) return OSServicePack();
    if (aField == QLatin1String("OSArchitecture")) return OSArchitecture();
    return {};
}
