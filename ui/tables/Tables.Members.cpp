#include "Tables.Members.h"

namespace {

using TRefusal = TRecordEditorSetup::TRefusal;

TReferenceMember Member(const char* aClass, const char* aScreen, const char* aTitle, const char* aTabs, TSearchType aType,
                        TRefusal aRefusal, TReferenceCheck aCheck, bool aAnswersEdit = true) {
    TReferenceMember m;
    m.ClassName = QString::fromLatin1(aClass);
    m.Screen = QString::fromLatin1(aScreen);
    m.Title = QString::fromUtf8(aTitle);
    m.TabsName = QString::fromLatin1(aTabs);
    m.SearchType = aType;
    m.TableName = m.ClassName;
    m.Refusal = aRefusal;
    m.Check = aCheck;
    m.AnswersEdit = aAnswersEdit;
    return m;
}

struct TStatusKind {
    const char* Table;
    const char* Title;
    const char* Code;
};

const TStatusKind kStatusKinds[] = {
    {"TStatusRNewClient", "Fonte de Angariação", "FAN"},
    {"TStatusRCancelation", "Motivo de Cancelamento", "MCA"},
    {"TStatusRSuspenseClient", "Motivo de Suspensão", "MSU"},
};

const TStatusKind& statusKind(int aKind) { return kStatusKinds[aKind >= 0 && aKind <= 2 ? aKind : 0]; }

}  // namespace

TRecordEditorSetup TReferenceMember::Setup() const {
    TRecordEditorSetup s;
    s.ClassName = ClassName;
    s.SearchType = SearchType;
    s.TableName = TableName;
    s.TabsName = TabsName;
    s.Refusal = Refusal;
    return s;
}

namespace TablesMembers {

const QList<TReferenceMember>& All() {
    using C = TReferenceCheck;
    static const QList<TReferenceMember> members = {
        Member("TJob", "TFrameJobCRUD", "Profissão ", "tcDetail", TSearchType::Other, TRefusal::Info, C::None),
        Member("TTitle", "TFrameTitleCRUD", "Título ", "tcDetail", TSearchType::Other, TRefusal::Info, C::None),
        Member("TWarning", "TFrameWarningCRUD", "Notas predefinidas ", "tcDetail", TSearchType::Other, TRefusal::Info, C::None),
        Member("TBank", "TFrameBankCRUD", "Banco ", "tcDetail", TSearchType::OtherAdvanced, TRefusal::Error, C::RequiredInError,
               false),
        Member("TCountry", "TFrameCountryCRUD", "País ", "tcDetail", TSearchType::OtherAdvanced, TRefusal::Info, C::RequiredInInfo),
        Member("TCurrenc", "TFrameCurrencCRUD", "Moeda", "tcDetail", TSearchType::OtherAdvanced, TRefusal::Info, C::RequiredInInfo),
        Member("TTax", "TFrameTaxCRUD", "Taxa", "tcTax", TSearchType::OtherAdvanced, TRefusal::Error, C::RequiredInError, false),
        Member("TEventTp", "TFrameEventTpCRUD", "Categoria Agenda / Tarefa", "tcEventTp", TSearchType::OtherAdvanced,
               TRefusal::Info, C::None),
        StatusR(0),
    };
    return members;
}

const TReferenceMember* OfClass(const QString& aClassName) {
    for (const TReferenceMember& m : All())
        if (m.ClassName == aClassName) return &m;
    return nullptr;
}

TReferenceMember StatusR(int aMemberStatusReasonId) {
    TReferenceMember m = Member("TStatusR", "TFrameStatusRCRUD", statusKind(aMemberStatusReasonId).Title, "tcStatusR",
                                TSearchType::StatusR, TRefusal::Info, TReferenceCheck::None);
    m.TableName = StatusRTableName(aMemberStatusReasonId);
    m.HeaderEnabledWhenNew = true;
    return m;
}

QString StatusRTableName(int aKind) { return QString::fromLatin1(statusKind(aKind).Table); }
QString StatusRTitle(int aKind) { return QString::fromUtf8(statusKind(aKind).Title); }
QString StatusRCode(int aKind) { return QString::fromLatin1(statusKind(aKind).Code); }

}  // namespace TablesMembers
