/*
 * Gives the Portuguese text of enumeration values, with one Translate overload per enumeration, so
 * the type of the argument chooses the set of texts. Sets with one form go through a switch, sets
 * with two or more forms mostly index a table by ordinal, and sets whose codes have gaps search a
 * table by code. The small templates at the top do these lookups together with the range checks. A
 * value without a text mostly gives an empty string, but a few overloads give a visible mark or a
 * default instead. No call changes any state, so the order of calls does not matter.
 */
#include "Enum.Translator.h"

#include "Sys.FormatSettings.h"

#include <algorithm>
#include <iterator>

namespace {

// Without a length, fromUtf16 reads up to the terminating zero and copies the characters. The
// tables can therefore hold plain pointers to literals, which need no construction at start-up,
// and each call returns a string of its own.
inline QString S(const char16_t* aText) { return QString::fromUtf16(aText); }

// Picks the short or the long text of a value; empty when out of range.
struct TShortLong {
    // The row number is the ordinal of the value, so rows must stand in the order of the
    // enumeration. A row put in the middle would shift the texts of the values after it.
    const char16_t* Short;
    const char16_t* Long;
};

// N is deduced from the table, so the range check follows when a row is added. The check comes
// before the access because an enumeration variable can hold a number without a row: with 3 rows,
// ordinals 0 to 2 give a text, while -1 and 3 give an empty string.
template <std::size_t N>
QString PickShortLong(const TShortLong (&aTable)[N], int aOrdinal, bool aDetail) {
    if (aOrdinal < 0 || aOrdinal >= static_cast<int>(N)) return QString();
    return S(aDetail ? aTable[aOrdinal].Long : aTable[aOrdinal].Short);
}

struct TSingularPlural {
    // Rows follow the ordinals, as in TShortLong. Both forms are written out because Portuguese
    // plurals are not built in one way: Comercial becomes Comerciais, Detrator becomes Detratores
    // and Cliente becomes Clientes.
    const char16_t* Singular;
    const char16_t* Plural;
};

// The caller decides between singular and plural; no count is passed in, so what suits zero or one
// item is its choice. An ordinal outside the table gives an empty string, whichever form was asked
// for.
template <std::size_t N>
QString PickSingularPlural(const TSingularPlural (&aTable)[N], int aOrdinal, bool aInPlural) {
    if (aOrdinal < 0 || aOrdinal >= static_cast<int>(N)) return QString();
    return S(aInPlural ? aTable[aOrdinal].Plural : aTable[aOrdinal].Singular);
}

// A code with its text, for the value sets whose codes have gaps.
struct TCodeText {
    // Compared with the value and not used as an index, so the rows may stand in any order and the
    // codes may be negative or far apart, as 4 and 99 are in the member status table.
    int Code;
    const char16_t* Text;
};

// Goes through the rows from the top and returns at the first match, so a code entered twice would
// show only its first text. A code that is in no row runs off the end of the loop and gives an
// empty string.
template <std::size_t N>
QString FindCode(const TCodeText (&aTable)[N], int aCode) {
    for (const TCodeText& row : aTable)
        if (row.Code == aCode) return S(row.Text);
    return QString();
}

struct TCodeShortLong {
    // Found by code like TCodeText, with two forms like TShortLong. It serves the three document
    // type tables, whose codes run on from one table to the next: 0 to 9, 10 to 14 and 15 to 28.
    int Code;
    const char16_t* Short;
    const char16_t* Long;
};

// The code finds the row first and aDetail then picks the column. In the table for movements of
// goods, 10 gives "GR" or "GR - Guia de remessa"; 9 gives an empty string there, although the
// sales table has a row for it.
template <std::size_t N>
QString FindCodeShortLong(const TCodeShortLong (&aTable)[N], int aCode, bool aDetail) {
    for (const TCodeShortLong& row : aTable)
        if (row.Code == aCode) return S(aDetail ? row.Long : row.Short);
    return QString();
}

// Plan and assessment states: singular, plural, and the member-app filter forms.
struct TAssignedTexts {
    // The member app has its own wording for some states, so a row holds two pairs of texts. Where
    // the wording is the same, the text is simply repeated; no column may be left out, or
    // PickAssigned would pass a null pointer on.
    const char16_t* Singular;
    const char16_t* Plural;
    const char16_t* MobileSingular;
    const char16_t* MobilePlural;
};

// Once the ordinal is in range, aForMobile chooses the pair of columns and aInPlural the form
// within it. Ordinal 1 of the workout table gives "Expirados" in the plural for both kinds of
// screen, while ordinal 4 differs between them.
template <std::size_t N>
QString PickAssigned(const TAssignedTexts (&aTable)[N], int aOrdinal, bool aInPlural, bool aForMobile) {
    if (aOrdinal < 0 || aOrdinal >= static_cast<int>(N)) return QString();
    const TAssignedTexts& row = aTable[aOrdinal];
    if (aForMobile) return S(aInPlural ? row.MobilePlural : row.MobileSingular);
    return S(aInPlural ? row.Plural : row.Singular);
}

// Codes are grouped by area and leave gaps, for instance 50 to 63 for customers and 200 to 201 for
// trainers, so the table is searched and not indexed. The code identifies a permission and the
// text does not: 720 and 754 read the same. A text may be reworded freely, but a changed number
// would attach it to another permission.
const TCodeText kDeniedRoleUI[] = {
        {50, u"Ver Clientes"},
        {51, u"Adicionar/Editar Clientes"},
        {53, u"Cancelar inscrição de Clientes"},
        {54, u"Editar comercial associado ao cliente"},
        {55, u"Editar professor associado ao cliente"},
        {56, u"Editar nutricionista associado ao cliente"},
        {57, u"Editar término das quotas"},
        {58, u"Autorizar quotas"},
        {59, u"Remover autorização de quotas"},
        {60, u"Suspender quotas"},
        {61, u"Remover suspensão de quotas"},
        {62, u"Cancelar planos na ficha de cliente"},
        {63, u"Desbloquear quotas DD"},
        {100, u"Ver Empresas"},
        {101, u"Adicionar/Editar Empresas"},
        {150, u"Ver Prospects"},
        {151, u"Adicionar/Editar Prospects"},
        {200, u"Ver Professores"},
        {201, u"Adicionar/Editar Professores"},
        {250, u"Ver Funcionários (Limpeza / Manutenção)"},
        {251, u"Adicionar/Editar Funcionários (Limpeza / Manutenção)"},
        {300, u"Ver Nutricionistas"},
        {301, u"Adicionar/Editar Nutricionistas"},
        {350, u"Ver Comerciais e Rececionistas"},
        {351, u"Adicionar/Editar Comerciais e Rececionistas"},
        {400, u"Ver Gerentes"},
        {401, u"Adicionar/Editar Gerentes"},
        {450, u"Tabelas de Preços"},
        {500, u"Vendas a Balcão"},
        {501, u"Ver Histórico do caixa de todos os utilizadores"},
        {510, u"Extrair Lista de Documentos"},
        {511, u"Extrair Mapa de Vendas / Resumo do IVA"},
        {512, u"Extrair SAF-T PT"},
        {513, u"Exportação Lista de Documentos para outros formatos"},
        {514, u"Ver totais na Lista de Documentos"},
        {515, u"Anular Documentos"},
        {516, u"Criar Notas de Crédito"},
        {517, u"Alterar condição de pagamento"},
        {550, u"Débitos Diretos"},
        {600, u"Editar Tarefas"},
        {601, u"Alterar prazos das tarefas"},
        {602, u"Editar Agendamentos"},
        {603, u"Ver Tarefas/Agendamentos de qualquer colaborador"},
        {604, u"Editar estado de Tarefas/Agendamentos do tipo Av. Física, Nut., Treino"},
        {605, u"Permitir sobreposição dos agendamentos"},
        {650, u"Ver Horários"},
        {651, u"Adicionar/Editar Horários"},
        {652, u"Ver Modalidades"},
        {653, u"Adicionar/Editar Modalidades"},
        {654, u"Ver Espaços"},
        {655, u"Adicionar/Editar Espaços"},
        {656, u"Ver Turmas"},
        {657, u"Adicionar/Editar Turmas"},
        {658, u"Ver Épocas"},
        {659, u"Adicionar/Editar Épocas"},
        {700, u"Ver carteira de professor"},
        {701, u"Ver carteira de qualquer professor"},
        {702, u"Associar em massa o professor na carteira de clientes"},
        {703, u"Ver planos de treino"},
        {704, u"Adicionar/Editar planos de treino"},
        {705, u"Ver planos registados por qualquer professor"},
        {706, u"Ver avaliações físicas"},
        {707, u"Adicionar/Editar avaliações físicas"},
        {708, u"Ver avaliações registadas por qualquer professor"},
        {709, u"Ver biblioteca de exercícios"},
        {710, u"Adicionar/Editar biblioteca de exercícios"},
        {711, u"Ver planos de treino base"},
        {712, u"Adicionar/Editar planos de treino base"},
        {713, u"Ver Aulas de Grupo"},
        {715, u"Ver Aulas de Grupo de qualquer professor"},
        {716, u"Ignorar tempo máximo para confirmação de presenças"},
        {717, u"Adicionar participante na aula."},
        {718, u"Remover participante da aula."},
        {719, u"Bloquear reservas de aulas a clientes"},
        {720, u"Ver/Editar notas de clientes"},
        {721, u"Ver ficheiros de treino Dropbox"},
        {750, u"Nutrição"},
        {751, u"Ver carteira de qualquer nutricionista"},
        {752, u"Ver planos registados por qualquer nutricionista"},
        {753, u"Ver avaliações registadas por qualquer nutricionista"},
        {754, u"Ver/Editar notas de clientes"},
        {755, u"Ver ficheiros de nutrição Dropbox"},
        {800, u"Central de Mensagens"},
        {801, u"Enviar SMS"},
        {802, u"Marketing Email/WhatsApp"},
        {810, u"Exportação de dados para outros formatos"},
        {815, u"Ver/Editar modelos de SMS/Notificações"},
        {850, u"Compras/Stocks"},
        {860, u"Ver Fornecedores"},
        {861, u"Adicionar/Editar Fornecedores"},
        {900, u"Dashboard Vendas"},
        {910, u"Dashboard Clientes"},
        {912, u"Associar em massa colaboradores no dashboard de clientes"},
        {920, u"Dashboard Quotas"},
        {930, u"Dashboard Aulas de Grupo"},
        {940, u"Dashboard de Entradas / Ausências"},
        {941, u"Remover Entrada"},
        {945, u"Dashboard Turmas"},
        {946, u"Ver turmas de qualquer professor"},
        {965, u"Dashboard de Planos/Avaliações"},
        {970, u"Dashboard Sessões de PT"},
        {980, u"Dashboad de Tarefas"},
        {996, u"Dashboard NPS"},
        {999, u"Dashboard Diversos"},
        {1000, u"Configurações locais"},
        {1010, u"Tabelas"},
        {1011, u"Ver Séries Documentais"},
        {1020, u"APP"},
        {1030, u"Ver/Editar níveis de ocupação e feriados/interrupções"},
        {1040, u"RGPD e Arquivo Digital"},
        {1050, u"Ver/Editar Automatismos"},
        {2010, u"Ver Sessões PT"},
        {2011, u"Editar/confirmar Sessões PT"},
        {2012, u"Ver Sessões PT de qualquer professor"},
};

}  // namespace

// --- Value sets with one form ------------------------------------------------

QString TEnumTranslator::Translate(TAbsenceStatus aValue) {
    // The texts give lower limits and not ranges. Somebody away for 20 days fits both "more than
    // 7" and "more than 14", so the code that sets the status decides which one is shown. abssNone
    // has a text of its own, which keeps "not set" apart from an unmatched value.
    switch (aValue) {
        case TAbsenceStatus::abssNone: return QStringLiteral("Não definido");
        case TAbsenceStatus::abssMoreThen7: return QStringLiteral("Há mais de 7 dias");
        case TAbsenceStatus::abssMoreThen14: return QStringLiteral("Há mais de 14 dias");
        case TAbsenceStatus::abssMoreThen60: return QStringLiteral("Há mais de 60 dias");
        // Catches numbers that match no enumerator, as a cast integer may hold; they reach the
        // return after the switch. Because there is a default, compilers usually do not warn about
        // an enumerator without a case, so a new one has to be added by hand. The other switches
        // in this translator end the same way.
        default: break;
    }
    return QString();
}

// An unmatched value gives "..." here and not an empty string, so an unknown kind of movement
// still leaves a visible mark. A caller that tests the result with isEmpty will therefore not
// notice it.
QString TEnumTranslator::Translate(TAccMovType aValue) {
    switch (aValue) {
        case TAccMovType::amtMoneyDeposit: return QStringLiteral("Entradas de Caixa");
        case TAccMovType::amtCashOutflow: return QStringLiteral("Saídas de Caixa");
        case TAccMovType::amtCashierOpening: return QStringLiteral("Abertura de Caixa");
        case TAccMovType::amtCashierClosing: return QStringLiteral("Fecho de Caixa");
        case TAccMovType::amtDocument: return QStringLiteral("Documentos");
        default: break;
    }
    return QStringLiteral("...");
}

// These are choices of a filter and not states of one access, so they overlap: "Acessos efetivos"
// stands beside two narrower entries, one for an entry alone and one for an entry followed by an
// exit.
QString TEnumTranslator::Translate(TAccReqMoveFilter aValue) {
    switch (aValue) {
        case TAccReqMoveFilter::armfAll: return QStringLiteral("Todos");
        case TAccReqMoveFilter::armfAllValid: return QStringLiteral("Acessos efetivos");
        case TAccReqMoveFilter::armfAllValidWithJustCheckIn: return QStringLiteral("Acessos apenas com entrada");
        case TAccReqMoveFilter::armfAllValidWithCheckInCheckOut: return QStringLiteral("Acessos com entrada e saída");
        case TAccReqMoveFilter::arfAllInternalAndValid: return QStringLiteral("Acessos permitidos");
        case TAccReqMoveFilter::armfAllInvalid: return QStringLiteral("Acessos bloqueados");
        default: break;
    }
    return QString();
}

// Names only the subject of the prompt, training or nutrition; the prompt itself is not built from
// this text. A value that is neither gives an empty string, which a caller can test for.
QString TEnumTranslator::Translate(TAIPromptType aValue) {
    switch (aValue) {
        case TAIPromptType::aiWorkout: return QStringLiteral("Treino");
        case TAIPromptType::aiNutrition: return QStringLiteral("Nutrição");
        default: break;
    }
    return QString();
}

// These are model identifiers and not captions. They must not be translated or reworded like the
// screen texts around them, because a single changed character would name a different model or
// none.
QString TEnumTranslator::Translate(TAIVersion aValue) {
    switch (aValue) {
        case TAIVersion::aiGPT41: return QStringLiteral("gpt-4.1");
        case TAIVersion::aiClaude: return QStringLiteral("claude-sonnet-4-20250514");
        case TAIVersion::aiGemini: return QStringLiteral("gemini-2.0-flash");
        default: break;
    }
    return QString();
}

// A missing answer has its own text, so it cannot be mistaken for a no. TBoolean has only the two
// plain answers and cannot express that a question was left open.
QString TEnumTranslator::Translate(TAnswerYesNoNone aValue) {
    switch (aValue) {
        case TAnswerYesNoNone::aynnNo: return QStringLiteral("Não");
        case TAnswerYesNoNone::aynnYes: return QStringLiteral("Sim");
        case TAnswerYesNoNone::aynnNone: return QStringLiteral("Não respondeu");
        default: break;
    }
    return QString();
}

QString TEnumTranslator::Translate(TBlock aValue) {
    switch (aValue) {
        case TBlock::bAll: return QStringLiteral("Todos");
        case TBlock::bYes: return QStringLiteral("Sim");
        case TBlock::bNo: return QStringLiteral("Não");
        default: break;
    }
    return QString();
}

// The texts name what is blocked and not the block itself: "Entradas" for entries, "Reservas" for
// reservations. They need a caption beside them that speaks of blocking, or they read like
// ordinary lists.
QString TEnumTranslator::Translate(TBlockType aValue) {
    switch (aValue) {
        case TBlockType::btAll: return QStringLiteral("Todos");
        case TBlockType::btAccesses: return QStringLiteral("Entradas");
        case TBlockType::btSchCla: return QStringLiteral("Reservas");
        default: break;
    }
    return QString();
}

// A C++ bool does not turn into an enumeration by itself, so a caller that holds a bool has to
// convert it to TBoolean first. Only then does overload resolution arrive here.
QString TEnumTranslator::Translate(TBoolean aValue) {
    switch (aValue) {
        case TBoolean::BFalse: return QStringLiteral("Não");
        case TBoolean::BTrue: return QStringLiteral("Sim");
        default: break;
    }
    return QString();
}

// Gives the same three texts as TAnswerYesNoNone, but for a separate type. A change of wording has
// to be made in both, and a value should be carried from one to the other by name and not by
// number.
QString TEnumTranslator::Translate(TBooleanAnswer aValue) {
    switch (aValue) {
        case TBooleanAnswer::baFalse: return QStringLiteral("Não");
        case TBooleanAnswer::baTrue: return QStringLiteral("Sim");
        case TBooleanAnswer::baNone: return QStringLiteral("Não respondeu");
        default: break;
    }
    return QString();
}

// bfNone means that the question was not answered, not that there is nothing to report. The
// healthy state is the separate entry "Normal", so the two must not be merged in statistics.
QString TEnumTranslator::Translate(TBowelFunction aValue) {
    switch (aValue) {
        case TBowelFunction::bfNone: return QStringLiteral("Não respondeu");
        case TBowelFunction::bfNormal: return QStringLiteral("Normal");
        case TBowelFunction::bfConstipation: return QStringLiteral("Obstipação");
        case TBowelFunction::bfDiarrhea: return QStringLiteral("Diarreia");
        case TBowelFunction::bfIrregular: return QStringLiteral("Irregular");
        default: break;
    }
    return QString();
}

// The steps grow stricter: a notice through the app, a block for a time, a block for good. The 7
// days are only words here; changing them does not change how long a block lasts, so the text and
// the rule must be kept in step.
QString TEnumTranslator::Translate(TClassMemberAbsent aValue) {
    switch (aValue) {
        case TClassMemberAbsent::cmaNone: return QStringLiteral("Não definido");
        case TClassMemberAbsent::cmaNotify: return QStringLiteral("Aviso de bloqueio (via app)");
        case TClassMemberAbsent::cmaLock7Days: return QStringLiteral("Bloqueio temporário (7 dias)");
        case TClassMemberAbsent::cmaLock: return QStringLiteral("Bloqueio permanente");
        default: break;
    }
    return QString();
}

// cdsDisabled reads "open all day": what is disabled is the closing and not the day. Whoever goes
// by the enumerator alone could easily swap the two texts and tell users the opposite.
QString TEnumTranslator::Translate(TCloseDaySchedule aValue) {
    switch (aValue) {
        case TCloseDaySchedule::cdsDisabled: return QStringLiteral("Aberto todo o dia");
        case TCloseDaySchedule::cdsClosed: return QStringLiteral("Encerrado");
        default: break;
    }
    return QString();
}

// Mixes two kinds of closing day: a date, single or repeated, and feasts named one by one.
// Carnival, Good Friday, Easter and Corpus Christi move from year to year, so a repeated fixed
// date could not stand for them.
QString TEnumTranslator::Translate(TCloseType aValue) {
    switch (aValue) {
        case TCloseType::ctUnique: return QStringLiteral("Único");
        case TCloseType::ctRepeated: return QStringLiteral("Recorrente");
        case TCloseType::ctCarnival: return QStringLiteral("Carnaval");
        case TCloseType::ctGoodFriday: return QStringLiteral("Sexta-feira Santa");
        case TCloseType::ctEaster: return QStringLiteral("Páscoa");
        case TCloseType::ctBodyOfChristi: return QStringLiteral("Corpo de Cristo");
        default: break;
    }
    return QString();
}

// Four states give only two texts, and the confirmation by staff is what decides. The state cannot
// be recovered from the text, so code that needs to know who confirmed must keep the value. An
// unmatched value gives "...".
QString TEnumTranslator::Translate(TConfirmedTicket aValue) {
    switch (aValue) {
        case TConfirmedTicket::ctkNotConfirmed: return QStringLiteral("Não confirmado");
        // Confirmed by the member alone still reads as not confirmed. Only ctkStaff and
        // ctkMemberAndStaff, the two states that include the staff, read as confirmed.
        case TConfirmedTicket::ctkMember: return QStringLiteral("Não confirmado");
        case TConfirmedTicket::ctkStaff: return QStringLiteral("Confirmado");
        case TConfirmedTicket::ctkMemberAndStaff: return QStringLiteral("Confirmado");
        default: break;
    }
    return QStringLiteral("...");
}

// TUnitPriceType shares the first two texts but has none for a standard cost. The captions look
// alike on screen, yet the two types are not interchangeable.
QString TEnumTranslator::Translate(TCostPriceType aValue) {
    switch (aValue) {
        case TCostPriceType::cptLastCost: return QStringLiteral("Último custo");
        case TCostPriceType::cptAverageCost: return QStringLiteral("Custo médio");
        case TCostPriceType::cptStandardCost: return QStringLiteral("Custo padrão");
        default: break;
    }
    return QString();
}

// Being switched off and the kind of trigger are one value: ceNone reads "Inativo". The entry for
// time and data is an enumerator of its own; the text is not put together from the two single
// ones.
QString TEnumTranslator::Translate(TCronEnabled aValue) {
    switch (aValue) {
        case TCronEnabled::ceNone: return QStringLiteral("Inativo");
        case TCronEnabled::ceTimeTrigger: return QStringLiteral("Gatilho de tempo");
        case TCronEnabled::ceOnDataTrigger: return QStringLiteral("Gatilho de dados");
        case TCronEnabled::ceTimeAndDataTrigger: return QStringLiteral("Gatilho de tempo e dados");
        default: break;
    }
    return QString();
}

// The forms are feminine because they describe a class. "Sem sucesso" and "Cancelada" are separate
// results, so a class that failed is not shown as one that was called off.
QString TEnumTranslator::Translate(TDailyClassSatatus aValue) {
    switch (aValue) {
        case TDailyClassSatatus::dcsValid: return QStringLiteral("Com sucesso");
        case TDailyClassSatatus::dcsCanceled: return QStringLiteral("Cancelada");
        case TDailyClassSatatus::dcsInvalid: return QStringLiteral("Sem sucesso");
        default: break;
    }
    return QString();
}

// Names the unit by which accesses are counted, a day or an hour. The singular is meant: it is the
// heading of a scale and not a number of days or hours.
QString TEnumTranslator::Translate(TDashboardAccesses aValue) {
    switch (aValue) {
        case TDashboardAccesses::daPerDay: return QStringLiteral("Dia");
        case TDashboardAccesses::daPerHour: return QStringLiteral("Hora");
        default: break;
    }
    return QString();
}

// Says which of a task's dates is meant: deadline, creation or completion. The choice matters,
// since the same period can select different tasks for each of the three.
QString TEnumTranslator::Translate(TDashboardTaskXDate aValue) {
    switch (aValue) {
        case TDashboardTaskXDate::dtdTaskDeadLine: return QStringLiteral("Prazo da Tarefa");
        case TDashboardTaskXDate::dtdCreationDate: return QStringLiteral("Data da Criação");
        case TDashboardTaskXDate::dtdDoneDate: return QStringLiteral("Data da Conclusão");
        default: break;
    }
    return QString();
}

// Names the conversion only; no card number is touched here. "None" is a real answer, meaning no
// conversion, while the empty string is left for a value that matched nothing. These texts are in
// English, unlike most of their neighbours.
QString TEnumTranslator::Translate(TDataCardConv aValue) {
    switch (aValue) {
        case TDataCardConv::DccNone: return QStringLiteral("None");
        case TDataCardConv::DccDecToHex: return QStringLiteral("DecToHex");
        case TDataCardConv::DccHexToDec: return QStringLiteral("HexToDec");
        default: break;
    }
    return QString();
}

// The texts are instructions, to charge or not to charge, and not results. Whether an item was in
// fact charged is told by TItemState, which has "Cobrado" and "Não cobrado".
QString TEnumTranslator::Translate(TDebItmDStatus aValue) {
    switch (aValue) {
        case TDebItmDStatus::didsNotChargeIt: return QStringLiteral("Não cobrar");
        case TDebItmDStatus::didsChargeIt: return QStringLiteral("Cobrar");
        default: break;
    }
    return QString();
}

// The states follow a direct debit from preparation, through the file for the bank and the bank's
// return, to the issue of the document. Two of them mean finished, dtsDone and
// dtsDoneWithUnlocked, the latter with warnings; code that looks for finished debits has to
// consider both.
QString TEnumTranslator::Translate(TDebitState aValue) {
    switch (aValue) {
        case TDebitState::dtsNone: return QStringLiteral("Indefinido");
        case TDebitState::dtsPrepare: return QStringLiteral("Em preparação");
        case TDebitState::dtsExportReady: return QStringLiteral("Pronto a gerar ficheiro");
        case TDebitState::dtsWaitingReturn: return QStringLiteral("Aguarda retorno do banco");
        case TDebitState::dtsWaitingInvoice: return QStringLiteral("Aguarda emissão de documento");
        case TDebitState::dtsDone: return QStringLiteral("Concluído");
        case TDebitState::dtsCanceled: return QStringLiteral("Cancelado");
        case TDebitState::dtsDoneWithUnlocked: return QStringLiteral("Concluído com avisos");
        default: break;
    }
    return QString();
}

// Each number is part of a fixed text, so the change from "mês" to "meses" after the first needs
// no rule. The last text says 4 months and not "4 or more"; a longer debt cannot be read from it.
QString TEnumTranslator::Translate(TDebtGroup aValue) {
    switch (aValue) {
        case TDebtGroup::dg1Month: return QStringLiteral("1 mês");
        case TDebtGroup::dg2Month: return QStringLiteral("2 meses");
        case TDebtGroup::dg3Month: return QStringLiteral("3 meses");
        case TDebtGroup::dg4Month: return QStringLiteral("4 meses");
        default: break;
    }
    return QString();
}

// Returns the names in mixed case, "Tcp" and "Rs232". Code that compares them with a stored or
// typed name must use the same case or ignore case.
QString TEnumTranslator::Translate(TDeviceProtocol aValue) {
    switch (aValue) {
        case TDeviceProtocol::DpTcp: return QStringLiteral("Tcp");
        case TDeviceProtocol::DpRs232: return QStringLiteral("Rs232");
        default: break;
    }
    return QString();
}

// Tells to whom the direct debit belongs: the person himself or the holder of the invoice. The two
// differ only where somebody else holds the invoice, so the text matters just for those records.
QString TEnumTranslator::Translate(TDirectDebitBill aValue) {
    switch (aValue) {
        case TDirectDebitBill::ddbHimself: return QStringLiteral("O próprio");
        case TDirectDebitBill::ddbInvoiceHolder: return QStringLiteral("Titular da fatura");
        default: break;
    }
    return QString();
}

// The marks that tell copies of one document apart, from the original up to the fourth. There is
// no mark for a fifth copy; a value beyond these gives an empty string.
QString TEnumTranslator::Translate(TDocLineType aValue) {
    switch (aValue) {
        case TDocLineType::dltOriginal: return QStringLiteral("Original");
        case TDocLineType::dltDuplicate: return QStringLiteral("Duplicado");
        case TDocLineType::dltTriplicate: return QStringLiteral("Triplicado");
        case TDocLineType::dltQuadrupled: return QStringLiteral("Quadriplicado");
        default: break;
    }
    return QString();
}

QString TEnumTranslator::Translate(TEnrolledInClass aValue) {
    switch (aValue) {
        case TEnrolledInClass::eicAll: return QStringLiteral("Mostrar tudo");
        case TEnrolledInClass::eicNotConfirmed: return QStringLiteral("Não confirmadas");
        case TEnrolledInClass::eicConfirmedByTrainer: return QStringLiteral("Confirmadas");
        default: break;
    }
    return QString();
}

// The first entry turns grouping off and the others name a column, hence the singular.
// TSessioXGroupColumns has these same five texts and adds the state and two more dates, so a
// change of wording belongs in both.
QString TEnumTranslator::Translate(TEnt_ProSessionGroupColumns aValue) {
    switch (aValue) {
        case TEnt_ProSessionGroupColumns::epsgcNonGrouped: return QStringLiteral("Não Agrupar");
        case TEnt_ProSessionGroupColumns::epsgcTrainer: return QStringLiteral("Professor");
        case TEnt_ProSessionGroupColumns::epsgcMember: return QStringLiteral("Cliente");
        case TEnt_ProSessionGroupColumns::epsgcPerProd: return QStringLiteral("Plano");
        case TEnt_ProSessionGroupColumns::epsgcDateScheduling: return QStringLiteral("Início da Quota");
        default: break;
    }
    return QString();
}

// Four entries are ways of contact: SMS, email, telephone and in person. The other three are
// remarks on the record. eaOther reads "Nota interna", a note among staff, so it is no general
// place for whatever fits nowhere else.
QString TEnumTranslator::Translate(TEntityAction aValue) {
    switch (aValue) {
        case TEntityAction::eacSms: return QStringLiteral("Contacto SMS");
        case TEntityAction::eaEmail: return QStringLiteral("Contacto email");
        case TEntityAction::eaCall: return QStringLiteral("Contacto telefone");
        case TEntityAction::eaPersonal: return QStringLiteral("Contacto presencial");
        case TEntityAction::eaOther: return QStringLiteral("Nota interna");
        case TEntityAction::eaPendingProduct: return QStringLiteral("Produto/serviço pendente");
        case TEntityAction::eaMissingDocumentation: return QStringLiteral("Documentação em falta");
        default: break;
    }
    return QString();
}

// Most entries name the field to search in. The last is different: a missing tax number is
// presented to the user as "Consumidor final", the final consumer, so it stands for an empty field
// and not for a text to look up.
QString TEnumTranslator::Translate(TEntityFilter aValue) {
    switch (aValue) {
        case TEntityFilter::efAll: return QStringLiteral("Todos");
        case TEntityFilter::efEntityCode: return QStringLiteral("Código");
        case TEntityFilter::efTaxRegistrationNr: return QStringLiteral("Contribuinte");
        case TEntityFilter::efEntityName: return QStringLiteral("Nome");
        case TEntityFilter::efEmptyTaxRegistrationNr: return QStringLiteral("Consumidor final");
        default: break;
    }
    return QString();
}

// Plural names of groups, with no singular or short form; TEntityType near the end has those. The
// wording differs as well: Enterpr reads "Outros" here, while the business entry there reads
// "Empresas/Outros".
QString TEnumTranslator::Translate(TEntityTypeEnum aValue) {
    switch (aValue) {
        case TEntityTypeEnum::Member: return QStringLiteral("Clientes");
        case TEntityTypeEnum::Staff: return QStringLiteral("Funcionários");
        case TEntityTypeEnum::Custom: return QStringLiteral("Clientes/Outros");
        case TEntityTypeEnum::Trainer: return QStringLiteral("Professores");
        case TEntityTypeEnum::Manager: return QStringLiteral("Gerentes");
        case TEntityTypeEnum::Enterpr: return QStringLiteral("Outros");
        case TEntityTypeEnum::Nutrio: return QStringLiteral("Nutricionistas");
        case TEntityTypeEnum::SaleMan: return QStringLiteral("Comerciais");
        default: break;
    }
    return QString();
}

// First visits are entries of their own, marked "(1ª)", for physical assessment, nutrition and
// physiotherapy, so a count of assessments has to add two categories. Group classes are in the
// plural here and in the singular in TEventType.
QString TEnumTranslator::Translate(TEventCategory aValue) {
    switch (aValue) {
        case TEventCategory::ecNone: return QStringLiteral("Sem Categoria");
        case TEventCategory::ecFitnessAssessmentFirst: return QStringLiteral("Avaliação Física (1ª)");
        case TEventCategory::ecFitnessAssessment: return QStringLiteral("Avaliação Física");
        case TEventCategory::ecWorkoutPlan: return QStringLiteral("Plano de Treino");
        case TEventCategory::ecNutritionAssesmentFirst: return QStringLiteral("Consulta de Nutrição (1ª)");
        case TEventCategory::ecNutritionAssesment: return QStringLiteral("Consulta de Nutrição");
        case TEventCategory::ecNutritionPlan: return QStringLiteral("Plano Alimentar");
        case TEventCategory::ecPhysiotherapyFirst: return QStringLiteral("Consulta Fisioterapia (1ª)");
        case TEventCategory::ecPhysiotherapy: return QStringLiteral("Consulta Fisioterapia");
        case TEventCategory::ecPTSession: return QStringLiteral("Sessão PT");
        case TEventCategory::ecFollowUp: return QStringLiteral("Follow-Up");
        case TEventCategory::ecFollowUpProspect: return QStringLiteral("Follow-Up Prospect");
        case TEventCategory::ecAbsentDays: return QStringLiteral("Dias de ausência");
        case TEventCategory::ecBirthday: return QStringLiteral("Aniversário");
        case TEventCategory::ecBusy: return QStringLiteral("Ocupado");
        case TEventCategory::ecAvailable: return QStringLiteral("Disponibilidade");
        case TEventCategory::ecSheduleClass_ReadOnly: return QStringLiteral("Aulas de Grupo");
        default: break;
    }
    return QString();
}

// "Nunca" means that the event does not repeat and so happens once. The same word in
// TEventStopRepeat means nearly the opposite, a repetition without an end, so the captions beside
// the two lists must make the difference plain.
QString TEnumTranslator::Translate(TEventFrequency aValue) {
    switch (aValue) {
        case TEventFrequency::evfNone: return QStringLiteral("Nunca");
        case TEventFrequency::evfDaily: return QStringLiteral("Diário");
        case TEventFrequency::evfWeekly: return QStringLiteral("Semanal");
        case TEventFrequency::evfMonthly: return QStringLiteral("Mensal");
        case TEventFrequency::evfYearly: return QStringLiteral("Anual");
        default: break;
    }
    return QString();
}

// Keep "Desmarcado" and "Falta" apart: the first is an appointment called off, the second one to
// which somebody did not come. "Reagendado" is a third case, in which the appointment was moved.
QString TEnumTranslator::Translate(TEventStatus aValue) {
    switch (aValue) {
        case TEventStatus::evsOpen: return QStringLiteral("Novo");
        case TEventStatus::evsDone: return QStringLiteral("Concluído");
        case TEventStatus::evsOnGoing: return QStringLiteral("Em curso");
        case TEventStatus::evsRescheduled: return QStringLiteral("Reagendado");
        case TEventStatus::evsUnmarked: return QStringLiteral("Desmarcado");
        case TEventStatus::evsMissing: return QStringLiteral("Falta");
        default: break;
    }
    return QString();
}

// Tells how a repetition ends: not at all, or on a date. The text says only that there is a date,
// so the caller has to show which one.
QString TEnumTranslator::Translate(TEventStopRepeat aValue) {
    switch (aValue) {
        case TEventStopRepeat::esrNever: return QStringLiteral("Nunca");
        case TEventStopRepeat::esrOnDate: return QStringLiteral("Data específica");
        default: break;
    }
    return QString();
}

// Overlaps with TEventCategory but has fewer entries and slightly different wording, such as
// "Consulta de Fisioterapia" here and "Consulta Fisioterapia" there. Convert between the two types
// by name; nothing here says that their numbers agree.
QString TEnumTranslator::Translate(TEventType aValue) {
    switch (aValue) {
        case TEventType::evtNone: return QStringLiteral("Sem categoria");
        case TEventType::evtFitnessAssessment: return QStringLiteral("Avaliação Física");
        case TEventType::evtWorkoutPlan: return QStringLiteral("Plano de Treino");
        case TEventType::evtNutritionAssesment: return QStringLiteral("Consulta de Nutrição");
        case TEventType::evtPTSession: return QStringLiteral("Sessão PT");
        case TEventType::evtPhysiotherapy: return QStringLiteral("Consulta de Fisioterapia");
        case TEventType::evtBusy: return QStringLiteral("Ocupado");
        case TEventType::evtSheduleClass_ReadOnly: return QStringLiteral("Aula de Grupo");
        case TEventType::evtAvailable: return QStringLiteral("Disponibilidade");
        case TEventType::evtPhysiotherapyFirst: return QStringLiteral("Consulta de Fisioterapia (1ª)");
        case TEventType::evtFitnessAssessmentFirst: return QStringLiteral("Avaliação Física (1ª)");
        case TEventType::evtNutritionAssesmentFirst: return QStringLiteral("Consulta de Nutrição (1ª)");
        default: break;
    }
    return QString();
}

// The entries mix layout and subject: "Lista" and "Semana" say how events are laid out,
// "Colaboradores" and "Espaços" say by whom or by which room they are shown.
QString TEnumTranslator::Translate(TEventViewMenu aValue) {
    switch (aValue) {
        case TEventViewMenu::evmListView: return QStringLiteral("Lista");
        case TEventViewMenu::evmWeekView: return QStringLiteral("Semana");
        case TEventViewMenu::evmStaffView: return QStringLiteral("Colaboradores");
        case TEventViewMenu::evmStudioView: return QStringLiteral("Espaços");
        default: break;
    }
    return QString();
}

// The version belongs to the file format and not to the program. The two CSV entries differ in
// nothing else, 1_02 against 2_01, so it must stay in the text for the user to tell them apart.
QString TEnumTranslator::Translate(TExportType aValue) {
    switch (aValue) {
        case TExportType::etExcel: return QStringLiteral("Excel");
        case TExportType::etPDF: return QStringLiteral("PDF");
        case TExportType::etXML: return QStringLiteral("XML (Versão 2_01)");
        case TExportType::etCSV1_02: return QStringLiteral("CSV (Versão 1_02)");
        case TExportType::etCSV2_01: return QStringLiteral("CSV (Versão 2_01)");
        default: break;
    }
    return QString();
}

// Waiting and in progress are passing states; finished, cancelled and error are ends. A screen
// that refreshes itself needs to go on only while one of the first two is shown.
QString TEnumTranslator::Translate(TExtractState aValue) {
    switch (aValue) {
        case TExtractState::esWaiting: return QStringLiteral("Aguarda processamento");
        case TExtractState::esInProgress: return QStringLiteral("Processamento em curso");
        case TExtractState::esFinished: return QStringLiteral("Processamento concluído");
        case TExtractState::esCanceled: return QStringLiteral("Processamento cancelado");
        case TExtractState::esError: return QStringLiteral("Erro no processamento");
        default: break;
    }
    return QString();
}

// fbmNone reads "Indefinido", which means that no method was chosen. Two of the texts differ only
// in their final number, 3 or 7, so that number must not be cut off in a narrow column.
QString TEnumTranslator::Translate(TFBMMethods aValue) {
    switch (aValue) {
        case TFBMMethods::fbmNone: return QStringLiteral("Indefinido");
        case TFBMMethods::fbmBioimpedance: return QStringLiteral("Bioimpedância");
        case TFBMMethods::fbmJacksonPollock3: return QStringLiteral("Jackson Pollock 3");
        case TFBMMethods::fbmJacksonPollock7: return QStringLiteral("Jackson Pollock 7");
        default: break;
    }
    return QString();
}

// Chooses the date of a fee that a period is compared with: its beginning, its end, or the day it
// was changed. The last entry covers both authorisation and suspension, so it cannot separate
// them.
QString TEnumTranslator::Translate(TFilterPerPayDate aValue) {
    switch (aValue) {
        case TFilterPerPayDate::fppdBegin: return QStringLiteral("Início da Quota");
        case TFilterPerPayDate::fppdEnd: return QStringLiteral("Fim da Quota");
        case TFilterPerPayDate::fppdChanged: return QStringLiteral("Autorização / Suspensão");
        default: break;
    }
    return QString();
}

// After flNone the levels rise from sedentary to athlete. TFitnessLevelAI is another scale with
// other steps, and "Ativo" has no exact counterpart there, so a value cannot be carried over by
// its position.
QString TEnumTranslator::Translate(TFitnessLevel aValue) {
    switch (aValue) {
        case TFitnessLevel::flNone: return QStringLiteral("Indefinido");
        case TFitnessLevel::flSedentary: return QStringLiteral("Sedentário");
        case TFitnessLevel::flActive: return QStringLiteral("Ativo");
        case TFitnessLevel::flAthlete: return QStringLiteral("Atleta");
        default: break;
    }
    return QString();
}

// Measures training experience, from beginner to advanced, with "Outro" for what fits neither. It
// has no text for an unset level, unlike TFitnessLevel with its "Indefinido"; such a value would
// come out empty.
QString TEnumTranslator::Translate(TFitnessLevelAI aValue) {
    switch (aValue) {
        case TFitnessLevelAI::flaiBeginner: return QStringLiteral("Iniciante");
        case TFitnessLevelAI::flaiIntermediate: return QStringLiteral("Intermédio");
        case TFitnessLevelAI::flaiAdvanced: return QStringLiteral("Avançado");
        case TFitnessLevelAI::flaiOther: return QStringLiteral("Outro");
        default: break;
    }
    return QString();
}

// The text of the one real method contains its reference as well as its name. It is much longer
// than most texts here, so a list or column that shows it needs room.
QString TEnumTranslator::Translate(TFlexMethods aValue) {
    switch (aValue) {
        case TFlexMethods::fxNone: return QStringLiteral("Indefinido");
        case TFlexMethods::fxSitAndReach: return QStringLiteral("Sit and Reach Flexibility Test, Wells and Dillon (1952)");
        default: break;
    }
    return QString();
}

// "Live Members" and "Sleepers" are the active customers divided into those who use the club and
// those who do not, as the brackets say. They are parts of the first heading, so adding them to it
// would count people twice.
QString TEnumTranslator::Translate(TFramesResumeHeaderDashboardClients aValue) {
    switch (aValue) {
        case TFramesResumeHeaderDashboardClients::tfrhdcActive: return QStringLiteral("Ativos");
        case TFramesResumeHeaderDashboardClients::tfrhdcLiveMember: return QStringLiteral("Live Members (Ativos Utilizadores)");
        case TFramesResumeHeaderDashboardClients::tfrhdcSleepers: return QStringLiteral("Sleepers (Ativos Não Utilizadores)");
        case TFramesResumeHeaderDashboardClients::tfrhdcPendings: return QStringLiteral("Pendentes");
        case TFramesResumeHeaderDashboardClients::tfrhdcAtivosSemQuotas: return QStringLiteral("Ativos sem quotas");
        case TFramesResumeHeaderDashboardClients::tfrhdcSuspensionTemp: return QStringLiteral("Suspensos temporariamente");
        case TFramesResumeHeaderDashboardClients::tfrhdcCanceled: return QStringLiteral("Cancelados");
        case TFramesResumeHeaderDashboardClients::tfrhdcAverageStay: return QStringLiteral("Permanênvia Média");
        case TFramesResumeHeaderDashboardClients::tfrhdcCustomersByPlan: return QStringLiteral("Clientes por Plano");
        default: break;
    }
    return QString();
}

// Has no text for a question left unanswered: a value outside the three gives an empty string. A
// screen that wants to show a missing answer has to supply the words itself.
QString TEnumTranslator::Translate(TGender aValue) {
    switch (aValue) {
        case TGender::Male: return QStringLiteral("Masculino");
        case TGender::Female: return QStringLiteral("Feminino");
        case TGender::Other: return QStringLiteral("Outro");
        default: break;
    }
    return QString();
}

// These nine columns also appear in TGroupColumnsDashboardClientsMemberStatus, which has four
// more. A caption changed here should be changed there too, or the same column would carry two
// names.
QString TEnumTranslator::Translate(TGroupByMemberStatusDashboard aValue) {
    switch (aValue) {
        case TGroupByMemberStatusDashboard::gbmsdNonAgroup: return QStringLiteral("Não Agrupar");
        case TGroupByMemberStatusDashboard::gbmsdSaleMan: return QStringLiteral("Comercial");
        case TGroupByMemberStatusDashboard::gbmsdTrainer: return QStringLiteral("Professor");
        case TGroupByMemberStatusDashboard::gbmsdNutrio: return QStringLiteral("Nutricionista");
        case TGroupByMemberStatusDashboard::gbmsdSince: return QStringLiteral("Desde");
        case TGroupByMemberStatusDashboard::gbmsdStatusR: return QStringLiteral("Motivo de Cancelamento / Angariação");
        case TGroupByMemberStatusDashboard::gbmsdFamily: return QStringLiteral("Família");
        case TGroupByMemberStatusDashboard::gbmsdSubFamily: return QStringLiteral("Subfamília");
        case TGroupByMemberStatusDashboard::gbmsdPlan: return QStringLiteral("Plano Preferido");
        default: break;
    }
    return QString();
}

// There is one way to group, and the user reads it as "Média", the average, although the
// enumerator speaks of a level. Look for the caption and not for the name when tracing a screen.
QString TEnumTranslator::Translate(TGroupColumnsDashboardAccReqWeekAverage aValue) {
    switch (aValue) {
        case TGroupColumnsDashboardAccReqWeekAverage::gcdarwaNonAgroup: return QStringLiteral("Não Agrupar");
        case TGroupColumnsDashboardAccReqWeekAverage::gcdarwaLevel: return QStringLiteral("Média");
        default: break;
    }
    return QString();
}

// Adds gender, age band, means of payment and NPS group to the columns of
// TGroupByMemberStatusDashboard. gcdcmsStatusR has one caption for two things, the reason for
// cancelling and the source of recruitment, so the caption alone does not tell which is meant.
QString TEnumTranslator::Translate(TGroupColumnsDashboardClientsMemberStatus aValue) {
    switch (aValue) {
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsNonAgroup: return QStringLiteral("Não Agrupar");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsSaleMan: return QStringLiteral("Comercial");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsTrainer: return QStringLiteral("Professor");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsNutrio: return QStringLiteral("Nutricionista");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsSince: return QStringLiteral("Desde");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsStatusR: return QStringLiteral("Motivo de Cancelamento / Angariação");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsFamily: return QStringLiteral("Família");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsSubFamily: return QStringLiteral("Subfamília");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsPlan: return QStringLiteral("Plano Preferido");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsGender: return QStringLiteral("Género");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsAgeGroup: return QStringLiteral("Faixa Etária");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsPayMech: return QStringLiteral("Meio de Pagamento");
        case TGroupColumnsDashboardClientsMemberStatus::gcdcmsScoreLevel: return QStringLiteral("Grupo NPS");
        default: break;
    }
    return QString();
}

// Three of the columns are kinds of staff and one is the NPS group. This names only the column;
// the texts for the groups themselves are given by the overload for TNPSLevel.
QString TEnumTranslator::Translate(TGroupColumnsDashboardNPSDetail aValue) {
    switch (aValue) {
        case TGroupColumnsDashboardNPSDetail::gcdndNonGrouped: return QStringLiteral("Não Agrupar");
        case TGroupColumnsDashboardNPSDetail::gcdndSaleMan: return QStringLiteral("Comercial");
        case TGroupColumnsDashboardNPSDetail::gcdndNutrio: return QStringLiteral("Nutricionista");
        case TGroupColumnsDashboardNPSDetail::gcdndTrainer: return QStringLiteral("Professor");
        case TGroupColumnsDashboardNPSDetail::gcdndNPSLevel: return QStringLiteral("Grupo NPS");
        default: break;
    }
    return QString();
}

// Source of recruitment and reason for cancelling are two entries here, shortened to "F.
// Angariação" and "M. Cancelamento", where the customer dashboard has a single one for both. The
// quotation marks in the last text are part of it.
QString TEnumTranslator::Translate(TGroupColumnsDashboardProspectDetail aValue) {
    switch (aValue) {
        case TGroupColumnsDashboardProspectDetail::gcdpdNonGrouped: return QStringLiteral("Não Agrupar");
        case TGroupColumnsDashboardProspectDetail::gcdpdProspectStage: return QStringLiteral("Estado");
        case TGroupColumnsDashboardProspectDetail::gcdpdProspectStatusRS: return QStringLiteral("F. Angariação");
        case TGroupColumnsDashboardProspectDetail::gcdpdProspectStatusRC: return QStringLiteral("M. Cancelamento");
        case TGroupColumnsDashboardProspectDetail::gcdpdSaleMan: return QStringLiteral("Comercial");
        case TGroupColumnsDashboardProspectDetail::gcdpdHotLead: return QStringLiteral("Negócio \"Quente\"");
        default: break;
    }
    return QString();
}

// Family, subfamily and plan go from the widest to the narrowest group of products. The staff
// columns and the customer are independent of them, so the list is not one hierarchy.
QString TEnumTranslator::Translate(TGroupColumnsDashboardQuotas aValue) {
    switch (aValue) {
        case TGroupColumnsDashboardQuotas::gcdqNonGrouped: return QStringLiteral("Não Agrupar");
        case TGroupColumnsDashboardQuotas::gcdqClient: return QStringLiteral("Cliente");
        case TGroupColumnsDashboardQuotas::gcdqSaleMan: return QStringLiteral("Comercial");
        case TGroupColumnsDashboardQuotas::gcdqNutrio: return QStringLiteral("Nutricionista");
        case TGroupColumnsDashboardQuotas::gcdqTrainner: return QStringLiteral("Professor");
        case TGroupColumnsDashboardQuotas::gcdqFamily: return QStringLiteral("Família");
        case TGroupColumnsDashboardQuotas::gcdqSubFamily: return QStringLiteral("Subfamília");
        case TGroupColumnsDashboardQuotas::gcdqPlano: return QStringLiteral("Plano");
        case TGroupColumnsDashboardQuotas::gcdqPayMech: return QStringLiteral("Meio de Pagamento");
        default: break;
    }
    return QString();
}

// Keeps the shape of the other grouping lists: an entry that turns grouping off, then the columns,
// of which there is one. In effect the user chooses whether to group by means of payment.
QString TEnumTranslator::Translate(TGroupColumnsDashboardSalesPayMechDetail aValue) {
    switch (aValue) {
        case TGroupColumnsDashboardSalesPayMechDetail::gcdspmdNonGrouped: return QStringLiteral("Não Agrupar");
        case TGroupColumnsDashboardSalesPayMechDetail::gcdspmdPayMech: return QStringLiteral("Meio de Pagamento");
        default: break;
    }
    return QString();
}

// gcdtdTaskType reads "Categoria", which agrees with "Sem categoria" in TTaskType.
// gcdtdTaskEntityAT groups by the staff member and not by the customer whom the task concerns.
QString TEnumTranslator::Translate(TGroupColumnsDashboardTaskXDetail aValue) {
    switch (aValue) {
        case TGroupColumnsDashboardTaskXDetail::gcdtdNonGrouped: return QStringLiteral("Não Agrupar");
        case TGroupColumnsDashboardTaskXDetail::gcdtdTaskStatus: return QStringLiteral("Estado da Tarefa");
        case TGroupColumnsDashboardTaskXDetail::gcdtdTaskType: return QStringLiteral("Categoria");
        case TGroupColumnsDashboardTaskXDetail::gcdtdTaskEntityAT: return QStringLiteral("Colaborador");
        default: break;
    }
    return QString();
}

// The customer is the only column offered. "Não Agrupar" is spelled as in the other grouping
// lists, so the entry that turns grouping off looks the same from screen to screen.
QString TEnumTranslator::Translate(TGroupColumnsPenProd aValue) {
    switch (aValue) {
        case TGroupColumnsPenProd::gcppNonGrouped: return QStringLiteral("Não Agrupar");
        case TGroupColumnsPenProd::gcppClient: return QStringLiteral("Cliente");
        default: break;
    }
    return QString();
}

// The number in brackets gives the rank, so sorting the texts alphabetically also sorts them by
// likelihood, from 0 to 3. It is typed into the text and not taken from the value, so a new level
// means renumbering by hand.
QString TEnumTranslator::Translate(THotLead aValue) {
    switch (aValue) {
        case THotLead::hlNone: return QStringLiteral("(0) Sem Classificação");
        case THotLead::hlCool: return QStringLiteral("(1) Provável");
        case THotLead::hlHot: return QStringLiteral("(2) Muito Provável");
        case THotLead::hlVeryHot: return QStringLiteral("(3) Extremamente Provável");
        default: break;
    }
    return QString();
}

// hrNone stands for a question that was not answered. It must stay apart from the real answers, or
// a summary would count missing data as a group of its own.
QString TEnumTranslator::Translate(THumanRace aValue) {
    switch (aValue) {
        case THumanRace::hrNone: return QStringLiteral("Não respondeu");
        case THumanRace::hrCaucasian: return QStringLiteral("Caucasiana");
        case THumanRace::hrBlack: return QStringLiteral("Negra");
        case THumanRace::hrAsian: return QStringLiteral("Asiática");
        default: break;
    }
    return QString();
}

// From weakest to strongest the texts run Baixa, Baixa/Média, Média, Média/Alta, Alta. The cases
// do not stand in that order, so their position here says nothing about strength; a sort by
// intensity needs a rank of its own.
QString TEnumTranslator::Translate(TIntensity aValue) {
    switch (aValue) {
        case TIntensity::iLow: return QStringLiteral("Baixa");
        case TIntensity::iModerate: return QStringLiteral("Média");
        case TIntensity::iHigh: return QStringLiteral("Alta");
        case TIntensity::iLowModerate: return QStringLiteral("Baixa/Média");
        case TIntensity::iModerateHigh: return QStringLiteral("Média/Alta");
        default: break;
    }
    return QString();
}

// The limits enclose one another: a member of three weeks is under one month, and so under two and
// three as well. The code that sets the status must therefore test the shortest limit first.
// inmsNone says that nothing was set.
QString TEnumTranslator::Translate(TIsNewMemberStatus aValue) {
    switch (aValue) {
        case TIsNewMemberStatus::inmsNone: return QStringLiteral("Não definido");
        case TIsNewMemberStatus::inmsOneMonth: return QStringLiteral("Menos de 1 mês");
        case TIsNewMemberStatus::inmsTwoMonths: return QStringLiteral("Menos de 2 mês");
        case TIsNewMemberStatus::inmsThreeMonths: return QStringLiteral("Menos de 3 mês");
        default: break;
    }
    return QString();
}

// Speaks of one item of a debit. "Aguarda retorno do banco" is also the text of a state in
// TDebitState, which speaks of the whole debit, so the words alone do not tell which of the two is
// meant.
QString TEnumTranslator::Translate(TItemState aValue) {
    switch (aValue) {
        case TItemState::isWaitingReturn: return QStringLiteral("Aguarda retorno do banco");
        case TItemState::isAcceptedTransaction: return QStringLiteral("Cobrado");
        case TItemState::isRejectedTransaction: return QStringLiteral("Não cobrado");
        default: break;
    }
    return QString();
}

// A message can wait in two ways: "Aguarda envio" before the first attempt and "Aguarda reenvio"
// before another one. "Em erro" reports a failure without promising a further attempt.
QString TEnumTranslator::Translate(TMailingSt aValue) {
    switch (aValue) {
        case TMailingSt::msWaiting: return QStringLiteral("Aguarda envio");
        case TMailingSt::msSent: return QStringLiteral("Enviado");
        case TMailingSt::msError: return QStringLiteral("Em erro");
        case TMailingSt::msSendExpired: return QStringLiteral("Expirado");
        case TMailingSt::msAttemptToResend: return QStringLiteral("Aguarda reenvio");
        case TMailingSt::msCanceled: return QStringLiteral("Cancelado");
        case TMailingSt::msInProgress: return QStringLiteral("Em progresso");
        default: break;
    }
    return QString();
}

// Only the first text describes a request that is still open. "Expirado" and "Cancelado" both end
// it without payment, one by time and one by decision, while "Em erro" does not say whether money
// was received.
QString TEnumTranslator::Translate(TMBPayStatus aValue) {
    switch (aValue) {
        case TMBPayStatus::mbpsWaitsPayment: return QStringLiteral("Aguarda pagamento");
        case TMBPayStatus::mbpsPaid: return QStringLiteral("Pago");
        case TMBPayStatus::mbpsExpired: return QStringLiteral("Expirado");
        case TMBPayStatus::mbpsCanceled: return QStringLiteral("Cancelado");
        case TMBPayStatus::mbpsError: return QStringLiteral("Em erro");
        default: break;
    }
    return QString();
}

// Tells where an online payment comes from, an enrolment or a link sent for payment. Both are
// online, so the words "por link" carry the difference and should survive any shortening.
QString TEnumTranslator::Translate(TMBPayType aValue) {
    switch (aValue) {
        case TMBPayType::mbptOnlineSubscribe: return QStringLiteral("Inscrições online");
        case TMBPayType::mbptPaymentOnline: return QStringLiteral("Pagamentos por link");
        default: break;
    }
    return QString();
}

// The bracket carries the whole difference: "(Re)" for somebody who comes back, "(1ª)" for a first
// enrolment. A search for "Inscrição" finds both, so a test for one of them has to look at the
// beginning.
QString TEnumTranslator::Translate(TMemberRegistration aValue) {
    switch (aValue) {
        case TMemberRegistration::mrRenew: return QStringLiteral("(Re)Inscrição");
        case TMemberRegistration::mrNew: return QStringLiteral("(1ª)Inscrição");
        default: break;
    }
    return QString();
}

// The first entry covers the active members, and the next two divide them by whether their
// payments are in order. msfAllCanceledMembersSince reads only "Cancelados": the starting date
// hinted at in the name is not in the text, so the screen has to show it.
QString TEnumTranslator::Translate(TMembersStatusFilter aValue) {
    switch (aValue) {
        case TMembersStatusFilter::msfAllActiveMembers: return QStringLiteral("Ativos");
        case TMembersStatusFilter::msfPaidActiveMembers: return QStringLiteral("Ativos regularizados");
        case TMembersStatusFilter::msfUnpaidActiveMembers: return QStringLiteral("Ativos com pendentes");
        case TMembersStatusFilter::msfAllCanceledMembersSince: return QStringLiteral("Cancelados");
        case TMembersStatusFilter::msfAllStandbyMembers: return QStringLiteral("Suspensos");
        default: break;
    }
    return QString();
}

// Two entries share source and year and differ only in the letter "(a)" or "(b)". Without that
// letter the user could not tell which formula was chosen, so the end of the text must stay
// visible.
QString TEnumTranslator::Translate(TMHRMethods aValue) {
    switch (aValue) {
        case TMHRMethods::mhrNone: return QStringLiteral("Indefinido");
        case TMHRMethods::mhrKarvonenCol1957: return QStringLiteral("Karvonen e Col, 1957");
        case TMHRMethods::mhrSheffieldCol1965a: return QStringLiteral("Sheffield e Col, 1965(a)");
        case TMHRMethods::mhrSheffieldCol1965b: return QStringLiteral("Sheffield e Col, 1965(b)");
        case TMHRMethods::mhrJonesCol1965: return QStringLiteral("Jones e Col, 1965");
        case TMHRMethods::mhrTanaka2001: return QStringLiteral("Tanaka et al.2001");
        default: break;
    }
    return QString();
}

// mgWholeBody and mgCompounds are not the same and neither names a single muscle group: one stands
// for the body as a whole, the other for compound exercises. The remaining entries are regions of
// the body.
QString TEnumTranslator::Translate(TMuscleGroup aValue) {
    switch (aValue) {
        case TMuscleGroup::mgWholeBody: return QStringLiteral("Corpo todo");
        case TMuscleGroup::mgSholders: return QStringLiteral("Ombros");
        case TMuscleGroup::mgBack: return QStringLiteral("Costas");
        case TMuscleGroup::mgChest: return QStringLiteral("Peito");
        case TMuscleGroup::mgAbdominal: return QStringLiteral("Abdominal");
        case TMuscleGroup::mgArms: return QStringLiteral("Braços");
        case TMuscleGroup::mgLegs: return QStringLiteral("Pernas");
        case TMuscleGroup::mgGlutes: return QStringLiteral("Glúteos");
        case TMuscleGroup::mgCompounds: return QStringLiteral("Compostos");
        default: break;
    }
    return QString();
}

// A separate list from TTargetGoals, with other words for similar aims: fat loss here, weight loss
// there. Match the two by meaning, since some goals of one have no counterpart in the other.
QString TEnumTranslator::Translate(TObjectiveAI aValue) {
    switch (aValue) {
        case TObjectiveAI::oaiMuscleGain: return QStringLiteral("Ganho de Massa Muscular");
        case TObjectiveAI::oaiFatLoss: return QStringLiteral("Perda de Gordura");
        case TObjectiveAI::oaiToning: return QStringLiteral("Tonificação");
        case TObjectiveAI::oaiMobilityFlexibility: return QStringLiteral("Mobilidade e Flexibilidade");
        case TObjectiveAI::oaiFitnessMainenance: return QStringLiteral("Manutenção da Forma Física");
        case TObjectiveAI::oaiOther: return QStringLiteral("Outro");
        default: break;
    }
    return QString();
}

// ptNone says that sessions are not counted at all. That is different from a pack whose sessions
// are used up, so a remaining number of 0 should not be shown with this text.
QString TEnumTranslator::Translate(TPackType aValue) {
    switch (aValue) {
        case TPackType::ptNone: return QStringLiteral("Não controla sessões");
        case TPackType::ptPersonalTrainer: return QStringLiteral("Sessões de PT");
        default: break;
    }
    return QString();
}

// pddFirstPayDay reads "Data personalizada", a date the user chooses. The other two come from the
// calendar: on the 17th, the first day of the month means the 1st and the system date means the
// 17th.
QString TEnumTranslator::Translate(TPayDayDef aValue) {
    switch (aValue) {
        case TPayDayDef::pddFirstDayOfMonth: return QStringLiteral("Primeiro dia do mês");
        case TPayDayDef::pddSystemDate: return QStringLiteral("Data do sistema");
        case TPayDayDef::pddFirstPayDay: return QStringLiteral("Data personalizada");
        default: break;
    }
    return QString();
}

// Returns two-letter codes and not captions, so a screen that wants words has to take them from
// elsewhere. The letters must not be translated or spelled out, because whoever reads the code
// expects exactly two.
QString TEnumTranslator::Translate(TPayMcTy aValue) {
    switch (aValue) {
        case TPayMcTy::pmtCC: return QStringLiteral("CC");
        case TPayMcTy::pmtCD: return QStringLiteral("CD");
        case TPayMcTy::pmtCH: return QStringLiteral("CH");
        case TPayMcTy::pmtCO: return QStringLiteral("CO");
        case TPayMcTy::pmtCS: return QStringLiteral("CS");
        case TPayMcTy::pmtDE: return QStringLiteral("DE");
        case TPayMcTy::pmtLC: return QStringLiteral("LC");
        case TPayMcTy::pmtMB: return QStringLiteral("MB");
        case TPayMcTy::pmtNU: return QStringLiteral("NU");
        case TPayMcTy::pmtOU: return QStringLiteral("OU");
        case TPayMcTy::pmtPR: return QStringLiteral("PR");
        case TPayMcTy::pmtTB: return QStringLiteral("TB");
        case TPayMcTy::pmtDD: return QStringLiteral("TB");
        case TPayMcTy::pmtTR: return QStringLiteral("TR");
        default: break;
    }
    return QString();
}

// The text holds code and explanation together, separated by " - ", so the first two characters
// are the code. RC belongs to the cash scheme of VAT and is therefore not a general word for
// receipt.
QString TEnumTranslator::Translate(TPaymentType aValue) {
    switch (aValue) {
        case TPaymentType::ptRG: return QStringLiteral("RG - Outros recibos");
        case TPaymentType::ptRC: return QStringLiteral("RC - Recibo em regime de IVA de Caixa");
        default: break;
    }
    return QString();
}

// Plural forms, since they name groups of records. Next to a single record they would read
// wrongly, and this overload offers no singular.
QString TEnumTranslator::Translate(TPenProdStatus aValue) {
    switch (aValue) {
        case TPenProdStatus::PenProdStatusPending: return QStringLiteral("Pendentes");
        case TPenProdStatus::PenProdStatusPayed: return QStringLiteral("Liquidados");
        case TPenProdStatus::PenProdStatusCanceled: return QStringLiteral("Anulados");
        default: break;
    }
    return QString();
}

// "Hoje" and "Ontem" move with the calendar, so a remembered choice selects another day tomorrow.
// Only the third entry needs dates from the user.
QString TEnumTranslator::Translate(TPeriodDayDashboard aValue) {
    switch (aValue) {
        case TPeriodDayDashboard::tddThisDay: return QStringLiteral("Hoje");
        case TPeriodDayDashboard::tddLastDay: return QStringLiteral("Ontem");
        case TPeriodDayDashboard::tddBeetweenDatesDay: return QStringLiteral("Entre datas");
        default: break;
    }
    return QString();
}

// "Mês anterior" names the calendar month before this one and not the last 30 days: in March it is
// February. "Entre datas" reads the same as in the day and week lists, although each list has its
// own enumerator.
QString TEnumTranslator::Translate(TPeriodMonthDashboard aValue) {
    switch (aValue) {
        case TPeriodMonthDashboard::tddThisMonth: return QStringLiteral("Este mês");
        case TPeriodMonthDashboard::tddLastMonth: return QStringLiteral("Mês anterior");
        case TPeriodMonthDashboard::tddBeetweenDates: return QStringLiteral("Entre datas");
        default: break;
    }
    return QString();
}

// Names this week or the one before it. Which day a week begins on is not settled by the text, so
// the code that works out the dates has to decide it.
QString TEnumTranslator::Translate(TPeriodWeekDashboard aValue) {
    switch (aValue) {
        case TPeriodWeekDashboard::tddThisWeek: return QStringLiteral("Esta semana");
        case TPeriodWeekDashboard::tddLastWeek: return QStringLiteral("Semana anterior");
        case TPeriodWeekDashboard::tddBeetweenDatesWeek: return QStringLiteral("Entre datas");
        default: break;
    }
    return QString();
}

// The enumerator of the third entry speaks of dates, but the user is asked to choose a year. A
// screen that shows this text should offer one year and not a pair of days.
QString TEnumTranslator::Translate(TPeriodYearDashboard aValue) {
    switch (aValue) {
        case TPeriodYearDashboard::tddThisYear: return QStringLiteral("Ano atual");
        case TPeriodYearDashboard::tddLastYear: return QStringLiteral("Ano anterior");
        case TPeriodYearDashboard::tddBeetweenDatesYears: return QStringLiteral("Escolher ano");
        default: break;
    }
    return QString();
}

// Like TPeriodYearDashboard but without an entry for the previous year, which is reached here
// through "Escolher ano". The two types therefore cannot share one list of choices.
QString TEnumTranslator::Translate(TPeriodYearDashboardClients aValue) {
    switch (aValue) {
        case TPeriodYearDashboardClients::tddThisYearClients: return QStringLiteral("Ano atual");
        case TPeriodYearDashboardClients::tddBeetweenDatesYearsClients: return QStringLiteral("Escolher ano");
        default: break;
    }
    return QString();
}

// Five steps rise from sedentary to very intense, after the entry for no answer. "Sedentário" also
// occurs in TFitnessLevel, which has only three steps, so equal words do not mean equal scales.
QString TEnumTranslator::Translate(TPhysicalActivity aValue) {
    switch (aValue) {
        case TPhysicalActivity::paNone: return QStringLiteral("Não respondeu");
        case TPhysicalActivity::paSedentary: return QStringLiteral("Sedentário");
        case TPhysicalActivity::paUnderactive: return QStringLiteral("Pouco ativo");
        case TPhysicalActivity::paModerate: return QStringLiteral("Moderado");
        case TPhysicalActivity::paIntense: return QStringLiteral("Intenso");
        case TPhysicalActivity::paVeryIntense: return QStringLiteral("Muito intenso");
        default: break;
    }
    return QString();
}

QString TEnumTranslator::Translate(TProdTyp aValue) {
    switch (aValue) {
        case TProdTyp::ptServices: return QStringLiteral("S");
        case TProdTyp::ptProducts: return QStringLiteral("P");
        case TProdTyp::ptOthers: return QStringLiteral("O");
        case TProdTyp::ptTaxes: return QStringLiteral("I");
        default: break;
    }
    // An unmatched value counts as a product: it gives the same "P" as ptProducts and not an empty
    // string. The caller therefore cannot detect an unknown type from the result.
    return QStringLiteral("P");
}

// The first letter is the code, and it does not mean the same as in TProdTyp: "P" is a product
// there but raw materials here, and "S" is a service there but by-products and waste here. Never
// compare codes of the two.
QString TEnumTranslator::Translate(TProductCategory aValue) {
    switch (aValue) {
        case TProductCategory::pcGoods: return QStringLiteral("M - Mercadorias");
        case TProductCategory::pcRawMaterials: return QStringLiteral("P – Matérias-primas, subsidiárias e de consumo");
        case TProductCategory::pcFinishedProducts: return QStringLiteral("A – Produtos acabados e intermédios");
        case TProductCategory::pcWaste: return QStringLiteral("S – Subprodutos, desperdícios e refugos");
        case TProductCategory::pcWorkInProgress: return QStringLiteral("T – Produtos e trabalhos em curso");
        default: break;
    }
    return QString();
}

// Chooses the date by which prospects are filtered. "Sem contacto" stands for an empty date of
// next contact, so a period makes no sense with it. An unmatched value shows "..." instead of
// nothing.
QString TEnumTranslator::Translate(TProspectDate aValue) {
    switch (aValue) {
        case TProspectDate::pdNone: return QStringLiteral("Mostrar tudo");
        case TProspectDate::pdCreatedDate: return QStringLiteral("Data de criação");
        case TProspectDate::pdNextActionDate: return QStringLiteral("Próximo contacto");
        case TProspectDate::pdEmptyNextActionDate: return QStringLiteral("Sem contacto");
        case TProspectDate::pdLastActivityDate: return QStringLiteral("Última alteração");
        default: break;
    }
    return QStringLiteral("...");
}

// The stage tells how far the work with a prospect has come. Whether the business is open, won or
// lost is a separate value, TProspectStatus, so a screen that needs the full picture shows both.
QString TEnumTranslator::Translate(TProspectStage aValue) {
    switch (aValue) {
        case TProspectStage::psgNew: return QStringLiteral("Novo");
        case TProspectStage::psgFollowup: return QStringLiteral("Contactar");
        case TProspectStage::psgScheduled: return QStringLiteral("Agendado");
        case TProspectStage::psgSleeper: return QStringLiteral("Adormecido");
        case TProspectStage::psgPending: return QStringLiteral("Pendente");
        case TProspectStage::psgNegotiating: return QStringLiteral("A Negociar");
        case TProspectStage::psgQueuing: return QStringLiteral("Lista Espera");
        default: break;
    }
    return QString();
}

// "Ganho" and "Perdido" are the two ways in which the business ends; "Aberto" covers everything
// before that. The finer steps of an open one are the texts of TProspectStage.
QString TEnumTranslator::Translate(TProspectStatus aValue) {
    switch (aValue) {
        case TProspectStatus::psOpen: return QStringLiteral("Aberto");
        case TProspectStatus::psWin: return QStringLiteral("Ganho");
        case TProspectStatus::psLost: return QStringLiteral("Perdido");
        default: break;
    }
    return QString();
}

// Each text joins two groups with a slash, and the view shows both: planned and confirmed, still
// to schedule or to confirm, joined and left. The slash does not offer a choice between them.
QString TEnumTranslator::Translate(TPTSessionsView aValue) {
    switch (aValue) {
        case TPTSessionsView::fptsvPredictedAndDone: return QStringLiteral("Previstas/Confirmadas");
        case TPTSessionsView::fptsvNotScheduleAndNotConfirmed: return QStringLiteral("Por Agendar/Confirmar");
        case TPTSessionsView::fptsNewAdhesionsAndDrpout: return QStringLiteral("Adesões/Desistências");
        default: break;
    }
    return QString();
}

// The steps are uneven: 2, 3, 6, 12 and 24 months. A number of months cannot be worked out from
// the position in the list, since the fourth entry is 12 and not 4 or 5.
QString TEnumTranslator::Translate(TRetentionGroup aValue) {
    switch (aValue) {
        case TRetentionGroup::rg2Month: return QStringLiteral("2 meses");
        case TRetentionGroup::rg3Month: return QStringLiteral("3 meses");
        case TRetentionGroup::rg6Month: return QStringLiteral("6 meses");
        case TRetentionGroup::rg12Month: return QStringLiteral("12 meses");
        case TRetentionGroup::rg24Month: return QStringLiteral("24 meses");
        default: break;
    }
    return QString();
}

// Two of the files are named by their purpose and not by their content: stGlobal is the one for an
// audit, stSalesInvoice the one sent monthly. Go by the enumerator when looking for what a file
// contains.
QString TEnumTranslator::Translate(TSaftType aValue) {
    switch (aValue) {
        case TSaftType::stGlobal: return QStringLiteral("Auditoria");
        case TSaftType::stSalesInvoice: return QStringLiteral("Mensal");
        case TSaftType::stMovementOfGoods: return QStringLiteral("Movimentação de mercadorias");
        default: break;
    }
    return QString();
}

// Chooses between analysis by month and by year. The text does not say which month or year is
// shown; the screen has to add that from another choice.
QString TEnumTranslator::Translate(TSalesDashboardPeriodType aValue) {
    switch (aValue) {
        case TSalesDashboardPeriodType::sdptMonthly: return QStringLiteral("Análise Mensal");
        case TSalesDashboardPeriodType::sdptAnnual: return QStringLiteral("Análise Anual");
        default: break;
    }
    return QString();
}

// sdpgtProdGrp is the narrower subfamily and sdpgtProdGT the wider family, which the names do not
// make plain. TSortTypeForProduct pairs them in the same way, so the two overloads should be
// changed together.
QString TEnumTranslator::Translate(TSalesDashboardProdGrpType aValue) {
    switch (aValue) {
        case TSalesDashboardProdGrpType::sdpgtProdGrp: return QStringLiteral("Subfamília");
        case TSalesDashboardProdGrpType::sdpgtProdGT: return QStringLiteral("Família");
        default: break;
    }
    return QString();
}

// A class is held either in person or online. There is no text for one that is both, so such a
// class would need an enumerator and a case of its own.
QString TEnumTranslator::Translate(TSchClasType aValue) {
    switch (aValue) {
        case TSchClasType::sctPresential: return QStringLiteral("Presencial");
        case TSchClasType::sctOnline: return QStringLiteral("Online");
        default: break;
    }
    return QString();
}

// The first entry covers two columns at once, code or name, and the others one each. "Nº ADD" is
// the identification of the direct debit mandate and "NIF" the tax number, as the enumerators
// show.
QString TEnumTranslator::Translate(TSearchColumnForCustom aValue) {
    switch (aValue) {
        case TSearchColumnForCustom::scfCustomCodName: return QStringLiteral("Código ou Nome");
        case TSearchColumnForCustom::scfCustomCod: return QStringLiteral("Código");
        case TSearchColumnForCustom::scfName: return QStringLiteral("Nome");
        case TSearchColumnForCustom::scfPhone: return QStringLiteral("Telefone");
        case TSearchColumnForCustom::scfEmail: return QStringLiteral("E-Mail");
        case TSearchColumnForCustom::scfTaxPayerNumber: return QStringLiteral("NIF");
        case TSearchColumnForCustom::scfIBAN: return QStringLiteral("IBAN");
        case TSearchColumnForCustom::scfMandateIdentification: return QStringLiteral("Nº ADD");
        case TSearchColumnForCustom::scfBICSWIFT: return QStringLiteral("BIC/SWIFT");
        default: break;
    }
    return QString();
}

// The first text lists the four columns it covers, and the other entries are those same columns
// one by one. When that combined search gains or loses a column, the words must follow by hand.
QString TEnumTranslator::Translate(TSearchColumnForProspec aValue) {
    switch (aValue) {
        case TSearchColumnForProspec::scfpIdNamePhoneEmail: return QStringLiteral("ID, nome, telefone, email");
        case TSearchColumnForProspec::scfpName: return QStringLiteral("Nome");
        case TSearchColumnForProspec::scfpPhone: return QStringLiteral("Telefone");
        case TSearchColumnForProspec::scfpEmail: return QStringLiteral("Email");
        case TSearchColumnForProspec::scfpId: return QStringLiteral("ID");
        default: break;
    }
    return QString();
}

// "(Re) + Inscritos" takes first enrolments and returning members together, whereas
// TMemberRegistration names them separately. Figures under this heading are thus the sum of both.
QString TEnumTranslator::Translate(TSelectViewDashboardClients aValue) {
    switch (aValue) {
        case TSelectViewDashboardClients::tsvdcEnrolled: return QStringLiteral("(Re) + Inscritos");
        case TSelectViewDashboardClients::tsvdcStandy: return QStringLiteral("Suspensos");
        case TSelectViewDashboardClients::tsvdcCanceled: return QStringLiteral("Cancelamentos");
        case TSelectViewDashboardClients::tsvdcActive: return QStringLiteral("Ativos");
        default: break;
    }
    return QString();
}

// Both texts end in "Entre" and are unfinished by themselves: two dates have to follow. The first
// speaks of when a record was inserted, the second of when the next one is due.
QString TEnumTranslator::Translate(TSelectViewDashboardEvaluationPlan aValue) {
    switch (aValue) {
        case TSelectViewDashboardEvaluationPlan::ttsvdepInsertedBetween: return QStringLiteral("Inserido Entre");
        case TSelectViewDashboardEvaluationPlan::ttsvdepNextBetween: return QStringLiteral("Próximo Entre");
        default: break;
    }
    return QString();
}

// The first enumerator is plural, but the text is the singular "Modalidade", because it names the
// column by which classes are shown.
QString TEnumTranslator::Translate(TSelectViewDashboardGroupClasses aValue) {
    switch (aValue) {
        case TSelectViewDashboardGroupClasses::tsvdgcModalities: return QStringLiteral("Modalidade");
        case TSelectViewDashboardGroupClasses::tsvdgcTrainer: return QStringLiteral("Professor");
        default: break;
    }
    return QString();
}

// The bracket names the date that a period is compared with: open prospects go by their creation,
// concluded ones by their last change. The figures of the two views therefore do not describe the
// same prospects.
QString TEnumTranslator::Translate(TSelectViewDashboardProspects aValue) {
    switch (aValue) {
        case TSelectViewDashboardProspects::tsvdpCreateDate: return QStringLiteral("Em Aberto (Data de Criação)");
        case TSelectViewDashboardProspects::tsvdpLastActivity: return QStringLiteral("Concluído (Última Alteração)");
        default: break;
    }
    return QString();
}

// The two halves of the view "Adesões/Desistências" in TPTSessionsView, offered as single choices.
// There is no entry here for both together.
QString TEnumTranslator::Translate(TSessioXAdhesionsFilter aValue) {
    switch (aValue) {
        case TSessioXAdhesionsFilter::safNewAdhesions: return QStringLiteral("Novas Adesões");
        case TSessioXAdhesionsFilter::safDropouts: return QStringLiteral("Desistências");
        default: break;
    }
    return QString();
}

// The texts answer a question without repeating it, so the caption beside them has to say that it
// is about sessions. saWithoutSessioX is the "Não".
QString TEnumTranslator::Translate(TSessioXAssigned aValue) {
    switch (aValue) {
        case TSessioXAssigned::saWithoutSessioX: return QStringLiteral("Não");
        case TSessioXAssigned::saWithSessioX: return QStringLiteral("Sim");
        default: break;
    }
    return QString();
}

// A session has three dates: the beginning of the fee, the appointment and the confirmation. The
// captions are the same as those of the three date columns in TSessioXGroupColumns, so filter and
// grouping read alike.
QString TEnumTranslator::Translate(TSessioXDateFilter aValue) {
    switch (aValue) {
        case TSessioXDateFilter::sdfScheduling: return QStringLiteral("Início da Quota");
        case TSessioXDateFilter::sdfStartEvent: return QStringLiteral("Data do Agendamento");
        case TSessioXDateFilter::sdfDoneDate: return QStringLiteral("Data da Confirmação");
        default: break;
    }
    return QString();
}

// sgcPerProd reads "Plano" and sgcMember "Cliente", the words that users know and not the ones in
// the code. Three entries are dates, worded as in TSessioXDateFilter; a new wording belongs in
// both.
QString TEnumTranslator::Translate(TSessioXGroupColumns aValue) {
    switch (aValue) {
        case TSessioXGroupColumns::sgcNonGrouped: return QStringLiteral("Não Agrupar");
        case TSessioXGroupColumns::sgcTrainer: return QStringLiteral("Professor");
        case TSessioXGroupColumns::sgcMember: return QStringLiteral("Cliente");
        case TSessioXGroupColumns::sgcPerProd: return QStringLiteral("Plano");
        case TSessioXGroupColumns::sgcState: return QStringLiteral("Estado");
        case TSessioXGroupColumns::sgcDateScheduling: return QStringLiteral("Início da Quota");
        case TSessioXGroupColumns::sgcDateStartEvent: return QStringLiteral("Data do Agendamento");
        case TSessioXGroupColumns::sgcDateDoneDate: return QStringLiteral("Data da Confirmação");
        default: break;
    }
    return QString();
}

// Finer than TSessioXStatus, which has a single text for an open session: here there are
// "Previstas", "Por Agendar" and "Por Confirmar". The filter can therefore not be turned into a
// status one to one.
QString TEnumTranslator::Translate(TSessioXStateFilter aValue) {
    switch (aValue) {
        case TSessioXStateFilter::ssfAll: return QStringLiteral("Todos");
        case TSessioXStateFilter::ssfPredicted: return QStringLiteral("Previstas");
        case TSessioXStateFilter::ssfNotScheduled: return QStringLiteral("Por Agendar");
        case TSessioXStateFilter::ssfNotConfirmed: return QStringLiteral("Por Confirmar");
        case TSessioXStateFilter::ssfDone: return QStringLiteral("Confirmadas");
        case TSessioXStateFilter::ssfCanceled: return QStringLiteral("Canceladas");
        default: break;
    }
    return QString();
}

// An open session reads "Por Confirmar", since it counts as given only once it is confirmed. The
// other two texts are ends: given or cancelled.
QString TEnumTranslator::Translate(TSessioXStatus aValue) {
    switch (aValue) {
        case TSessioXStatus::ssOpen: return QStringLiteral("Por Confirmar");
        case TSessioXStatus::ssDone: return QStringLiteral("Sessão Dada");
        case TSessioXStatus::ssCanceled: return QStringLiteral("Sessão Cancelada");
        default: break;
    }
    return QString();
}

// The texts are instructions to show one kind of contact. TTypeContacts offers the same choice by
// code and through a table, so the two overloads serve separate types with the same purpose.
QString TEnumTranslator::Translate(TShowPhoneValidContact aValue) {
    switch (aValue) {
        case TShowPhoneValidContact::spvcWrong: return QStringLiteral("Mostrar contactos inválido");
        case TShowPhoneValidContact::spvcRight: return QStringLiteral("Mostrar contactos válido");
        default: break;
    }
    return QString();
}

// Despite the name, the answers measure length of sleep. Whole hours from 5 to 10 lie between two
// open ends, so somebody who sleeps 7.5 hours has to choose between about 7 and about 8.
QString TEnumTranslator::Translate(TSleepQuality aValue) {
    switch (aValue) {
        case TSleepQuality::qsNone: return QStringLiteral("Não respondeu");
        case TSleepQuality::qsLessThan5Hours: return QStringLiteral("Menos de 5 horas/noite");
        case TSleepQuality::qsAbout5Hours: return QStringLiteral("Cerca de 5 horas/noite");
        case TSleepQuality::qsAbout6Hours: return QStringLiteral("Cerca de 6 horas/noite");
        case TSleepQuality::qsAbout7Hours: return QStringLiteral("Cerca de 7 horas/noite");
        case TSleepQuality::qsAbout8Hours: return QStringLiteral("Cerca de 8 horas/noite");
        case TSleepQuality::qsAbout9Hours: return QStringLiteral("Cerca de 9 horas/noite");
        case TSleepQuality::qsAbout10Hours: return QStringLiteral("Cerca de 10 horas/noite");
        case TSleepQuality::qsMoreThan10Hours: return QStringLiteral("Mais de 10 horas/noite");
        default: break;
    }
    return QString();
}

// "Código" and "ID" are two different keys, stfeCustomCod and stfeId. Sorting by one need not give
// the order of the other, so the captions must not be merged.
QString TEnumTranslator::Translate(TSortTypeForEntity aValue) {
    switch (aValue) {
        case TSortTypeForEntity::stfeCustomCod: return QStringLiteral("Código");
        case TSortTypeForEntity::stfeName: return QStringLiteral("Nome");
        case TSortTypeForEntity::stfeId: return QStringLiteral("ID");
        default: break;
    }
    return QString();
}

// By their enumerators, family and subfamily are sorted by description and not by a code. The one
// named ProdGT is the family and the one named ProdGrp the subfamily, as in
// TSalesDashboardProdGrpType.
QString TEnumTranslator::Translate(TSortTypeForProduct aValue) {
    switch (aValue) {
        case TSortTypeForProduct::stfProdProductCode: return QStringLiteral("Código");
        case TSortTypeForProduct::stfProdProductDescription: return QStringLiteral("Designação");
        case TSortTypeForProduct::stfProdProdGTDescription: return QStringLiteral("Família");
        case TSortTypeForProduct::stfProdProdGrpDescription: return QStringLiteral("Subfamília");
        default: break;
    }
    return QString();
}

// stfpStatusRIdS and stfpStatusRIdC differ in the last letter and are easily swapped: S is the
// source of recruitment, C the reason for cancelling. The same two letters are used in
// TGroupColumnsDashboardProspectDetail.
QString TEnumTranslator::Translate(TSortTypeForProspec aValue) {
    switch (aValue) {
        case TSortTypeForProspec::stfpId: return QStringLiteral("ID");
        case TSortTypeForProspec::stfpName: return QStringLiteral("Nome");
        case TSortTypeForProspec::stfpHotLeadId: return QStringLiteral("Contacto \"Quente\"");
        case TSortTypeForProspec::stfpLastActivity: return QStringLiteral("Última alteração");
        case TSortTypeForProspec::stfpNextAction: return QStringLiteral("Próx. contacto");
        case TSortTypeForProspec::stfpSalemanId: return QStringLiteral("Comercial");
        case TSortTypeForProspec::stfpStatusRIdS: return QStringLiteral("Fonte angariação");
        case TSortTypeForProspec::stfpStatusRIdC: return QStringLiteral("Motivo cancelamento");
        default: break;
    }
    return QString();
}

// A task has two persons: names with RB go with the customer and those with AT with the one
// responsible. gcdtdTaskEntityAT uses AT in the same way, for the staff member.
QString TEnumTranslator::Translate(TSortTypeForTaskX aValue) {
    switch (aValue) {
        case TSortTypeForTaskX::stftEntityIdRBCustomCod: return QStringLiteral("Código de cliente");
        case TSortTypeForTaskX::stftEntityIdRBName: return QStringLiteral("Nome do cliente");
        case TSortTypeForTaskX::stftEntityIdATName: return QStringLiteral("Nome do responsável");
        case TSortTypeForTaskX::stftDeadline: return QStringLiteral("Prazo");
        case TSortTypeForTaskX::stftLastChange: return QStringLiteral("Última alteração");
        default: break;
    }
    return QString();
}

// Sorting by "ID" follows the record numbers and sorting by "Designação" the words of the
// description. The second caption is the same as the one for products in TSortTypeForProduct.
QString TEnumTranslator::Translate(TSortTypeForWkt aValue) {
    switch (aValue) {
        case TSortTypeForWkt::stfWktId: return QStringLiteral("ID");
        case TSortTypeForWkt::stfWktDescription: return QStringLiteral("Designação");
        default: break;
    }
    return QString();
}

// sdtPersonalized is one text for whatever documents a club writes for itself. Where several of
// them are listed, the caller has to add the title of each, or they would look the same.
QString TEnumTranslator::Translate(TSystemDocType aValue) {
    switch (aValue) {
        case TSystemDocType::sdtAdhesionContract: return QStringLiteral("Ficha de Inscrição");
        case TSystemDocType::sdtDDAuth: return QStringLiteral("Autorização de Débito Direto SEPA");
        case TSystemDocType::sdtPersonalized: return QStringLiteral("Documento Personalizado");
        default: break;
    }
    return QString();
}

// Tells how the chosen tags are applied: to keep the records that carry them or to leave those
// out. Which tags were chosen is not part of the text.
QString TEnumTranslator::Translate(TTags aValue) {
    switch (aValue) {
        case TTags::tagsInclude: return QStringLiteral("Incluir as etiquetas");
        case TTags::tagsExclude: return QStringLiteral("Excluir as etiquetas");
        default: break;
    }
    return QString();
}

// tgPerformance reads "Condicionamento Físico", physical conditioning, which is broader than the
// enumerator suggests. tgNone stands for a goal that was not set.
QString TEnumTranslator::Translate(TTargetGoals aValue) {
    switch (aValue) {
        case TTargetGoals::tgNone: return QStringLiteral("Indefinido");
        case TTargetGoals::tgAesthetic: return QStringLiteral("Estética");
        case TTargetGoals::tgLeisure: return QStringLiteral("Lazer");
        case TTargetGoals::tgHealth: return QStringLiteral("Saúde");
        case TTargetGoals::tgWeightLoss: return QStringLiteral("Perda de Peso");
        case TTargetGoals::tgPerformance: return QStringLiteral("Condicionamento Físico");
        default: break;
    }
    return QString();
}

// Knows only open and done. TTaskXStatus, whose name is easily confused with this one, also has
// cancelled and scheduled and words the open state as "Aberto"; the type of the argument decides
// which overload runs.
QString TEnumTranslator::Translate(TTaskStatusX aValue) {
    switch (aValue) {
        case TTaskStatusX::tsOpen: return QStringLiteral("Em aberto");
        case TTaskStatusX::tsDone: return QStringLiteral("Concluído");
        default: break;
    }
    return QString();
}

// For assessments and plans the text is something to do, such as "Agendar" or "Elaborar"; for
// absences and birthdays it is the occasion. The absence steps of 7, 14, 28 and 56 days double
// each time.
QString TEnumTranslator::Translate(TTaskType aValue) {
    switch (aValue) {
        case TTaskType::ttNone: return QStringLiteral("Sem categoria");
        case TTaskType::ttFitnessAssessment: return QStringLiteral("Agendar Avaliação Física");
        case TTaskType::ttWorkoutPlan: return QStringLiteral("Elaborar Plano de Treino");
        case TTaskType::ttNutritionAssesment: return QStringLiteral("Agendar Consulta Nutrição");
        case TTaskType::ttPTSession: return QStringLiteral("Marcação de sessão de PT");
        case TTaskType::ttPhysiotherapy: return QStringLiteral("Agendar Consulta Fisioterapia");
        case TTaskType::ttAbsent7Days: return QStringLiteral("Ausência de 7 dias");
        case TTaskType::ttAbsent14Days: return QStringLiteral("Ausência de 14 dias");
        case TTaskType::ttAbsent28Days: return QStringLiteral("Ausência de 28 dias");
        case TTaskType::ttAbsent56Days: return QStringLiteral("Ausência de 56 dias");
        case TTaskType::ttFollowUp: return QStringLiteral("Follow-Up");
        case TTaskType::ttBirthday: return QStringLiteral("Aniversário");
        case TTaskType::ttFitnessAssessmentFirst: return QStringLiteral("Agendar Avaliação Física (1ª)");
        case TTaskType::ttNutritionAssesmentFirst: return QStringLiteral("Agendar Consulta Nutrição (1ª)");
        case TTaskType::ttPhysiotherapyFirst: return QStringLiteral("Agendar Consulta Fisioterapia (1ª)");
        case TTaskType::ttNutritionPlan: return QStringLiteral("Elaborar Plano Alimentar");
        default: break;
    }
    return QString();
}

// The same four texts stand at codes 0 to 3 in the table for TTaskXSubstatus, which adds an
// expired form of each. A change of wording has to be made in both places.
QString TEnumTranslator::Translate(TTaskXStatus aValue) {
    switch (aValue) {
        case TTaskXStatus::tstOpen: return QStringLiteral("Aberto");
        case TTaskXStatus::tstDone: return QStringLiteral("Concluído");
        case TTaskXStatus::tstCanceled: return QStringLiteral("Cancelado");
        case TTaskXStatus::tstScheduled: return QStringLiteral("Agendado");
        default: break;
    }
    return QString();
}

// "Canceladas" are reservations that were made and then withdrawn; "Tentativas (sem sucesso)" are
// those that did not come about. Keeping the two apart matters for any count of demand.
QString TEnumTranslator::Translate(TTicketType aValue) {
    switch (aValue) {
        case TTicketType::ttAll: return QStringLiteral("Todos");
        case TTicketType::ttValid: return QStringLiteral("Efetuadas com sucesso");
        case TTicketType::ttCanceled: return QStringLiteral("Canceladas");
        case TTicketType::ttInvalid: return QStringLiteral("Tentativas (sem sucesso)");
        default: break;
    }
    return QString();
}

// Four of the entries read "RESERVADO (Não usar)". They keep a text, so a stored one shows up as
// reserved and not as a blank, but since the words are the same they do not tell which trigger it
// is.
QString TEnumTranslator::Translate(TTriggerXId aValue) {
    switch (aValue) {
        case TTriggerXId::tiNone: return QStringLiteral("RESERVADO (Não usar)");
        case TTriggerXId::tiUpdateMemberStatus: return QStringLiteral("RESERVADO (Não usar)");
        case TTriggerXId::tiUpdateCancellationRisk: return QStringLiteral("Actualiza o risco de cancelamento do sócio/Outros");
        case TTriggerXId::tiAbsent7Days: return QStringLiteral("Ausencia de 7 dias do sócio");
        case TTriggerXId::tiAbsent14Days: return QStringLiteral("Ausencia de 14 dias do sócio");
        case TTriggerXId::tiAbsent28Days: return QStringLiteral("Ausencia de 28 dias do sócio");
        case TTriggerXId::tiBirthday: return QStringLiteral("Aniversário do sócio");
        case TTriggerXId::tiAbsent56Days: return QStringLiteral("Ausencia de 56 dias do sócio");
        case TTriggerXId::tiOpenDailyClasses: return QStringLiteral("Abertura automática de aulas");
        case TTriggerXId::tiGeneratePerPay: return QStringLiteral("Criação automática de quotas");
        case TTriggerXId::tiMemberIntegrationProcess: return QStringLiteral("RESERVADO (Não usar)");
        case TTriggerXId::tiAutoEnrollClassTicket: return QStringLiteral("RESERVADO (Não usar)");
        case TTriggerXId::tiCreateScheduleEventNotify: return QStringLiteral("Cria notificação para agendamentos");
        case TTriggerXId::tiMemberSubscribe: return QStringLiteral("Inscrição de cliente");
        default: break;
    }
    return QString();
}

// The three real entries correspond to the three enumerations of document types further down:
// sales, movements of goods and working documents. tsNotSet has a text of its own and belongs to
// none of them.
QString TEnumTranslator::Translate(TTypeSource aValue) {
    switch (aValue) {
        case TTypeSource::tsNotSet: return QStringLiteral("Não definido");
        case TTypeSource::tsSales: return QStringLiteral("Contabilístico");
        case TTypeSource::tsMovementsOfGoods: return QStringLiteral("Transporte");
        case TTypeSource::tsWorkingDocuments: return QStringLiteral("Conferência de mercadorias");
        default: break;
    }
    return QString();
}

// Whole messages for somebody who logs in, addressed to the user and not to staff. ulmAuthOK is
// among them, so a text that is not empty does not mean that the login failed; test the value
// instead.
QString TEnumTranslator::Translate(TULoginMessage aValue) {
    switch (aValue) {
        case TULoginMessage::ulmAuthOK: return QStringLiteral("Autenticação OK");
        // Does not say which of the two was wrong, so the message does not reveal whether the user
        // name exists. Splitting it into two messages would give that away.
        case TULoginMessage::ulmWrongUserOrPass: return QStringLiteral("Utilizador e/ou senha errados.");
        case TULoginMessage::ulmUnpaidMember: return QStringLiteral("Situação irregular. Contacte o ginásio.");
        case TULoginMessage::ulmUserDisabled: return QStringLiteral("Utilizador inativo. Contacte o ginásio.");
        // This text and the next two name the profile that was expected: customer, trainer or
        // staff. ulmInvalidClassType is the general form for an application that expects none of
        // these in particular.
        case TULoginMessage::ulmInvalidClassTypeMember: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de cliente");
        case TULoginMessage::ulmInvalidClassTypeTrainer: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de professor");
        case TULoginMessage::ulmInvalidClassTypeStaff: return QStringLiteral("As credenciais inseridas não estão associadas a um perfil de funcionário");
        case TULoginMessage::ulmInvalidClassType: return QStringLiteral("As credenciais inseridas não permitem executar a aplicação");
        case TULoginMessage::ulmInvalidUserTermAndConditions: return QStringLiteral("Para utilizar esta aplicação deverá aceitar os termos");
        case TULoginMessage::ulmTooManyFailedAttempts:
            // The compiler joins the two adjacent literals into one text of two lines, separated
            // by the \n. The screen that shows it needs room for both. No waiting time is named,
            // so the length of the block can change without a new text.
            return QStringLiteral("Demasiadas tentativas falhadas: o acesso deste utilizador está temporariamente bloqueado.\n"
                                  "Tente mais tarde ou recupere a senha em \"Esqueci-me da senha\".");
        default: break;
    }
    return QString();
}

// Two ways to value a unit. With 10 units bought at 2 and then 10 at 4, the last cost is 4 and the
// average cost is 3.
QString TEnumTranslator::Translate(TUnitPriceType aValue) {
    switch (aValue) {
        case TUnitPriceType::uptLastCost: return QStringLiteral("Último custo");
        case TUnitPriceType::uptAverageCost: return QStringLiteral("Custo médio");
        default: break;
    }
    return QString();
}

// "Nunca" and "Sempre" settle the matter by themselves, whereas "Acesso Ok" ties it to an access
// that was accepted. The enumerators have no prefix, so they are best read together with the type
// name.
QString TEnumTranslator::Translate(TValidAccess aValue) {
    switch (aValue) {
        case TValidAccess::Never: return QStringLiteral("Nunca");
        case TValidAccess::Always: return QStringLiteral("Sempre");
        case TValidAccess::AccessOK: return QStringLiteral("Acesso Ok");
        default: break;
    }
    return QString();
}

// Two texts carry the fixed quantity of the test: a distance of 1610 metres in one, a time of 12
// minutes in the other. The first is measured by time and the second by distance, so the inputs to
// record are different.
QString TEnumTranslator::Translate(TVO2Methods aValue) {
    switch (aValue) {
        case TVO2Methods::vo2None: return QStringLiteral("Indefinido");
        case TVO2Methods::vo2Mile: return QStringLiteral("Teste da Milha (1610 metros)");
        case TVO2Methods::vo2Cooper: return QStringLiteral("Teste de Cooper (12 minutos)");
        case TVO2Methods::vo2Ebbeling: return QStringLiteral("Teste de Ebbeling");
        case TVO2Methods::vo2Step: return QStringLiteral("Teste de Step do Queens College");
        default: break;
    }
    return QString();
}

// After the entry for no answer, the ranges follow one another without a gap, from below half a
// litre to above three litres. A limit such as exactly 1 litre belongs to two texts, so the person
// who answers decides.
QString TEnumTranslator::Translate(TWaterIntake aValue) {
    switch (aValue) {
        case TWaterIntake::wiNone: return QStringLiteral("Não respondeu");
        case TWaterIntake::wiLessThan05Liter: return QStringLiteral("Menos de 0.5 litros");
        // The half litre with the club's decimal separator.
        case TWaterIntake::wiBetween05And1Liter: return QStringLiteral("Entre %1 e 1 litro").arg(TFormatSettings::FixedText(0.5, 1));
        case TWaterIntake::wiBetween1And15Liter: return QStringLiteral("Entre 1 e %1 litros").arg(TFormatSettings::FixedText(1.5, 1));
        case TWaterIntake::wiBetween15And2Liter: return QStringLiteral("Entre 1.5 e 2 litros");
        case TWaterIntake::wiBetween2And25Liter: return QStringLiteral("Entre 2 e 2.5 litros");
        case TWaterIntake::wiBetween25And3Liter: return QStringLiteral("Entre 2.5 e 3 litros");
        case TWaterIntake::wiMoreThan3Liter: return QStringLiteral("Mais do que 3 litros");
        default: break;
    }
    return QString();
}

// Here "..." is the regular text of wboNone, and an unmatched value gives an empty string. In
// TAccMovType it is the other way round: "..." marks the unmatched value.
QString TEnumTranslator::Translate(TWorkoutBasedOn aValue) {
    switch (aValue) {
        case TWorkoutBasedOn::wboNone: return QStringLiteral("...");
        case TWorkoutBasedOn::wboTime: return QStringLiteral("Tempo");
        case TWorkoutBasedOn::wboRepetition: return QStringLiteral("Repetições");
        default: break;
    }
    return QString();
}

// The scale measures difficulty and its best answer is in the middle: "Ajustado" means that the
// plan fits. A higher value is therefore not a better rating, and an average would mislead.
QString TEnumTranslator::Translate(TWorkoutPlanRating aValue) {
    switch (aValue) {
        case TWorkoutPlanRating::wprEasy: return QStringLiteral("Fácil");
        case TWorkoutPlanRating::wprGood: return QStringLiteral("Ajustado");
        case TWorkoutPlanRating::wprHard: return QStringLiteral("Difícil");
        default: break;
    }
    return QString();
}

// The words differ from the names: wtWarmup reads "Cardio" and wtFitness reads "Musculação",
// weight training. Go by the text when looking for the entry that a user speaks of.
QString TEnumTranslator::Translate(TWorkoutType aValue) {
    switch (aValue) {
        case TWorkoutType::wtNone: return QStringLiteral("Indefinido");
        case TWorkoutType::wtWarmup: return QStringLiteral("Cardio");
        case TWorkoutType::wtFitness: return QStringLiteral("Musculação");
        case TWorkoutType::wtStretching: return QStringLiteral("Alongamento");
        case TWorkoutType::wtFunctionalTraining: return QStringLiteral("Treino funcional");
        case TWorkoutType::wtTherapeuticTraining: return QStringLiteral("Treino terapêutico");
        default: break;
    }
    return QString();
}

// Some modules show their own code and others a description. P5W reads "Desconhecido" and is a
// regular entry, whereas a number that matches nothing gives an empty string. Several
// access-control texts begin alike and differ only at the end, so they must not be cut short.
QString TEnumTranslator::Translate(TModuleId aValue) {
    switch (aValue) {
        case TModuleId::P5W: return QStringLiteral("Desconhecido");
        case TModuleId::R7X: return QStringLiteral("R7X");
        case TModuleId::H4L: return QStringLiteral("H4L");
        case TModuleId::D6Q: return QStringLiteral("D6Q");
        case TModuleId::J3U: return QStringLiteral("Controlo de acessos");
        case TModuleId::E8Y: return QStringLiteral("Back office");
        case TModuleId::SrcAPI: return QStringLiteral("Serviço API");
        case TModuleId::SrcRep: return QStringLiteral("Serviço de replicação");
        case TModuleId::J3ULite: return QStringLiteral("Controlo de acessos Lite");
        case TModuleId::SrcUpd: return QStringLiteral("Freshet");
        case TModuleId::J3UPhoto: return QStringLiteral("Controlo de acessos (fotografias)");
        case TModuleId::ZQW: return QStringLiteral("Front office");
        case TModuleId::SrcSMS: return QStringLiteral("Serviço de SMS");
        case TModuleId::SrcTrigger: return QStringLiteral("Serviço de automatismos");
        case TModuleId::SAFT: return QStringLiteral("SAF-T");
        case TModuleId::R7XOffice: return QStringLiteral("R7X Office");
        case TModuleId::R7XVantor: return QStringLiteral("Vantor");
        case TModuleId::SrcJ3U: return QStringLiteral("Serviço cloud de controlo de acessos");
        case TModuleId::J3UCloud: return QStringLiteral("Controlo de acessos Cloud");
        case TModuleId::TovuMember: return QStringLiteral("App de cliente");
        case TModuleId::TovuTrainer: return QStringLiteral("App de colaborador");
        case TModuleId::SrcQuiv: return QStringLiteral("Serviço de máquinas de bebidas");
        default: break;
    }
    return QString();
}

// --- Short or long -------------------------------------------------------------

QString TEnumTranslator::Translate(TTaxType aValue, bool aDetail) {
    // Ordinal 2 gives "NS", or in detail "Não sujeito a IVA ou IS"; ordinal 3 is past the end and
    // gives an empty string. The table is static, so it is set up once and shared by the calls.
    static const TShortLong table[] = {
        {u"IVA", u"Imposto de IVA"},
        {u"IS", u"Imposto de Selo"},
        {u"NS", u"Não sujeito a IVA ou IS"},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// The short forms are codes of three letters. "ISE" means exempt, which is a kind of rate; it is
// not the same as "NS" in TTaxType, which says that the tax does not apply at all.
QString TEnumTranslator::Translate(TTaxCode aValue, bool aDetail) {
    static const TShortLong table[] = {
        {u"NOR", u"Taxa normal"}, {u"RED", u"Taxa reduzida"}, {u"INT", u"Taxa intermédia"},
        {u"ISE", u"Isenta"},      {u"OUT", u"Outros"},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// "N" is a normal document and "A" a cancelled one. In TATSeriesStatus the same letters mean
// nearly the reverse, "A" for active and "N" for cancelled, so a letter is of use only together
// with its type.
QString TEnumTranslator::Translate(TDocumentStatus aValue, bool aDetail) {
    static const TShortLong table[] = {
        {u"N", u"Normal"},
        {u"A", u"Documento anulado"},
        {u"F", u"Documento faturado"},
        {u"R", u"Documento de resumo"},
        {u"S", u"Autofaturação"},
        {u"T", u"Por conta de terceiros"},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// Ordinals 2 and 3 share the short form "M", for manual and for recovered documents. Only the long
// text tells them apart, and "M" cannot be turned back into a single value.
QString TEnumTranslator::Translate(TSourceBilling aValue, bool aDetail) {
    static const TShortLong table[] = {
        {u"P", u"Documento produzido na aplicação"},
        {u"I", u"Documento integrado e produzido noutra aplicação"},
        {u"M", u"Documento proveniente de emissão manual"},
        {u"M", u"Documento proveniente de recuperação"},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// The mainland is plain "PT" and the two island regions add a suffix. A test for the mainland has
// to compare the whole text; a test of the beginning alone would also match "PT-AC" and "PT-MA".
QString TEnumTranslator::Translate(TTaxRegionId aValue, bool aDetail) {
    static const TShortLong table[] = {
        {u"PT", u"Continente"},
        {u"PT-AC", u"Açores"},
        {u"PT-MA", u"Madeira"},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// The long text already begins with the short one, so joining the two would print the code twice.
// The first row is the tax on individuals, the second the one on companies and other bodies.
QString TEnumTranslator::Translate(TWithholdingTaxType aValue, bool aDetail) {
    static const TShortLong table[] = {
        {u"IRS", u"IRS - Imposto sobre o rendimento de pessoas singulares"},
        {u"IRC", u"IRC - Imposto sobre o rendimento de pessoas coletivas"},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// "Anulada" and "Finalizada" both describe a series that is no longer in use, one because it was
// cancelled and one because it was closed. The letters N and F keep that difference in the short
// form.
QString TEnumTranslator::Translate(TATSeriesStatus aValue, bool aDetail) {
    static const TShortLong table[] = {
        {u"P", u"Pendente"},
        {u"A", u"Ativa"},
        {u"N", u"Anulada"},
        {u"F", u"Finalizada"},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// The brackets say who receives the result: the customer for an SMS or an app notification, the
// staff member for a task. Ordinal 4, for instance, gives "Tarefa" or, in detail, "Criar uma
// tarefa (para o colaborador)".
QString TEnumTranslator::Translate(TCronAction aValue, bool aDetail) {
    static const TShortLong table[] = {
        {u"", u"Sem ação associada"},
        {u"SMS", u"Enviar uma SMS (para o cliente)"},
        {u"Email", u"Enviar email"},
        {u"Notificação", u"Enviar uma Notificação via APP (para o cliente)"},
        {u"Tarefa", u"Criar uma tarefa (para o colaborador)"},
        {u"Notificação Evento", u"Enviar notificação automática"},
        {u"", u""},
    };
    return PickShortLong(table, Ord(aValue), aDetail);
}

// --- Singular or plural --------------------------------------------------------

QString TEnumTranslator::Translate(TPPState aValue, bool aInPlural) {
    // The forms are feminine. In the first row only the first word changes in the plural, as "Em
    // dívida" serves both numbers. Ordinal 3 gives "Autorizada" or "Autorizadas".
    static const TSingularPlural table[] = {
        {u"Pendente / Em dívida", u"Pendentes / Em dívida"},
        {u"Liquidada", u"Liquidadas"},
        {u"Suspensa", u"Suspensas"},
        {u"Autorizada", u"Autorizadas"},
        {u"Cancelada", u"Canceladas"},
    };
    return PickSingularPlural(table, Ord(aValue), aInPlural);
}

QString TEnumTranslator::Translate(TNutFeedType aValue, bool aInPlural) {
    // Only the singular is stored, and the plural is made by adding an s, which suits both words:
    // Receitas and Dicas. A word with another plural would need the two columns of TSingularPlural
    // instead.
    static const char16_t* const table[] = {u"Receita", u"Dica"};
    const int ord = Ord(aValue);
    // The table is a plain array of pointers, for which none of the helpers above is used, so the
    // range is checked here. With two words, ordinals 0 and 1 pass and 2 gives an empty string.
    if (ord < 0 || ord >= static_cast<int>(std::size(table))) return QString();
    return aInPlural ? S(table[ord]) + u's' : S(table[ord]);
}

// In the usual Net Promoter scheme, scores of 0 to 6 are detractors, 7 and 8 passives, 9 and 10
// promoters. That sorting is not done here; this overload only names the group, and the first row
// is for somebody without a score.
QString TEnumTranslator::Translate(TNPSLevel aValue, bool aInPlural) {
    static const TSingularPlural table[] = {
        {u"Sem classificação", u"Sem classificação"},
        {u"Detrator", u"Detratores"},
        {u"Passivo", u"Passivos"},
        {u"Promotor", u"Promotores"},
    };
    return PickSingularPlural(table, Ord(aValue), aInPlural);
}

// The first row is an instruction and so reads the same in both numbers. Three columns sound alike
// and are easily confused: ordinal 7 is "Produto/Plano", 10 is "Plano" and 11 is
// "Produto/Serviço".
QString TEnumTranslator::Translate(TGroupColumnsDashboardSalesDetail aValue, bool aInPlural) {
    static const TSingularPlural table[] = {
        {u"Não Agrupar", u"Não Agrupar"},
        {u"Cliente", u"Clientes"},
        {u"Comercial", u"Comerciais"},
        {u"Nutricionista", u"Nutricionistas"},
        {u"Professor", u"Professores"},
        {u"Família", u"Famílias"},
        {u"Subfamília", u"Subfamílias"},
        {u"Produto/Plano", u"Produtos/Planos"},
        {u"Dia", u"Dias"},
        {u"Mês", u"Mêses"},
        {u"Plano", u"Planos"},
        {u"Produto/Serviço", u"Produtos/Serviços"},
    };
    return PickSingularPlural(table, Ord(aValue), aInPlural);
}

QString TEnumTranslator::Translate(TEntityType aValue, bool aInPlural, bool aInShort) {
    // A local type, because only this overload has three forms. The short form stands between
    // singular and plural, so a row copied from a TSingularPlural table would not fit.
    struct TRow {
        const char16_t* Singular;
        const char16_t* Short;
        const char16_t* Plural;
    };
    static const TRow table[] = {
        {u"Cliente", u"Cli.", u"Clientes"},
        {u"Empresa/Outros", u"Emp.", u"Empresas/Outros"},
        {u"Prospect", u"Prosp.", u"Prospects"},
        {u"Fornecedor", u"Forn.", u"Fornecedores"},
        {u"Comercial", u"Com.", u"Comerciais"},
        {u"Professor", u"Prof.", u"Professores"},
        {u"Nutricionista", u"Nut.", u"Nutricionistas"},
        {u"Gerente", u"Ger.", u"Gerentes"},
        {u"Funcionário", u"Func.", u"Funcionários"},
    };
    const int ord = Ord(aValue);
    if (ord < 0 || ord >= static_cast<int>(std::size(table))) return QString();
    // The plural is tested first and wins over aInShort, as there is no short plural. Ordinal 5
    // gives "Professores" in the plural whatever aInShort says, and otherwise "Prof." or
    // "Professor".
    if (aInPlural) return S(table[ord].Plural);
    return S(aInShort ? table[ord].Short : table[ord].Singular);
}

// --- Plan and assessment states ------------------------------------------------

QString TEnumTranslator::Translate(TWorkoutAssigned aValue, bool aInPlural, bool aForMobile) {
    // The app speaks of a fixed 7 days where the other screens speak of dates: ordinal 4 in the
    // plural is "Expirados entre datas" or, for mobile, "Expirados (7 dias)". The 7 is only text,
    // so the filter behind it must use the same number.
    static const TAssignedTexts table[] = {
        {u"Sem plano", u"Sem plano", u"Sem plano", u"Sem plano"},
        {u"Expirado", u"Expirados", u"Expirado", u"Expirados"},
        {u"Válido", u"Válidos", u"Válido", u"Válidos"},
        {u"A expirar", u"A expirar", u"A expirar (7 dias)", u"A expirar (7 dias)"},
        {u"Expirado entre datas", u"Expirados entre datas", u"Expirado (7 dias)", u"Expirados (7 dias)"},
        {u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)"},
    };
    return PickAssigned(table, Ord(aValue), aInPlural, aForMobile);
}

// The same six states as in TWorkoutAssigned, with feminine endings. The rows must follow the
// order of this enumeration. A change of wording in one of the four tables of this section usually
// concerns the other three.
QString TEnumTranslator::Translate(TAssessmentAssigned aValue, bool aInPlural, bool aForMobile) {
    static const TAssignedTexts table[] = {
        {u"Sem avaliação", u"Sem avaliação", u"Sem avaliação", u"Sem avaliação"},
        {u"Expirada", u"Expiradas", u"Expirada", u"Expiradas"},
        {u"Válida", u"Válidas", u"Válida", u"Válidas"},
        {u"A expirar", u"A expirar", u"A expirar (7 dias)", u"A expirar (7 dias)"},
        {u"Expirada entre datas", u"Expiradas entre datas", u"Expirada (7 dias)", u"Expiradas (7 dias)"},
        {u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)"},
    };
    return PickAssigned(table, Ord(aValue), aInPlural, aForMobile);
}

// The mobile texts are not those of TWorkoutAssigned: the state about to expire carries no number
// of days, and the expired one says "há 7 dias" where that table has "(7 dias)". Do not replace
// the one table by the other.
QString TEnumTranslator::Translate(TNutPlanAssigned aValue, bool aInPlural, bool aForMobile) {
    static const TAssignedTexts table[] = {
        {u"Sem plano", u"Sem plano", u"Sem plano", u"Sem plano"},
        {u"Expirado", u"Expirados", u"Expirado", u"Expirados"},
        {u"Válido", u"Válidos", u"Válido", u"Válidos"},
        {u"A expirar", u"A expirar", u"A expirar", u"A expirar"},
        {u"Expirado entre datas", u"Expirados entre datas", u"Expirado há 7 dias", u"Expirados há 7 dias"},
        {u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)"},
    };
    return PickAssigned(table, Ord(aValue), aInPlural, aForMobile);
}

// Has the structure of the table for TNutPlanAssigned with feminine endings. In the first and the
// last row the four columns are equal, so neither flag makes a difference for those two states.
QString TEnumTranslator::Translate(TNutAsstAssigned aValue, bool aInPlural, bool aForMobile) {
    static const TAssignedTexts table[] = {
        {u"Sem avaliação", u"Sem avaliação", u"Sem avaliação", u"Sem avaliação"},
        {u"Expirada", u"Expiradas", u"Expirada", u"Expiradas"},
        {u"Válida", u"Válidas", u"Válida", u"Válidas"},
        {u"A expirar", u"A expirar", u"A expirar", u"A expirar"},
        {u"Expirada entre datas", u"Expiradas entre datas", u"Expirada há 7 dias", u"Expiradas há 7 dias"},
        {u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)", u"Sem Interesse (SIT)"},
    };
    return PickAssigned(table, Ord(aValue), aInPlural, aForMobile);
}

// --- Contextual first value ----------------------------------------------------

QString TEnumTranslator::Translate(TTypeStaff aValue, bool aShowMemberInfo) {
    // aShowMemberInfo affects ttsNone only. The same value then reads "Cliente", for places where
    // the customer stands beside the staff, and otherwise says that no staff is assigned. The
    // other four texts ignore the flag.
    switch (aValue) {
        case TTypeStaff::ttsNone:
            return aShowMemberInfo ? QStringLiteral("Cliente") : QStringLiteral("Sem staff atribuido");
        case TTypeStaff::ttsSaleMan: return QStringLiteral("Comercial");
        case TTypeStaff::ttsNutrio: return QStringLiteral("Nutricionista");
        case TTypeStaff::ttsTrainer: return QStringLiteral("Professor");
        case TTypeStaff::ttsManager: return QStringLiteral("Manager");
        default: break;
    }
    return QString();
}

// aForClassX matters for AtNone alone, which forbids reservations or entries, depending on what is
// being described. The next three give the period in which accesses are counted, and "Livre" names
// none.
QString TEnumTranslator::Translate(TAccType aValue, bool aForClassX) {
    switch (aValue) {
        case TAccType::AtNone:
            return aForClassX ? QStringLiteral("Não permite reservas") : QStringLiteral("Não permite entradas");
        case TAccType::AtDaily: return QStringLiteral("Por dia");
        case TAccType::AtWeekly: return QStringLiteral("Por semana");
        case TAccType::AtMonthly: return QStringLiteral("Por mês");
        case TAccType::AtVariable: return QStringLiteral("Livre");
        default: break;
    }
    return QString();
}

// aForMobileFilter changes stnUnread only: "Não lida" describes one notification, "Não concluídas"
// names a group in a filter. "Enviada" and "Em erro" speak of delivery and not of whether somebody
// has read it.
QString TEnumTranslator::Translate(TStNotif aValue, bool aForMobileFilter) {
    switch (aValue) {
        case TStNotif::stnUnread:
            return aForMobileFilter ? QStringLiteral("Não concluídas") : QStringLiteral("Não lida");
        case TStNotif::stnRead: return QStringLiteral("Lida");
        case TStNotif::stnPushSent: return QStringLiteral("Enviada");
        case TStNotif::stnPushError: return QStringLiteral("Em erro");
        default: break;
    }
    return QString();
}

// --- Days of the week ------------------------------------------------------------

QString TEnumTranslator::Translate(TDayOfWeekX aValue, TDayOfWeekDesc aDayOfWeekDesc) {
    // Columns: normal, long, short, very long.
    static const char16_t* const table[][4] = {
        {u"Todos os dias", u"Todos os dias", u"Todos os dias", u""},
        {u"domingo", u"domingo", u"dom", u"domingo"},
        {u"segunda", u"2ª feira", u"seg", u"segunda-feira"},
        {u"terça", u"3ª feira", u"ter", u"terça-feira"},
        {u"quarta", u"4ª feira", u"qua", u"quarta-feira"},
        {u"quinta", u"5ª feira", u"qui", u"quinta-feira"},
        {u"sexta", u"6ª feira", u"sex", u"sexta-feira"},
        {u"sábado", u"sábado", u"sáb", u"sábado"},
    };
    // Row 0 stands for every day, so Sunday is row 1 and Saturday row 7. A weekday counted from
    // Monday as 1, as Qt does, has to be converted first: Monday is 2 here, which agrees with "2ª
    // feira".
    const int day = Ord(aValue);
    const int form = Ord(aDayOfWeekDesc);
    // Two indexes go into a plain array, so both are checked. The 4 is the number of columns and
    // must change with the table. Day 3 with form 2 passes and gives "ter"; day 8 or form 4 gives
    // an empty string.
    if (day < 0 || day >= static_cast<int>(std::size(table)) || form < 0 || form >= 4) return QString();
    return S(table[day][form]);
}

// --- Integer codes ---------------------------------------------------------------

QString TEnumTranslator::Translate(TMemberStatus aValue) {
    // Searched by code because staff has the number 99, far from the others. Codes in between,
    // such as 5, have no row and give an empty string.
    static const TCodeText table[] = {
        // 0: a customer who never enrolled (a counter sale's); a placeholder would tell a user nothing.
        {0, u"Sem inscrição"}, {1, u"Ativo"}, {2, u"Pendente"}, {3, u"Suspenso"}, {4, u"Cancelado"}, {99, u"Funcionário"},
    };
    return FindCode(table, static_cast<int>(aValue));
}

// Codes 100 and 101 repeat the states 0 and 1 with the mark "(Exp)". Codes 0 and 200 both read
// "Aberto", so the text does not identify the filter; keep the code wherever it matters.
QString TEnumTranslator::Translate(TTaskStatusFilter aValue) {
    static const TCodeText table[] = {
        {0, u"Aberto"},         {1, u"Concluído"},         {100, u"Aberto (Exp)"},
        {101, u"Concluído (Exp)"}, {200, u"Aberto"},       {201, u"Concluídos"},
    };
    return FindCode(table, static_cast<int>(aValue));
}

// An expired state has the code of the plain one plus 100: 2 is cancelled, and 102 is cancelled
// and expired. A new state therefore needs two rows, or its expired form would show an empty
// string.
QString TEnumTranslator::Translate(TTaskXSubstatus aValue) {
    static const TCodeText table[] = {
        {0, u"Aberto"},         {1, u"Concluído"},         {2, u"Cancelado"},         {3, u"Agendado"},
        {100, u"Aberto (Exp)"}, {101, u"Concluído (Exp)"}, {102, u"Cancelado (Exp)"}, {103, u"Agendado (Exp)"},
    };
    return FindCode(table, static_cast<int>(aValue));
}

// 0 stands for the invalid contacts and 1 for the valid ones. The texts are instructions for a
// filter and do not describe a single contact.
QString TEnumTranslator::Translate(TTypeContacts aValue) {
    static const TCodeText table[] = {
        {0, u"Mostrar contactos inválidos"},
        {1, u"Mostrar contactos válidos"},
    };
    return FindCode(table, static_cast<int>(aValue));
}

// The codes begin at 1, so 0 gives an empty string. The bands join without gap or overlap: 25
// belongs to group 2 and 26 to group 3. The limits are only text here, and the code that assigns a
// group must use the same ones.
QString TEnumTranslator::Translate(TAgeGroup aValue) {
    static const TCodeText table[] = {
        {1, u"0 - 17"}, {2, u"18 - 25"}, {3, u"26 - 45"}, {4, u"46 - 64"}, {5, u"65 +"},
    };
    return FindCode(table, static_cast<int>(aValue));
}

// The code is the notice in minutes, whatever unit the text uses: 60 is an hour and 1440 is 24 *
// 60, a day. 0 means that nothing is sent, not that it is sent at the start. A number without a
// row, such as 10, gives an empty string.
QString TEnumTranslator::Translate(TEventAdvanceNotify aValue) {
    static const TCodeText table[] = {
        {0, u"Não enviar"},        {5, u"5 minutos antes"}, {15, u"15 minutos antes"}, {30, u"30 minutos antes"},
        {60, u"1 hora antes"},     {120, u"2 hora antes"},  {1440, u"1 dia antes"},
    };
    return FindCode(table, static_cast<int>(aValue));
}

// The code is a sign: -1 is a credit, 1 a debit, and 0 leaves the account alone. TAccountMovement
// uses the signs the other way round, so a value must not be cast from one type to the other.
QString TEnumTranslator::Translate(TCurrentAccount aValue) {
    static const TCodeText table[] = {{-1, u"Crédito"}, {0, u"Não movimenta"}, {1, u"Débito"}};
    return FindCode(table, static_cast<int>(aValue));
}

// The sign is the direction in which the stock changes: with -1, a quantity of 3 takes 3 out, and
// with 1 it brings 3 in. 0 is for documents that leave the stock as it is.
QString TEnumTranslator::Translate(TMoveStock aValue) {
    static const TCodeText table[] = {{-1, u"Saída"}, {0, u"Não movimenta"}, {1, u"Entrada"}};
    return FindCode(table, static_cast<int>(aValue));
}

// The reverse of TCurrentAccount: here -1 is the debit and 1 the credit. Convert between the two
// by meaning; copying the number would turn a debit into a credit.
QString TEnumTranslator::Translate(TAccountMovement aValue) {
    static const TCodeText table[] = {{-1, u"Débito"}, {0, u"Não movimenta"}, {1, u"Crédito"}};
    return FindCode(table, static_cast<int>(aValue));
}

// The code is the number of days itself, so it can go straight into date arithmetic. Only 7, 30
// and 60 have a text; 14, for example, gives an empty string.
QString TEnumTranslator::Translate(TPeriodDays aValue) {
    static const TCodeText table[] = {{7, u"7 dias"}, {30, u"30 dias"}, {60, u"60 dias"}};
    return FindCode(table, static_cast<int>(aValue));
}

// One value has up to three wordings: a full sentence, a yes or no, and a short label. The flags
// replace the text for a few codes only, and the rest still get the sentence from the table.
QString TEnumTranslator::Translate(TNotifTp aValue, bool aYesNo, bool aShortLabel) {
    static const TCodeText table[] = {
        {0, u"Notificação enviada pelo ginásio"},
        {1, u"Novo pedido de amizade"},
        {2, u"Notificação gerada pela convite para a aula"},
        {3, u"Notificação gerada pelo comentário para uma aula"},
        {4, u"Notificação gerada pela reserva para uma aula de um amigo"},
        {5, u"Notificação enviada pelo ginásio, para o acesso de sócios"},
        {6, u"Notificação para prospect e clientes"},
        {7, u"Notificação para evento"},
        {8, u"Notificação de aviso para o responsável da tarefa"},
        {9, u"Notificação de aviso de chat"},
        {10, u"Notificação enviada pelo ginásio, para o bloqueio reserva de aulas"},
    };
    const int code = static_cast<int>(aValue);
    // Tested first, so it wins when both flags are set. Code 5 gives "Sim" and 6 gives "Não";
    // another code, such as 7, leaves the block and gets its sentence, "Notificação para evento".
    if (aYesNo) {
        if (code == 5) return QStringLiteral("Sim");
        if (code == 6) return QStringLiteral("Não");
    } else if (aShortLabel) {
        // The labels say what is blocked: entries for 5, nothing for 6, class reservations for 10.
        // Code 10 has a label but no yes or no, so with aYesNo it gives its long sentence instead.
        if (code == 5) return QStringLiteral("Entradas");
        if (code == 6) return QStringLiteral("Sem bloqueio");
        if (code == 10) return QStringLiteral("Reservas de aulas");
    }
    // Also reached when a flag is set and the code has no special wording. A caller that expects a
    // short answer must be ready for a whole sentence, and for an empty string when the code is
    // unknown.
    return FindCode(table, code);
}

// The long text begins with the short one, so only one of them should be shown. Codes run from 0
// to 9. The letters RP, RE, CS, LD and RA occur among the working documents too, so they do not
// tell which enumeration a document belongs to.
QString TEnumTranslator::Translate(TSalesTypeSales aValue, bool aDetail) {
    static const TCodeShortLong table[] = {
        {0, u"FT", u"FT - Fatura"},
        {1, u"FS", u"FS - Fatura simplificada"},
        {2, u"FR", u"FR - Fatura-recibo"},
        {3, u"ND", u"ND - Nota de débito"},
        {4, u"NC", u"NC - Nota de crédito"},
        {5, u"RP", u"RP - Prémio ou recibo de prémio"},
        {6, u"RE", u"RE - Estorno ou recibo de estorno"},
        {7, u"CS", u"CS - Imputação a cosseguradoras"},
        {8, u"LD", u"LD - Imputação a cosseguradora líder"},
        {9, u"RA", u"RA - Resseguro aceite"},
    };
    return FindCodeShortLong(table, static_cast<int>(aValue), aDetail);
}

// Codes go on from the sales documents and run from 10 to 14. Code 11 gives "GT" or "GT - Guia de
// transporte"; a sales code such as 0 has no row here and gives an empty string.
QString TEnumTranslator::Translate(TSalesTypeMovementsOfGoods aValue, bool aDetail) {
    static const TCodeShortLong table[] = {
        {10, u"GR", u"GR - Guia de remessa"},
        {11, u"GT", u"GT - Guia de transporte"},
        {12, u"GA", u"GA - Guia de movimentação de ativos fixos próprios"},
        {13, u"GC", u"GC - Guia de consignação"},
        {14, u"GD", u"GD - Guia ou nota de devolução"},
    };
    return FindCodeShortLong(table, static_cast<int>(aValue), aDetail);
}

// Codes run from 15 to 28. The last five repeat the letters of the sales codes 5 to 9, always 19
// higher: RP is 5 there and 24 here. Use the number and not the letters to tell such documents
// apart.
QString TEnumTranslator::Translate(TSalesTypeWorkingDocuments aValue, bool aDetail) {
    static const TCodeShortLong table[] = {
        {15, u"CM", u"CM - Consultas de mesa"},
        {16, u"CC", u"CC - Credito de consignação"},
        {17, u"FC", u"FC - Fatura de consignação nos termos do art.º 38º do código do IVA"},
        {18, u"FO", u"FO - Folhas de obra"},
        {19, u"NE", u"NE - Nota de Encomenda"},
        {20, u"OU", u"OU - Outros"},
        {21, u"OR", u"OR - Orçamentos"},
        {22, u"PF", u"PF - Pró-forma"},
        {23, u"DC", u"DC - Documentos de conferência de mercadorias ou de prestação de serviços"},
        {24, u"RP", u"RP - Prémio ou recibo de prémio"},
        {25, u"RE", u"RE - Estorno ou recibo de estorno"},
        {26, u"CS", u"CS - Imputação a co-seguradoras"},
        {27, u"LD", u"LD - Imputação a co-seguradora líder"},
        {28, u"RA", u"RA - Resseguro aceite"},
    };
    return FindCodeShortLong(table, static_cast<int>(aValue), aDetail);
}

// --- Screen permissions ------------------------------------------------------------

QString TEnumTranslator::Translate(TDeniedRoleUI aValue) {
    // Code 57 gives "Editar término das quotas", while 52 has no row and gives an empty string. A
    // new permission therefore needs its row in kDeniedRoleUI, or it would appear on screen
    // without a name.
    return FindCode(kDeniedRoleUI, static_cast<int>(aValue));
}
